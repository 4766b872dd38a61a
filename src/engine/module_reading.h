/// What can be learnt of a module's lines from its file alone, before any of it is recorded.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/apart.h"
#include "engine/conditions.h"
#include "engine/hash_slots.h"
#include "engine/keyword_table.h"
#include "engine/listed_lines.h"
#include "engine/module_header.h"
#include "engine/run_options.h"
#include "engine/syntax.h"
#include "engine/token.h"

namespace quilmar {

/// The part of a module that a line belongs to.
enum class Section : std::uint8_t { Designer, ClassHeader, Code };

/// What a line of a designer block does.
enum class DesignerMark : std::uint8_t {
  Setting,
  Object,
  End,
  BeginProperty,
  EndProperty,
  /// The module's name, where the block never ended.
  ModuleName,
};

/// The branch of an #If block that a directive ends.
enum class BranchEnd : std::uint8_t {
  None,
  /// By #ElseIf or #Else, which begins the next.
  Branch,
  /// By #End If, which ends the block's last.
  Block,
};

struct ReadLine {
  /// Without the blanks at its end.
  std::string_view Text;
  /// Where in the file the next line begins.
  std::size_t End = 0;
  quilmar::Section Section = Section::Code;
  /// For a line of code.
  LineKind Kind = LineKind::Active;
  /// Whether it is active and holds a word or a name, so that it is listed whatever the options.
  bool HasTokens = false;
  /// Whether it is one of the module's lines in the listing.
  bool Listed = false;
  /// The number of #If blocks around the line, once it is read.
  int Depth = 0;
  BranchEnd EndsBranch = BranchEnd::None;
  DesignerMark Mark = DesignerMark::Setting;
  /// The code begins after this line.
  bool EndsDesigner = false;
  /// Its directive nests beyond the limits, or closes what was never opened.
  bool Fails = false;
  /// Of the module's messages, those that the line's directive gave rise to.
  int MessagesEnd = 0;
  /// Where the line completes a logical line: the span of its tokens in `ModuleReading::Tokens`,
  /// while the `ReadingListener` is told of the line.
  std::uint32_t TokensBegin = 0;
  std::uint32_t TokensEnd = 0;
  bool Completes = false;
};

/// What the file tells of a module that the run is about to record.
struct ModuleFacts {
  std::string_view Text;
  /// The file's name, for the messages about its directives.
  Path File;
  bool FormLike = false;
  /// Whether it begins with the header of a class, which names the module.
  bool ClassHeader = false;
  bool HasControls = false;
  /// How many line ends the text has, so that the lists of its lines are made once.
  std::size_t LineEnds = 0;
};

/// The lines of one module, with their kinds under #If, and the tokens of the logical line that
/// was read last. The tokens' lines count the module's listed lines from 0, and point into the
/// module's text or into `JoinedLiterals`.
struct alignas(ThreadApart) ModuleReading {
  std::vector<ReadLine> Lines;
  /// Only as long as the `ReadingListener` is told of their line.
  std::vector<Token> Tokens;
  std::deque<std::string> JoinedLiterals;
  /// The lines that the module gives the run's listing, with the line of the file as their item
  /// data.
  ListedLines Listing;
  /// The different texts of the tokens, and of the words that the scanners made up, each once,
  /// numbered as the tokens' `Spelling`.
  std::vector<Spelling> Spellings;
  HashSlots SpellingSlots;
  KeywordTable::SpellingHeads SpellingHeads;
  /// The texts of the made-up words.
  std::deque<std::string> MadeUpTexts;
  /// The tokens of a logical line whose continuation never came, at the end of the file.
  std::uint32_t FlushBegin = 0;
  std::uint32_t FlushEnd = 0;
  bool Flushed = false;
  /// What the directives had to say, with the file and the line before each.
  std::vector<std::string> Messages;
  /// The nesting fault of the last line, where it `Fails`.
  std::exception_ptr Failure;

  std::optional<std::uint32_t> FindSpelling(std::string_view text, std::uint32_t hash) const;
  /// The number of a text among `Spellings`, which it joins where it is new; the text has to last
  /// as long as the reading.
  std::uint32_t SpellingOf(std::string_view text, std::uint32_t hash);
  /// The same for a word that a scanner made up, whose text is kept here where it is new.
  std::uint32_t MadeUpSpellingOf(std::string_view text);

  std::span<Token> TokensOf(std::uint32_t begin, std::uint32_t end) {
    return std::span(Tokens).subspan(begin, end - begin);
  }
  std::span<const Token> TokensOf(std::uint32_t begin, std::uint32_t end) const {
    return std::span(Tokens).subspan(begin, end - begin);
  }
};

/// What the reader of a module goes by, the same for every module of a run.
struct ReadingRules {
  const SwitchScope& Switches;
  const LanguageSyntax& Syntax;
  const RunOptions& Options;
  const KeywordTable& Keywords;
};

/// Is told of each line of a reading as soon as it has been read, so that a logical line's tokens
/// are taken while they are at hand, and only one line's are kept at a time.
class ReadingListener {
 public:
  /// Line `line` of the reading has been read. Where it `Completes` a logical line, the tokens of
  /// that line are in the reading until this returns. A line that `Fails` is the last.
  virtual void LineRead(std::size_t line) = 0;
  /// The whole text has been read, and the tokens of a last logical line that never ended are in
  /// the reading, where it is `Flushed`, until this returns.
  virtual void ReadingEnded() = 0;

 protected:
  ~ReadingListener() = default;
};

/// Reads the module's lines as the parse pass will take them, until its end, a nesting fault, or
/// until `stopped` is set, and notes in the tokens the keywords that they begin. Whatever `reading`
/// held before goes, with its room.
void ReadModule(const ModuleFacts& facts, const ReadingRules& rules,
                const std::atomic<bool>& stopped, ModuleReading& reading,
                ReadingListener& listener);

/// What a line of a designer block does.
DesignerMark MarkOf(std::string_view line);

/// What stands for a module's designer block, in the listing or in the routine list.
std::string DesignerTitle(const Path& file);

}  // namespace quilmar
