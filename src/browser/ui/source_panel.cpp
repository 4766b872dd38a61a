/*
 * Shows a run's listing, one file's text or loose lines in the same view, with combos that both
 * follow the view and steer it. routineStarts_ always belongs to the text on show, and tables_ is
 * set only while that is a run's listing. Scrolling and jumping both end in ShowPlace, which
 * updates the combos from a line.
 */
#include "browser/ui/source_panel.h"

#include <QLabel>

#include "browser/ui/choice_combo.h"
#include "core/ui/buffer_view.h"
#include "platform/code_page.h"
#include "platform/ui/fonts.h"

namespace quilmar {
namespace {

constexpr Extent Design{400, 200};
constexpr const char* DesignCaption = "Above selection points to (File/Routine):";
constexpr const char* ViewTag = "Top=37 MaxHeight";

}  // namespace

SourcePanel::SourcePanel(QWidget* parent)
    : CStretchPicture("Panel3", Design, parent),
      caption_(Add(new QLabel(DesignCaption), "Label18", {2, 0, 398, 16}, "FixLeft MaxWid")),
      cboMod_(
          Add(new ChoiceCombo("Current Module"), "cboMod", {0, 16, 160, FieldHeight}, "Top=16")),
      cboSubs_(Add(new ChoiceCombo("Current Routine", ChoiceCombo::Style::DropDownList), "cboSubs",
                   {162, 16, 238, FieldHeight}, "Top=16 MaxWidth")),
      listing_(Add(new BufferView, "List6", {0, 37, Design.Width, 163}, ViewTag)) {
  caption_->setTextFormat(Qt::PlainText);
  listing_->setFont(DesignFont("Courier New", 9));
  listing_->setContextMenuPolicy(Qt::CustomContextMenu);

  connect(listing_, &BufferView::VScroll, this, [this] { ShowPlace(listing_->TopIndex()); });
  connect(cboMod_, &QComboBox::activated, this, [this] {
    // GoToModule needs tables_, which is set whenever this combo has choices: Open fills it and
    // Close empties it.
    if (const auto module = cboMod_->Value()) GoToModule(*module);
  });
  connect(cboSubs_, &QComboBox::activated, this, [this] {
    if (const auto slot = cboSubs_->Value()) GoToRoutine(*slot);
  });
}

void SourcePanel::Open(const RunTables& tables) {
  // Set before the view gets its rows, because ShowPlace reads both members and a scroll can call
  // it.
  tables_ = &tables;
  routineStarts_ = tables.RoutineStarts;
  cboMod_->SetChoices(FileChoices(tables));
  cboMod_->setEnabled(tables.FileCount() > 1);
  cboMod_->show();
  cboSubs_->SetChoices(RoutineChoices(tables));
  listing_->SetRows(&tables.Listing);
  ShowPlace(0);
}

void SourcePanel::OpenFile(const QString& name, const CleanFile& file, const clsAnsiBuffer& text) {
  // Comes first because it resets the caption set next. It also clears tables_, so ShowPlace then
  // leaves the file combo alone.
  Close();
  SetCaption(name);
  cboMod_->hide();
  routineStarts_ = file.RoutineStarts;
  std::vector<Choice> routines;
  routines.reserve(file.RoutineNames.size());
  for (RoutineSlot slot = 0; slot < std::ssize(file.RoutineNames); ++slot) {
    // The slot is the choice's value, with which GoToRoutine indexes routineStarts_; names and
    // starts must therefore run in parallel.
    routines.push_back({AnsiToUtf8(file.RoutineNames[slot]), slot});
  }
  cboSubs_->SetChoices(routines);
  listing_->SetBuffer(&text);
}

void SourcePanel::OpenLines(const std::vector<std::string>& lines) {
  Close();
  for (const std::string& line : lines) looseLines_.Append(line, 0);
  listing_->SetBuffer(&looseLines_);
}

void SourcePanel::Close() {
  // The view has to let go first, since the buffer on show may be looseLines_, which is cleared
  // next.
  listing_->SetBuffer(nullptr);
  looseLines_.Clear();
  tables_ = nullptr;
  routineStarts_.clear();
  cboMod_->SetChoices({});
  cboSubs_->SetChoices({});
  SetCaption(DesignCaption);
}

// On the last page the top line is an earlier one; the combos name the line that was asked for.
void SourcePanel::GoToLine(LineIndex line) {
  listing_->SetSelected(line);
  listing_->SetTopIndex(line);
  // Has to follow the scroll, whose signal may just have set the combos for the top line.
  ShowPlace(line);
}

void SourcePanel::GoToRoutine(RoutineSlot slot) {
  // A slot beyond the last routine is ignored.
  if (slot < std::ssize(routineStarts_)) GoToLine(routineStarts_[slot]);
}

void SourcePanel::SetCaption(const QString& caption) { caption_->setText(caption); }

void SourcePanel::SetListingMode(bool on) {
  listingMode_ = on;
  caption_->setHidden(on);
  cboMod_->setHidden(on);
  cboSubs_->setHidden(on);
  SetTag(listing_, on ? "Top=0 MaxHeight" : ViewTag);
  Resize();
}

// Scrolls without selecting a line, unlike GoToLine, and emits its signal once the view and combos
// are up to date.
void SourcePanel::GoToModule(ModuleIndex module) {
  const LineIndex first = tables_->ModuleStarts[module];
  listing_->SetTopIndex(first);
  ShowPlace(first);
  emit ModuleChosen();
}

void SourcePanel::ShowPlace(LineIndex line) {
  if (listingMode_ || line >= listing_->Content().ListCount()) return;
  if (tables_ != nullptr) cboMod_->ShowValue(tables_->ModuleOf(line));
  cboSubs_->ShowValue(FindSlot(line, routineStarts_));
}

}  // namespace quilmar
