#include "core/ui/buffer_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>

#include "core/ordered_work.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

constexpr int AsDrawn = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextIncludeTrailingSpaces;

/// Only these rows are measured as they are drawn; the others are ranked by an estimate.
constexpr int MeasuredRows = 16;
/// The rows of a long listing are estimated in groups of this many, side by side.
constexpr int RowsPerGroup = 16384;

const clsAnsiBuffer& NoText() {
  static const clsAnsiBuffer Empty;
  return Empty;
}

/// The sum of the advances of a text's characters, up to tab stops: within a few pixels of what
/// drawing it takes, which kerning changes, and cheap enough for every row of a listing.
class WidthEstimate {
 public:
  explicit WidthEstimate(const QFont& font) {
    const QFontMetricsF metrics(font);
    for (int code = 0; code < std::ssize(advances_); ++code) {
      advances_[code] =
          metrics.horizontalAdvance(FromAnsi(std::string(1, static_cast<char>(code))));
    }
    tabStop_ = std::max(1.0, metrics.size(AsDrawn, "\t").width());
  }

  /// Where `text` ends when it begins at `x`.
  double Of(std::string_view text, double x = 0) const {
    for (const char c : text) {
      x = c == '\t' ? (std::floor(x / tabStop_) + 1) * tabStop_
                    : x + advances_[static_cast<unsigned char>(c)];
    }
    return x;
  }

 private:
  std::array<double, 256> advances_{};
  double tabStop_ = 1;
};

}  // namespace

BufferView::BufferView(QWidget* parent) : QAbstractScrollArea(parent), rows_(&NoText()) {
  SetScrollbars(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.Canvas(*viewport());
  verticalScrollBar()->setTracking(false);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &BufferView::OnScrolled);
}

void BufferView::SetBuffer(const clsAnsiBuffer* buffer) {
  SetRows(buffer);
  buffer_ = buffer;
}

void BufferView::SetRows(const TextRows* rows) {
  const QSignalBlocker quiet(this);
  rows_ = rows != nullptr ? rows : &NoText();
  buffer_ = nullptr;
  // Another buffer may have taken the place of one that is gone.
  widest_ = {};
  cursor_.CollapseTo({});
  ScrollToLeftEdge();
  SetTopIndex(0);
}

int BufferView::TopIndex() const { return verticalScrollBar()->value(); }

void BufferView::SetTopIndex(int row) {
  Refresh();
  cursor_.ListIndex = row;
  lastTop_ = std::clamp(row, 0, verticalScrollBar()->maximum());
  verticalScrollBar()->setValue(lastTop_);
}

std::optional<int> BufferView::ListIndex() const {
  if (cursor_.ListIndex < 0 || cursor_.ListIndex >= rows_->ListCount()) return std::nullopt;
  return cursor_.ListIndex;
}

bool BufferView::Selected(int row) const {
  return row >= 0 && row < rows_->ListCount() && cursor_.Selected(rows_->AbsIndex(row));
}

void BufferView::SetSelected(int row, bool selected) {
  if (row < 0 || row >= rows_->ListCount()) return;
  cursor_.SetSelected(rows_->AbsIndex(row), selected);
  viewport()->update();
}

void BufferView::ClearRows(int first, int last) {
  if (first < 0 || last >= rows_->ListCount()) return;
  for (int row = first; row <= last; ++row) {
    if (IsVisible(row)) SetSelected(row, false);
  }
}

int BufferView::Rows() const { return std::max(1, viewport()->height() / RowHeight()); }

bool BufferView::IsVisible(int row) const {
  return row >= TopIndex() && row < std::min(TopIndex() + Rows(), rows_->ListCount());
}

void BufferView::Reveal(int row, int column) {
  QScrollBar& bar = *horizontalScrollBar();
  const int x = ColumnLeft(row, column + 1);
  while (x < bar.value()) bar.triggerAction(QScrollBar::SliderPageStepSub);
  while (x > bar.value() + viewport()->width() && bar.value() < bar.maximum()) {
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
  }
  if (!IsVisible(row)) SetTopIndex(row);
}

void BufferView::ScrollToLeftEdge() { horizontalScrollBar()->setValue(0); }

void BufferView::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Refresh();
}

void BufferView::SetLineNumbers(bool shown) {
  lineNumbers_ = shown;
  Refresh();
}

void BufferView::SetScrollbars(bool shown) {
  const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
}

void BufferView::SetRedraw(bool on) {
  redraw_ = on;
  if (on) Refresh();
}

void BufferView::Refresh() {
  SizeUp();
  viewport()->update();
}

void BufferView::ForceRefresh() {
  Refresh();
  Display();
}

void BufferView::SetBusy(bool busy) {
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void BufferView::Activate(const std::string& caption) {
  window()->setWindowTitle(FromUtf8(caption));
  setFocus();
}

void BufferView::paintEvent(QPaintEvent* /*event*/) {
  if (redraw_) Display();
  surface_.Blt();
}

void BufferView::resizeEvent(QResizeEvent* /*event*/) {
  surface_.RefreshDC();
  Refresh();
}

void BufferView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) Refresh();
}

void BufferView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home: verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum); break;
    case Qt::Key_End: verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); break;
    default: QAbstractScrollArea::keyPressEvent(event);
  }
}

int BufferView::RowHeight() const { return std::max(1, fontMetrics().height()); }

void BufferView::SizeUp() {
  const int lastPage = std::max(0, rows_->ListCount() - Rows());
  lastTop_ = std::min(lastTop_, lastPage);
  verticalScrollBar()->setPageStep(Rows());
  verticalScrollBar()->setMaximum(lastPage);

  // A view width of its own, as before, and as far as the end of the longest line.
  const int innerWidth = width() - 2 * frameWidth();
  horizontalScrollBar()->setMaximum(std::max(innerWidth, WidestRow() - viewport()->width()));
  horizontalScrollBar()->setPageStep(std::max(1, RoundToInt(innerWidth / 5.0)));
  horizontalScrollBar()->setSingleStep(RoundToInt(innerWidth / 20.0));
}

void BufferView::OnScrolled(int top) {
  // The current row stays when the user nudges the view by one, and follows when they jump. The
  // view's own moves set `lastTop_` beforehand, so they count as neither.
  if (std::abs(top - lastTop_) > 1) cursor_.ListIndex = top;
  lastTop_ = top;
  if (redraw_) emit VScroll();
}

void BufferView::Display() {
  surface_.SetXPos(horizontalScrollBar()->value());
  surface_.RefreshFont();
  DrawRows();
  for (int row = TopIndex(); IsVisible(row); ++row) {
    if (Selected(row)) HiLite(row);
    if (!readOnly_ && rows_->AbsIndex(row) == cursor_.Caret.Line) DrawCaret(row);
  }
}

void BufferView::DrawRows() {
  // No character is narrower than a pixel, which bounds the work for a very long line.
  const int columns = surface_.XPos() + viewport()->width();
  QStringList rows;
  for (int row = TopIndex(); IsVisible(row); ++row) rows << RowText(row, columns);
  surface_.DrawText(rows.join("\r\n"));
}

void BufferView::HiLite(int row) {
  const ColumnSpan span = readOnly_ ? ColumnSpan{} : cursor_.SelectedColumns(rows_->AbsIndex(row));
  const int left = span.First > 0 ? ColumnLeft(row, span.First) : 0;
  const int right =
      span.Last ? ColumnLeft(row, *span.Last + 1) : surface_.XPos() + viewport()->width();
  if (left < right) surface_.HiLite(left, RowTop(row), right, RowTop(row + 1));
}

void BufferView::DrawCaret(int row) {
  if (buffer_ == nullptr || (cursor_.SelCount() > 0 && cursor_.SelLength(*buffer_) > 0)) return;
  surface_.Underline(ColumnLeft(row, cursor_.Caret.Column), RowTop(row), RowTop(row + 1));
}

int BufferView::RowTop(int row) const { return RowHeight() * (row - TopIndex()); }

QString BufferView::RowText(int row, int column) const {
  const std::string number = lineNumbers_ ? ZeroPadded(row) + ' ' : "";
  return FromAnsi(number + rows_->List(row).substr(0, column));
}

int BufferView::ColumnLeft(int row, int column) const {
  return fontMetrics().size(AsDrawn, RowText(row, column)).width();
}

int BufferView::WidestRow() {
  const Widest wanted{rows_, rows_->Revision(), font(), lineNumbers_};
  if (widest_.Rows == wanted.Rows && widest_.Revision == wanted.Revision &&
      widest_.Font == wanted.Font && widest_.LineNumbers == wanted.LineNumbers) {
    return widest_.Pixels;
  }
  widest_ = wanted;

  const WidthEstimate estimate(font());
  const int count = rows_->ListCount();
  // A row's number, its mark and its line's pieces are measured in turn, so that no row is copied.
  // The groups only read the rows, and each keeps its widest, among which are the widest of all.
  using Row = std::pair<double, int>;
  constexpr std::size_t Kept = MeasuredRows + 1;
  const int groups = (count + RowsPerGroup - 1) / RowsPerGroup;
  std::vector<std::vector<Row>> widest(groups);
  OrderedWork work(groups, MachineWorkers(), [&](int group, const std::atomic<bool>& /*stopped*/) {
    // The narrowest that the group keeps comes first.
    std::vector<Row>& kept = widest[group];
    const int end = std::min(count, (group + 1) * RowsPerGroup);
    for (int row = group * RowsPerGroup; row < end; ++row) {
      double x = lineNumbers_ ? estimate.Of(ZeroPadded(row) + ' ') : 0;
      const int line = rows_->AbsIndex(row);
      if (rows_->Deleted(line)) x = estimate.Of(TextRows::DeletedMark, x);
      const LinePieces pieces = rows_->Pieces(line);
      const Row measured{estimate.Of(pieces.Text, estimate.Of(pieces.HeadText(), x)), row};
      if (kept.size() == Kept) {
        if (measured < kept.front()) continue;
        std::ranges::pop_heap(kept, std::greater());
        kept.pop_back();
      }
      kept.push_back(measured);
      std::ranges::push_heap(kept, std::greater());
    }
  });
  std::vector<Row> rows;
  for (int group = 0; group < groups; ++group) {
    work.Await(group);
    rows.insert(rows.end(), widest[group].begin(), widest[group].end());
  }
  const auto ranked = rows.begin() + std::min<std::ptrdiff_t>(Kept, std::ssize(rows));
  std::partial_sort(rows.begin(), ranked, rows.end(), std::greater());

  // The first row left unmeasured stands for all the others.
  const bool allMeasured = std::ssize(rows) <= MeasuredRows;
  widest_.Pixels = allMeasured ? 0 : static_cast<int>(std::ceil(rows[MeasuredRows].first));
  for (auto row = rows.begin(); row != ranked && row - rows.begin() < MeasuredRows; ++row) {
    widest_.Pixels =
        std::max(widest_.Pixels, ColumnLeft(row->second, std::numeric_limits<int>::max()));
  }
  return widest_.Pixels;
}

}  // namespace quilmar
