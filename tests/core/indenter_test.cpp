/*
 * Checks that Reindent() rebuilds the indentation of Basic source from its blocks alone. The
 * helpers load a text under a file name, indent it, and strip indentation to make the input.
 */
#include "core/indenter.h"

#include <gmock/gmock.h>

#include "platform/text.h"

namespace quilmar {
namespace {

std::string Indented(std::string text, int spacing, const char* file = "a.bas") {
  clsAnsiBuffer buffer;
  buffer.Load(std::move(text));
  buffer.SetFileName(file);
  Reindent(buffer, spacing);
  return buffer.Text();
}

// Drops the leading blanks of each line, so the result can owe nothing to the old layout.
std::string Flattened(std::string_view text) {
  std::string flat;
  while (!text.empty()) flat.append(TrimLeft(TakeLine(text))).append("\n");
  return flat;
}

TEST(Indenter, FollowsEveryKindOfBlock) {
  // Holds lines that only look like block starts or ends: a Declare, a field called Type, Nextval,
  // one-line Ifs and loops closed on their own line.
  const std::string source = R"(Private Declare Sub Sleep Lib "kernel32" (ByVal ms As Long)
Private Type Shape
  Type As Integer
End Type
Friend Function Area()
  If a = "'" Then ' a quote
    DoEvents
  ElseIf b Then
    Nextval = 1
  Else
    If c Then d
  End If
#If DEBUGGING Then
  Select Case x
  Case 1
    For i = 1 To 3: Next
    For Each v In w
      Do While v
        Do Until Ready: Loop
      Loop
    Next v
  End Select ' x
#End If
Retry:
Again: n = 0
  With o
    While .Busy
      Show a, _
        b
    Wend
  End With
  If a And _
    b Then
    c
  End If
  If a And _
    ' why
    b Then c
  d
End Function
)";
  EXPECT_EQ(Indented(Flattened(source), 2), source);
  // Indenting what is already indented must change nothing.
  EXPECT_EQ(Indented(source, 2), source);
}

TEST(Indenter, ALineThatClosesTooMuchKeepsItsText) {
  // Nothing is open at the first End If, so its blanks stay on both sides. A spacing of 9 yields
  // five blanks.
  EXPECT_EQ(Indented("   End If \r\nSub S()\r\nx\r\nEnd Sub", 9),
            "   End If \r\nSub S()\r\n     x\r\nEnd Sub");
}

TEST(Indenter, TheDesignerBlockOfAFormStays) {
  const std::string design =
      "Begin VB.Form f\n   Begin VB.Label l\n      Caption = \"Begin here\"\n   End\nEnd\n";
  // The designer part keeps its three-blank steps while the code below gets one. The quoted "Begin
  // here" must not open a block.
  EXPECT_EQ(Indented(design + "Sub S()\nx\n", 1, "F.FRM"), design + "Sub S()\n x\n");
}

}  // namespace
}  // namespace quilmar
