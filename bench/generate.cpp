/// quilmar_generate: writes a made-up project, or without arguments lists the shapes it knows.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "bench/generator.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace quilmar {
namespace {

// Not WriteFile, which would wait for the disk ten thousand times.
bool Write(const Path& path, const std::string& text) {
  // Binary mode keeps the "\r\n" line ends of the generator as they are.
  std::ofstream file(path, std::ios::binary);
  // The flush brings a full disk to light here; an error in the destructor's own flush would go
  // unseen.
  if (file << text << std::flush) return true;
  std::cerr << "cannot write " << path.string() << '\n';
  return false;
}

bool WriteProject(const std::vector<SourceFile>& files, const Path& project) {
  // The project file comes first, and the first failure stops the rest.
  return Write(project, ProjectText(files)) &&
         std::ranges::all_of(files, [&](const SourceFile& file) {
           return Write(project.parent_path() / file.Name, file.Text);
         });
}

int Generate(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    for (const Shape& shape : Shapes()) std::cout << shape.Name << '\n';
    return EXIT_SUCCESS;
  }
  // With one, two or more than three arguments this is 0, so the loop below passes over every
  // shape and ends at the usage text, as it does for an unknown shape.
  const int lines = arguments.size() == 3 ? RoundToInt(LeadingNumber(arguments[1])) : 0;
  for (const Shape& shape : Shapes()) {
    if (lines <= 0 || shape.Name != arguments[0]) continue;
    return WriteProject(shape.Generate(lines), arguments[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  std::cerr << "usage: quilmar_generate [SHAPE LINES PROJECT.vbp]\n";
  return 2;
}

}  // namespace
}  // namespace quilmar

int main(int argc, char** argv) {
  quilmar::IgnoreFileSizeLimitSignal();
  return quilmar::Generate({argv + 1, argv + argc});
}
