#include "engine/engine_fixture.h"
#include "engine/orphans.h"

namespace quilmar {
namespace {

using Declarations = EngineTest;

TEST_F(Declarations, EachKindHasItsCodeAndContext) {
  AnalyseCode(R"(Global total As Long
Private Const Limit As Mode = 3
Public Const Title = "x"
Private Declare Function Tick Lib "k" (ByVal unit As Long) As Long
Private Type Row
  Left As Long
End Type
Public Enum Mode
  Fast
End Enum
Public Event Done(reason)
Private Static Function Work(ByVal Len As Long)
  Static calls
Again:
  calls = Tick(Len + Limit + Fast)
End Function
)");
  EXPECT_THAT(Occurrences("total"), ElementsAre("1 $ [GLOBAL]"));
  EXPECT_THAT(Occurrences("Limit"), ElementsAre("2 k [PRIVATE CONST]", "15 k"));
  EXPECT_THAT(Occurrences("Title"), ElementsAre("3 K [PUBLIC CONST]"));
  EXPECT_THAT(Occurrences("Tick"), ElementsAre("4 ! [PRIVATE DECLARE FUNCTION]", "15 !"));
  EXPECT_THAT(Occurrences("unit"), ElementsAre("4 P [PARM]"));
  // A parameter of a Declare is recorded as an occurrence but gets no definition.
  EXPECT_EQ(DefinitionCodes("unit"), "");
  EXPECT_THAT(Occurrences("Row"), ElementsAre("5 T [PRIVATE TYPE]"));
  EXPECT_THAT(Occurrences("Left"), ElementsAre("6 t [DEFINE]"));
  EXPECT_THAT(Occurrences("Mode"), ElementsAre("2 E", "8 E [PUBLIC ENUM]"));
  EXPECT_THAT(Occurrences("Fast"), ElementsAre("9 e", "15 e"));
  EXPECT_THAT(Occurrences("Done"), ElementsAre("11 Z [PUBLIC EVENT]"));
  EXPECT_THAT(Occurrences("Work"), ElementsAre("12 # [PRIVATE STATIC FUNCTION]"));
  EXPECT_THAT(Occurrences("Len"), ElementsAre("12 P [PARM]", "15 P"));
  EXPECT_THAT(Occurrences("calls"), ElementsAre("13 + [STATIC]", "15 + [=]"));
  EXPECT_THAT(Occurrences("Again"), ElementsAre("14 : [LABEL]"));
}

TEST_F(Declarations, AVariableTakesItsCodeFromItsTypeWhereverThatIsDefined) {
  Analyse({{"a.bas", R"(Dim rec As Row
Dim speed As Mode
Dim bill As New Invoice
Dim items As Collection
Dim link As New ADODB.Connection
Dim colour As OLE_COLOR
)"},
           Module("Invoice.cls", "Public Type Row\nx\nEnd Type\nPublic Enum Mode\ny\nEnd Enum\n")});
  // Puts the code of the definition before the first occurrence, because the two can differ: bill
  // is defined as A but occurs as V.
  const auto describe = [this](const char* name) {
    return DefinitionCodes(name) + ", " + Occurrences(name).at(0);
  };
  // Row and Mode are defined in the second file, yet they decide the codes of variables in the
  // first.
  EXPECT_EQ(describe("rec"), "T, 1 T");
  EXPECT_EQ(describe("speed"), "E, 2 E [DIM]");
  EXPECT_EQ(describe("bill"), "A, 3 V [AS NEW INVOICE]");
  EXPECT_EQ(describe("items"), "V, 4 V [Define Object]");
  EXPECT_EQ(describe("link"), "V, 5 V [Define Object]");
  EXPECT_EQ(describe("colour"), "+, 6 M [AS]");
  EXPECT_THAT(Occurrences("Invoice"), ElementsAre("3 O [Define Object]"));
  EXPECT_THAT(Occurrences("ADODB.Connection"), ElementsAre("5 U"));

  Trace.SetTraceOn(true);
  // Neither file defines OLE_COLOR, so it is listed together with the variable that uses it.
  // ADODB.Connection, with code U, is not listed.
  ListOrphans(*Tables, Trace);
  EXPECT_EQ(Slurp(Trace.FileName()),
            "0001 ***OLE_COLOR***\r\nmem=colour\r\n Source:0006 Dim colour As OLE_COLOR\r\n"
            " usage=AS\r\n\r\n");
}

TEST_F(Declarations, AHiddenOneLetterNameKeepsItsTypeToItself) {
  Options.DoOneLetter = false;
  AnalyseCode("Dim count, c As Collection\n");
  EXPECT_THAT(ShownNames(), ElementsAre("Collection", "count"));
  // The type belongs to the hidden c. If it passed to count, the code would be V, as for items in
  // the test above.
  EXPECT_EQ(DefinitionCodes("count"), "+");
}

TEST_F(Declarations, AVariableThatTheUserChoseToIgnoreIsNotRecorded) {
  // Set before the analysis, this entry matches tmp in any case. The variable is dropped, but its
  // type and its neighbour are still recorded.
  Ini.SetIniValue("Visual Basic", "Key0", "TMP/*/R/");
  AnalyseBody("Dim tmp As Collection, kept\ntmp = kept");
  EXPECT_THAT(ShownNames(), ElementsAre("Body", "Collection", "kept"));
}

TEST_F(Declarations, ABorrowedKeywordIsAKeywordAgainInTheNextRoutine) {
  AnalyseCode("Sub A(Len)\nx = Len\nEnd Sub\nSub B()\nx = Len(x)\nEnd Sub\n");
  EXPECT_THAT(Occurrences("Len"), ElementsAre("1 P [PARM]", "2 P"));
  EXPECT_THAT(KeywordLines("LEN"), ElementsAre("5"));
}

TEST_F(Declarations, StatementsInTheFirstColumnAreNoLabels) {
  // Else:, Do: and named:= look like labels in the first column, and Indented: has a label's colon
  // but stands further in. None may get a definition; only Body has one.
  AnalyseBody("If x Then\nElse: y = 1\nEnd If\nDo: Loop\n  Indented:\nFoo _\nnamed:=1");
  for (const ElementRecord& element : Tables->MemTable) {
    EXPECT_EQ(DefinitionCodes(element.Name), element.Name == "Body" ? "#" : "") << element.Name;
  }
}

TEST_F(Declarations, FurtherLettersComeFromTheSettings) {
  // The literal is split after \xDF because a hex escape takes in each hex digit that follows, and
  // e is one.
  const std::string code =
      "Sub Gr\xF6\xDF"
      "e(\xC4ra As Long)\nEnd Sub\n";
  AnalyseCode(code);
  // Until the settings name them as letters, these bytes end a word, which leaves Gr of the first
  // name and ra of the second.
  EXPECT_THAT(ShownNames(), ElementsAre("Gr", "ra"));

  Ini.SetIniValue("SpecialChars", "Chars", "\xF6\xDF\xC4");
  AnalyseCode(code);
  EXPECT_THAT(ShownNames(), ElementsAre("Gr\xF6\xDF"
                                        "e",
                                        "\xC4ra"));
}

}  // namespace
}  // namespace quilmar
