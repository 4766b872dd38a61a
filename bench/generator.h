/// Makes up Visual Basic projects of any size, in shapes that would show up a quadratic cost.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar {

struct SourceFile {
  /// Ends in ".bas" or ".cls".
  std::string Name;
  std::string Text;
};

struct Shape {
  std::string_view Name;
  /// Makes files with about this many lines in all. The same number gives the same files.
  std::vector<SourceFile> (*Generate)(int lines);
};

std::span<const Shape> Shapes();

/// The text of a project file that lists `files`.
std::string ProjectText(const std::vector<SourceFile>& files);

}  // namespace quilmar
