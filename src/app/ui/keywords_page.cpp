/*
 * Lets the user edit a list of keywords, each held in one row: the text is the name, the tick says
 * whether it is tracked, and two data roles carry the code and the side. ShowKeywords fills the
 * rows and Keywords reads them back into entries. In between, ShowCurrentRow copies the current
 * row into the three fields, and EntryInFields turns the fields into an entry for Add and Replace.
 * The rows are the only store, so what is typed in the fields counts for nothing until one of
 * those buttons takes it.
 */
#include "app/ui/keywords_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/ui/list_rows.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

constexpr int CodeRole = Qt::UserRole;
constexpr int LeftSideRole = Qt::UserRole + 1;

// The items of the two combos.
constexpr int NoChoice = -1;
// These are positions in the combos, so they must keep the order of the texts that AddFields adds.
constexpr int TrackUsage = 0;
constexpr int DoNotTrack = 1;
constexpr int RightSide = 0;
constexpr int LeftSide = 1;

// On a row that is already in the list, a change made here sends itemChanged, which runs
// ShowCurrentRow before the other values are stored.
void Store(QListWidgetItem& row, const KeywordEntry& keyword) {
  row.setText(FromAnsi(keyword.Name));
  row.setData(CodeRole, FromAnsi(keyword.Code));
  row.setData(LeftSideRole, keyword.LeftSide);
  SetTicked(row, keyword.Tracked());
}

/// As the row shows it, which is as tracked or ignored.
KeywordEntry ShownEntry(const QListWidgetItem& row) {
  return KeywordEntry::Chosen(ToAnsi(row.text()), IsTicked(row), row.data(LeftSideRole).toBool());
}

/// A code that the page cannot show is kept while the tick is as it was.
KeywordEntry EntryToStore(const QListWidgetItem& row) {
  const KeywordEntry shown = ShownEntry(row);
  KeywordEntry stored = shown;
  stored.Code = ToAnsi(row.data(CodeRole).toString());
  // While the kept code agrees with the tick, it goes back as it came. Once the user has flipped
  // the tick the two disagree, and the entry made by Chosen takes its place, code included.
  return stored.Tracked() == shown.Tracked() ? stored : shown;
}

}  // namespace

KeywordsPage::KeywordsPage(Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
  Place<QLabel>(*this, {}, RectFromTwips(0, 0, 7185, 240),
                "Keywords that define the context of a reference")
      ->setFont(DefaultFont(QFont::Bold));
  Place<QLabel>(*this, {}, RectFromTwips(0, 240, 7185, 240),
                "(checked items will show up in the enhanced cross-reference report)");

  keywordList_ = Place<QListWidget>(*this, "List4", RectFromTwips(0, 495, 7185, 2385));
  ShowInThreeColumns(*keywordList_);
  connect(keywordList_, &QListWidget::currentRowChanged, this, &KeywordsPage::ShowCurrentRow);
  // A click on the row that is current already sends no currentRowChanged, yet it should bring
  // back the row's values over anything typed in the fields.
  connect(keywordList_, &QListWidget::itemClicked, this, &KeywordsPage::ShowCurrentRow);
  connect(keywordList_, &QListWidget::itemChanged, this, &KeywordsPage::ShowCurrentRow);

  AddFields();
  PlaceButton(*this, "Command7", RectFromTwips(0, 3570, 2325, 345), "Add to list",
              &KeywordsPage::OnAdd);
  PlaceButton(*this, "Command9", RectFromTwips(2430, 3570, 2325, 345), "Replace in list",
              &KeywordsPage::OnReplace);
  PlaceButton(*this, "Command8", RectFromTwips(4860, 3570, 2325, 345), "Remove from list",
              &KeywordsPage::OnRemove);
}

// Not as a focus proxy, which would take that control out of its place in the order of Tab.
void KeywordsPage::focusInEvent(QFocusEvent* /*event*/) { keywordList_->setFocus(); }

void KeywordsPage::ShowKeywords(const std::vector<KeywordEntry>& keywords) {
  keywordList_->clear();
  for (const KeywordEntry& keyword : keywords) Store(*new QListWidgetItem(keywordList_), keyword);
  nameBox_->clear();
  statusCombo_->setCurrentIndex(NoChoice);
  sideCombo_->setCurrentIndex(NoChoice);
}

std::vector<KeywordEntry> KeywordsPage::Keywords() const {
  std::vector<KeywordEntry> keywords;
  keywords.reserve(keywordList_->count());
  for (int row = 0; row < keywordList_->count(); ++row) {
    keywords.push_back(EntryToStore(*keywordList_->item(row)));
  }
  return keywords;
}

void KeywordsPage::Activate() {
  keywordList_->setCurrentRow(0);
  keywordList_->setFocus();
}

void KeywordsPage::AddFields() {
  const auto fieldUnder = [this](const char* heading, int left) {
    // The heading ends at 2895 + 240 = 3135, where its field begins. The three columns start at 0,
    // 2430 and 4860, and the last ends at 4860 + 2325 = 7185, the width of the list.
    Place<QLabel>(*this, {}, RectFromTwips(left, 2895, 2325, 240), heading);
    return RectFromTwips(left, 3135, 2325, 330);
  };
  nameBox_ = Place<QLineEdit>(*this, "Text13", fieldUnder("Name", 0));
  nameBox_->setToolTip("Language keyword or phrase");
  statusCombo_ = Place<QComboBox>(*this, "Combo3", fieldUnder("Status", 2430));
  statusCombo_->addItems({"Track usage", "Do Not Track. Ignore it"});
  sideCombo_ = Place<QComboBox>(*this, "Combo2", fieldUnder("Orientation", 4860));
  sideCombo_->addItems({"Right", "Left"});
  sideCombo_->setToolTip("Applies to data preceeding or following it on a line of code");
}

void KeywordsPage::ShowCurrentRow() {
  const QListWidgetItem* row = keywordList_->currentItem();
  if (row == nullptr) return;
  const KeywordEntry keyword = ShownEntry(*row);
  nameBox_->setText(row->text());
  statusCombo_->setCurrentIndex(keyword.Tracked() ? TrackUsage : DoNotTrack);
  sideCombo_->setCurrentIndex(keyword.LeftSide ? LeftSide : RightSide);
}

// A combo without a choice has index -1, which equals neither TrackUsage nor LeftSide, so the
// entry comes out as ignored and on the right.
KeywordEntry KeywordsPage::EntryInFields() const {
  return KeywordEntry::Chosen(ToUpper(ToAnsi(nameBox_->text())),
                              statusCombo_->currentIndex() == TrackUsage,
                              sideCombo_->currentIndex() == LeftSide);
}

void KeywordsPage::OnAdd() {
  // Made without the list as its parent, which would append it at the end. Its text must be stored
  // before InsertSortedRow, which compares by it.
  auto* row = new QListWidgetItem;
  Store(*row, EntryInFields());
  InsertSortedRow(*keywordList_, row);
  // Replace and Remove act on the current row, which should be the one that the fields show.
  keywordList_->setCurrentItem(row);
  keywordList_->scrollToItem(row, QAbstractItemView::PositionAtTop);
}

void KeywordsPage::OnReplace() {
  if (statusCombo_->currentIndex() == NoChoice) {
    prompts_.Message("Invalid selection");
    return;
  }
  QListWidgetItem* row = keywordList_->currentItem();
  if (row == nullptr) return;
  // Compared with what the row shows, so that Replace without a change leaves the row's own code
  // alone. The entry is read before Store, whose signals refill the fields from the half-changed
  // row.
  if (const KeywordEntry keyword = EntryInFields(); keyword != ShownEntry(*row)) {
    Store(*row, keyword);
  }
  keywordList_->scrollToItem(row, QAbstractItemView::PositionAtTop);
}

void KeywordsPage::OnRemove() { RemoveSelectedRows(*keywordList_); }

}  // namespace quilmar
