/*
 * Walks the tokens of expressions and hands each name, member and literal to the recorder, under
 * the context and role that the keywords before it have set. ScanStatement drives the walk and
 * recurses through ScanGroup for parentheses, where a fresh clause starts. At the intensive level
 * a dotted name is recorded part by part and its tokens are remembered in `spans_`; at the others
 * it is recorded as one word. The Note methods then describe which objects flow where, by asking
 * ValueOf, so they have to run after the tokens concerned were scanned and before BeginLine clears
 * the spans.
 */
#include "engine/expression_scanner.h"

#include <algorithm>
#include <array>

#include "engine/nesting_error.h"
#include "platform/text.h"

namespace quilmar {
namespace {

/// A With object is recorded again for each of its members. One whose names would not even fit on
/// a line of Visual Basic counts as unknown, lest the work grow with the square of the file.
constexpr std::size_t MaxWithObjectLength = 1023;

/// The arguments of a call, with or without parentheses.
std::vector<TokenCursor> ArgumentsOf(TokenCursor tokens) {
  if (tokens.At(TokenKind::Open)) tokens = tokens.TakeGroup();
  std::vector<TokenCursor> arguments;
  // An argument left out between two commas still gets an entry, though an empty one, so an
  // argument's index is its position in the call.
  while (!tokens.AtEnd() && !tokens.At(TokenKind::Colon)) {
    arguments.push_back(tokens.TakeUntil(TokenKind::Comma));
  }
  return arguments;
}

/// What CallByName's third argument asks for.
Role CallRole(TokenCursor kind) {
  // The constant counts by name or as a bare number, so a third argument of 8 makes a Set.
  // Whatever else stands there, such as a variable that holds the number, counts as a Read.
  const std::string_view word = kind.Peek().Text;
  if (EqualsNoCase(word, "VbLet") || word == "4") return Role::Let;
  if (EqualsNoCase(word, "VbSet") || word == "8") return Role::Set;
  return Role::Read;
}

/// Whether another part of the same name follows, perhaps behind arguments.
bool MemberFollows(TokenCursor tokens) {
  // The cursor is a copy, so the caller stays where it was. At the arguments of `a(1).b` this
  // passes over `(1)` and finds `.b`.
  tokens.SkipArguments();
  return tokens.At(TokenKind::Member);
}

/// Whether the tokens are one group in parentheses.
bool IsOneGroup(const TokenCursor& tokens) {
  // The 2 stands for the parentheses themselves. `(a)` encloses one token and has three, so it is
  // one group; `(a) + (b)` also begins with a group of one, but has seven.
  return tokens.At(TokenKind::Open) &&
         static_cast<std::size_t>(tokens.Peek().Enclosed) + 2 == tokens.Size();
}

/// The language's functions that can give back an object that they are given. The others give
/// numbers and strings, and keep nothing.
bool MayGiveBack(std::string_view function) {
  // ObjPtr and VarPtr give numbers, yet through these the program can reach the object or the
  // variable. NoteLibraryArguments therefore gives each a flow kind of its own.
  static constexpr std::array Functions = {"IIF",    "ARRAY",      "CHOOSE",    "SWITCH",
                                           "CVAR",   "CALLBYNAME", "GETOBJECT", "CREATEOBJECT",
                                           "OBJPTR", "VARPTR"};
  return std::ranges::any_of(Functions,
                             [&](const char* each) { return EqualsNoCase(function, each); });
}

}  // namespace

// In `If x Then Set a = b Else Set a = c` the first value has to end before Else. ValueOf knows a
// name only when it fills the whole expression, so one token too many would hide it.
TokenCursor StatementRest(TokenCursor tokens) {
  return tokens.TakeBefore([](const TokenCursor& at) {
    if (at.At(TokenKind::Colon)) return true;
    if (!at.At(TokenKind::Word)) return false;
    const std::string_view word = at.Peek().Text;
    return EqualsNoCase(word, "Then") || EqualsNoCase(word, "Else") || EqualsNoCase(word, "ElseIf");
  });
}

bool AtName(const TokenCursor& tokens) {
  return tokens.AtWord() || tokens.At(TokenKind::WithMember) || tokens.At(TokenKind::Member);
}

// The clause is a copy, so what the keywords set in it ends with the statement. The colon, Then or
// Else that stops the loop is left for the caller to take.
void ExpressionScanner::ScanStatement(TokenCursor& tokens, Clause clause) {
  while (true) {
    switch (tokens.Peek().Kind) {
      case TokenKind::End:
      case TokenKind::Colon: return;
      case TokenKind::Word:
        if (!ScanWord(tokens, clause)) return;
        break;
      case TokenKind::Bracketed:
      case TokenKind::Member:
      case TokenKind::WithMember:
        ScanNameWithArgs(tokens, {clause.Names, clause.Role}, clause);
        break;
      case TokenKind::Literal: ScanLiteral(tokens.Take(), clause); break;
      case TokenKind::Open: ScanGroup(tokens, clause.Names); break;
      // A keyword's context covers the names before an equals sign, not those behind it. The role
      // stays as it is.
      case TokenKind::Equals: clause.Names = {}; [[fallthrough]];
      default: tokens.Skip(1);
    }
  }
}

void ExpressionScanner::ScanAll(TokenCursor tokens, const Clause& clause) {
  // ScanStatement stops in front of a colon, Then or Else without taking it. Without the skip the
  // loop would stand still there.
  for (; !tokens.AtEnd(); tokens.Skip(1)) ScanStatement(tokens, clause);
}

bool ExpressionScanner::ScanWord(TokenCursor& tokens, Clause& clause) {
  // This precedes the keyword lookup because a parameter may share its name with a keyword. The
  // name belongs to the routine called, so it is not recorded as a variable of the caller.
  if (tokens.At(TokenKind::NamedArgument, 1)) {
    recorder_.Mainline(tokens.Take(), Code::Parameter, {recorder_.BuiltInContext(BuiltIn::Parm)});
    return true;
  }
  if (const std::optional<KeywordMatch> match = keywords_.Peek(tokens)) {
    const Keyword& keyword = keywords_[*match];
    if (keyword.Meaning == Meaning::Then || keyword.Meaning == Meaning::Else) return false;
    // A label can be called Error or Close, and a variable Property or Option.
    if (clause.Role != Role::Jump && !keyword.OnlyBeginsStatements()) {
      ScanKeyword(tokens, *match, clause);
      return true;
    }
  }
  ScanNameWithArgs(tokens, {clause.Names, clause.Role}, clause);
  return true;
}

void ExpressionScanner::ScanKeyword(TokenCursor& tokens, KeywordMatch match, Clause& clause) {
  const Meaning meaning = keywords_[match].Meaning;
  // Read before Take moves the cursor on, since a call by name is noted on the line of the word
  // itself.
  const LineIndex line = tokens.Peek().Line;
  const std::string& text = keywords_[match].Text;
  const Context context = keywords_.Take(tokens, match);
  // The role holds for the rest of the clause, so in `On x GoTo First, Second` both labels are
  // jumps.
  if (meaning == Meaning::Jump) clause.Role = Role::Jump;
  if (IsCallByName(text)) NoteCallByName(tokens, line);

  if (meaning == Meaning::New || meaning == Meaning::AsNew ||
      (meaning == Meaning::As && clause.DeclaresTypes)) {
    ScanTypeName(tokens);
  } else if (context == Context() || meaning == Meaning::As) {
    return;
  } else if (tokens.At(TokenKind::Open)) {
    // A copy finds the arguments while `tokens` still stands at the parenthesis, which ScanGroup
    // needs. The context goes into the group only and leaves the clause as it was.
    TokenCursor group = tokens;
    const TokenCursor arguments = group.TakeGroup();
    ScanGroup(tokens, context);
    NoteLibraryArguments(text, arguments);
  } else if (AtName(tokens) || tokens.At(TokenKind::Literal)) {
    // Without parentheses the context covers the names that follow, until an equals sign clears it
    // or another keyword replaces it.
    clause.Names = context;
  }
}

void ExpressionScanner::ScanGroup(TokenCursor& tokens, Context context) {
  // Nested groups recurse, so this limit bounds the stack: 100 levels are read and the 101st
  // throws.
  if (++parenDepth_ > MaxParenDepth) throw NestingError();
  // Only the context enters the group; the role falls back to Read. In `a(i) = 1` the array is
  // assigned, but `i` is read.
  ScanAll(tokens.TakeGroup(), {context});
  --parenDepth_;
}

void ExpressionScanner::ScanLiteral(const Token& literal, const Clause& clause) {
  if (rules_.Options.DoLiterals) recorder_.Mainline(literal, Code::Undefined, {clause.Names});
}

OccurrenceRef ExpressionScanner::ScanNameWithArgs(TokenCursor& tokens, Use use,
                                                  const Clause& clause) {
  if (tokens.AtWord() && IsCallByName(tokens.Peek().Text)) {
    TokenCursor arguments = tokens;
    arguments.Skip(1);
    NoteCallByName(arguments, tokens.Peek().Line);
  }
  if (tokens.Peek().Suffix == '$') {
    // Left$ is the language's function, and yet it calls a Left that the program has defined.
    const std::optional<KeywordMatch> match = keywords_.PeekAny(tokens);
    if (match && keywords_[*match].Code == Code::Tracked) {
      keywords_.NoteKeywordLine(match->Row, tokens.Peek().Line);
    }
  }
  const Context arguments = clause.Arguments.value_or(clause.Names);
  if (rules_.Options.OpLevel == Level::Intensive) {
    // Taken before QualifyName can skip a project's name, so the span covers that prefix too and
    // ValueOf can match it against the whole expression.
    const Token* begin = tokens.Position();
    const OccurrenceRef last = QualifyName(tokens, use, arguments);
    spans_.push_back({begin, tokens.Position(), last, lastUse_});
    return last;
  }

  // RecordWhole stops at the first parenthesis. Of `a.b(1).c` this call takes `a.b` and its group,
  // and leaves `.c` to the caller as a name of its own.
  const OccurrenceRef whole = RecordWhole(tokens, use);
  while (tokens.At(TokenKind::Open)) ScanGroup(tokens, arguments);
  return whole;
}

OccurrenceRef ExpressionScanner::QualifyName(TokenCursor& tokens, Use use, Context arguments) {
  std::optional<Qualifier> qualifier;
  if (tokens.AtWord()) {
    SkipProjectPrefix(tokens);
  } else if (WithObject(tokens).empty()) {
    // A member of whatever an expression or one of the language's functions gives.
    lastUse_ = -1;
    // Only this one part is taken. Its arguments and further members are left to the caller, so no
    // argument flow is noted for it.
    return recorder_.Mainline(tokens.Take(), Code::Member, use);
  } else {
    // The With object is referred to on every line that uses one of its members.
    for (const WithPart& part : WithObject(tokens)) {
      // These parts count as read, whatever is done with the member. Inside `With a.b`, the line
      // `.c = 1` reads `a` and `b` and assigns `c`.
      RecordPart({.Text = part.Name, .Line = tokens.Peek().Line}, {}, part.Indexed, qualifier);
    }
  }
  while (true) {
    const Token& part = tokens.Take();
    const bool isLast = !MemberFollows(tokens);
    // The name alone decides, whatever object it is called on, provided that no further member
    // follows.
    if (isLast && EqualsNoCase(part.Text, "AddObject")) NoteScriptObject(tokens, part.Line);
    const OccurrenceRef occurrence =
        RecordPart(part, isLast ? use : Use{}, tokens.At(TokenKind::Open), qualifier);
    recorder_.Recorded(occurrence).Indexed = tokens.At(TokenKind::Open);
    // RecordPart has just made this part the qualifier, so the number is the part's own index in
    // Members, or -1 for the head of a name.
    const int partUse = qualifier->MemberUse.value_or(-1);
    for (bool first = true; tokens.At(TokenKind::Open); first = false) {
      TokenCursor group = tokens;
      const TokenCursor inside = group.TakeGroup();
      // Has to come before NoteArguments, which recognises a name among the arguments only once
      // its span is recorded.
      ScanGroup(tokens, arguments);
      // Only the first group holds arguments; the next ones index what the call gives.
      if (first) NoteArguments(occurrence, partUse, inside);
    }
    if (isLast) {
      // Set only now, because names inside the arguments pass through here as well and leave their
      // own uses in `lastUse_`.
      lastUse_ = partUse;
      return occurrence;
    }
  }
}

// Links each part to the one before it. For `a.b.c`, `a` is recorded as plain and gets no entry in
// Members; `b` gets one, say 7, that names `a`; the entry of `c` then names `b` and use 7. An
// index is kept rather than a pointer because Members grows.
OccurrenceRef ExpressionScanner::RecordPart(const Token& part, Use use, bool indexed,
                                            std::optional<Qualifier>& qualifier) {
  if (!qualifier) {
    // Inside a function F, `x = F` reads the result, while `F(2)` calls it again. What follows
    // GoTo or RaiseEvent is a label or an event, never a result.
    const bool mayBeResult = !indexed && use.Role != Role::Jump && use.Role != Role::Raise;
    if (mayBeResult && recorder_.IsResult(part.Text)) use.Role = Role::Result;
    const OccurrenceRef head = recorder_.Mainline(part, Code::Plain, use);
    qualifier = {head.Element, std::nullopt, indexed};
    return head;
  }

  const OccurrenceRef member = recorder_.Mainline(part, Code::Member, use);
  recorder_.StoreValues(member, Context::Qualifier(qualifier->Element));
  std::vector<MemberUse>& members = recorder_.Notes().Members;
  members.push_back({member, qualifier->Element, qualifier->MemberUse, qualifier->Indexed});
  qualifier = {member.Element, static_cast<int>(members.size()) - 1, indexed};
  return member;
}

OccurrenceRef ExpressionScanner::RecordWhole(TokenCursor& tokens, Use use) {
  wholeName_.clear();
  // Puts back what the leading dot stands for: inside `With a.b`, `.c.d` becomes `a.b.c.d`.
  for (const WithPart& part : WithObject(tokens)) wholeName_.append(part.Name) += '.';
  Token word = tokens.Take();
  wholeName_ += word.Text;
  while (tokens.At(TokenKind::Member)) (wholeName_ += '.') += tokens.Take().Text;

  word.Rename(wholeName_);
  // The normal level keeps only the head, so `a.b.c` counts as `a`. A type keeps its whole name,
  // since `ADODB` alone would not tell which type is meant.
  if (rules_.Options.OpLevel == Level::Normal && use.Role != Role::TypeName) {
    word.Rename(word.Text.substr(0, word.Text.find('.')));
  }
  // Here only an assignment turns a function's name into its result; a read stays a read, unlike
  // in RecordPart.
  if ((use.Role == Role::Let || use.Role == Role::Set) && recorder_.IsResult(word.Text)) {
    use.Role = Role::Result;
  }
  return recorder_.Mainline(word, Code::Plain, use);
}

ValueNote ExpressionScanner::ValueOf(TokenCursor expression, bool asObject) {
  using enum ValueKind;
  // Parentheses and ByVal change nothing about which object it is.
  while (true) {
    // Wrappers can be nested in either order, so the loop goes on until neither is left: `ByVal
    // ((a))` ends as `a`.
    if (IsOneGroup(expression)) {
      expression = expression.TakeGroup();
    } else if (expression.Size() > 1 && (EqualsNoCase(expression.Peek().Text, "ByVal") ||
                                         EqualsNoCase(expression.Peek().Text, "ByRef"))) {
      expression.Skip(1);
    } else {
      break;
    }
  }
  if (expression.AtEnd()) return {};
  // A number or a string.
  if (expression.Size() == 1 &&
      (expression.At(TokenKind::Literal) || expression.At(TokenKind::Other)))
    return {};
  const Token* begin = expression.Position();
  const Token* end = begin + expression.Size();
  // Both ends have to match. For `a(b)` the span of `b` lies inside and is passed over; for `a &
  // b` no span covers the whole.
  for (const NameSpan& span : spans_) {
    if (span.Begin == begin && span.End == end)
      return {.Kind = Name, .Name = span.Occurrence, .Use = span.Use};
  }
  if (const std::optional<KeywordMatch> match = keywords_.Peek(expression)) {
    const Keyword& keyword = keywords_[*match];
    TokenCursor rest = expression;
    rest.Skip(match->Words);
    if (keyword.Meaning == Meaning::Nothing) return {};
    if (keyword.Meaning == Meaning::New) {
      SkipProjectPrefix(rest);
      if (!rest.AtWord()) return {.Kind = Unknown};
      return {.Kind = New, .Type = recorder_.AddName(rest.Peek().Text)};
    }
    // The call has to be the whole expression. With anything behind its closing parenthesis, the
    // last line of this method decides.
    if (IsOneGroup(rest)) {
      if (keyword.Meaning != Meaning::CreateObject && !EqualsNoCase(keyword.Text, "GETOBJECT"))
        return {.Kind = Library};
      const TokenCursor name = rest.TakeGroup().TakeUntil(TokenKind::Comma);
      const std::string_view text = name.Peek().Text;
      // A literal can also be a number, hence the test for the quote. The length test keeps
      // `size() - 2` below from wrapping round.
      if (name.Size() != 1 || !name.At(TokenKind::Literal) || !text.starts_with('"') ||
          text.size() < 2)
        return {.Kind = Unknown};
      // Only "Project.Class" can name one of the project's own classes.
      const std::string_view progId = text.substr(1, text.size() - 2);
      // If `Shop` is a project of the run, "Shop.Order" gives a created object of type `Order`.
      // Without a dot, or with a prefix that is no project, the object comes from a library.
      const std::size_t dot = progId.find('.');
      const NameFacts::Facts* project =
          dot == std::string_view::npos ? nullptr : rules_.Names.Find(progId.substr(0, dot));
      if (project == nullptr || !project->IsProject) return {.Kind = Library};
      return {.Kind = Created, .Type = recorder_.AddName(progId.substr(dot + 1))};
    }
  }
  return {.Kind = asObject ? Unknown : None};
}

void ExpressionScanner::NoteFlow(const FlowNote& note) {
  // Values that hold no object would say nothing, so they are dropped here for all callers.
  // Unknown arguments are noted for their kind, whatever their value.
  if (note.Value.Kind != ValueKind::None || note.Kind == FlowKind::UnknownArguments)
    recorder_.Notes().Flows.push_back(note);
}

void ExpressionScanner::NoteAssignment(OccurrenceRef target, int targetUse, TokenCursor value,
                                       bool asObject) {
  NoteFlow({.Kind = FlowKind::Assign,
            .Target = target,
            .TargetUse = targetUse,
            .Value = ValueOf(StatementRest(value), asObject)});
}

void ExpressionScanner::NoteArguments(OccurrenceRef callee, int calleeUse, TokenCursor arguments) {
  // Positions count from 0 and include arguments left out: in `f(, x)`, `x` is at position 1, and
  // the empty one yields no note.
  for (int position = 0; !arguments.AtEnd(); ++position) {
    TokenCursor argument = arguments.TakeUntil(TokenKind::Comma);
    FlowNote note{
        .Kind = FlowKind::Argument, .Target = callee, .TargetUse = calleeUse, .Position = position};
    if (argument.AtWord() && argument.At(TokenKind::NamedArgument, 1)) {
      note.Named = recorder_.AddName(argument.Peek().Text);
      // Passes over the name and its sign, so that the value alone is left for ValueOf.
      argument.Skip(2);
    }
    note.Value = ValueOf(argument, false);
    NoteFlow(note);
  }
}

void ExpressionScanner::NoteLibraryArguments(std::string_view function, TokenCursor arguments) {
  if (!MayGiveBack(function)) return;
  // What VarPtr gives lets the program write into the variable's memory.
  FlowKind kind = FlowKind::Escape;
  if (EqualsNoCase(function, "VARPTR")) kind = FlowKind::Pin;
  if (EqualsNoCase(function, "OBJPTR")) kind = FlowKind::Expose;
  // `Array(a, 1)` leaves one note, for `a`, since NoteFlow drops the number. The notes have no
  // target, because the kind alone tells what becomes of the value.
  while (!arguments.AtEnd()) {
    const TokenCursor argument = arguments.TakeUntil(TokenKind::Comma);
    NoteFlow({.Kind = kind, .Value = ValueOf(argument, false)});
  }
}

void ExpressionScanner::NoteEach(TokenCursor operand) {
  const TokenCursor variable = operand.TakeBefore(
      [](const TokenCursor& at) { return at.AtWord() && EqualsNoCase(at.Peek().Text, "In"); });
  // Passes over the word In, where TakeBefore stopped.
  operand.Skip(1);
  const ValueNote target = ValueOf(variable, true);
  // Below the intensive level no spans exist, so the variable is not recognised and nothing is
  // noted.
  if (target.Kind != ValueKind::Name) return;
  NoteFlow({.Kind = FlowKind::Each,
            .Target = target.Name,
            .TargetUse = target.Use,
            .Value = ValueOf(StatementRest(operand), true)});
}

void ExpressionScanner::NoteCallByName(TokenCursor arguments, LineIndex line) {
  const std::vector<TokenCursor> all = ArgumentsOf(arguments);
  // Only a member given as a string literal can be noted; a name held in a variable is passed
  // over.
  if (all.size() < 2 || !all[1].At(TokenKind::Literal)) return;
  std::string_view member = all[1].Peek().Text;
  if (member.size() < 2 || !member.starts_with('"') || !member.ends_with('"')) return;
  member = member.substr(1, member.size() - 2);
  const Role role = all.size() > 2 ? CallRole(all[2]) : Role::Read;
  recorder_.Notes().CallsByName.push_back({line, std::string(member), role});
}

void ExpressionScanner::NoteScriptObject(TokenCursor arguments, LineIndex line) {
  const std::vector<TokenCursor> all = ArgumentsOf(arguments);
  if (all.size() < 2) return;
  TokenCursor object = all[1];
  // A new object is of the class that follows.
  if (object.AtWord() && EqualsNoCase(object.Peek().Text, "New")) object.Skip(1);
  ScriptObject script{.Line = line};
  for (const WithPart& part : WithObject(object)) script.Parts.emplace_back(part.Name);
  // Any start of a name will do for the first part, but only members may follow. Indexes are
  // dropped, so `Forms(0).Grid` gives the parts `Forms` and `Grid`.
  for (bool more = AtName(object); more; more = object.At(TokenKind::Member)) {
    script.Parts.emplace_back(object.Take().Text);
    object.SkipArguments();
  }
  if (!script.Parts.empty()) recorder_.Notes().ScriptObjects.push_back(std::move(script));
}

std::optional<OccurrenceRef> ExpressionScanner::ScanTypeName(TokenCursor& tokens) {
  if (!tokens.AtWord()) return std::nullopt;
  SkipProjectPrefix(tokens);

  const Use use{.Role = Role::TypeName};
  const NameFacts::Facts* head =
      tokens.At(TokenKind::Member, 1) ? rules_.Names.Find(tokens.Peek().Text) : nullptr;
  // A library's type, such as ADODB.Recordset, is one name; a module's is a member of that module.
  if (head == nullptr || !head->IsModule) return RecordWhole(tokens, use);
  std::optional<Qualifier> module;
  // This call fills `module` and the next one reads it, so the type is recorded as a member of its
  // module, at every level of the options.
  RecordPart(tokens.Take(), {}, false, module);
  return RecordPart(tokens.Take(), use, false, module);
}

void ExpressionScanner::SkipProjectPrefix(TokenCursor& tokens) {
  // A project's name standing alone is no prefix and stays to be recorded.
  if (!tokens.AtWord() || !tokens.At(TokenKind::Member, 1)) return;
  const std::optional<int> name = rules_.Names.ProjectNumber(tokens.Peek().Text);
  if (!name) return;
  // A variable of that name hides the project.
  if (!recorder_.DefinesProjectName(*name)) tokens.Skip(1);
}

void ExpressionScanner::OpenWith(TokenCursor object) {
  // Twenty blocks can be open at once; the 21st throws before anything is pushed.
  if (std::ssize(withStack_) == MaxWithDepth) throw NestingError();
  if (const std::optional<KeywordMatch> keyword = keywords_.Peek(object)) {
    // A new object's members are its class's; what the language's functions give is not known.
    if (keywords_[*keyword].Meaning != Meaning::New) object = {};
    object.Skip(1);
  }
  SkipProjectPrefix(object);

  const std::span<const WithPart> enclosing = WithObject(object);
  // `With .b` inside `With a` stores both `a` and `b`. Each entry is complete in itself, so
  // WithObject needs to look at the top one only.
  std::vector<WithPart> parts(enclosing.begin(), enclosing.end());
  for (bool more = AtName(object); more; more = object.At(TokenKind::Member)) {
    const std::string_view name = object.Take().Text;
    // The part holds a view of the name, so the text it points to has to last until CloseWith.
    parts.push_back({name, object.At(TokenKind::Open)});
    object.SkipArguments();
  }
  std::size_t length = 0;
  // The 1 counts the dot behind each name, so `a.b` comes to 4.
  for (const WithPart& part : parts) length += part.Name.size() + 1;
  if (length > MaxWithObjectLength) parts.clear();
  // Pushed even when empty. CloseWith then removes the right entry, and a member inside counts as
  // one of an unknown object instead of the enclosing block's.
  withStack_.push_back(std::move(parts));
}

std::span<const ExpressionScanner::WithPart> ExpressionScanner::WithObject(
    const TokenCursor& tokens) const {
  // An empty result also covers a With object that is unknown, so callers treat both cases alike.
  if (!tokens.At(TokenKind::WithMember) || withStack_.empty()) return {};
  return withStack_.back();
}

void ExpressionScanner::CloseWith() {
  // An End With that closes nothing is ignored.
  if (!withStack_.empty()) withStack_.pop_back();
}

}  // namespace quilmar
