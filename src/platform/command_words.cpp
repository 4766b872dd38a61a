/*
 * Cuts a command into words in one pass from front to back. The splitter builds up the current
 * word and a flag that says one has begun; an unquoted blank or the end of the text moves that
 * word to the list. An unclosed quote discards the whole result.
 */
#include "platform/command_words.h"

#include "platform/files.h"

namespace quilmar {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

/// Inside double quotes a backslash takes away the meaning only of these.
constexpr bool IsSpecialInQuotes(char c) {
  return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

class Splitter {
 public:
  explicit Splitter(std::string_view command) : rest_(command) {}

  std::optional<std::vector<std::string>> Words() && {
    while (!rest_.empty()) {
      const char c = Take();
      if (IsBlank(c)) {
        EndWord();
      } else if (c == '\'') {
        if (!SingleQuoted()) return std::nullopt;
      } else if (c == '"') {
        if (!DoubleQuoted()) return std::nullopt;
      } else if (c == '\\') {
        Escaped();
      } else {
        Add(c);
      }
    }
    EndWord();
    return std::move(words_);
  }

 private:
  char Take() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  void Add(char c) {
    word_ += c;
    inWord_ = true;
  }

  void EndWord() {
    // The flag, not the length, decides: a run of blanks adds nothing, while '' adds an empty
    // word.
    if (inWord_) words_.push_back(std::move(word_));
    word_.clear();
    inWord_ = false;
  }

  bool SingleQuoted() {
    inWord_ = true;
    const std::size_t end = rest_.find('\'');
    if (end == std::string_view::npos) return false;
    word_ += rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return true;
  }

  bool DoubleQuoted() {
    inWord_ = true;
    while (!rest_.empty()) {
      const char c = Take();
      if (c == '"') return true;
      // Before any other character the backslash stays: "\a" gives both characters, "\$" only the
      // dollar sign.
      if (c == '\\' && !rest_.empty() && IsSpecialInQuotes(rest_.front())) {
        if (const char next = Take(); next != '\n') word_ += next;
      } else {
        word_ += c;
      }
    }
    return false;
  }

  /// A backslash before a line end joins the lines; one at the very end stands for itself.
  void Escaped() {
    if (rest_.empty()) return Add('\\');
    // A joined line begins no word by itself.
    if (const char next = Take(); next != '\n') Add(next);
  }

  // A view of the caller's text, which must outlive the splitter.
  std::string_view rest_;
  std::vector<std::string> words_;
  std::string word_;
  /// Also for a word that quotes make empty.
  bool inWord_ = false;
};

}  // namespace

std::optional<std::vector<std::string>> ShellWords(std::string_view command) {
  return Splitter(command).Words();
}

// An empty setting gives an empty list, not nullopt, so the caller must check for a first word.
std::optional<std::vector<std::string>> CommandWords(const std::string& setting) {
  if (FileExists(setting)) return std::vector{setting};
  return ShellWords(setting);
}

}  // namespace quilmar
