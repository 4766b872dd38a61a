/// Records the names, members, literals and keywords of expressions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/keyword_reader.h"
#include "engine/recorder.h"
#include "engine/token.h"
#include "platform/text.h"

namespace quilmar {

/// What the keywords so far say about the names that follow at one level of parentheses.
struct Clause {
  Context Names;
  /// For the names' arguments, where it differs.
  std::optional<Context> Arguments;
  quilmar::Role Role = Role::Read;
  /// Whether a type follows As, as in ReDim, and not a file number or a file's new name.
  bool DeclaresTypes = false;
};

class ExpressionScanner {
 public:
  static constexpr int MaxParenDepth = 100;
  static constexpr int MaxWithDepth = 20;

  ExpressionScanner(Recorder& recorder, KeywordReader& keywords)
      : recorder_(recorder), keywords_(keywords), rules_(recorder.Rules()) {}

  /// Reads up to the colon, Then or Else that ends the statement.
  void ScanStatement(TokenCursor& tokens, Clause clause);

  /// Reads to the end of `tokens`.
  void ScanAll(TokenCursor tokens, const Clause& clause = {});

  /// Reads one name with all its members and arguments. `use` is for its last part, whose
  /// occurrence is returned.
  OccurrenceRef ScanNameWithArgs(TokenCursor& tokens, Use use, const Clause& clause);

  /// Reads the name after As, New or Implements.
  std::optional<OccurrenceRef> ScanTypeName(TokenCursor& tokens);

  /// Passes over a project's name where it stands before one of its modules or public names.
  void SkipProjectPrefix(TokenCursor& tokens);

  /// Notes the member that a CallByName names; `arguments` follow the word.
  void NoteCallByName(TokenCursor arguments, LineIndex line);

  /// Forgets the names of the line before.
  void BeginLine() { spans_.clear(); }

  /// What the tokens of an expression on this line give, once they have been read. Where an
  /// object is expected, what cannot be told is unknown rather than no object.
  ValueNote ValueOf(TokenCursor expression, bool asObject);

  /// Notes what an assignment gives the name whose last part is `target`.
  void NoteAssignment(OccurrenceRef target, int targetUse, TokenCursor value, bool asObject);

  /// Notes what each argument passes to the routine that `callee` names.
  void NoteArguments(OccurrenceRef callee, int calleeUse, TokenCursor arguments);

  /// The member use that the name read last ends in, or -1.
  int LastUse() const { return lastUse_; }

  /// Notes what For Each gives its variable; `operand` follows the words For Each.
  void NoteEach(TokenCursor operand);

  /// `object` is what follows the word With. Throws `NestingError`.
  void OpenWith(TokenCursor object);
  void CloseWith();

 private:
  struct WithPart {
    std::string_view Name;
    bool Indexed = false;
  };

  /// The part of a qualified name that was recorded last.
  struct Qualifier {
    ElementId Element{};
    std::optional<int> MemberUse;
    bool Indexed = false;
  };

  /// False when the word ends the statement.
  bool ScanWord(TokenCursor& tokens, Clause& clause);
  void ScanKeyword(TokenCursor& tokens, KeywordMatch match, Clause& clause);
  void ScanGroup(TokenCursor& tokens, Context context);
  void ScanLiteral(const Token& literal, const Clause& clause);

  OccurrenceRef QualifyName(TokenCursor& tokens, Use use, Context arguments);
  OccurrenceRef RecordPart(const Token& part, Use use, bool indexed,
                           std::optional<Qualifier>& qualifier);
  OccurrenceRef RecordWhole(TokenCursor& tokens, Use use);
  void NoteScriptObject(TokenCursor arguments, LineIndex line);

  /// The tokens from which a name was recorded, and the occurrence of its last part.
  struct NameSpan {
    const Token* Begin = nullptr;
    const Token* End = nullptr;
    OccurrenceRef Occurrence;
    int Use = -1;
  };

  /// Notes what becomes of the arguments of one of the language's functions.
  void NoteLibraryArguments(std::string_view function, TokenCursor arguments);
  void NoteFlow(const FlowNote& note);

  /// What the leading dot of the name at `tokens` stands for; nothing for any other name.
  std::span<const WithPart> WithObject(const TokenCursor& tokens) const;

  Recorder& recorder_;
  KeywordReader& keywords_;
  const ScanRules& rules_;
  std::vector<std::vector<WithPart>> withStack_;
  int parenDepth_ = 0;
  /// The names recorded on this line, for telling which expressions are nothing but a name.
  std::vector<NameSpan> spans_;
  int lastUse_ = -1;
  /// The text of a dotted name that is recorded whole.
  std::string wholeName_;
};

/// Whether `word` is the language's function that calls a member by its name.
inline bool IsCallByName(std::string_view word) { return EqualsNoCase(word, "CallByName"); }

/// The tokens up to the end of the statement: a colon, or Then or Else.
TokenCursor StatementRest(TokenCursor tokens);

/// Whether a name, qualified or not, begins there.
bool AtName(const TokenCursor& tokens);

}  // namespace quilmar
