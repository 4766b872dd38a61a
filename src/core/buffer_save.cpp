/*
 * Assembles the new contents in memory, asks, writes them, and then loads the same bytes into the
 * buffer, so that lines left out of the file vanish from the buffer too. Refusal or a failed write
 * returns before the buffer is touched.
 */
#include "core/buffer_save.h"

#include <utility>

#include "platform/files.h"

namespace quilmar {
namespace {

std::string KeptLines(const clsAnsiBuffer& buffer) {
  std::string bytes;
  for (int line = 0; line < buffer.ListCount(); ++line) {
    if (!buffer.Deleted(line)) bytes += buffer.WholeLine(line);
  }
  return bytes;
}

std::string SortedRows(const clsAnsiBuffer& buffer) {
  std::string bytes;
  for (int row = 0; row < buffer.ListCount(); ++row) {
    // `AbsIndex` leads from the sorted row to its line; every row, the last included, gets the
    // buffer's line end.
    bytes.append(buffer.Line(buffer.AbsIndex(row))).append(buffer.LineEnd());
  }
  return bytes;
}

}  // namespace

SaveResult SavetoFile(clsAnsiBuffer& buffer, Path path, std::string bytes, Prompts& user) {
  if (!MayReplace(path, user)) return {};
  if (const std::error_code error = WriteFile(path, bytes)) return {.Error = error};
  buffer.Load(std::move(bytes));
  buffer.SetFileName(std::move(path));
  return {.Saved = true};
}

SaveResult SaveBuffer(clsAnsiBuffer& buffer, Prompts& user) {
  if (!buffer.Sorted()) return SavetoFile(buffer, buffer.FileName(), KeptLines(buffer), user);
  if (!user.Confirm("Save in current sort order ?")) return {};
  return SavetoFile(buffer, buffer.FileName(), SortedRows(buffer), user);
}

}  // namespace quilmar
