/// The commands "Remove from File" and "Remove all entries from file".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "browser/snapshot.h"
#include "cleanup/choice.h"
#include "cleanup/file_history.h"
#include "cleanup/file_operations.h"
#include "core/services.h"

namespace quilmar {

/// Lives as long as one run's results, over which it keeps track of the files it has rewritten.
class Remover {
 public:
  /// `rescreen` is called whenever definitions in `tables` have been marked as removed.
  Remover(RunTables& tables, const Services& services, FileOperations& files,
          std::function<void()> rescreen);

  /// Removes the definition in the current grid row.
  void RemoveFromFile(const BrowserSnapshot& browser);

  /// Removes the unreferenced definitions of every entry, in one rewrite.
  void RemoveAllFromFile(const BrowserSnapshot& browser);

 private:
  /// Definitions of one kind in one file.
  struct Request {
    ModuleIndex Module = 0;
    quilmar::Code Code = Code::Routine;
    std::vector<ChosenDefinition> Definitions;
    /// Entries that the user has to see to by hand.
    std::vector<ElementId> WithoutDefinition;
  };

  using Chooser = ChosenForRemoval (*)(const RunTables&, const BrowserSnapshot&);

  std::optional<Request> MakeRequest(const BrowserSnapshot& browser, Chooser choose) const;
  bool UserAgrees(const Request& request, const std::string& what) const;
  bool MayRewrite(const Path& path) const;
  bool BackedUpIfWanted(const Path& path) const;
  void Remove(const Request& request);
  std::vector<Target> Targets(const Request& request) const;
  void MarkRemoved(const Request& request, const Rewrite& rewrite);
  std::vector<std::string> StillDefined(const Request& request) const;
  void Announce(const Path& path, const Rewrite& rewrite, const std::string& leftAlone) const;

  RunTables& tables_;
  const Services& services_;
  FileOperations& files_;
  std::function<void()> rescreen_;
  /// By module.
  std::vector<FileHistory> histories_;
  /// By module, once a removal needs them.
  std::vector<std::vector<ElementId>> elementsByModule_;
};

}  // namespace quilmar
