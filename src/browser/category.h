/// The kinds of name that the browser can list, and the views of their references.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/code.h"
#include "engine/run_options.h"

namespace quilmar {

/// Where a category stands for one kind of definition, its value is that definition's code letter.
enum class Category : char {
  DataElements = '*',
  Constants = 'K',
  CommentLines = '\'',
  Enums = 'E',
  ExternalFunctions = '!',
  FormControls = 'C',
  KeyWords = 'M',
  Labels = ':',
  Literals = 'L',
  Objects = 'O',
  ObjectVariables = 'V',
  Routines = '#',
  Udts = 'T',
  UndefinedVariables = 'U',
  UndefinedObjects = 'Q',
  Unresolved = '?',
  Parameters = 'P',
};

constexpr char Letter(Category category) { return static_cast<char>(category); }
constexpr Code CodeOf(Category category) { return static_cast<Code>(category); }

/// Whether unreferenced definitions of this kind can be taken out of their file.
constexpr bool IsRemovable(Category category) {
  return category == Category::Routines || category == Category::Udts ||
         category == Category::Constants || category == Category::ExternalFunctions ||
         category == Category::Labels;
}

std::string_view CategoryCaption(Category category);

/// The category of a caption, which may begin with blanks and with "Unreferenced ".
std::optional<Category> ViewElement(std::string_view caption);

/// The entries of the "Show:" combo after a run with these options.
std::vector<Category> OfferedCategories(const RunOptions& options);

/// Which of a name's occurrences are wanted, in the order of the view combo.
enum class RefView { AllReferences, Definitions, UnreferencedDefinitions, ValueAssignments };

std::string_view ViewCaption(RefView view);

/// The entries of the view combo: only what can be assigned to has "Value Assignments".
std::vector<RefView> OfferedViews(Category category);

}  // namespace quilmar
