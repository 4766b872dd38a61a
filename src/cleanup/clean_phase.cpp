/*
 * Builds a table of unreferenced definitions per file and removes the ones requested from a file.
 * BuildTable has to run before Clean, which looks the requested items up in unrefDefs_. Clean
 * reloads the text, takes the definitions out in memory and writes the file only after a second
 * confirmation.
 */
#include "cleanup/clean_phase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cleanup/choice.h"
#include "cleanup/messages.h"
#include "core/buffer_save.h"
#include "platform/files.h"

namespace quilmar {
namespace {

std::vector<Category> CleanedCategories(const RunOptions& options) {
  std::vector<Category> categories = OfferedCategories(options);
  std::erase_if(categories, [](Category c) { return !Contains("KT#$+OV", Letter(c)); });
  return categories;
}

}  // namespace

std::vector<CleanFile> CleanPhase::BuildTable(Progress& progress) {
  const Screening screening(tables_);
  const std::vector<Category> categories = CleanedCategories(tables_.Options);
  // Discards an earlier table and gives every module a list, even if it stays empty, so that a
  // module number is a valid index.
  unrefDefs_.assign(tables_.ModuleCount(), {});

  std::vector<CleanFile> files;
  for (ModuleIndex module = 0; module < tables_.ModuleCount(); ++module) {
    progress.Begin("Building indexes for file " + FileNameOf(tables_.FilePaths[module]));
    progress.Percent(PercentOf(module + 1, tables_.ModuleCount()));
    for (const Category category : categories) {
      Collect(screening, {.CategoryCode = category,
                          .Scope = {.SelModule = module},
                          .View = RefView::UnreferencedDefinitions});
    }
    files.push_back(Describe(module));
  }
  return files;
}

void CleanPhase::Collect(const Screening& screening, const Criteria& criteria) {
  const Code code = CodeOf(criteria.CategoryCode);
  for (const ListEntry& entry : screening.ScreenEntries(criteria)) {
    UnrefItem item;
    for (const ChosenDefinition& definition : DefinitionsOf(tables_, criteria, entry)) {
      // definition.Line counts in the run's listing; the item data is the line within the file,
      // which is what the removal works with.
      item.push_back({entry.Text, code, tables_.Listing.ItemData(definition.Line)});
    }
    // Empty items are never stored, so Describe can take the name from the front one.
    if (!item.empty()) unrefDefs_[*criteria.Scope.SelModule].push_back(std::move(item));
  }
}

CleanFile CleanPhase::Describe(ModuleIndex module) const {
  CleanFile file{.Module = module};
  const LineRange lines = tables_.ModuleLines(module);
  for (RoutineSlot slot = 0; slot < tables_.RoutineCount(); ++slot) {
    const LineIndex start = tables_.RoutineStarts[slot];
    if (!lines.Contains(start)) continue;
    file.RoutineNames.push_back(tables_.RoutineNames[slot]);
    // The header that stands for a designer block has no line of its own.
    file.RoutineStarts.push_back(std::max(0, tables_.Listing.ItemData(start)));
  }
  // Items are added in the order of unrefDefs_, because Clean uses the indexes of the one to look
  // up the other.
  for (const UnrefItem& item : unrefDefs_[module]) {
    CleanFile::Item& shown = file.Items.emplace_back(CleanFile::Item{item.front().Name});
    for (const UnrefDef& definition : item) shown.Lines.push_back(definition.Line);
  }
  return file;
}

bool CleanPhase::Clean(const CleanRequest& request) const {
  // Also refuses every request made before BuildTable, when the table has no modules.
  if (request.Module < 0 || request.Module >= std::ssize(unrefDefs_)) return false;
  Prompts& user = services_.User;
  if (const auto doubt = DoubtAboutRun(tables_)) {
    user.Message(NothingRemovedMessage(*doubt));
    return false;
  }
  const Path& path = tables_.FilePaths[request.Module];
  // The file is read again only after the user has agreed.
  if (!user.Confirm("Remove all listed items from file " + FileNameOf(path) + " ?") ||
      !Reload(request)) {
    return false;
  }

  std::vector<UnrefDef> listed;
  for (const int index : request.Items) {
    // The indexes are not checked here; they must be positions in the Items that BuildTable
    // returned for this module.
    const UnrefItem& item = unrefDefs_[request.Module][index];
    listed.insert(listed.end(), item.begin(), item.end());
  }
  RemoveDefs(request.Text, listed, tables_, WordScanner(services_.Ini));

  if (!user.Confirm("Replace file " + path.string() + " ?")) return false;
  // Looks in the directory of the file that a link leads to, which may differ from that of the
  // link.
  RemoveStaleDrafts(FollowLinks(path).parent_path());
  const std::error_code error = SaveBuffer(request.Text, user).Error;
  if (error) user.Message(NotReplacedMessage(path, error.message()));
  // True only after a save without error; a refusal, a doubt or a failed load all give false.
  return !error;
}

/// The marks of an earlier attempt may cover items that have been taken out of the list since.
bool CleanPhase::Reload(const CleanRequest& request) const {
  const Path& path = tables_.FilePaths[request.Module];
  if (const std::error_code error = request.Text.LoadFile(path)) {
    services_.User.Message(NotReplacedMessage(path, error.message()));
    return false;
  }
  // The collected line numbers hold only for the bytes that the run read. A file that an earlier
  // clean has changed is therefore refused as well, until a new run.
  if (Digest(request.Text.Text()) != tables_.FileDigests[request.Module]) {
    services_.User.Message(NothingRemovedMessage(ChangedSinceRun(path)));
    return false;
  }
  return true;
}

}  // namespace quilmar
