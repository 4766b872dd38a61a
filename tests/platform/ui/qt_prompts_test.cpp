/*
 * Opens the real Qt dialogs and answers them from code. A prompt does not return until its dialog
 * is closed, so the handler is given to OnNextDialog before the call is made. A handler serves one
 * dialog, so a further prompt gets a handler of its own.
 */
#include "platform/ui/qt_prompts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gmock/gmock.h>

#include "support/next_dialog.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

class RealPrompts : public testing::Test {
 protected:
  QtPrompts prompts_{"Title"};
};

TEST_F(RealPrompts, AMessageIsPlainTextOverTheWindow) {
  QWidget window;
  window.setWindowFlag(Qt::WindowStaysOnTopHint);
  window.show();
  OnNextDialog<QMessageBox>([&](QMessageBox& box) {
    EXPECT_EQ(box.text().toStdString(), "<b>é</b>\nnext");
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.windowTitle().toStdString(), "Title");
    // The prompt is given no window, so it has to find the visible one itself; without the same
    // hint the box could open behind it.
    EXPECT_EQ(box.parentWidget(), &window);
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  });
  // The line break arrives as CR LF and is shown as LF, while the tags stay visible as text.
  prompts_.Message("<b>é</b>\r\nnext");
}

TEST_F(RealPrompts, ABoxLeavesTheFrameRoomForItsTitle) {
  // The message is far shorter than the title, so a width fitted to the message alone would cut
  // the title off.
  QtPrompts prompts("Quilmar, whose title is longer than what it says");
  OnNextDialog<QMessageBox>([](QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Beside the title the frame has its icon and three buttons, each about a line high.
    EXPECT_GE(box.width(), metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height());
  });
  prompts.Message("Done");
}

TEST_F(RealPrompts, OnlyYesConfirms) {
  OnNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
  EXPECT_TRUE(prompts_.Confirm("Remove?"));
  OnNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
  EXPECT_FALSE(prompts_.Confirm("Remove?"));
  OnNextDialog<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_FALSE(prompts_.Confirm("Remove?"));
}

TEST_F(RealPrompts, AnEmptyAnswerIsNotACancel) {
  OnNextDialog<QInputDialog>([](QInputDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>()->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.textValue().toStdString(), "2");
    dialog.setTextValue("");
    dialog.accept();
  });
  // An empty string is an answer; a cancelled dialog gives nullopt.
  EXPECT_EQ(prompts_.Input("Spacing?", "Indent", "2"), "");
  OnNextDialog<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(prompts_.Input("Spacing?", "Indent", "2"), std::nullopt);
}

TEST_F(RealPrompts, TheOpenDialogOffersFilesWithoutAnExtension) {
  const TempFolder folder;
  // The filter is a list of label and pattern pairs, and FilterIndex counts the pairs from 1, so 2
  // picks All. Its pattern becomes * because *.* asks for a dot, which this file name lacks.
  const OpenRequest request{.Filter = "EXE (*.exe)|*.exe|All (*.*)| *.*",
                            .FilterIndex = 2,
                            .FileName = folder.Write("my éditor", "")};
  OnNextDialog<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.nameFilters().join('|').toStdString(), "EXE (*.exe)|All (*)");
    EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "All (*)");
    // accept() is protected in QFileDialog but public in QDialog, hence the cast.
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_THAT(prompts_.ShowOpenDialog(request), testing::ElementsAre(request.FileName));
  OnNextDialog<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(prompts_.ShowOpenDialog(request).empty());
}

TEST_F(RealPrompts, ANameWithoutAnExtensionGetsTheDefaultOne) {
  const TempFolder folder;
  OnNextDialog<QFileDialog>([](QDialog& dialog) { dialog.accept(); });
  EXPECT_EQ(prompts_.ShowSaveDialog({.FileName = folder / "list", .DefaultExt = "pdf"}),
            folder / "list.pdf");
}

}  // namespace
}  // namespace quilmar
