/*
 * Splits a module's text into lines, sorts each into designer block, class header or code, and
 * turns active code into tokens. ReadModule empties the reading and runs a Reader over the text,
 * which fills a ReadLine for each line and calls the listener while that line's tokens are still
 * held. Messages and a nesting fault are stored in the reading, so that the parse pass can bring
 * them up at the right line.
 */
#include "engine/module_reading.h"

#include <algorithm>

#include "engine/lexer.h"
#include "engine/located_prompts.h"
#include "engine/nesting_error.h"
#include "engine/run_tables.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// How often a reading looks whether it is still wanted.
constexpr int LinesBetweenChecks = 100;

/// Keeps the messages for the parse pass to pass on when it comes to their lines.
class KeptMessages : public Prompts {
 public:
  explicit KeptMessages(std::vector<std::string>& messages) : messages_(messages) {}

  void Message(const std::string& text) override { messages_.push_back(text); }
  // A directive only ever tells; it asks nothing.
  bool Confirm(const std::string& /*question*/) override { return false; }
  std::optional<std::string> Input(const std::string& /*prompt*/, const std::string& /*title*/,
                                   const std::string& /*initial*/) override {
    return std::nullopt;
  }
  std::vector<Path> ShowOpenDialog(const OpenRequest& /*request*/) override { return {}; }
  std::optional<Path> ShowSaveDialog(const OpenRequest& /*request*/) override {
    return std::nullopt;
  }

 private:
  std::vector<std::string>& messages_;
};

/// Only these are ever recorded.
bool IsNameOrLiteral(TokenKind kind) {
  switch (kind) {
    case TokenKind::Word:
    case TokenKind::Bracketed:
    case TokenKind::Member:
    case TokenKind::WithMember:
    case TokenKind::Literal: return true;
    default: return false;
  }
}

class Reader {
 public:
  Reader(const ModuleFacts& facts, const ReadingRules& rules, ModuleReading& reading,
         ReadingListener& listener)
      : facts_(facts),
        syntax_(rules.Syntax),
        options_(rules.Options),
        keywords_(rules.Keywords),
        reading_(reading),
        listener_(listener),
        kept_(reading.Messages),
        located_(kept_),
        conditions_(rules.Switches, rules.Syntax, &located_),
        lexer_(rules.Syntax, &reading.JoinedLiterals) {
    located_.SetFile(facts.File);
    if (facts.FormLike) {
      section_ = Section::Designer;
      // The header that stands for the designer block.
      if (facts.HasControls && options_.SkipFormDefs) {
        // The title is a temporary string, so the listing takes a copy, and -1 says that no line
        // of the file lies behind it. ModuleParser and ModuleScanner count this line too, so their
        // line numbers shift if the condition changes here alone.
        reading_.Listing.AppendCopy(DesignerTitle(facts.File), -1);
      }
    } else if (facts.ClassHeader) {
      section_ = Section::ClassHeader;
    }
  }

  void Read(const std::atomic<bool>& stopped) {
    for (std::string_view rest = facts_.Text; !rest.empty();) {
      if (std::ssize(reading_.Lines) % LinesBetweenChecks == 0 &&
          stopped.load(std::memory_order_relaxed)) {
        return;
      }
      ReadLine& line = reading_.Lines.emplace_back();
      line.Text = TrimRight(TakeLine(rest));
      line.End = facts_.Text.size() - rest.size();
      line.Section = section_;
      bool goesOn = true;
      if (section_ == Section::Designer) {
        DesignerLine(line);
      } else {
        goesOn = CodeLine(line);
      }
      // A running total, not the line's own count: if it is 2 after one line and 3 after the next,
      // the parser shows message 2 on that next line.
      if (goesOn) line.MessagesEnd = static_cast<int>(reading_.Messages.size());
      listener_.LineRead(reading_.Lines.size() - 1);
      // Must follow LineRead, which reads the tokens through the line's span. Emptying the list
      // also makes the next span start at 0 again.
      reading_.Tokens.clear();
      if (!goesOn) return;
    }
    if (lexer_.Flush()) {
      reading_.Flushed = true;
      KeepTokens(reading_.FlushBegin, reading_.FlushEnd);
    }
    listener_.ReadingEnded();
    reading_.Tokens.clear();
  }

 private:
  void DesignerLine(ReadLine& line) {
    if (!options_.SkipFormDefs) List(line, line.Text);
    line.Mark = MarkOf(line.Text);
    if (line.Mark == DesignerMark::Object) {
      ++openObjects_;
    } else if (line.Mark == DesignerMark::End) {
      // Begin, Begin, End, End counts 1, 2, 1, 0, so the second End closes the block. An End with
      // nothing open stays at 0 and closes it too.
      openObjects_ = std::max(openObjects_ - 1, 0);
      line.EndsDesigner = openObjects_ == 0;
    } else if (line.Mark == DesignerMark::ModuleName) {
      line.EndsDesigner = true;
    }
    if (line.EndsDesigner) section_ = Section::Code;
  }

  /// False when the line ends the reading with a fault.
  bool CodeLine(ReadLine& line) {
    located_.SetLine(static_cast<int>(reading_.Lines.size()));
    // Taken before Classify, which moves both. An #End If then shows as a drop in depth, say from
    // 1 to 0, and an #Else as the same depth with a higher branch count; an #If raises the depth
    // and ends nothing.
    const int depth = conditions_.CondDepth();
    const int branches = conditions_.BranchCount();
    try {
      line.Kind = conditions_.Classify(line.Text);
    } catch (const NestingError&) {
      line.Fails = true;
      line.MessagesEnd = static_cast<int>(reading_.Messages.size());
      reading_.Failure = std::current_exception();
      return false;
    }
    line.Depth = conditions_.CondDepth();
    if (line.Kind == LineKind::Directive) {
      if (line.Depth < depth) {
        line.EndsBranch = BranchEnd::Block;
      } else if (line.Depth == depth && conditions_.BranchCount() > branches) {
        line.EndsBranch = BranchEnd::Branch;
      }
    }
    line.HasTokens = line.Kind == LineKind::Active && syntax_.HasTokens(line.Text);
    if (line.HasTokens) {
      List(line, line.Text);
    } else if (options_.ListSkipped) {
      List(line, line.Kind == LineKind::Directive ? DirectiveText(line.Text) : line.Text);
    }
    if (line.Kind != LineKind::Active) return true;
    // The line that names the module still belongs to the header and is not lexed; code starts
    // with the line after it.
    if (section_ == Section::ClassHeader) {
      // The class's settings look like assignments, but they are not the program's.
      if (ModuleNameOn(line.Text)) section_ = Section::Code;
    } else if (lexer_.AddLine(line.Text, reading_.Listing.ListCount() - 1)) {
      line.Completes = true;
      KeepTokens(line.TokensBegin, line.TokensEnd);
    }
    return true;
  }

  /// Lists the line being read, as `text`, which lies in the file's text.
  void List(ReadLine& line, std::string_view text) {
    line.Listed = true;
    reading_.Listing.Append(text, static_cast<int>(reading_.Lines.size()) - 1);
  }

  void KeepTokens(std::uint32_t& begin, std::uint32_t& end) {
    const std::span<const Token> tokens = lexer_.LineTokens();
    begin = static_cast<std::uint32_t>(reading_.Tokens.size());
    reading_.Tokens.insert(reading_.Tokens.end(), tokens.begin(), tokens.end());
    end = static_cast<std::uint32_t>(reading_.Tokens.size());
    for (Token& token : reading_.TokensOf(begin, end)) {
      if (!IsNameOrLiteral(token.Kind)) continue;
      token.Hash = NameIndex::HashOf(token.Text);
      token.Spelling = reading_.SpellingOf(token.Text, token.Hash);
      token.Hashed = true;
    }
    keywords_.Annotate(reading_.TokensOf(begin, end), reading_.SpellingHeads);
  }

  const ModuleFacts& facts_;
  const LanguageSyntax& syntax_;
  const RunOptions& options_;
  const KeywordTable& keywords_;
  ModuleReading& reading_;
  ReadingListener& listener_;
  // kept_, located_ and conditions_ are built in the order declared here, and each is handed to
  // the next, so that order has to stay.
  KeptMessages kept_;
  LocatedPrompts located_;
  Conditions conditions_;
  Lexer lexer_;

  Section section_ = Section::Code;
  /// The Begin blocks that are open.
  int openObjects_ = 0;
};

}  // namespace

std::optional<std::uint32_t> ModuleReading::FindSpelling(std::string_view text,
                                                         std::uint32_t hash) const {
  // The hash only narrows the search; the exact comparison keeps apart texts that share a hash,
  // and letter case counts.
  const std::optional<int> known = SpellingSlots.Find(
      hash, [&](int number) { return Spellings[static_cast<std::size_t>(number)].Text == text; });
  return known ? std::optional(static_cast<std::uint32_t>(*known)) : std::nullopt;
}

std::uint32_t ModuleReading::SpellingOf(std::string_view text, std::uint32_t hash) {
  if (const std::optional<std::uint32_t> known = FindSpelling(text, hash)) return *known;
  SpellingSlots.Add(hash, static_cast<int>(Spellings.size()));
  Spellings.push_back({text, hash});
  return static_cast<std::uint32_t>(Spellings.size() - 1);
}

std::uint32_t ModuleReading::MadeUpSpellingOf(std::string_view text) {
  const std::uint32_t hash = NameIndex::HashOf(text);
  if (const std::optional<std::uint32_t> known = FindSpelling(text, hash)) return *known;
  // The copy is made only for a new text. A deque leaves its strings in place as it grows, so the
  // view kept in Spellings stays valid.
  return SpellingOf(MadeUpTexts.emplace_back(text), hash);
}

void ReadModule(const ModuleFacts& facts, const ReadingRules& rules,
                const std::atomic<bool>& stopped, ModuleReading& reading,
                ReadingListener& listener) {
  // A room kept from file to file would grow to the longest file of all, on every reader.
  reading = ModuleReading();
  // Room for a last line without a line end and for the designer title: 3 line ends allow 4 lines
  // and the title, 5 in all.
  const std::size_t lines = facts.LineEnds + 2;
  reading.Lines.reserve(lines);
  reading.Listing.ReserveLines(lines);
  Reader(facts, rules, reading, listener).Read(stopped);
}

std::string DesignerTitle(const Path& file) {
  return " [" + Utf8ToAnsi(FileNameOf(file)) + " Controls]";
}

DesignerMark MarkOf(std::string_view line) {
  if (DesignerObjectOn(line)) return DesignerMark::Object;
  const std::string_view text = Trim(line);
  if (text == "End") return DesignerMark::End;
  // The blank is part of the match, because ModuleScanner cuts off 14 characters to reach the
  // property's name: "BeginProperty Font" leaves "Font".
  if (StartsWithNoCase(text, "BeginProperty ")) return DesignerMark::BeginProperty;
  if (StartsWithNoCase(text, "EndProperty")) return DesignerMark::EndProperty;
  if (ModuleNameOn(line)) return DesignerMark::ModuleName;
  return DesignerMark::Setting;
}

}  // namespace quilmar
