/// Follows #If, #ElseIf, #Else and #End If through one file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/evaluator.h"
#include "engine/syntax.h"

namespace quilmar {

enum class LineKind { Active, Inactive, Directive };

class Conditions {
 public:
  static constexpr int MaxDepth = 10;

  Conditions(CEval& evaluator, const LanguageSyntax& syntax)
      : evaluator_(evaluator), syntax_(syntax) {}

  /// Give it every line of the file in turn. Throws `NestingError`.
  LineKind Classify(std::string_view line);

  int CondDepth() const { return static_cast<int>(blocks_.size()); }
  /// The number of #If lines met so far.
  int ConditionCount() const { return conditionCount_; }

 private:
  enum class Branch {
    Active,
    Waiting,  ///< Inactive, but a later branch may yet be taken.
    Settled,  ///< Inactive up to the #End If.
  };

  bool IsActive() const { return blocks_.empty() || blocks_.back() == Branch::Active; }
  bool IsDirective(std::string_view line) const;
  void Obey(std::string_view directive);
  Branch Evaluate(std::string_view condition);

  CEval& evaluator_;
  const LanguageSyntax& syntax_;
  std::vector<Branch> blocks_;
  /// The part of a continued directive that has been read.
  std::string pending_;
  int conditionCount_ = 0;
};

/// A directive line without its leading blanks and its comment.
std::string_view DirectiveText(std::string_view line);

}  // namespace quilmar
