/*
 * Hands each step of a removal to the platform's file functions and returns their error codes
 * unchanged. The one piece of state is the set of folders already rid of stale drafts.
 */
#include "cleanup/file_operations.h"

#include "platform/files.h"

namespace quilmar {

std::error_code DiskOperations::Read(const Path& path, std::string& bytes) {
  return ReadFile(path, bytes);
}

std::error_code DiskOperations::CheckWritable(const Path& path) {
  // Unqualified, the name would find this member and recurse without end.
  return quilmar::CheckWritable(path);
}

std::error_code DiskOperations::WriteDraft(const Path& model, std::string_view bytes, Path& draft) {
  return quilmar::WriteDraft(model.parent_path(), bytes, model, draft);
}

std::error_code DiskOperations::Rename(const Path& from, const Path& to) {
  return RenameFile(from, to);
}

std::error_code DiskOperations::Link(const Path& from, const Path& to) {
  return LinkFile(from, to);
}

std::error_code DiskOperations::Replace(const Path& from, const Path& to) {
  return ReplaceFile(from, to);
}

std::error_code DiskOperations::Remove(const Path& path) { return RemoveFile(path); }

void DiskOperations::RemoveStaleDrafts(const Path& folder) {
  // `second` is false for a folder that is already in the set.
  if (cleared_.insert(folder).second) quilmar::RemoveStaleDrafts(folder);
}

}  // namespace quilmar
