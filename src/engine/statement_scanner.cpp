/*
 * Splits a logical line into statements and passes each to the declaration scanner, the expression
 * scanner or the recorder. `ScanLine` first takes off a label or line number, then calls
 * `Dispatch` until the cursor is empty or a handler gives up the rest of the line. The cursor goes
 * by reference where a handler has to report how far it read, and is copied to look ahead. An open
 * Type or Enum block is kept in `declarations_` between calls, so lines have to come in source
 * order.
 */
#include "engine/statement_scanner.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace quilmar {
namespace {

/// Takes a name with its members and arguments off `tokens`.
void SkipName(TokenCursor& tokens) {
  // The first token is taken whatever its kind, and only further members repeat the loop:
  // "a(1).b(2) = 3" leaves the cursor at "=".
  do {
    tokens.Skip(1);
    tokens.SkipArguments();
  } while (tokens.At(TokenKind::Member));
}

/// Few of the words that begin declarations are reserved. In "Option = 1" the word is a variable.
bool IsUsedAsName(const Keyword& keyword, TokenCursor tokens) {
  // Rem stays a comment even in "Rem = 1".
  if (!keyword.OnlyBeginsStatements() || keyword.Meaning == Meaning::Rem) return false;
  // The parenthesis covers an element of an array, as in "Option(1) = 2".
  return tokens.At(TokenKind::Equals, 1) || tokens.At(TokenKind::Open, 1);
}

}  // namespace

// The word has to start at column 0 and touch its colon: in "Foo:" the colon's column, 3, equals
// the length of the word. "Foo :" and an indented "Foo:" are no labels.
bool BeginsWithLabel(const TokenCursor& tokens) {
  // These are whole statements, which a colon only separates from the next.
  static constexpr std::array Statements = {"CLOSE",  "DO",     "DOEVENTS", "ELSE",  "END",
                                            "ENDIF",  "LOOP",   "NEXT",     "PRINT", "REM",
                                            "RESUME", "RETURN", "SCALE",    "STOP",  "WEND"};
  const Token& word = tokens.Peek();
  return word.Kind == TokenKind::Word && word.Column == 0 && tokens.At(TokenKind::Colon, 1) &&
         tokens.Peek(1).Column == std::ssize(word.Text) &&
         std::ranges::none_of(Statements,
                              [&](const char* s) { return EqualsNoCase(word.Text, s); });
}

// `declarations_` is handed `expressions_`, so the class has to declare `expressions_` first:
// members are built in the order of their declaration.
StatementScanner::StatementScanner(Recorder& recorder, KeywordReader& keywords)
    : recorder_(recorder),
      keywords_(keywords),
      expressions_(recorder, keywords),
      declarations_(recorder, keywords, expressions_) {}

void StatementScanner::ScanLine(TokenCursor tokens) {
  expressions_.BeginLine();
  TakeLabel(tokens);
  while (!tokens.AtEnd()) {
    // Drops empty statements, and also the colon that `TakeLabel` leaves behind its label.
    if (tokens.TakeIf(TokenKind::Colon)) continue;
    // A handler that returns `Next::Statement` must have moved the cursor, or this loop would not
    // end.
    if (Dispatch(tokens) == Next::Line) return;
  }
}

// Inside a Type or Enum block no label is taken, since a word before a colon is a member there.
void StatementScanner::TakeLabel(TokenCursor& tokens) {
  // `Other` also covers dates and operators, so the first character decides.
  if (tokens.At(TokenKind::Other) && IsDigit(tokens.Peek().Text.front())) {
    tokens.Skip(1);  // A line number.
  } else if (!declarations_.InBlock() && BeginsWithLabel(tokens)) {
    const Use use{recorder_.BuiltInContext(BuiltIn::Label), Role::Defines};
    recorder_.Define(recorder_.Mainline(tokens.Take(), Code::Label, use),
                     {.Code = Code::Label, .Entity = Entity::Label}, Reach::Routine);
  }
}

StatementScanner::Next StatementScanner::Dispatch(TokenCursor& tokens) {
  // Blocks come first, because a member may be named like a keyword.
  if (declarations_.InBlock()) return BlockStatement(tokens);
  const std::optional<KeywordMatch> match = keywords_.Peek(tokens);
  if (match && !IsUsedAsName(keywords_[*match], tokens)) return KeywordStatement(tokens, *match);
  NameStatement(tokens, Role::Let, {});
  return Next::Statement;
}

StatementScanner::Next StatementScanner::BlockStatement(TokenCursor& tokens) {
  if (const std::optional<KeywordMatch> match = keywords_.PeekAny(tokens)) {
    const Meaning meaning = keywords_[*match].Meaning;
    // A comment runs to the end of the line, colons included.
    if (meaning == Meaning::Rem) return Next::Line;
    if (meaning == Meaning::EndType || meaning == Meaning::EndEnum) {
      declarations_.EndBlock();
      keywords_.Take(tokens, *match);
      return Next::Statement;
    }
  }
  // Anything else is a member, even if it matched a keyword.
  declarations_.ScanMember(tokens.TakeUntil(TokenKind::Colon));
  return Next::Statement;
}

StatementScanner::Next StatementScanner::KeywordStatement(TokenCursor& tokens, KeywordMatch match) {
  const Keyword& keyword = keywords_[match];
  if (keyword.Code == Code::SkipLine) {
    // The keyword is not taken yet: `Attribute` counts its tokens from there.
    if (keyword.Meaning == Meaning::Attribute) Attribute(tokens);
    return Next::Line;
  }
  if (keyword.OnlyBeginsStatements()) {
    declarations_.Scan(tokens.TakeUntil(TokenKind::Colon), match);
    return Next::Statement;
  }

  const LineIndex line = tokens.Peek().Line;
  Clause clause{keywords_.Take(tokens, match)};
  if (keyword.Code == Code::EndOfBlock) recorder_.EndRoutine();
  if (keyword.Code == Code::Released) clause.Role = Role::Raise;
  if (IsCallByName(keyword.Text)) expressions_.NoteCallByName(tokens, line);
  switch (keyword.Meaning) {
    // What follows needs no colon before it: in "Else x = 1", "x = 1" goes back to `Dispatch` as a
    // statement of its own.
    case Meaning::Then:
    case Meaning::Else: return Next::Statement;
    case Meaning::Let: NameStatement(tokens, Role::Let, clause); return Next::Statement;
    case Meaning::Set: NameStatement(tokens, Role::Set, clause); return Next::Statement;
    case Meaning::Call: clause.Arguments = recorder_.BuiltInContext(BuiltIn::Parm); break;
    case Meaning::ReDim: clause = {clause.Names, Context(), Role::Read, true}; break;
    case Meaning::Jump: clause.Role = Role::Jump; break;
    case Meaning::Implements: Implements(tokens); break;
    case Meaning::EndWith: expressions_.CloseWith(); break;
    default: break;
  }

  // A copy, since the scan moves `tokens` past the operand, which With and For Each need again.
  const TokenCursor operand = tokens;
  expressions_.ScanStatement(tokens, clause);
  // Opened only after the scan, so that the name in "With .Font" still belongs to the With block
  // around it.
  if (keyword.Meaning == Meaning::With) expressions_.OpenWith(operand);
  if (EqualsNoCase(keyword.Text, "FOR EACH") && NotesFlows()) expressions_.NoteEach(operand);
  return Next::Statement;
}

void StatementScanner::Attribute(TokenCursor tokens) {
  // Attribute Item.VB_UserMemId = 0
  if (!tokens.At(TokenKind::Member, 2) || tokens.Peek(2).Text != "VB_UserMemId") return;
  // Counted from the keyword: 1 is the member, 2 the attribute's name, 3 the equals sign and 4 the
  // value.
  const NameId member = recorder_.AddName(tokens.Peek(1).Text);
  recorder_.AddUnnamedMember(member);
  if (tokens.Peek(4).Text == "0") recorder_.SetDefaultMember(member);
}

void StatementScanner::Implements(TokenCursor& tokens) {
  if (const std::optional<OccurrenceRef> type = expressions_.ScanTypeName(tokens)) {
    // The routines are named after the interface alone, without its library.
    const std::string_view name = recorder_.TextOf(type->Element);
    // "Lib.IShape" gives "IShape". Without a dot, `npos + 1` wraps to 0 and the whole name is
    // kept.
    recorder_.AddInterface(recorder_.AddName(name.substr(name.rfind('.') + 1)));
  }
}

void StatementScanner::NameStatement(TokenCursor& tokens, Role assignment, const Clause& clause) {
  if (!AtName(tokens)) return expressions_.ScanStatement(tokens, clause);
  // This copy runs ahead to see whether "=" follows the name; `tokens` stays at the name for the
  // scan that records it.
  TokenCursor value = tokens;
  SkipName(value);
  if (value.TakeIf(TokenKind::Equals)) {
    const OccurrenceRef target = Assignment(tokens, value, {clause.Names, assignment});
    // Fetched before the right side is scanned, which may hold member uses of its own.
    const int targetUse = expressions_.LastUse();
    expressions_.ScanStatement(tokens, clause);
    if (NotesFlows())
      expressions_.NoteAssignment(target, targetUse, value, assignment == Role::Set);
    return;
  }
  const OccurrenceRef callee = expressions_.ScanNameWithArgs(tokens, {clause.Names}, clause);
  const int calleeUse = expressions_.LastUse();
  // Kept for the flow notes, as the next scan moves `tokens` past the arguments.
  const TokenCursor arguments = StatementRest(tokens);
  expressions_.ScanStatement(tokens, clause);
  if (!NotesFlows() || arguments.AtEnd()) return;
  if (recorder_.Recorded(callee).Indexed) {
    // Foo (a), b: which of the groups holds what is not worth telling apart.
    recorder_.Notes().Flows.push_back(
        {.Kind = FlowKind::UnknownArguments, .Target = callee, .TargetUse = calleeUse});
  } else {
    expressions_.NoteArguments(callee, calleeUse, arguments);
  }
}

bool StatementScanner::NotesFlows() const {
  // Below this level `ValueFlow::Run` returns at once and reads no flow notes.
  return recorder_.Rules().Options.OpLevel == Level::Intensive;
}

// Looks at the first word of the value to choose the context for the target. Only the target is
// taken from `tokens`; the caller scans the value.
OccurrenceRef StatementScanner::Assignment(TokenCursor& tokens, TokenCursor value, Use use) {
  const std::optional<KeywordMatch> match = keywords_.Peek(value);
  switch (match ? keywords_[*match].Meaning : Meaning::None) {
    case Meaning::New: value.Skip(1); return Allocate(tokens, value, use);
    case Meaning::Nothing: use.Usage = recorder_.BuiltInContext(BuiltIn::SetToNothing); break;
    case Meaning::CreateObject:
      use.Usage = recorder_.BuiltInContext(BuiltIn::AllocateObject);
      break;
    default:
      // A Set of any other value keeps the context that the caller gave.
      if (use.Role == Role::Let && recorder_.Rules().Options.OpLevel == Level::Intensive) {
        use.Usage = recorder_.BuiltInContext(BuiltIn::Assignment);
      }
  }
  return expressions_.ScanNameWithArgs(tokens, use, {});
}

OccurrenceRef StatementScanner::Allocate(TokenCursor& tokens, TokenCursor type, Use use) {
  const ScanRules& rules = recorder_.Rules();
  // Without its prefix the type can be looked up by its bare name, here and in the keyword table,
  // where "NEW" and the type form one entry.
  expressions_.SkipProjectPrefix(type);
  const std::string_view typeName = type.Peek().Text;
  const std::optional<KeywordRow> row = rules.Keywords.FindSW("NEW " + std::string(typeName));
  if (row) use.Usage = Context::Keyword(*row);

  const OccurrenceRef target = expressions_.ScanNameWithArgs(tokens, use, {});
  const Occurrence& recorded = recorder_.Recorded(target);
  // Only a plain variable counts as an allocation, not a function's result or a name with another
  // code.
  if (recorded.Code != Code::Plain || recorded.Role == Role::Result) return target;
  const NameId typeId = recorder_.AddName(typeName);
  recorder_.Notes().Allocations.push_back({target, typeId, recorder_.InStartUpHandler()});

  // The statement defines the variable in its own way: it says what the variable is from here on.
  const NameFacts::Facts* known = rules.Names.Find(typeName);
  if (row || known == nullptr || !known->IsObject) {
    // `ValueFlow` turns this role back into Set when it looks up the target, and lets every
    // `Entity::Allocation` hold objects.
    recorder_.Recorded(target).Role = Role::Defines;
    recorder_.Define(target,
                     {.TypeName = typeId,
                      .Code = row ? Code::ClassLink : Code::ObjectVariable,
                      .Entity = Entity::Allocation,
                      .Referenced = true},
                     Reach::Routine);
  }
  return target;
}

}  // namespace quilmar
