/*
 * Exercises a line buffer that holds a text as bytes and also as rows with marks and numbers. Most
 * tests load a text through one helper, change it, and read the rows through the other. They then
 * compare these with Text(), because List() shows sort order and deletion marks while Text() gives
 * the bytes in their stored order. The last test covers a separate function that fills a plain
 * list from a text.
 */
#include "core/ansi_buffer.h"

#include <random>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/text_list.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

clsAnsiBuffer Loaded(std::string text) {
  clsAnsiBuffer buffer;
  buffer.Load(std::move(text));
  return buffer;
}

// Reads through List(), so the rows come in the order shown and a deleted one carries its
// "**deleted**" prefix. Line() would give the bare text.
Texts Rows(const clsAnsiBuffer& buffer) {
  Texts rows(buffer.ListCount());
  for (int row = 0; row < buffer.ListCount(); ++row) rows[row] = buffer.List(row);
  return rows;
}

// A line end closes a line and opens no further one, so "a\r\n" is one row and the empty text is
// none. In the last case the CRs end "a" and an empty line, CR LF ends "b", a lone CR ends another
// empty line, and "c" stays open: five rows.
TEST(AnsiBuffer, SplitsAtEitherLineEndAndKeepsEveryByte) {
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"", {}},
      {"\r\n", {""}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\r\n\nc\n", {"a", "b", "", "c"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb\r\n\rc", {"a", "", "b", "", "c"}},
  };
  for (const auto& [text, rows] : cases) {
    const clsAnsiBuffer buffer = Loaded(text);
    EXPECT_EQ(Rows(buffer), rows) << text;
    EXPECT_EQ(buffer.Text(), text);
  }
}

TEST(AnsiBuffer, HoldsTheLinesOfALargeProject) {
  clsAnsiBuffer buffer;
  // The count goes well past 32,767, the largest signed 16-bit number, and each line carries its
  // negated number, so an index cut short would show up as a wrong text or number.
  for (int line = 0; line < 420'000; ++line) buffer.Append(std::to_string(line), -line);
  buffer.SetDeleted(419'998, true);

  EXPECT_EQ(buffer.Line(32'768), "32768");
  EXPECT_EQ(buffer.List(419'998), "**deleted**419998");
  EXPECT_EQ(buffer.ItemData(419'999), -419'999);
  EXPECT_EQ(buffer.LineIndex(buffer.LineOffset(70'001) - 1), 70'000);
}

TEST(AnsiBuffer, NewLinesGetTheLineEndOfTheLoadedText) {
  clsAnsiBuffer buffer = Loaded("a\nb");
  // The last line "b" has no line end yet, so it first gets an LF, or "z" would run on from it.
  // "z" then ends in LF too, as the loaded text uses it.
  buffer.AddItem("z");
  buffer.AddItem("x", 1, 7);
  EXPECT_EQ(buffer.Text(), "a\nx\nb\nz\n");
  // NewIndex() tells where the latest AddItem() put its line, here row 1, which holds the 7 passed
  // with it.
  EXPECT_EQ(buffer.ItemData(buffer.NewIndex()), 7);
  EXPECT_TRUE(buffer.Dirty());
}

TEST(AnsiBuffer, MarksAndItemDataStayWithTheirLines) {
  clsAnsiBuffer buffer = Loaded("a\r\nb\r\nc\r\nd");
  buffer.SetDeleted(1, true);
  buffer.SetItemData(3, 9);

  // From here the rows run: a, new, b, c, d; then new, b, c, d; then new, longer, c, d; then new,
  // longer, d. The deletion mark set on "b" survives the new text, and the 9 moves with "d" from
  // index 3 to 4 and back down to 2.
  buffer.AddItem("new", 1);
  buffer.RemoveItem(0);
  buffer.SetList(1, "longer");
  buffer.RemoveItem(2);
  buffer.SetList(2, "last");

  EXPECT_THAT(Rows(buffer), ElementsAre("new", "**deleted**longer", "last"));
  EXPECT_EQ(buffer.ItemData(2), 9);
}

TEST(AnsiBuffer, ALineKeepsItsMarksWhileItsLineEndChanges) {
  clsAnsiBuffer buffer = Loaded("a\rb\r\nc");
  buffer.SetItemData(0, 7);
  buffer.SetDeleted(1, true);

  // Offset 2 lies right after the lone CR, so the LF completes a CR LF and adds no line. The CR
  // put at offset 6, before "c", does add an empty one, and the marks before it must not move.
  buffer.Replace(2, 0, "\n");
  buffer.Replace(6, 0, "\r");
  EXPECT_EQ(buffer.Text(), "a\r\nb\r\n\rc");
  EXPECT_THAT(Rows(buffer), ElementsAre("a", "**deleted**b", "", "c"));
  EXPECT_EQ(buffer.ItemData(0), 7);

  // An empty line after a lone CR must not become the LF of a CR LF.
  buffer = Loaded("a\nb\r");
  buffer.AddItem("");
  EXPECT_EQ(buffer.Text(), "a\nb\r\r");
  EXPECT_THAT(Rows(buffer), ElementsAre("a", "b", ""));

  buffer = Loaded("a\r\nb\r\nc\r\n");
  buffer.SetDeleted(0, true);
  buffer.SetItemData(1, 5);
  // Takes only the LF out of the first CR LF. The CR still ends the line, so the number of lines
  // stays at three and no mark may shift.
  buffer.Replace(2, 1, "");
  EXPECT_EQ(buffer.Text(), "a\rb\r\nc\r\n");
  EXPECT_THAT(Rows(buffer), ElementsAre("**deleted**a", "b", "c"));
  EXPECT_EQ(buffer.ItemData(1), 5);

  // A line that goes takes its marks with it.
  buffer.RemoveItem(0);
  EXPECT_THAT(Rows(buffer), ElementsAre("b", "c"));
  buffer.SetDeleted(1, true);
  buffer.RemoveItem(0);
  EXPECT_THAT(Rows(buffer), ElementsAre("**deleted**c"));
}

TEST(AnsiBuffer, LinesTakenFromAnotherBufferEndAsAppendedOnes) {
  clsAnsiBuffer from;
  from.Append("0001 first", 7);
  from.Append("", 8);
  from.Append("0003 third", -1);
  // The receivers differ in how they end: empty, closed by CR LF, by LF, by a lone CR, or not
  // closed at all. The empty second line of the source is the delicate one after the lone CR.
  const std::vector<std::string> receivers = {"", "a\r\n", "a\nb\n", "a\r\nb", "a\r"};
  for (const std::string& text : receivers) {
    for (int line = 0; line < from.ListCount(); ++line) {
      clsAnsiBuffer taken = Loaded(text);
      clsAnsiBuffer appended = Loaded(text);
      taken.AppendLine(from, line);
      appended.Append(from.Line(line), from.ItemData(line));
      EXPECT_EQ(taken.Text(), appended.Text()) << text << " line " << line;
      EXPECT_EQ(Rows(taken), Rows(appended)) << text << " line " << line;
      EXPECT_EQ(taken.ItemData(taken.ListCount() - 1), from.ItemData(line));
      EXPECT_TRUE(taken.Dirty());
    }
    // Taking several at once gives what taking them one by one gives.
    for (int count = 0; count <= from.ListCount(); ++count) {
      clsAnsiBuffer together = Loaded(text);
      clsAnsiBuffer oneByOne = Loaded(text);
      together.AppendLines(from, count);
      for (int line = 0; line < count; ++line) oneByOne.AppendLine(from, line);
      EXPECT_EQ(together.Text(), oneByOne.Text()) << text << " count " << count;
      EXPECT_EQ(Rows(together), Rows(oneByOne)) << text << " count " << count;
      for (int line = 0; line < together.ListCount(); ++line) {
        EXPECT_EQ(together.ItemData(line), oneByOne.ItemData(line)) << text << " count " << count;
      }
    }
  }
}

TEST(AnsiBuffer, AnyReplacementLeavesTheLinesThatLoadingWould) {
  // The fixed seed gives the same edits on every run, so the edit number in a failure message is
  // enough to reproduce it.
  std::mt19937 random(1);
  clsAnsiBuffer buffer;
  std::string text;
  for (int edit = 0; edit < 2000; ++edit) {
    std::string piece(random() % 4, ' ');
    for (char& c : piece) c = "a\r\n"[random() % 3];
    // The offset can be one past the end of the text, and the length can reach beyond it, to cover
    // both limits.
    const std::size_t offset = random() % (text.size() + 2);
    const std::size_t length = random() % 6;

    buffer.Replace(offset, length, piece);
    // std::string::replace throws for a position beyond the end, so the model clamps the offset.
    // The buffer must treat such an offset as its end.
    text.replace(std::min(offset, text.size()), length, piece);
    ASSERT_EQ(buffer.Text(), text);
    // A fresh load splits the whole text anew, so any line that an edit wrongly joined, split or
    // left over shows up here.
    ASSERT_EQ(Rows(buffer), Rows(Loaded(text))) << "edit " << edit;
  }
}

TEST(AnsiBuffer, SortingOrdersTheRowsAndLeavesTheText) {
  clsAnsiBuffer buffer = Loaded("b\n\xE9\na\nC\n");
  buffer.SetDeleted(0, true);
  buffer.SetItemData(2, 5);
  buffer.SetSorted(true);
  // The 0 does not place the row while sorting is on: "aa" lands at row 2. The order goes by byte
  // value, so "C" precedes "a" and \xE9 comes last, and the deletion prefix is no part of the key,
  // or "b" would come first.
  buffer.AddItem("aa", 0);
  EXPECT_THAT(Rows(buffer), ElementsAre("C", "a", "aa", "**deleted**b", "\xE9"));
  EXPECT_EQ(buffer.ItemData(1), 5);

  buffer.SetSortOrder(SortDirection::Descending);
  // Row 0 is the first one shown, now \xE9, not the first line of the text. The text loses that
  // line and otherwise keeps the order in which its lines came.
  buffer.RemoveItem(0);
  EXPECT_THAT(Rows(buffer), ElementsAre("**deleted**b", "aa", "a", "C"));
  EXPECT_EQ(buffer.Text(), "b\na\nC\naa\n");
}

TEST(AnsiBuffer, OnlyTextsCanBeAskedOfLinesThatAreNotThere) {
  clsAnsiBuffer buffer = Loaded("a");
  // Setting or reading a text outside the rows is harmless and gives an empty string, whereas item
  // data, marks and insertion throw.
  buffer.SetList(1, "ignored");
  EXPECT_EQ(buffer.List(1), "");
  EXPECT_EQ(buffer.Line(-1), "");
  EXPECT_THROW(buffer.ItemData(1), std::out_of_range);
  EXPECT_THROW(buffer.SetDeleted(-1, true), std::out_of_range);
  EXPECT_THROW(buffer.AddItem("x", 2), std::out_of_range);
}

TEST(AnsiBuffer, LoadingAFileDropsAllThatWasThere) {
  const TempFolder folder;
  clsAnsiBuffer buffer;
  // The result of LoadFile() converts to true on failure, hence the checks for false.
  ASSERT_FALSE(buffer.LoadFile(folder.Write("a.bas", "a\r\nb\r\n")));
  buffer.SetDeleted(0, true);
  buffer.AddItem("c");

  ASSERT_FALSE(buffer.LoadFile(buffer.FileName()));
  EXPECT_THAT(Rows(buffer), ElementsAre("a", "b"));
  EXPECT_FALSE(buffer.Dirty());

  // A load that fails still empties the buffer and its file name, so the old lines cannot pass for
  // those of the missing file.
  EXPECT_TRUE(buffer.LoadFile(folder / "missing.bas"));
  EXPECT_EQ(buffer.ListCount(), 0);
  EXPECT_EQ(buffer.FileName(), "");
}

TEST(TextToListbox, ListsTheLinesOfATextAndRefusesWhatIsNone) {
  FakePrompts user;
  Texts entries = {"old"};
  TextToListbox("a\r\n\r\nb", entries, user);
  // An empty text leaves the entries of the call before in place, while a refused one clears them.
  TextToListbox("", entries, user);
  EXPECT_THAT(entries, ElementsAre("a", "", "b"));

  TextToListbox(std::string(256, 'x'), entries, user);
  EXPECT_THAT(entries, ElementsAre());
  EXPECT_THAT(user.Messages, ElementsAre("This is not a text file"));
}

}  // namespace
}  // namespace quilmar
