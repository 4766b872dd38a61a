/*
 * Checks how source text becomes the listing: which lines are kept, how they are numbered, and
 * which module and routine they belong to. The tests set an option where they need one, run
 * Analyse on small files and read the results from the fixture. Occurrences gives line numbers of
 * the file, counted from 1, while ModuleStarts and RoutineStarts hold listing indexes counted from
 * 0.
 */
#include "engine/engine_fixture.h"

namespace quilmar {
namespace {

using Lines = EngineTest;

const SourceFile Form = Designed("Main.frm", "Form", R"(  BeginProperty Font
  EndProperty
  Begin VB.Frame zone
    Begin VB.Label Alpha
    End
  End
)",
                                 "Sub Go()\nEnd Sub\n");

TEST_F(Lines, AreNumberedWithinTheirModuleAndKnowTheirPlaceInTheFile) {
  // A lone carriage return ends a line too, so a.bas has three lines and b.bas four, which makes
  // the 7 of TotalLines. The blank lines and the bare number 123 count there but get no place in
  // the listing.
  Analyse({{"a.bas", "Dim a  \r\n\r\n' note\r\n"}, {"b.bas", "\r  123\rSub S()\r\nEnd Sub"}});
  EXPECT_THAT(Listing(), ElementsAre("0001 Dim a", "0002 ' note", "0001 Sub S()", "0002 End Sub"));
  EXPECT_EQ(Tables->Listing.ItemData(3), 3);
  EXPECT_EQ(Tables->TotalLines, 7);
  EXPECT_THAT(Tables->ModuleStarts, ElementsAre(0, 2));
  EXPECT_THAT(Tables->RoutineNames, ElementsAre(" {Declarations}", " {Declarations}", "S"));
  EXPECT_EQ(Tables->RoutineOf(2), 2);
  EXPECT_EQ(Tables->ModuleOffset(3), 2);
}

TEST_F(Lines, OfADesignerBlockHaveOneHeaderInTheirPlace) {
  Analyse({Form});
  EXPECT_THAT(Listing(),
              ElementsAre("0001  [Main.frm Controls]", "0002 Attribute VB_Name = \"Main\"",
                          "0003 Sub Go()", "0004 End Sub"));
  EXPECT_THAT(Tables->RoutineStarts, ElementsAre(0, 2));
  EXPECT_THAT(Tables->FormControls[0], ElementsAre("Alpha", "zone"));
  // With the designer lines skipped, the control is recorded at the header, which is no line of
  // the file and so shows as 0.
  EXPECT_THAT(Occurrences("Alpha"), ElementsAre("0 C [Form Control]"));
  EXPECT_TRUE(Tables->ItsObject("MAIN"));
  EXPECT_FALSE(Tables->IsClassName("MAIN"));
}

TEST_F(Lines, OfADesignerBlockAreListedOnRequest) {
  Options.SkipFormDefs = false;
  Analyse({Form});
  EXPECT_THAT(Tables->RoutineNames, ElementsAre(" [Main.frm Controls]", " {Declarations}", "Go"));
  EXPECT_THAT(Tables->RoutineStarts, ElementsAre(0, 9, 10));
  EXPECT_THAT(Occurrences("Alpha"), ElementsAre("6 C [Form Control]"));
}

TEST_F(Lines, AfterADesignerBlockThatNeverClosesAreStillCode) {
  Analyse({{"a.frm", "Begin VB.Form a\nAttribute VB_Name = \"a\"\nDim n\n"}});
  EXPECT_THAT(User.Messages, ElementsAre("Startcode not found in " + (Work / "a.frm").string()));
  EXPECT_THAT(Occurrences("n"), ElementsAre("3 + [DIM]"));
}

TEST_F(Lines, OfAClassHeaderHoldNoNames) {
  Analyse({{"a.cls",
            "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1\nEND\n" + Module("a.cls", "Dim n").Text}});
  EXPECT_THAT(ShownNames(), ElementsAre("n"));
  EXPECT_EQ(Tables->LineCount(), 6);
}

TEST_F(Lines, OfInactiveBranchesAreLeftOut) {
  // An unknown switch counts as 0, without a message. A fraction counts as its nearest whole
  // number, so 0.4 is false and 0.6 true. The # that begins a continued line belongs to the
  // statement and opens no directive.
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"#If 1 Then\na\n#ElseIf 1 Then\nb\n#Else\nc\n#End If\nd", {"a", "d"}},
      {"#If 0 Then\na\n#ElseIf 1 Then\nb\n#Else\nc\n#End If", {"b"}},
      {"#If Unknown Then\na\n  #Else ' why\nb\n#End If", {"b"}},
      {"#If 0 Then\n#If 1 Then\na\n#Else\nb\n#End If\n#End If", {}},
      {"#If 0.4 Then\na\n#ElseIf 0.6 Then\nb\n#End If", {"b"}},
      {"#Const Big = 65536\n#if Big And Win32 then\na\n#endif", {"a"}},
      {"#If 1 And _\n  1 Then\na\n#End If", {"a"}},
      {"#If 1 Then\nPrint _\n  #f, a\nb\n#End If", {"a", "b", "f"}},
  };
  for (const auto& [code, names] : cases) {
    AnalyseCode(code);
    EXPECT_EQ(ShownNames(), names) << code;
  }
  EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(Lines, OfInactiveBranchesAreListedOnRequestButNotRead) {
  Options.ListSkipped = true;
  AnalyseCode("  #If 0 Then ' never\n  a\n\n#End If\n");
  // A blank line inside a skipped branch keeps its place, unlike one in active code.
  EXPECT_THAT(Listing(), ElementsAre("0001 #If 0 Then", "0002   a", "0003 ", "0004 #End If"));
  EXPECT_THAT(ShownNames(), IsEmpty());
}

}  // namespace
}  // namespace quilmar
