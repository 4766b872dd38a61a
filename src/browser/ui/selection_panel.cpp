/*
 * Creates the controls, wires their signals and changes the layout for the panel's modes. The
 * combos, boxes and list are built before the labels, because a label takes its height on the
 * panel from the control it names. User actions leave as signals through Qt's activated and
 * clicked, while Open, OfferRoutines and ShowCriteria push state the other way. SetCaption and
 * SetCleanMode switch between modes by hiding controls and, for clean mode, by exchanging layout
 * tags.
 */
#include "browser/ui/selection_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "browser/ui/choice_combo.h"
#include "browser/ui/element_list.h"
#include "browser/ui/find_box.h"
#include "browser/ui/quicken_search.h"

namespace quilmar {
namespace {

constexpr Extent Design{200, 400};
constexpr int FieldLeft = 35;
constexpr int BoxHeight = 16;

// These three tags are the ordinary places of the controls that move in clean mode. They are named
// so that SetCleanMode(false) puts back exactly what AddCombos and AddList set up.
constexpr const char* FileTag = "Left=35 MaxWid Top=24";
constexpr const char* FindTag = "Top=109 Left=35 MaxWid";
constexpr const char* ListTag = "Top=130 MaxHeight";

// A field runs from the label column to the right edge of the design, so it is 200 - 35 = 165
// wide.
constexpr Box Field(int top) { return {FieldLeft, top, Design.Width - FieldLeft, FieldHeight}; }

}  // namespace

SelectionPanel::SelectionPanel(QWidget* parent) : CStretchPicture("Panel1", Design, parent) {
  AddCombos();
  AddBoxes();
  AddList();

  categoryLabel_ = AddLabel("Label1", "&Show:", categoryCombo_);
  fileLabel_ = AddLabel("Label3", "Fo&r:", fileCombo_);
  routineLabel_ = AddLabel("Label4", "I&n:", routineCombo_);
  lblFind_ = AddLabel("lblFind", "F&ind:", findBox_);
  caption_ = Add(new QLabel, "Label15", {2, 0, 198, FieldHeight}, "FixLeft MaxWid");
  QFont bold = font();
  bold.setBold(true);
  caption_->setFont(bold);

  // Both calls use the labels and controls made above, so they have to come last. Each sets the
  // visibility of the category combo, and the later call decides.
  SetCaption({});
  SetCleanMode(false);
}

void SelectionPanel::Open(const RunTables& tables) {
  std::vector<Choice> categories;
  for (const Category category : OfferedCategories(tables.Options)) {
    // The letter is the choice's value, by which ShowCriteria finds the category again.
    categories.push_back({std::string(CategoryCaption(category)), Letter(category)});
  }
  categoryCombo_->SetChoices(categories);

  const bool several = tables.FileCount() > 1;
  fileCombo_->SetChoices(FileChoices(tables), several ? "(All Files)" : "");
  fileCombo_->setEnabled(several);
}

void SelectionPanel::OfferRoutines(const RunTables& tables, std::optional<ModuleIndex> module) {
  // Without a chosen file there are no routines to offer, so the combo is left with "All Routines"
  // and disabled.
  routineCombo_->SetChoices(module ? RoutineChoices(tables, *module) : std::vector<Choice>(),
                            "All Routines");
  routineCombo_->setEnabled(module.has_value());
}

void SelectionPanel::ShowCriteria(const Criteria& criteria, Level level) {
  categoryCombo_->ShowValue(Letter(criteria.CategoryCode));
  // setChecked does not emit clicked, so bringing the boxes into line is not reported as a wish of
  // the user.
  if (!criteria.UnrefView()) unreferencedBox_->setChecked(false);
  duplicatesBox_->setChecked(criteria.DuplicatesView);

  // Below the intensive level a name that is only reached through a dot would look unused.
  const bool listsNames = criteria.CategoryCode != Category::CommentLines;
  // With comment lines both boxes are disabled at every level; with another category below the
  // intensive level only Duplicates can be used.
  unreferencedBox_->setEnabled(listsNames && level == Level::Intensive);
  duplicatesBox_->setEnabled(listsNames);
}

bool SelectionPanel::UnreferencedTicked() const { return unreferencedBox_->isChecked(); }

void SelectionPanel::SetCaption(const QString& caption) {
  caption_->setText(caption);
  caption_->setHidden(caption.isEmpty());
  categoryLabel_->setVisible(caption.isEmpty());
  categoryCombo_->setVisible(caption.isEmpty());
}

void SelectionPanel::SetCleanMode(bool on) {
  const std::initializer_list<QWidget*> browsing = {categoryLabel_,   categoryCombo_,
                                                    routineLabel_,    routineCombo_,
                                                    unreferencedBox_, duplicatesBox_};
  for (QWidget* control : browsing) control->setHidden(on);
  cmdClean_->setVisible(on);

  // The file combo, find box and list close up around the clean button, whose own tag keeps it at
  // 48: the tops become 0, 24, 48 and 72.
  SetTag(fileCombo_, on ? "Left=35 MaxWid Top=0" : FileTag);
  SetTag(findBox_, on ? "Top=24 Left=35 MaxWid" : FindTag);
  SetTag(elementList_, on ? "Top=72 MaxHeight" : ListTag);
  // SetTag only stores the text, so the controls move here.
  Resize();
  // These labels do not follow their buddies by themselves. They are moved after Resize, when the
  // buddy's y is the new one.
  for (QLabel* label : {fileLabel_, lblFind_}) label->move(label->x(), label->buddy()->y());
}

void SelectionPanel::AddCombos() {
  categoryCombo_ = Add(new ChoiceCombo("Select what type of data to report"), "Combo1", Field(0),
                       "Top=0 Left=35 MaxWid");
  fileCombo_ = Add(new ChoiceCombo("File(s) to show data for"), "Check1", Field(24), FileTag);
  routineCombo_ = Add(new ChoiceCombo("Routine to show data for"), "Combo3", Field(48),
                      "Top=48 Left=35 MaxWid");

  // Shared by the combo and its quick search, so that confirming a typed name and picking one from
  // the list report the same thing.
  const auto chooseRoutine = [this] { emit RoutineChosen(routineCombo_->Value()); };
  new CQuickenSearch(*categoryCombo_);
  new CQuickenSearch(*fileCombo_);
  connect(new CQuickenSearch(*routineCombo_), &CQuickenSearch::Confirmed, this, chooseRoutine);

  connect(categoryCombo_, &QComboBox::activated, this, [this](int index) {
    // The category is found again from the caption of the activated row; a text that names none
    // emits nothing.
    const auto category = ViewElement(categoryCombo_->itemText(index).toStdString());
    if (category) emit CategoryChosen(*category);
  });
  connect(fileCombo_, &QComboBox::activated, this,
          [this] { emit FileChosen(fileCombo_->Value()); });
  connect(routineCombo_, &QComboBox::activated, this, chooseRoutine);
}

void SelectionPanel::AddBoxes() {
  unreferencedBox_ = Add(new QCheckBox("&Unreferenced "), "Check2", Field(72), "Top=72 Left=35");
  unreferencedBox_->setToolTip("Show dead items (defined but not referenced)");
  duplicatesBox_ = Add(new QCheckBox("Duplicates"), "Check3", Field(88), "Left=35 Top=88");
  duplicatesBox_->setToolTip("Show items defined in multiple places");
  // The boxes stand 16 apart, at 72 and 88. At the field height of 21 the first would reach down
  // to 93 and overlap the second.
  for (QCheckBox* box : {unreferencedBox_, duplicatesBox_}) box->setFixedHeight(BoxHeight);
  // Shares its place with the routine combo; SetCleanMode shows one and hides the other.
  cmdClean_ = Add(new QPushButton("&Clean this file"), "cmdClean", Field(48),
                  "Top=48 Width=161 AlignRight");

  connect(unreferencedBox_, &QCheckBox::clicked, this, &SelectionPanel::UnreferencedClicked);
  connect(duplicatesBox_, &QCheckBox::clicked, this, &SelectionPanel::DuplicatesClicked);
  connect(cmdClean_, &QPushButton::clicked, this, &SelectionPanel::CleanClicked);
}

void SelectionPanel::AddList() {
  // Created first because the find box needs a reference to it.
  elementList_ = new ElementList;
  findBox_ = Add(new FindBox(*elementList_), "txtFindS", Field(109), FindTag);
  Add(elementList_, "List4", {0, 130, Design.Width, Design.Height - 130}, ListTag);
  connect(elementList_, &ElementList::Typed, findBox_, &FindBox::BeginWith);
}

// The buddy must already be in its place, as its y is read here. Besides giving it the label's
// shortcut key, the buddy link is what SetCleanMode uses to realign the label.
QLabel* SelectionPanel::AddLabel(const char* name, const char* text, QWidget* buddy) {
  QLabel* label =
      Add(new QLabel(text), name, {2, buddy->y(), FieldLeft - 2, FieldHeight}, "SkipResize");
  label->setBuddy(buddy);
  return label;
}

}  // namespace quilmar
