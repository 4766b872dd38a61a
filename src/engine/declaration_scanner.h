/// Records what declarations define: routines, variables, constants, types and their members.
#pragma once

#include <optional>

#include "engine/expression_scanner.h"
#include "engine/keyword_reader.h"
#include "engine/recorder.h"

namespace quilmar {

/// Only the declared names are definitions. Whatever else a declaration holds, such as a bound, a
/// length or a value, is an expression like any other.
class DeclarationScanner {
 public:
  DeclarationScanner(Recorder& recorder, KeywordReader& keywords, ExpressionScanner& expressions)
      : recorder_(recorder), keywords_(keywords), expressions_(expressions) {}

  /// `statement` begins with `header`, whose code is a definition code.
  void Scan(TokenCursor statement, KeywordMatch header);

  /// Whether a Type or Enum block is open, so that statements are its members.
  bool InBlock() const { return block_.has_value(); }
  void ScanMember(TokenCursor statement) { ScanDeclarator(statement, *block_); }
  void EndBlock() { block_.reset(); }

 private:
  /// What a declaration makes of each of its names.
  struct Pattern {
    quilmar::Code Code = Code::Other;
    Context Usage;
    /// None for the parameters of a routine without a body, which nothing can refer to.
    std::optional<quilmar::Reach> Reach;
    quilmar::Entity Entity = Entity::Data;
    /// Whether what it declares belongs to the module's interface.
    bool IsPublic = false;
  };

  struct Declared {
    OccurrenceRef Occurrence;
    std::optional<DefinitionRef> Definition;
  };

  void ScanRoutine(TokenCursor tokens, const Pattern& pattern, LineIndex firstLine);
  void BeginBlock(TokenCursor tokens, const Pattern& pattern);
  void ScanParameters(TokenCursor list, const Pattern& pattern,
                      const std::optional<Declared>& routine);
  void ScanList(TokenCursor tokens, const Pattern& pattern);
  /// The definition that it makes, if any.
  std::optional<DefinitionRef> ScanDeclarator(TokenCursor tokens, Pattern pattern);
  void TakeModifiers(TokenCursor& tokens, Pattern& pattern);
  void ScanTypeClause(TokenCursor& tokens, const std::optional<Declared>& declared);

  const Token* TakeName(TokenCursor& tokens) const;
  std::optional<KeywordMatch> PeekTypeClause(const TokenCursor& tokens) const;
  std::optional<Declared> Declare(const Token* name, const Pattern& pattern);
  Reach ReachOf(const Keyword& header);
  bool IsInInterface(const Keyword& header, Reach reach) const;

  Recorder& recorder_;
  KeywordReader& keywords_;
  ExpressionScanner& expressions_;
  /// The pattern for the members of the open block.
  std::optional<Pattern> block_;
};

}  // namespace quilmar
