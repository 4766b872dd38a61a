/*
 * Gives each test temporary folders, a private copy of the shipped settings and a recycle bin that
 * remembers file contents. Set-up that fails throws, while clean-up ignores errors.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quilmar {
namespace {

Path WithShippedSettings(const TempFolder& folder) {
  // Runs while Ini is being initialised, so the file is there before the settings are opened.
  folder.Write("Quilmar.ini", Slurp(SourceFolder() / "data/Quilmar.ini"));
  return folder.Root();
}

}  // namespace

Path SourceFolder() { return QUILMAR_SOURCE_DIR; }

std::string Slurp(const Path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "quilmar-test-XXXXXX";
  // mkdtemp writes the unique name over the six X's, so it needs the string's own buffer.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  root_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

Path TempFolder::Write(const Path& name, std::string_view bytes) const {
  Path path = root_ / name;
  std::filesystem::create_directories(path.parent_path());
  // Flushing brings a failed write to light here, before the stream closes unseen.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
  return path;
}

Sandbox::Sandbox()
    : Ini(WithShippedSettings(Program)),
      Trace(Program.Root()),
      All{Program.Root(), Ini, Trace, User, Shell} {
  // The fake desktop starts only this editor.
  Ini.SetIniValue("Startup", "DefaultTextEditor", Shell.InstalledEditor.string());
}

bool FakeDesktop::RecycleFile(const Path& path) {
  if (!HasTrash) return false;
  // The bytes must be read before the file is removed.
  Trash.push_back({path, Slurp(path)});
  return std::filesystem::remove(path);
}

}  // namespace quilmar
