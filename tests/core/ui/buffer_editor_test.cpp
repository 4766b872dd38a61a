/*
 * Runs editor commands by name against a real buffer, view and file, with fakes for the prompts
 * and the desktop. Open loads the text and makes the view editable; Do then runs a command and
 * expects no error. Results are read from the buffer, the fake clipboard, the recorded messages or
 * the file on disk.
 */
#include "core/buffer_editor.h"

#include <QScrollBar>

#include <gmock/gmock.h>

#include "core/ui/buffer_view.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BufferEditorTest : public testing::Test {
 protected:
  void Open(std::string_view text) {
    buffer.LoadFile(folder.Write("a.bas", text));
    view.SetBuffer(&buffer);
    view.SetReadOnly(false);
    view.resize(400, 200);
    view.show();
  }

  void Do(std::string_view command) { EXPECT_FALSE(editor.Execute(command)) << command; }

  void Find(const std::string& text) {
    // Find asks for its text through the prompt, so the answer must be waiting before the command
    // runs.
    user.Inputs = {text};
    Do("Find");
  }

  TempFolder folder;
  Path file = folder / "a.bas";
  clsAnsiBuffer buffer;
  BufferView view;
  FakePrompts user;
  FakeDesktop shell;
  // Declared last because it is built from the members above it.
  BufferEditor editor{buffer, view, user, shell};
};

TEST_F(BufferEditorTest, WhatIsFoundCanBeCutAndPasted) {
  // \xE9 is é as one byte in the buffer. Prompt and clipboard hold it in this source's encoding,
  // so Find and Cut convert between the two.
  Open("one\r\nCaf\xE9 two\r\n");
  Find("CAFÉ");
  // Command names must match in case: "cut" does nothing and reports no error.
  Do("cut");
  EXPECT_EQ(shell.Clipboard, "");
  Do("Cut");
  EXPECT_EQ(shell.Clipboard, "Café");
  EXPECT_EQ(buffer.Text(), "one\r\n two\r\n");

  shell.Clipboard = "ü\nx";
  Do("Paste");
  EXPECT_EQ(buffer.Text(), "one\r\n\xFC\r\nx two\r\n");

  Do("Select All");
  Do("Append to Clipboard");
  // The old clipboard text keeps its bare \n; a \r\n joins the two parts, and none follows the
  // last row.
  EXPECT_EQ(shell.Clipboard, "ü\nx\r\none\r\nü\r\nx two");
}

TEST_F(BufferEditorTest, ASelectionThatIsNoLongerShownCannotBeCut) {
  Open("one two");
  Find("one");
  Find("absent");
  // The failed search must leave nothing to cut, or "one" would be lost here.
  Do("Cut");
  EXPECT_EQ(buffer.Text(), "one two");
}

TEST_F(BufferEditorTest, FindStartsAtTheCurrentRowAndShowsTheMatch) {
  Open("    needle" + std::string(100, '\n') + std::string(80, 'x') + "needle" +
       std::string(100, '\n'));
  // Row 0 holds the word too, so a match on row 100 proves that the search began at row 1. The 100
  // rows after it leave room for row 100 to stand at the top.
  view.SetListIndex(1);
  Find("needle");
  EXPECT_EQ(view.TopIndex(), 100);
  EXPECT_TRUE(view.Selected(100));
  EXPECT_GT(view.horizontalScrollBar()->value(), 0);
}

TEST_F(BufferEditorTest, SortingAndResettingLeaveTheFileAlone) {
  Open("b\nc\na\n");
  Do("Sort Descending");
  EXPECT_EQ(buffer.List(0), "c");
  Do("Sort");
  // Ascending order would put "a" here; Sort instead brings the file's first line back to the top.
  EXPECT_EQ(buffer.List(0), "b");

  buffer.RemoveItem(0);
  Do("Reset");
  EXPECT_EQ(buffer.Text(), "b\nc\na\n");

  Do("New");
  EXPECT_EQ(buffer.Text(), " \r\n");
  EXPECT_EQ(view.windowTitle().toStdString(), "Lintrel: [Untitled]");
}

TEST_F(BufferEditorTest, IndentingBacksUpTheFileAndRewritesIt) {
  Open("Sub S()\nx\nEnd Sub\n");
  // The answer 9 is not used as the width: x ends up indented by two spaces.
  user.Inputs = {"9"};
  user.Answers = {true};
  Do("Indent Code");
  EXPECT_EQ(Slurp(file), "Sub S()\n  x\nEnd Sub\n");
  EXPECT_EQ(Slurp(folder / "a.bas.000"), "Sub S()\nx\nEnd Sub\n");
  EXPECT_THAT(user.Messages, ElementsAre("File " + file.string() + " was backed up as:\r\n" +
                                         file.string() + ".000 before modifications"));
}

TEST_F(BufferEditorTest, WithoutABackupIndentingLeavesTheFileAlone) {
  Open("Sub S()\nx\n");
  // This creates a folder named a.bas.000, so the backup cannot be written under that name.
  folder.Write("a.bas.000/in the way", "");
  user.Answers = {true, true};
  EXPECT_FALSE(editor.Indent(4));
  EXPECT_EQ(Slurp(file), "Sub S()\nx\n");
  EXPECT_THAT(user.Messages, ElementsAre(Not(HasSubstr("was backed up"))));
}

TEST_F(BufferEditorTest, AFailedSaveComesBackToTheCaller) {
  Open("x\n");
  buffer.SetFileName(folder / "missing/a.bas");
  EXPECT_EQ(editor.Execute("Save"), std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace quilmar
