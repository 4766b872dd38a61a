/*
 * Turns one declaration statement into recorded occurrences and definitions. `Scan` gathers what
 * the header keyword says into a `Pattern`, which then goes with every name that the statement
 * declares. Variables and constants are read as a list, types and enumerations open a block, and
 * routines and events bring a parameter list. These paths meet in `Declare`, which records the
 * name, and variables, parameters and routines go on to `ScanTypeClause`, which completes the
 * definition. Helpers that take the cursor by reference move the caller on, so the order of their
 * calls follows the order of the source text.
 */
#include "engine/declaration_scanner.h"

#include "platform/text.h"

namespace quilmar {
namespace {

Entity EntityOf(const Keyword& header) {
  // Only the end of the keyword is compared, so words in front, as in "PRIVATE SUB", make no
  // difference.
  const auto endsIn = [&](std::string_view words) { return EndsWithNoCase(header.Text, words); };
  switch (header.Code) {
    case Code::Type:
    case Code::Enum: return Entity::Type;
    case Code::Routine:
    case Code::External:
      if (endsIn("PROPERTY GET")) return Entity::PropertyGet;
      if (endsIn("PROPERTY LET")) return Entity::PropertyLet;
      if (endsIn("PROPERTY SET")) return Entity::PropertySet;
      // A routine or external that is neither a property nor a Sub counts as a Function.
      return endsIn("SUB") ? Entity::Sub : Entity::Function;
    default: return endsIn("EVENT") ? Entity::Event : Entity::Data;
  }
}

bool IsVariable(Code code) { return code == Code::PublicData || code == Code::PrivateData; }

}  // namespace

void DeclarationScanner::Scan(TokenCursor statement, KeywordMatch header) {
  const Keyword& keyword = keywords_[header];
  // Read while the cursor is still on the header, because `Take` moves it on.
  const LineIndex firstLine = statement.Peek().Line;
  const Reach reach = ReachOf(keyword);
  const Pattern pattern{keyword.Code, keywords_.Take(statement, header), reach, EntityOf(keyword),
                        IsInInterface(keyword, reach)};
  switch (pattern.Entity) {
    case Entity::Data: return ScanList(statement, pattern);
    case Entity::Type: return BeginBlock(statement, pattern);
    default: return ScanRoutine(statement, pattern, firstLine);
  }
}

Reach DeclarationScanner::ReachOf(const Keyword& header) {
  // Asked first, because data declared inside a routine stays there whatever its keyword and
  // module are.
  if (recorder_.InRoutine() && EntityOf(header) == Entity::Data) return Reach::Routine;
  // A class's public types are for everybody, while its other members need an object.
  const bool needsNoObject = recorder_.Module().IsStandard || EntityOf(header) == Entity::Type;
  return header.IsPublic() && needsNoObject ? Reach::Project : Reach::Module;
}

bool DeclarationScanner::IsInInterface(const Keyword& header, Reach reach) const {
  // Being public is kept apart from reach: a public variable of a class has only `Reach::Module`,
  // yet it belongs to the interface. Friend members do not, even where their keyword counts as
  // public.
  return reach != Reach::Routine && header.IsPublic() && !StartsWithNoCase(header.Text, "FRIEND");
}

void DeclarationScanner::ScanRoutine(TokenCursor tokens, const Pattern& pattern,
                                     LineIndex firstLine) {
  const Token* name = TakeName(tokens);
  // No reach is given at first. The parameters of an external or an event therefore get
  // occurrences but no definitions, and only a routine's own parameters receive `Reach::Routine`
  // below.
  Pattern parameters{Code::Parameter, recorder_.BuiltInContext(BuiltIn::Parm)};
  if (pattern.Code == Code::Routine) {
    // A routine is begun even when its name is missing, and before its parameters are declared,
    // since they are defined within it.
    recorder_.BeginRoutine(name != nullptr ? name->Text : "", pattern.Entity, firstLine);
    keywords_.BeginRoutine();
    parameters.Reach = Reach::Routine;
  }
  const std::optional<Declared> routine = Declare(name, pattern);

  // Lib and Alias, with their literals.
  const auto atSignature = [this](const TokenCursor& at) {
    return at.At(TokenKind::Open) || PeekTypeClause(at);
  };
  expressions_.ScanAll(tokens.TakeBefore(atSignature));
  if (tokens.At(TokenKind::Open)) ScanParameters(tokens.TakeGroup(), parameters, routine);
  ScanTypeClause(tokens, routine);
}

void DeclarationScanner::ScanParameters(TokenCursor list, const Pattern& pattern,
                                        const std::optional<Declared>& routine) {
  RoutineNote note;
  bool complete = true;
  int count = 0;
  for (; !list.AtEnd(); ++count) {
    const TokenCursor parameter = list.TakeUntil(TokenKind::Comma);
    // Overwritten for each parameter, so that what remains is the answer for the last one.
    note.EndsInParamArray = EqualsNoCase(parameter.Peek().Text, "ParamArray");
    const std::optional<DefinitionRef> declared = ScanDeclarator(parameter, pattern);
    if (declared) note.Parameters.push_back(*declared);
    complete = complete && declared.has_value();
  }
  if (!routine || !routine->Definition) return;
  recorder_.Defined(*routine->Definition).TakesIndex = count > 1;
  // Arguments are matched to parameters by their places, which a missing one would shift.
  if (!complete) return;
  note.Routine = *routine->Definition;
  recorder_.Notes().Routines.push_back(std::move(note));
}

void DeclarationScanner::BeginBlock(TokenCursor tokens, const Pattern& pattern) {
  Declare(TakeName(tokens), pattern);
  if (pattern.Code == Code::Enum) {
    // Members of an enumeration can be written without its name, so they reach as far as it does.
    // Members of a type are found through a variable, hence `Reach::Type` below.
    block_ = {Code::EnumMember, {}, pattern.Reach, Entity::Data, pattern.IsPublic};
  } else {
    block_ = {Code::TypeMember, recorder_.BuiltInContext(BuiltIn::Define), Reach::Type,
              Entity::Data, pattern.IsPublic};
  }
}

void DeclarationScanner::ScanList(TokenCursor tokens, const Pattern& pattern) {
  while (!tokens.AtEnd()) ScanDeclarator(tokens.TakeUntil(TokenKind::Comma), pattern);
}

// `pattern` is a copy, because `TakeModifiers` may change it: a WithEvents before one variable
// must not carry over to the next in the list.
std::optional<DefinitionRef> DeclarationScanner::ScanDeclarator(TokenCursor tokens,
                                                                Pattern pattern) {
  TakeModifiers(tokens, pattern);
  const std::optional<Declared> declared = Declare(TakeName(tokens), pattern);
  const bool isArray = tokens.At(TokenKind::Open);
  // The bounds come before the type clause and have to be taken first, since `ScanTypeClause`
  // looks only at the next token. Names in them, such as N in "a(1 To N) As Long", are scanned as
  // expressions.
  if (isArray) expressions_.ScanAll(tokens.TakeGroup());
  ScanTypeClause(tokens, declared);
  // What is left is a value, such as "= 5" behind a constant or an optional parameter.
  expressions_.ScanAll(tokens);
  if (!declared || !declared->Definition) return std::nullopt;
  recorder_.Defined(*declared->Definition).IsArray = isArray;
  return declared->Definition;
}

void DeclarationScanner::TakeModifiers(TokenCursor& tokens, Pattern& pattern) {
  while (const std::optional<KeywordMatch> match = keywords_.PeekAny(tokens)) {
    // The look ahead is made on a copy, so a keyword that proves to be the name is still there for
    // `TakeName`. In "ByVal Text As String", ByVal is followed by another word and is taken, while
    // Text is followed by the type clause and stays.
    TokenCursor after = tokens;
    after.Skip(match->Words);
    const Keyword& keyword = keywords_[*match];
    // The last word before the type is the name, keyword or not, unless the user asked to have
    // variables of that name ignored.
    const bool isName = !after.AtWord() || PeekTypeClause(after);
    if (isName && !(keyword.Code == Code::Ignored && IsVariable(pattern.Code))) return;

    if (keyword.Meaning == Meaning::WithEvents) pattern.Entity = Entity::EventSource;
    keywords_.Take(tokens, *match);
  }
}

const Token* DeclarationScanner::TakeName(TokenCursor& tokens) const {
  // Letters that the settings do not know cut a name into pieces, of which the first one counts.
  const Token* name = nullptr;
  // A second piece is taken only behind an unknown character. In "Beep Lib" nothing but a blank
  // stands between the words, so Lib is left for the caller. If "ï" is unknown, "naïve" is used up
  // whole and the name is "na".
  bool pieceMayFollow = true;
  while (true) {
    if (tokens.TakeIf(TokenKind::Other)) {
      pieceMayFollow = true;
    } else if (pieceMayFollow && tokens.AtWord() && !PeekTypeClause(tokens)) {
      const Token& piece = tokens.Take();
      if (name == nullptr) name = &piece;
      pieceMayFollow = false;
    } else {
      return name;
    }
  }
}

std::optional<KeywordMatch> DeclarationScanner::PeekTypeClause(const TokenCursor& tokens) const {
  // Moves nothing. The result is also empty when the token is "AS" but no keyword matches there.
  return EqualsNoCase(tokens.Peek().Text, "AS") ? keywords_.PeekAny(tokens) : std::nullopt;
}

std::optional<DeclarationScanner::Declared> DeclarationScanner::Declare(const Token* name,
                                                                        const Pattern& pattern) {
  if (name == nullptr) return std::nullopt;
  // A pattern without a reach makes the name a mere reading occurrence, so callers must check
  // `Definition` as well as the result itself.
  const Role role = pattern.Reach ? Role::Defines : Role::Read;
  Declared declared{recorder_.Mainline(*name, pattern.Code, {pattern.Usage, role})};
  if (!pattern.Reach) return declared;

  declared.Definition = recorder_.Define(declared.Occurrence,
                                         {.Code = pattern.Code,
                                          .Entity = pattern.Entity,
                                          .IsPublic = pattern.IsPublic,
                                          .IsParameter = pattern.Code == Code::Parameter},
                                         *pattern.Reach);
  // Names that appear in code without a qualifier. Members of a type need their variable in front,
  // and types and events are left out too.
  const bool usedBare = name->Kind == TokenKind::Word && pattern.Reach != Reach::Type &&
                        pattern.Entity != Entity::Type && pattern.Entity != Entity::Event;
  if (usedBare && pattern.Reach == Reach::Routine) {
    keywords_.BorrowForRoutine(name->Text);
  } else if (usedBare) {
    keywords_.BorrowForModule(name->Text);
  }
  return declared;
}

void DeclarationScanner::ScanTypeClause(TokenCursor& tokens,
                                        const std::optional<Declared>& declared) {
  const std::optional<KeywordMatch> match = PeekTypeClause(tokens);
  if (!match) return;
  const Keyword& keyword = keywords_[*match];
  const Context context = keywords_.Take(tokens, *match);
  // "AS LONG" and its like hold their type; As and As New are followed by one.
  const std::optional<OccurrenceRef> type =
      keyword.Code == Code::TypeClause ? expressions_.ScanTypeName(tokens) : std::nullopt;
  if (!declared || !declared->Definition) return;

  Definition& definition = recorder_.Defined(*declared->Definition);
  if (type) definition.TypeName = recorder_.NameOf(type->Element);
  // "AS LONG" gives true, but "AS VARIANT" and "AS ANY" do not. The blank in front of the word
  // keeps a longer type name with the same ending from matching.
  definition.OfPlainType = keyword.Code != Code::TypeClause &&
                           !EndsWithNoCase(keyword.Text, " VARIANT") &&
                           !EndsWithNoCase(keyword.Text, " ANY");
  // Only variables and parameters can have their code changed by their type; routines, constants
  // and members of types keep theirs.
  if (!IsVariable(definition.Code) && definition.Code != Code::Parameter) return;

  Occurrence& occurrence = recorder_.Recorded(declared->Occurrence);
  if (keyword.Code == Code::ObjectVariable) {
    // Definition and occurrence change together, because an occurrence carries the code of its
    // definition.
    definition.Code = occurrence.Code = Code::ObjectVariable;
    occurrence.Usage = context;
  } else if (type) {
    // Only the name of the type is known here, so the code stays as it is and the note keeps the
    // variable and its type together.
    recorder_.Notes().Declarations.push_back({declared->Occurrence, *declared->Definition,
                                              type->Element, context,
                                              keyword.Meaning == Meaning::AsNew});
  }
}

}  // namespace quilmar
