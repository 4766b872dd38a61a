/*
 * Holds the keywords and finds the longest phrase that a run of tokens begins with. The
 * constructor sorts the rows and files each phrase under its first word. Annotate can then note
 * the result on every token of a line, so that Match mostly reads it back and falls back on Search
 * where the note does not fit the cursor. Both ways end in PhraseAt, so they follow the same
 * rules.
 */
#include "engine/keyword_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/text.h"

namespace quilmar {
namespace {

// The whole phrase has to agree: ON ERROR GOTO is a jump, but GOTO with any other word before it
// needs an entry of its own.
Meaning MeaningOf(std::string_view text) {
  static constexpr auto Spellings = std::to_array<std::pair<std::string_view, Meaning>>({
      {"AS", Meaning::As},
      {"AS NEW", Meaning::AsNew},
      {"NEW", Meaning::New},
      {"THEN", Meaning::Then},
      {"ELSE", Meaning::Else},
      {"SET", Meaning::Set},
      {"LET", Meaning::Let},
      {"LSET", Meaning::Let},
      {"RSET", Meaning::Let},
      {"CALL", Meaning::Call},
      {"REDIM", Meaning::ReDim},
      {"REDIM PRESERVE", Meaning::ReDim},
      {"GOTO", Meaning::Jump},
      {"GOSUB", Meaning::Jump},
      {"RESUME", Meaning::Jump},
      {"ON ERROR GOTO", Meaning::Jump},
      {"ON LOCAL ERROR GOTO", Meaning::Jump},
      {"WITH", Meaning::With},
      {"END WITH", Meaning::EndWith},
      {"END TYPE", Meaning::EndType},
      {"END ENUM", Meaning::EndEnum},
      {"IMPLEMENTS", Meaning::Implements},
      {"WITHEVENTS", Meaning::WithEvents},
      {"NOTHING", Meaning::Nothing},
      {"CREATEOBJECT", Meaning::CreateObject},
      {"REM", Meaning::Rem},
      {"ATTRIBUTE", Meaning::Attribute},
  });
  for (const auto& [spelling, meaning] : Spellings) {
    if (EqualsNoCase(text, spelling)) return meaning;
  }
  return Meaning::None;
}

/// In the order of `BuiltIn`, between two empty rows.
std::vector<Keyword> BuiltInRows() {
  return {{},
          {"PARM", Code::Parameter},
          {"Form Control", Code::Control},
          {"LABEL", Code::Label},
          {"Define UDT", Code::Type},
          {"Allocate Object", Code::ObjectVariable},
          {"Set to Nothing", Code::Removed},
          {"Define Object", Code::ObjectVariable, true},
          {"DEFINE", Code::TypeMember},
          {"=", Code::Assignment},
          {}};
}

// Without a space, find gives npos, so the whole phrase is the word and nothing remains; this is
// what ends the loop in Index.
std::string_view TakeWord(std::string_view& phrase) {
  const std::string_view word = phrase.substr(0, phrase.find(' '));
  phrase = TrimLeft(phrase.substr(word.size()));
  return word;
}

}  // namespace

KeywordTable::KeywordTable(std::vector<Keyword> keywords)
    : keywordCount_(static_cast<int>(keywords.size())) {
  // FindSW searches by halves with the same comparison, and a row's number is its place, so the
  // sorting has to come before any row is added.
  std::ranges::stable_sort(keywords, LessNoCase, &Keyword::Text);
  for (Keyword& keyword : keywords) {
    keyword.Meaning = MeaningOf(keyword.Text);
    Index(rows_.Add(std::move(keyword)));
  }
  // These are added after the sorted rows and are not indexed, so neither Match nor FindSW can
  // return them.
  for (Keyword& row : BuiltInRows()) rows_.Add(std::move(row));
  for (std::vector<Phrase>& phrases : phrases_) {
    // Longer phrases come first, because PhraseAt takes the first that fits: AS NEW has to be
    // tried before AS.
    std::ranges::stable_sort(phrases, std::greater{},
                             [](const Phrase& p) { return p.Tail.size(); });
  }
}

void KeywordTable::Index(KeywordRow row) {
  // "AS INVOICE" and its like only serve as contexts; what a type's name means is a matter of
  // scope.
  if (rows_[row].Code == Code::ClassLink) return;

  std::string_view text = rows_[row].Text;
  const int head = phraseHeads_.Insert(TakeWord(text));
  // The head's number indexes this list, so it has to grow along with the heads.
  phrases_.resize(phraseHeads_.Count());
  Phrase& phrase = phrases_[head].emplace_back(Phrase{row});
  while (!text.empty()) phrase.Tail.emplace_back(TakeWord(text));
}

std::optional<KeywordRow> KeywordTable::FindSW(std::string_view text) const {
  // The built-in rows beyond this point are not in sorted order.
  const auto end = rows_.begin() + keywordCount_;
  const auto found = std::ranges::lower_bound(rows_.begin(), end, text, LessNoCase, &Keyword::Text);
  if (found == end || !EqualsNoCase(found->Text, text)) return std::nullopt;
  return static_cast<KeywordRow>(found - rows_.begin());
}

std::optional<KeywordMatch> KeywordTable::Match(const TokenCursor& tokens) const {
  const Token& first = tokens.Peek();
  // A note was made for a cursor that reaches the line's end. Zero means that there is none to
  // use, and a cursor longer than the rest of the line is not the one it was made for.
  if (first.ToLineEnd == 0 || first.ToLineEnd < tokens.Size()) return Search(tokens);
  if (first.ToLineEnd > tokens.Size()) {
    // The cursor ends before its line, as an argument does. A phrase beyond its end does not
    // count, nor does a member there keep a phrase that ends with it from counting; else it
    // begins with what the rest of its line begins with.
    const Token& after = tokens.Position()[tokens.Size()];
    // If As New was noted as two words and the cursor holds just As, the note is too long, and
    // Search finds AS instead.
    if (after.Kind == TokenKind::Member || first.KeywordWords > tokens.Size())
      return Search(tokens);
  }
  // The note is valid here and says that no keyword begins at this token.
  if (first.KeywordWords == 0) return std::nullopt;
  return KeywordMatch{first.Keyword, first.KeywordWords};
}

void KeywordTable::Annotate(std::span<Token> line, SpellingHeads& heads) const {
  // The distance to the line's end has to fit its field. The last token has distance 1, which
  // leaves 0 free to mean that there is no note.
  if (line.size() > std::numeric_limits<std::uint16_t>::max()) return;
  for (std::size_t at = 0; at < line.size(); ++at) {
    Token& token = line[at];
    token.ToLineEnd = static_cast<std::uint16_t>(line.size() - at);
    const std::optional<KeywordMatch> match =
        token.Kind == TokenKind::Word
            ? PhraseAt(HeadOf(token, heads), TokenCursor(line.subspan(at)))
            : std::nullopt;
    if (!match || match->Words > std::numeric_limits<std::uint8_t>::max()) {
      token.KeywordWords = 0;
      // A phrase too long to note is searched for every time.
      if (match) token.ToLineEnd = 0;
      continue;
    }
    token.Keyword = match->Row;
    token.KeywordWords = static_cast<std::uint8_t>(match->Words);
  }
}

std::optional<KeywordMatch> KeywordTable::Search(const TokenCursor& tokens) const {
  // A bracketed name or a member is never a keyword, however it is spelled.
  if (!tokens.At(TokenKind::Word)) return std::nullopt;
  return PhraseAt(phraseHeads_.Find(tokens.Peek().Text), tokens);
}

// The caller's list remembers the answer for each spelling, so it may serve only one table and one
// numbering of spellings. None is remembered too, so that ordinary names are looked up just once.
std::optional<int> KeywordTable::HeadOf(const Token& word, SpellingHeads& heads) const {
  if (!word.Hashed) return phraseHeads_.Find(word.Text);
  // Once for each spelling, by the hash that the reader took.
  constexpr int Unknown = -2;
  constexpr int None = -1;
  if (word.Spelling >= heads.size()) heads.resize(word.Spelling + 1, Unknown);
  // The reference is taken after the resize, which may move the list.
  int& head = heads[word.Spelling];
  if (head == Unknown) head = phraseHeads_.Find(word.Text, word.Hash).value_or(None);
  return head == None ? std::nullopt : std::optional(head);
}

std::optional<KeywordMatch> KeywordTable::PhraseAt(std::optional<int> head,
                                                   const TokenCursor& tokens) const {
  if (!head) return std::nullopt;

  for (const Phrase& phrase : phrases_[*head]) {
    // Counts the words that agree, the head included. For As Long, AS NEW stops at 1, which does
    // not exceed its tail of 1; AS has no tail, so 1 is enough.
    std::size_t words = 1;
    for (const std::string& word : phrase.Tail) {
      if (!tokens.At(TokenKind::Word, words) || !EqualsNoCase(tokens.Peek(words).Text, word)) break;
      ++words;
    }
    // A word followed by a member access is an object's name, so Name.Size does not begin with the
    // keyword Name.
    if (words > phrase.Tail.size() && !tokens.At(TokenKind::Member, words)) {
      return KeywordMatch{phrase.Row, words};
    }
  }
  return std::nullopt;
}

// Looks at the first word only, so true means that such a phrase is possible, and Match still has
// to confirm it.
bool KeywordTable::BeginsPhrase(std::string_view word, std::string_view codes) const {
  const std::optional<int> head = phraseHeads_.Find(word);
  return head && std::ranges::any_of(phrases_[*head], [&](const Phrase& phrase) {
           return Contains(codes, Letter(rows_[phrase.Row].Code));
         });
}

}  // namespace quilmar
