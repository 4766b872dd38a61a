/*
 * Runs the browser's panels while unreferenced definitions are cleaned out, one file at a time.
 * Choosing a file reads it into `text_`, points `file_` at its entry and fills the list; choosing
 * an entry fills the grid; the clean button sends out the listed items as a request. While no file
 * is loaded `file_` is null, and `RequestCleaning` then does nothing.
 */
#include "browser/ui/clean_view.h"

#include <algorithm>
#include <utility>

#include "browser/ui/choice_combo.h"
#include "browser/ui/element_list.h"
#include "browser/ui/reference_grid.h"
#include "core/ui/buffer_view.h"

namespace quilmar {

CleanView::CleanView(const RunTables& tables, std::vector<CleanFile> files, Panels panels,
                     Prompts& user)
    : tables_(tables), files_(std::move(files)), panels_(panels), user_(user) {
  SelectionPanel* selection = &panels.Selection;
  selection->SetCleanMode(true);
  selection->Files().SetChoices(FileChoices(tables), "(All Files)");
  selection->Files().setEnabled(true);
  panels.Reference.HideViewControls();
  panels.Reference.Grid().Change([](clsFlexGrid& grid) { grid = clsFlexGrid(CleanColumns()); });

  connect(selection, &SelectionPanel::FileChosen, this, &CleanView::ShowFile);
  connect(selection, &SelectionPanel::CleanClicked, this, &CleanView::RequestCleaning);
  connect(&selection->List(), &ElementList::EntryChosen, this, &CleanView::ShowDefinitions);
  // Comes after the connections, so that signals raised by showing the first file reach this view
  // too.
  ShowFirstFile();
}

CleanView::~CleanView() {
  panels_.Source.Close();
  panels_.Selection.SetCleanMode(false);
}

std::optional<ModuleIndex> CleanView::Module() const {
  if (file_ == nullptr) return std::nullopt;
  return file_->Module;
}

void CleanView::Drop(ModuleIndex module) {
  // `files_` keeps its entry, so pointers into it stay valid; the file just can no longer be
  // chosen.
  panels_.Selection.Files().RemoveValue(module);
  ShowFirstFile();
}

void CleanView::ShowFirstFile() {
  ChoiceCombo& files = panels_.Selection.Files();
  // Index 0 is the heading, so the first file is at 1. With the heading alone, -1 makes `ShowFile`
  // empty the list and the grid.
  files.setCurrentIndex(files.count() > 1 ? 1 : -1);
  ShowFile(files.Value());
}

void CleanView::ShowFile(std::optional<ModuleIndex> module) {
  file_ = nullptr;
  panels_.Selection.List().SetEntries({});
  panels_.Reference.Grid().Change(&clsFlexGrid::Clear);
  // The heading has no module and becomes -1, which matches no file.
  const auto file = std::ranges::find(files_, module.value_or(-1), &CleanFile::Module);
  if (file == files_.end()) return;

  const Path& path = tables_.FilePaths[file->Module];
  const std::error_code failure = text_.LoadFile(path);
  panels_.Source.OpenFile(panels_.Selection.Files().currentText(), *file, text_);
  if (failure) {
    user_.Message("Bad FileName:" + path.string());
    return;
  }
  // Set only after a successful read, and before `Choose`, because `ShowDefinitions` dereferences
  // it.
  file_ = &*file;
  panels_.Selection.List().SetEntries(CleanEntries(*file));
  panels_.Selection.List().Choose(0);
}

void CleanView::ShowDefinitions(const ListEntry& entry) {
  ReferenceGrid& view = panels_.Reference.Grid();
  view.Change([&](clsFlexGrid& grid) { FillCleanGrid(grid, *file_, text_, entry); });
  view.Choose(0);
}

void CleanView::RequestCleaning() {
  if (file_ == nullptr) return;
  CleanRequest request{.Module = file_->Module, .Text = text_};
  for (const ListEntry& entry : panels_.Selection.List().Entries()) {
    request.Items.push_back(entry.ItemData);
  }
  // The request carries the item data in ascending order, whatever order the list has.
  std::ranges::sort(request.Items);
  emit CleanRequested(request);
  panels_.Source.View().Refresh();
}

}  // namespace quilmar
