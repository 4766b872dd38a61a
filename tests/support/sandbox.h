/// A private folder for one test, and the program's surroundings inside it.
#pragma once

#include <string>
#include <string_view>

#include "core/services.h"
#include "support/fakes.h"

namespace quilmar {

/// The root of the source tree.
Path SourceFolder();

/// The bytes of a file; throws when it cannot be read.
std::string Slurp(const Path& path);

/// A new empty folder that is deleted with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const Path& Root() const { return root_; }
  Path operator/(const Path& name) const { return root_ / name; }

  /// Makes the file, and the folders above it, and returns its full path.
  Path Write(const Path& name, std::string_view bytes) const;

 private:
  Path root_;
};

/// A program folder with the shipped settings file and a working editor, used by a fake user.
struct Sandbox {
  Sandbox();

  TempFolder Program;
  /// For the user's own files.
  TempFolder Work;
  Settings Ini;
  TraceFile Trace;
  FakePrompts User;
  FakeDesktop Shell;
  Services All;
};

}  // namespace quilmar
