/// Follows #If, #ElseIf, #Else, #End If and #Const through one file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/evaluator.h"
#include "core/symbol_table.h"
#include "engine/syntax.h"
#include "platform/prompts.h"

namespace quilmar {

/// A #Const holds in its own module, from its line on. Before that, and in the modules that do not
/// define a name, the switches of the project hold, unless the user has fixed a value for all.
struct SwitchScope {
  /// What holds at the start of every module.
  CSymbolTable Start;
  /// The names whose values the user has chosen; no #Const changes them.
  std::vector<std::string> Fixed;

  bool IsFixed(std::string_view name) const;
};

enum class LineKind {
  Active,
  /// Other switch values would compile it.
  Inactive,
  /// No switch values would compile it, as under #If 0: it is a comment.
  Excluded,
  Directive,
};

class Conditions {
 public:
  static constexpr int MaxDepth = 10;

  /// Without `prompts`, faulty conditions are not reported.
  Conditions(const SwitchScope& scope, const LanguageSyntax& syntax, Prompts* prompts = nullptr);

  /// Give it every line of the file in turn. Throws `NestingError`.
  LineKind Classify(std::string_view line);

  int CondDepth() const { return static_cast<int>(blocks_.size()); }
  /// The number of #If lines met so far.
  int ConditionCount() const { return conditionCount_; }
  /// The number of branches begun so far, by #If, #ElseIf and #Else lines.
  int BranchCount() const { return branchCount_; }

  /// The switches as they stand at the line last classified.
  const CSymbolTable& Symbols() const { return symbols_; }

 private:
  enum class Branch {
    Active,
    Waiting,  ///< Inactive, but a later branch may yet be taken.
    Settled,  ///< Inactive up to the #End If.
  };

  struct Block {
    Branch State = Branch::Active;
    /// Whether some switch values would make the current branch active.
    bool MayBeActive = true;
    /// Whether the conditions so far name no switch, so that constants alone decide.
    bool Constant = true;
    /// Whether a branch was taken while constants alone decided, so that no later one can be.
    bool Taken = false;
  };

  bool IsActive() const { return blocks_.empty() || blocks_.back().State == Branch::Active; }
  bool MayBeActive() const { return blocks_.empty() || blocks_.back().MayBeActive; }
  /// The same for the block around the innermost one.
  bool ParentMayBeActive() const;
  bool IsDirective(std::string_view line) const;
  void Obey(std::string_view directive);
  void EnterBranch(Block& block, std::string_view condition, bool parentMayBeActive);
  void EnterElse(Block& block, bool parentMayBeActive) const;
  bool IsTrue(std::string_view condition, bool report);
  void Define(std::string_view assignment);

  const SwitchScope& scope_;
  const LanguageSyntax& syntax_;
  CSymbolTable symbols_;
  CEval evaluator_;
  /// For the conditions that the language itself would not evaluate.
  CEval quietEvaluator_;
  std::vector<Block> blocks_;
  /// The part of a continued directive that has been read.
  std::string pending_;
  int conditionCount_ = 0;
  int branchCount_ = 0;
};

/// What "DEBUG = 1 ' why" says, as a #Const line or a project's switches write it.
struct SwitchAssignment {
  std::string_view Name;
  std::string_view Expression;
};

/// Nothing for a text without "=".
std::optional<SwitchAssignment> ParseAssignment(std::string_view text);

/// A directive line without its leading blanks and its comment.
std::string_view DirectiveText(std::string_view line);

/// Whether `condition` depends on a switch, and not on constants alone: #If 0 and #If False do not.
bool NamesSwitch(std::string_view condition);

}  // namespace quilmar
