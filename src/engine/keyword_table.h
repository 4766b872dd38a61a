/// The keywords of a language, and the built-in rows that serve as contexts beside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code.h"
#include "engine/ids.h"
#include "engine/name_index.h"
#include "engine/token.h"

namespace quilmar {

/// The keywords that the parse knows by their spelling, over and above their code.
enum class Meaning {
  None,
  As,
  AsNew,
  New,
  Then,
  Else,
  Set,
  Let,
  Call,
  ReDim,
  Jump,
  With,
  EndWith,
  EndType,
  EndEnum,
  Implements,
  WithEvents,
  Nothing,
  CreateObject,
  Rem,
  Attribute,
};

struct Keyword {
  /// A word, or a phrase of several, as the settings file writes it.
  std::string Text;
  quilmar::Code Code = Code::Plain;
  /// Whether it speaks of the data before it (side "L") instead of the data after it.
  bool LeftSide = false;
  /// The table works this out from the text.
  quilmar::Meaning Meaning = Meaning::None;

  /// Whether it is a keyword only as a statement's first word.
  bool OnlyBeginsStatements() const {
    return Code == Code::SkipLine || (!LeftSide && IsDefinitionCode(Code));
  }

  /// Whether other modules may use what it defines.
  bool IsPublic() const {
    return Code != Code::PrivateData && Code != Code::PrivateConstant &&
           !StartsWithNoCase(Text, "PRIVATE");
  }
};

/// A keyword found among tokens.
struct KeywordMatch {
  KeywordRow Row{};
  /// The number of tokens it takes up.
  std::size_t Words = 1;
};

/// The rows that follow the language's own, by their distance from `KeywordCount()`.
enum class BuiltIn {
  Parm = 1,
  FormControl,
  Label,
  DefineUdt,
  AllocateObject,
  SetToNothing,
  DefineObject,
  Define,
  Assignment,
};

class KeywordTable {
 public:
  /// Sorts `keywords` and adds the built-in rows.
  explicit KeywordTable(std::vector<Keyword> keywords = {});

  const Keyword& operator[](KeywordRow row) const { return rows_[row]; }

  /// The language's rows.
  int KeywordCount() const { return keywordCount_; }
  /// All rows, the built-in ones included.
  int RowCount() const { return rows_.Count(); }

  KeywordRow Row(BuiltIn row) const {
    return static_cast<KeywordRow>(keywordCount_ + static_cast<int>(row));
  }

  /// The language's row for a word or phrase in any letter case.
  std::optional<KeywordRow> FindSW(std::string_view text) const;

  /// The longest keyword or phrase that `tokens` begin with. A word with a member behind it is a
  /// name, whatever its spelling.
  std::optional<KeywordMatch> Match(const TokenCursor& tokens) const;

  /// For each of a module's spellings that has been met, where the phrases that begin with it are.
  using SpellingHeads = std::vector<int>;

  /// Notes in each token of a logical line the keyword that the rest of the line begins with, so
  /// that `Match` on the rest of the line finds it without a search. A word that the reader has
  /// numbered is looked up once for its module, in `heads`.
  void Annotate(std::span<Token> line, SpellingHeads& heads) const;
  void Annotate(std::span<Token> line) const {
    SpellingHeads heads;
    Annotate(line, heads);
  }

  /// Whether `word` is the first word of a keyword whose code is one of `codes`.
  bool BeginsPhrase(std::string_view word, std::string_view codes) const;

 private:
  struct Phrase {
    KeywordRow Row{};
    /// The words after the first.
    std::vector<std::string> Tail;
  };

  void Index(KeywordRow row);
  std::optional<KeywordMatch> Search(const TokenCursor& tokens) const;
  /// The longest of the phrases at `head` that `tokens` begin with.
  std::optional<KeywordMatch> PhraseAt(std::optional<int> head, const TokenCursor& tokens) const;
  std::optional<int> HeadOf(const Token& word, SpellingHeads& heads) const;

  Table<KeywordRow, Keyword> rows_;
  int keywordCount_ = 0;
  NameIndex phraseHeads_;
  /// By first word, the longest first. A single word is a phrase without a tail.
  std::vector<std::vector<Phrase>> phrases_;
};

}  // namespace quilmar
