/*
 * Shows one page of records, either whole and centred or at full size with scroll bars. `PageRect`
 * is the common ground: painting, hit testing and the scroll limits all take the sheet's place or
 * size from it. A change of zoom or view size therefore has to be followed by `SetScrollBars`.
 */
#include "reports/ui/page_view.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/ui/geometry.h"
#include "reports/ui/page_painter.h"

namespace quilmar {
namespace {

/// One step of scrolling, and how far the view goes beyond the foot of the page.
constexpr int SmallChange = PixelsFromTwips(300);

// The share of the view's height that the whole page takes.
constexpr double PortraitShare = 0.9;
constexpr double LandscapeShare = 0.75;

}  // namespace

PageView::PageView(const PageArea& page, QWidget* parent)
    : QAbstractScrollArea(parent), page_(page) {
  setObjectName("PicParent");
  setFrameShape(QFrame::NoFrame);
  viewport()->setBackgroundRole(QPalette::Window);
  verticalScrollBar()->setObjectName("VScroll1");
  verticalScrollBar()->setSingleStep(SmallChange);
  horizontalScrollBar()->setObjectName("HScroll1");
  horizontalScrollBar()->setSingleStep(SmallChange);
}

void PageView::ShowPage(std::vector<ZOLine> lines) {
  lines_ = std::move(lines);
  viewport()->update();
}

void PageView::SwitchZoom() {
  wholePage_ = !wholePage_;
  // The policy is set before the limits are computed, because showing or hiding the bars changes
  // the size of the viewport.
  const Qt::ScrollBarPolicy bars = wholePage_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
  setVerticalScrollBarPolicy(bars);
  setHorizontalScrollBarPolicy(bars);
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  SetScrollBars();
  viewport()->update();
}

QRect PageView::PageRect() const {
  const QSize fullSize = SizeFromTwips(page_.PrintWidth, page_.PrintHeight);
  if (!wholePage_) {
    // Scrolling moves the sheet the other way: at a value of 50 its top edge is 50 pixels above
    // the view.
    return {-QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), fullSize};
  }
  const QSize view = viewport()->size();
  const int height = qRound(view.height() * (page_.Portrait ? PortraitShare : LandscapeShare));
  // For a portrait sheet of 800 by 1000 pixels in a view of 1000 by 600, the height is 540 and the
  // width 432, which puts the corner at 284, 30. In a narrow view the width sets the limit
  // instead.
  const QSize size = fullSize.scaled(view.width(), height, Qt::KeepAspectRatio);
  return {QPoint(view.width() - size.width(), view.height() - size.height()) / 2, size};
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
  const QRect sheet = PageRect();
  if (sheet.isEmpty()) return;
  QPainter painter(viewport());
  painter.fillRect(sheet, Qt::white);
  // `sheet` is in viewport pixels, so the clip is set before the painter is moved and scaled.
  // Moving comes before scaling for the same reason.
  painter.setClipRect(sheet);
  painter.translate(sheet.topLeft());
  // Brings twips to pixels. A whole page of 15840 twips shown 528 pixels high gives 1/30.
  const double scale = wholePage_ ? 1.0 * sheet.height() / page_.PrintHeight : 1.0 / TwipsPerPixel;
  painter.scale(scale, scale);
  PaintPage(painter, lines_);
}

void PageView::resizeEvent(QResizeEvent* /*event*/) { SetScrollBars(); }

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double clicks beside the sheet are ignored. The zoom is not switched here; the signal's
  // receiver decides.
  if (PageRect().contains(event->pos())) emit PageDoubleClicked();
}

void PageView::SetScrollBars() {
  // How far the sheet reaches past the view. If it is 1000 pixels high, the view 600 and
  // `SmallChange` 20, the bar runs to 420 and a page step is 140. A sheet that fits gives a
  // negative number, which is raised to 0 below.
  const QSize beyond =
      wholePage_ ? QSize(0, 0) : PageRect().size() - viewport()->size() + QSize(0, SmallChange);
  verticalScrollBar()->setMaximum(std::max(beyond.height(), 0));
  verticalScrollBar()->setPageStep(std::max(beyond.height() / 3, SmallChange));
  horizontalScrollBar()->setMaximum(std::max(beyond.width(), 0));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

}  // namespace quilmar
