/*
 * Checks a progress window and its sectioned bar by counting lit sections in a grabbed picture and
 * by clicking the cancel button. Begin starts each stage, Percent moves the bar, and Cancelled is
 * what a working loop asks.
 */
#include "core/ui/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "core/ui/progress_bar.h"

namespace quilmar {
namespace {

/// The runs of the section colour along the middle of the bar.
int DrawnSections(cProgressbar& bar) {
  const QImage image = bar.grab(bar.contentsRect()).toImage();
  int sections = 0;
  bool inside = false;
  for (int x = 0; x < image.width(); ++x) {
    const bool lit = image.pixelColor(x, image.height() / 2) == Qt::black;
    // A section is counted where a lit pixel follows an unlit one, so the gaps between sections
    // are needed to tell them apart.
    if (lit && !inside) ++sections;
    inside = lit;
  }
  return sections;
}

TEST(ProgressWindow, LightsOneSectionForEveryFivePercent) {
  frmPercent window;
  window.Begin("Working");
  // The cast is unchecked: the child with this name must stay a cProgressbar.
  auto& bar = *static_cast<cProgressbar*>(window.findChild<QFrame*>("Progressbar1"));
  // With 5 percent to a section, 4 lights none. The bar can shrink, from 10 to 6, but 0 leaves the
  // six standing; Begin clears them.
  const std::vector<std::pair<int, int>> steps = {{4, 0},  {5, 1}, {50, 10},
                                                  {30, 6}, {0, 6}, {100, 20}};
  for (const auto& [percent, sections] : steps) {
    window.Percent(percent);
    EXPECT_EQ(DrawnSections(bar), sections) << percent;
  }
  window.Begin("Next stage");
  EXPECT_EQ(DrawnSections(bar), 0);
}

TEST(ProgressWindow, CancelReachesTheLoopAndOnlyThenFreesTheOtherWindows) {
  frmPercent window;
  window.Begin("Working");
  QWidget* modalAfterClick = nullptr;
  // The click waits in the event queue until Cancelled lets events run.
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    modalAfterClick = QApplication::activeModalWidget();
  });
  EXPECT_TRUE(window.Cancelled());
  EXPECT_EQ(modalAfterClick, &window);
  EXPECT_FALSE(window.Loaded());
}

TEST(ProgressBar, LabelChangesOnlyWithTheSections) {
  QWidget parent;
  cProgressbar bar(&parent);
  QLabel label(&parent);
  bar.Label(label);
  bar.Sections(10);
  bar.Init();
  bar.Percent(11);
  // With ten sections, 11 and 19 both light one, so the label keeps 11%.
  bar.Percent(19);
  EXPECT_EQ(label.text().toStdString(), "11%");
  EXPECT_EQ(label.y(), bar.y() + bar.height());
}

}  // namespace
}  // namespace quilmar
