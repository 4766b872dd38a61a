#include "cleanup/replace_source.h"

#include <string>
#include <utility>

#include "cleanup/messages.h"
#include "platform/files.h"

namespace quilmar {
namespace {

/// A file of our own beside the source. It is deleted again unless it is given away.
class Draft {
 public:
  explicit Draft(FileOperations& files) : files_(files) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    if (!name_.empty()) files_.Remove(name_);
    if (!path_.empty()) files_.Remove(path_);
  }

  std::error_code Write(const Path& beside, std::string_view bytes) {
    Path written;
    const std::error_code error = files_.WriteDraft(beside, bytes, written);
    if (!error) path_ = std::move(written);
    return error;
  }

  /// Gives the draft a name of its own, with a number added where the name is taken. While the
  /// draft keeps its first name too, a process that is killed leaves nothing that the next removal
  /// cannot tell for its own; only where there are no links is the draft renamed.
  std::error_code NameAs(const std::string& name) {
    constexpr int MostNumbers = 1000;
    std::error_code error = make_error_code(std::errc::file_exists);
    for (int number = 1; number <= MostNumbers && error == std::errc::file_exists; ++number) {
      const Path wanted = number == 1 ? name : name + "-" + std::to_string(number);
      error = files_.Link(path_, wanted);
      if (!error) name_ = wanted;
      if (error && error != std::errc::file_exists) {
        error = files_.Rename(path_, wanted);
        if (!error) {
          path_.clear();
          name_ = wanted;
        }
      }
    }
    return error;
  }

  /// Under its own name.
  bool MoveToTrash(Desktop& shell) {
    if (!shell.RecycleFile(name_)) return false;
    name_.clear();
    return true;
  }

  std::error_code Replace(const Path& target) {
    const std::error_code error = files_.Replace(path_, target);
    if (!error) path_.clear();
    return error;
  }

 private:
  FileOperations& files_;
  Path path_;
  /// A second name, or after a rename the only one.
  Path name_;
};

/// A copy goes, not the file itself, whose name must never stand empty.
bool TrashOldVersion(const Path& target, std::string_view bytes, FileOperations& files,
                     Desktop& shell) {
  Draft copy(files);
  return !copy.Write(target, bytes) && !copy.NameAs(target.string() + ".before-removal") &&
         copy.MoveToTrash(shell);
}

}  // namespace

bool ReplaceSource(const Replacement& replacement, FileOperations& files,
                   const Services& services) {
  const Path target = FollowLinks(replacement.File);
  files.RemoveStaleDrafts(target.parent_path());
  const auto fail = [&](const std::string& reason) {
    services.User.Message(NotReplacedMessage(replacement.File, reason));
    return false;
  };

  Draft draft(files);
  if (const auto error = draft.Write(target, replacement.NewBytes)) return fail(error.message());

  if (!TrashOldVersion(target, replacement.OldBytes, files, services.Shell) &&
      !services.User.Confirm("The old version of " + replacement.File.string() +
                             " cannot be put in the trash.\r\nReplace the file without that ?")) {
    return false;
  }

  // An editor may have saved the file meanwhile, above all while that question was open.
  std::string bytes;
  if (const auto error = files.Read(target, bytes)) return fail(error.message());
  if (bytes != replacement.OldBytes) return fail("It has been changed by another program.");
  if (const auto error = files.CheckWritable(target)) return fail(error.message());

  if (const auto error = draft.Replace(target)) return fail(error.message());
  return true;
}

}  // namespace quilmar
