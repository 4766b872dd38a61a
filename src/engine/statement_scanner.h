/// Reads the statements of one module, and hands each to the scanner for its kind.
#pragma once

#include <optional>

#include "engine/declaration_scanner.h"
#include "engine/expression_scanner.h"
#include "engine/keyword_reader.h"
#include "engine/recorder.h"

namespace quilmar {

/// There is one for each file, so that no open Type, Enum or With block reaches the next.
class StatementScanner {
 public:
  StatementScanner(Recorder& recorder, KeywordReader& keywords);

  /// Reads one logical line. Throws `NestingError`.
  void ScanLine(TokenCursor tokens);

 private:
  enum class Next { Statement, Line };

  void TakeLabel(TokenCursor& tokens);
  Next Dispatch(TokenCursor& tokens);
  Next BlockStatement(TokenCursor& tokens);
  Next KeywordStatement(TokenCursor& tokens, KeywordMatch match);
  void Attribute(TokenCursor tokens);
  void Implements(TokenCursor& tokens);

  /// An assignment, or the call of a routine.
  void NameStatement(TokenCursor& tokens, Role assignment, const Clause& clause);
  /// Both give the occurrence of the assigned name's last part.
  OccurrenceRef Assignment(TokenCursor& tokens, TokenCursor value, Use use);
  OccurrenceRef Allocate(TokenCursor& tokens, TokenCursor type, Use use);
  /// Whether the statements' values are followed: only where members are.
  bool NotesFlows() const;

  Recorder& recorder_;
  KeywordReader& keywords_;
  ExpressionScanner expressions_;
  DeclarationScanner declarations_;
};

/// Whether a logical line begins with a label.
bool BeginsWithLabel(const TokenCursor& tokens);

}  // namespace quilmar
