/*
 * Checks that panel sizes, zoom state, options and font hold through resizing and a restart. The
 * tests work the controls, then compare widgets with the stored settings. Restart() saves, builds
 * a new browser and leaves Ini in place, so a value checked afterwards has passed through the
 * store. Bar positions are stored as shares of the window, so the expected pixels follow from its
 * size.
 */
#include <QFontDialog>
#include <QHeaderView>

#include "browser/ui/browser_fixture.h"
#include "support/next_dialog.h"

namespace quilmar {
namespace {

using testing::IsEmpty;

class Appearance : public BrowserTest {
 protected:
  /// Drags a bar by its middle.
  void Drag(const char* name, QPoint by) {
    const QPoint grip(3, 3);
    QTest::mousePress(&Find(name), Qt::LeftButton, {}, grip);
    QTest::mouseMove(&Find(name), grip + by);
    // Positions are relative to the bar, so once it has followed the pointer, the grip is again
    // the point under it.
    QTest::mouseRelease(&Find(name), Qt::LeftButton, {}, grip);
  }

  void Restart() {
    // Saving must come before Start(), because the assignment there builds the new browser before
    // it destroys the old one.
    browser_->CleanUp();
    browser_->SaveOnExit();
    Start();
  }
};

TEST_F(Appearance, DraggedBarsKeepTheirShareOfTheWindow) {
  Drag("Panel3D1", {67, 0});
  Drag("Panel3d2", {0, -46});
  EXPECT_EQ(Setting("Panel1Width"), "0.4");
  EXPECT_EQ(Setting("Panel2Height"), "0.5");
  browser_->resize(600, 432);
  QApplication::processEvents();
  // 0.4 of 600 is 240; Panel2 begins 7 pixels further, at 247, and takes the remaining 353.
  EXPECT_EQ(Find("Panel2").geometry(), QRect(247, 0, 353, 200));
  EXPECT_EQ(Grid().geometry(), QRect(0, 48, 353, 152));
}

TEST_F(Appearance, OnlyADragChangesTheStoredShares) {
  Ini.SetIniValue("Startup", "Panel1Width", "0.9");
  Ini.SetIniValue("Startup", "Panel2Height", "0.79");
  // The second round starts from what the first one saved after its resize and its click without
  // movement, so a cramped position written back would show.
  for (int start = 0; start < 2; ++start) {
    Restart();
    browser_->resize(400, 332);
    QApplication::processEvents();
    // The bar stands where a drag to the far right would have stopped.
    EXPECT_EQ(Find("Panel2").geometry(), QRect(239, 0, 161, 180));
    QTest::mouseClick(&Find("Panel3D1"), Qt::LeftButton, {}, {3, 3});
  }
  Restart();
  EXPECT_EQ(Setting("Panel1Width"), "0.9");
  EXPECT_EQ(Setting("Panel2Height"), "0.79");
}

TEST_F(Appearance, ZoomHidesBothPanelsAndSparesTheirShares) {
  Drag("Panel3D1", {67, 0});
  Click("Command5");
  EXPECT_EQ(Find("Panel2").size(), Find("Frame3").size());
  EXPECT_EQ(Grid().Grid().ColWidth(LineColumn), 8000);

  Restart();
  EXPECT_FALSE(Find("Panel3").isVisible());
  Trigger("mnuP(0)");
  EXPECT_TRUE(Find<QAction>("mnuP(0)").isChecked());
  // The share dragged before zooming is back: 0.4 of 1000.
  EXPECT_EQ(Find("Panel1").width(), 400);
}

TEST_F(Appearance, TicksAndZoomCaptionFollowThePanelsOnShow) {
  const auto shown = [this] {
    return std::string(Find<QAction>("mnuP(0)").isChecked() ? "criteria " : "") +
           (Find<QAction>("mnuP(1)").isChecked() ? "source " : "") +
           Find<QAbstractButton>("Command5").text().toStdString();
  };
  Click("Command5");
  EXPECT_EQ(shown(), "&Zoom Out");
  Click("Command5");
  EXPECT_EQ(shown(), "criteria source &Zoom In");
  Trigger("mnuP(1)");
  EXPECT_EQ(shown(), "criteria &Zoom In");
  Click("Command5");
  Trigger("mnuP(0)");
  EXPECT_EQ(shown(), "criteria &Zoom In");
  // Hiding the last panel by its menu item counts as zoomed, so after the restart one click on the
  // button brings both panels back.
  Trigger("mnuP(0)");

  Restart();
  EXPECT_FALSE(Find("Panel1").isVisible());
  EXPECT_EQ(shown(), "&Zoom Out");
  Click("Command5");
  EXPECT_TRUE(Find("Panel1").isVisible());
  EXPECT_TRUE(Find("Panel3").isVisible());
  EXPECT_EQ(shown(), "criteria source &Zoom In");
}

TEST_F(Appearance, OptionsLastBeyondTheProgram) {
  Click("Command4");
  Trigger("mnuExtend");
  Trigger("mnuEnhance(0)");
  Grid().horizontalHeader()->resizeSection(LineColumn, 500);
  Restart();
  EXPECT_EQ(Setting("ContextView"), "-1");
  EXPECT_TRUE(browser_->Snapshot().Options.ContextView);
  EXPECT_EQ(Find("txtFindS").toolTip(), "Extended Search option is active");
  EXPECT_EQ(Grid().Grid().ColHeader(LineColumn), "Line Reference/Context in Routine");
  // ColWidth counts 15 units to the pixel: 500 * 15 = 7500.
  EXPECT_EQ(Grid().Grid().ColWidth(LineColumn), 7500);
}

TEST_F(Appearance, OneFontServesListGridAndSource) {
  // The handler has to be in place before the trigger opens the dialog; rejecting it must leave no
  // font stored.
  OnNextDialog<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
  Trigger("mnuFonts");
  EXPECT_THAT(Setting("FontName"), IsEmpty());

  OnNextDialog<QFontDialog>([](QFontDialog& dialog) {
    dialog.setCurrentFont(QFont("Liberation Mono", 24, QFont::Bold));
    dialog.accept();
  });
  Trigger("mnuFonts");
  Restart();
  for (const char* name : {"List4", "fg3", "List6"}) {
    EXPECT_EQ(Find(name).font().pointSize(), 24) << name;
    EXPECT_TRUE(Find(name).font().bold()) << name;
  }
  EXPECT_GT(Grid().rowHeight(0), Grid().fontMetrics().height());
  // The columns widen with the font, so that their captions still fit.
  const QHeaderView& header = *Grid().horizontalHeader();
  for (const int column : {ModuleColumn, RoutineColumn}) {
    const QString caption = Grid().model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(caption.trimmed()))
        << caption.toStdString();
  }
}

TEST_F(Appearance, LeavingLetsGoOfTheTablesAndHidesTheMenus) {
  Click("Check2");
  // CleanUp() has to come before the tables go. The grab() then paints the whole window, so a view
  // still reading them would do so here.
  browser_->CleanUp();
  Tables.reset();
  browser_->grab();
  EXPECT_FALSE(browser_->CreateReportAction()->isVisible());
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Source().Content().ListCount(), 0);

  browser_->GotoPhase2(AnalyseProject(ExampleProject()), "");
  EXPECT_FALSE(Find<QAbstractButton>("Check2").isChecked());
}

}  // namespace
}  // namespace quilmar
