/// The part of the preview that shows one page, scaled to fit or at its real size.
#pragma once

#include <vector>

#include <QAbstractScrollArea>

#include "platform/text_metrics.h"
#include "reports/page_record.h"

namespace quilmar {

class PageView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  PageView(const PageArea& page, QWidget* parent);

  void ShowPage(std::vector<ZOLine> lines);

  bool WholePage() const { return wholePage_; }
  /// Changes to the other view, which starts at the top left of the page.
  void SwitchZoom();

  /// Where the page lies in the viewport.
  QRect PageRect() const;

 signals:
  void PageDoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void SetScrollBars();

  const PageArea page_;
  std::vector<ZOLine> lines_;
  bool wholePage_ = true;
};

}  // namespace quilmar
