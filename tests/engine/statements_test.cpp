#include "engine/engine_fixture.h"

namespace quilmar {
namespace {

using Statements = EngineTest;

// A name used twice on a line is expected twice. Lines are physical ones: in the row that starts
// with `If _`, n stands on the statement's third and fourth lines, which gives 4 and 5. An
// underscore without a space before it continues nothing, hence 3 and 4 in the last row.
TEST_F(Statements, GiveEachNameItsContext) {
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"n = n = n", {"2 U [=]", "2 U", "2 U"}},
      {"Let n(n) = 1", {"2 U [=]", "2 U"}},
      {"If n And n = n Then n = 1 Else n = 2",
       {"2 U [IF]", "2 U [IF]", "2 U", "2 U [=]", "2 U [=]"}},
      {"Print Len(n) + n: Work n", {"2 U [LEN]", "2 U [PRINT]", "2 U"}},
      {"Work Now, n", {"2 U"}},
      {"For Each n In n", {"2 U [FOR EACH]", "2 U [FOR EACH]"}},
      {"Call n(n)", {"2 U [CALL]", "2 U [PARM]"}},
      {"Work n:=n", {"2 P [PARM]", "2 U"}},
      {"ReDim Preserve n(n) As Long", {"2 U [REDIM PRESERVE]", "2 U"}},
      {"Open f For Input As n", {"2 U [FOR INPUT]"}},
      {"Set n = n", {"2 U [SET]", "2 U"}},
      {"Set n = Nothing", {"2 U [Set to Nothing]"}},
      {"Set n = CreateObject(\"x\")", {"2 U [Allocate Object]"}},
      {"Set n = New Widget", {"2 V [SET]"}},
      {"n.n(1).n = rs!n", {"2 U", "2 M", "2 M [=]", "2 M"}},
      {"With n\n.n = .Top\nEnd With\n.n", {"2 U [WITH]", "3 U", "3 M [=]", "3 U", "5 M"}},
      {"10 n% = #1/1/2000 8:30:00 AM# + n&", {"2 U [=]", "2 U"}},
      {"If _\n  1, _\n  n _\n  Then n _\n  = 1", {"4 U [IF]", "5 U [=]"}},
      {"n_ = n_\nn = 1 '____\nn = 2", {"3 U [=]", "4 U [=]"}},
  };
  for (const auto& [statement, expected] : cases) {
    AnalyseBody(statement);
    EXPECT_EQ(Occurrences("n"), expected) << statement;
  }
}

// `End If` is a keyword of its own, so END stays empty, and `ElseIf` adds nothing to IF.
TEST_F(Statements, AKeywordIsNotedOnceForEachUse) {
  AnalyseBody("If a And b Or c Then\nElseIf Len(a) > Len(b) Then\nEnd If");
  EXPECT_THAT(KeywordLines("IF"), ElementsAre("2"));
  EXPECT_THAT(KeywordLines("LEN"), ElementsAre("3", "3"));
  EXPECT_THAT(KeywordLines("END IF"), ElementsAre("4"));
  EXPECT_THAT(KeywordLines("END"), IsEmpty());
  EXPECT_THAT(KeywordLines("AND"), IsEmpty());
}

TEST_F(Statements, LiteralsAreRecordedOnRequest) {
  const std::string code =
      "Print \"\" & \"\"\"it's\"\"\" & &HFF& + &O17 + 1.5E10, \"ab _\n  cd\", \"unclosed";
  AnalyseBody(code);
  // The hexadecimal number loses its closing &, the decimal one is not listed, and the string
  // split over two lines is joined. The unclosed string yields a name, which therefore outlasts
  // the switch below.
  EXPECT_THAT(ShownNames(), ElementsAre("\"\"", "\"\"\"it's\"\"\"", "\"abcd\"", "&HFF", "&O17",
                                        "Body", "unclosed"));

  Options.DoLiterals = false;
  AnalyseBody(code);
  EXPECT_THAT(ShownNames(), ElementsAre("Body", "unclosed"));
}

TEST_F(Statements, SpellingsAreSeparateElements) {
  AnalyseBody("Dim Text1\ntext1 = 1");
  EXPECT_THAT(Occurrences("Text1"), ElementsAre("2 + [DIM]"));
  EXPECT_THAT(Occurrences("text1"), ElementsAre("3 + [=]"));
}

TEST_F(Statements, TheLowerLevelsDoNotTakeQualifiedNamesApart) {
  const std::string code = "With frm\n.Caption = rs!Title\nEnd With\nfrm = 1";
  Options.OpLevel = Level::Minimum;
  AnalyseBody(code);
  EXPECT_THAT(ShownNames(), ElementsAre("Body", "frm", "frm.Caption", "rs.Title"));
  EXPECT_THAT(Occurrences("frm"), ElementsAre("2 U [WITH]", "5 U"));

  Options.OpLevel = Level::Normal;
  AnalyseBody(code);
  EXPECT_THAT(ShownNames(), ElementsAre("Body", "frm", "rs"));
}

TEST_F(Statements, MembersOfClassesBecomeQualifiedReferences) {
  Analyse({{"a.bas", R"(Sub S(bill As Invoice)
  Set bill = New Invoice
  If bill.Total Then bill.Missing
  Set bill = Nothing
End Sub
)"},
           Module("Invoice.cls", "Public Total\n")});
  EXPECT_THAT(Occurrences("bill"), ElementsAre("1 V [AS INVOICE]", "2 V [NEW INVOICE]", "3 V",
                                               "3 V", "4 R [Set to Nothing]"));
  EXPECT_THAT(Occurrences("Total"), ElementsAre("3 $ [IF]", "2 $ [PUBLIC]"));
  EXPECT_THAT(Occurrences("Missing"), ElementsAre("3 A"));

  Texts records;
  for (const ClassRefRecord& record : Tables->ClassRefs) {
    records.push_back(record.Text + (record.Done ? " done" : ""));
  }
  EXPECT_THAT(records, ElementsAre("Invoice.Total done", "Invoice.Missing"));
}

TEST_F(Statements, NothingThatIsOpenReachesTheNextFile) {
  for (const char* unfinished :
       {"#If 0 Then", "Type T", "Enum E", "With x", "Dim a, _", "' note _", "Sub S()"}) {
    Analyse({{"a.bas", unfinished}, {"b.bas", "Public n\nSub T()\n.m = n\nEnd Sub"}});
    EXPECT_THAT(Occurrences("n"), ElementsAre("1 $ [PUBLIC]", "3 $")) << unfinished;
    // A second x would mean that `.m` in b.bas was resolved against the `With x` left open in
    // a.bas.
    EXPECT_LE(Occurrences("x").size(), 1U) << unfinished;
  }
}

TEST_F(Statements, NoCountIsLimitedToSixteenBits) {
  std::string code = "Dim n\nSub S()\n";
  for (int line = 0; line < 33'000; ++line) code += "n = v" + std::to_string(line) + "\n";
  AnalyseCode(code + std::string(70'000, ' ') + "n = 0\nEnd Sub");
  EXPECT_EQ(Occurrences("n").back(), "33003 + [=]");
  EXPECT_EQ(Listing().back(), "33004 End Sub");
  EXPECT_THAT(Occurrences("v32999"), ElementsAre("33002 U"));
}

}  // namespace
}  // namespace quilmar
