/*
 * Feeds small sources in memory to RewriteSource and checks its three results: the new bytes, the
 * removed excerpts and a verdict for each target. Most tests are tables of cases whose marked
 * source yields both the input and the expected output. Check builds these once for each kind of
 * line end, and Remove turns the chosen names and lines into targets. The last tests spell out
 * their bytes, where mixed line ends or unusual characters matter.
 */
#include "cleanup/rewrite.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/text.h"
#include "support/analysis.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

// Names a definition by the line it stands on, counted from 0 with the marked lines included. The
// qualified type is needed because the member has the same name.
struct Choice {
  const char* Name;
  int Line;
  quilmar::Verdict Verdict = Verdict::Removed;
};

/// A line of `Source` that begins with "-" is one that has to go, and nothing else may change.
struct Case {
  const char* Title;
  quilmar::Code Code;
  std::vector<Choice> Chosen;
  std::string_view Source;
};

// The view is passed by value, so taking lines off it leaves the caller's text whole.
std::string LineOf(std::string_view bytes, int line) {
  for (int skipped = 0; skipped < line; ++skipped) TakeLine(bytes);
  return std::string(TakeLine(bytes));
}

class Rewriting : public testing::Test, public Analysis {
 protected:
  // RewriteSource needs tables, but not ones made from the text it rewrites, so any small file
  // will do.
  void SetUp() override { Analyse({{"a.bas", "Dim n\n"}}); }

  // The text is copied from the very line that is named, so these targets fit their place. Targets
  // that do not fit are built by hand in NeedsBothThePlaceAndTheText.
  Rewrite Remove(std::string_view bytes, Code code, const std::vector<Choice>& chosen) {
    std::vector<Target> targets;
    targets.reserve(chosen.size());
    for (const Choice& choice : chosen) {
      targets.push_back({choice.Name, code, choice.Line, LineOf(bytes, choice.Line)});
    }
    return RewriteSource(bytes, targets, *Tables);
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Title);
      for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) Check(c, lineEnd);
    }
  }

 private:
  // With "-a\nb\n" and a line end of "\r" the input is "a\rb\r", the result "b\r" and the removed
  // text "a\r\n": excerpts end their lines with CR LF whatever the file uses.
  void Check(const Case& c, std::string_view lineEnd) {
    std::string before;
    std::string after;
    std::string removed;
    for (std::string_view rest = c.Source; !rest.empty();) {
      std::string_view line = TakeLine(rest);
      const bool goes = line.starts_with('-');
      line.remove_prefix(goes ? 1 : 0);
      before.append(line).append(lineEnd);
      (goes ? removed : after).append(line).append(goes ? CrLf : lineEnd);
    }
    std::vector<Verdict> verdicts;
    for (const Choice& choice : c.Chosen) verdicts.push_back(choice.Verdict);

    const Rewrite rewrite = Remove(before, c.Code, c.Chosen);
    // The excerpts are joined, so their order is checked but not where one ends and the next
    // begins.
    std::string reported;
    for (const Excerpt& excerpt : rewrite.Removed) reported += excerpt.Text;
    EXPECT_EQ(rewrite.Bytes, after);
    EXPECT_EQ(reported, removed);
    EXPECT_THAT(rewrite.Verdicts, ElementsAreArray(verdicts));
  }
};

// clang-format off

TEST_F(Rewriting, RoutinesGoFromTheirHeaderToTheirEnd) {
  // A line goes only when everything on it goes. A ends on the line where B begins, so both can go
  // together; if B has to stay because Live begins on its last line, A stays too. An unfinished
  // routine holds back the other targets, whereas a missing end before another header lets Dead go
  // up to that header.
  Check({
    {"with blank lines and blocks, but not the comment above", Code::Routine, {{"Dead", 1}},
     "' Note\n-Private Function Dead$()\n-\n- If a Then\n-  End\n- End If\n-End Function ' x\n"
     "\nSub Live()\nEnd Sub\n"},
    {"on one line", Code::Routine, {{"Dead", 0}},
     "-Sub Dead(): Beep: End Sub\nSub Live()\nEnd Sub\n"},
    {"header and end continued", Code::Routine, {{"Dead", 1}},
     "-Public _\n- Sub Dead(a, _\n- b)\n-End _\n- Sub\nSub Live()\nEnd Sub\n"},
    {"ends behind a label or a line number", Code::Routine, {{"A", 0}, {"B", 2}},
     "-Sub A()\n-Done: End Sub\n-Sub B()\n-20 End Sub\n' Tail\n"},
    {"words in strings and comments", Code::Routine, {{"Dead", 0}},
     "-Sub Dead()\n- s = \"a: End Sub\" ' b: End Sub\n- Rem c: End Sub\n- If a Then Rem: End Sub\n"
     "- ' d _\n-End Sub\n- s = \"e: Sub X()\"\n-End Sub\nSub Live()\nEnd Sub\n"},
    {"one of a property's pair", Code::Routine, {{"Size", 2}},
     "Property Get Size()\nEnd Property\n-Property Let Size(Size)\n-End Property\n"},
    {"two that share a line", Code::Routine, {{"B", 1}, {"A", 0}},
     "-Sub A()\n-End Sub: Sub B()\n-End Sub\n"},
    {"a neighbour that stays holds up the whole chain", Code::Routine,
     {{"A", 0, Verdict::SharesLine}, {"B", 1, Verdict::SharesLine}},
     "Sub A()\nEnd Sub: Sub B()\nEnd Sub: Sub Live()\nEnd Sub\n"},
    {"a pair on one line", Code::Routine, {{"P", 0, Verdict::SharesLine}},
     "Property Get P(): End Property: Property Let P(v): End Property\n"},
    {"no end before the next header", Code::Routine, {{"Dead", 0, Verdict::OutOfSequence}},
     "-Sub Dead()\n- Beep\nSub Live()\nEnd Sub\n"},
    {"the file ends inside one", Code::Routine,
     {{"A", 0, Verdict::Withheld}, {"B", 2, Verdict::Unfinished}},
     "Sub A()\nEnd Sub\nSub B()\n Beep\n"},
  });
}

// Directives stay even inside a removed routine, so that the blocks remain balanced. A routine
// whose header and end are not in the same branch stays whole: with F(a) and F(b) in two branches
// and one End Sub below, removing F(a) with that end would leave F(b) without one.
TEST_F(Rewriting, HonoursConditionalCompilation) {
  Check({
    {"directives stay, inactive lines go", Code::Routine, {{"Dead", 0}},
     "-Sub Dead()\n#If False Then\n- a\n#ElseIf False And _\n True Then\n- b\n#Else ' c\n- d\n"
     " #Const E = 1\n#End If\n-End Sub\n"},
    {"a whole twin in the other branch", Code::Routine, {{"Dead", 1}, {"Dead", 4, Verdict::NotFound}},
     "#If True Then\n-Sub Dead()\n-End Sub\n#Else\nSub Dead()\nEnd Sub\n#End If\n"},
    {"header in both branches, the first active", Code::Routine, {{"F", 1, Verdict::Straddles}},
     "#If True Then\nSub F(a)\n#Else\nSub F(b)\n#End If\n Beep\nEnd Sub\n"},
    {"header in both branches, the second active", Code::Routine, {{"F", 3, Verdict::Straddles}},
     "#If False Then\nSub F(a)\n#Else\nSub F(b)\n#End If\n Beep\nEnd Sub\n"},
    {"end in both branches", Code::Routine, {{"F", 0, Verdict::Straddles}},
     "Sub F()\n#If True Then\nEnd Sub\n#Else\nEnd Sub\n#End If\n"},
    {"header and end in different blocks", Code::Routine, {{"F", 1, Verdict::Straddles}},
     "#If True Then\nSub F()\n#End If\n#If True Then\nEnd Sub\n#End If\n"},
    {"another routine in an inactive branch", Code::Routine, {{"F", 0, Verdict::Straddles}},
     "Sub F()\n#If False Then\nEnd Sub\nSub G()\n#End If\nEnd Sub\n"},
    {"a directive in place of a continuation", Code::PublicConstant, {{"A", 0, Verdict::UnclearEnd}},
     "Const A = _\n#If True Then\n 1\n#End If\n"},
    {"an #End If without its #If", Code::PublicConstant, {{"A", 0, Verdict::UnclearEnd}},
     "Const A = 1\n#End If\n"},
  });
}

// A and B on one line stay unless both are chosen; in A, B and C over two joined lines all three
// are, so both lines go. The underscore in B_ continues nothing because no blank precedes it.
// Fields go along with their type, but a field chosen alone is not removable.
TEST_F(Rewriting, DeclarationsGoOnlyWithAllThatSharesTheirLines) {
  Check({
    {"continued", Code::PublicConstant, {{"A", 0}},
     "-Public Const A = 1 + _\n- 2 + _\n- 3 ' and _\n- so on\nConst B = 2\n"},
    {"an underscore that continues nothing", Code::PublicConstant, {{"A", 0}, {"C", 2}},
     "-Const A = B_\nConst B_ = 2\n-Const C = 3 '____\nDim d\n"},
    {"commas and colons that separate nothing", Code::PublicConstant, {{"A", 0}, {"B", 1}},
     "-Const A = \"x, y: z\" ' b, c: d\n-Const B = #1/1/2000 8:30:00 AM#\n"},
    {"twins", Code::PublicConstant, {{"A", 4}},
     "Sub S()\n Const A = 1\nEnd Sub\nSub T()\n- Const A = 1\nEnd Sub\n"},
    {"some names of a statement", Code::PublicConstant,
     {{"A", 0, Verdict::SharesLine}, {"D", 2, Verdict::SharesLine}},
     "Const A = 1, B = 2\nConst C = 3, _\n D = 4\n"},
    {"all names of a line", Code::PublicConstant, {{"A", 0}, {"B", 1}, {"C", 1}},
     "-Const A = 1, _\n- B = 2: Const C = 3\nDim d\n"},
    {"other statements", Code::PublicConstant,
     {{"A", 0, Verdict::SharesLine}, {"B", 1, Verdict::SharesLine}, {"C", 2, Verdict::SharesLine}},
     "Const A = 1: Dim n\nAgain: Const B = 2\n10 Const C = 3\n"},
    {"continued beyond the end of the file", Code::PublicConstant,
     {{"A", 0, Verdict::Withheld}, {"B", 1, Verdict::Unfinished}},
     "Const A = 1\nConst B = _\n"},
    {"an external function", Code::External, {{"Nap", 0}},
     "-Private Declare Sub Nap Lib \"k\" _\n- (ByVal a As Long, b As Long)\nDim n\n"},
    {"members spelled like keywords", Code::Type, {{"Rec", 0}},
     "-Private Type Rec\n- Type As Long\n- Sub(3) As Long\n- End As Long\n-End Type\nDim n\n"},
    {"a variable of a type", Code::Type, {{"r", 0, Verdict::NotRemovable}},
     "Private r As Rec\nType Rec\n a As Long\nEnd Type\n"},
    {"members go with their type only", Code::Type,
     {{"a", 1}, {"Rec", 0}, {"b", 4, Verdict::NotRemovable}},
     "-Type Rec\n- a As Long\n-End Type\nType Other\n b As Long\nEnd Type\n"},
    {"a type without an end", Code::Type, {{"Rec", 0, Verdict::UnclearEnd}},
     "Type Rec\n a As Long\nDim live\nType Other\n b As Long\nEnd Type\n"},
  });
}

// Attribute lines are matched by the whole name and by place. Those of Napkin stay when Nap goes,
// and of the two for P just the one directly below the removed half goes.
TEST_F(Rewriting, AttributesGoWithWhatTheyDescribe) {
  Check({
    {"of an external function", Code::External, {{"Nap", 0}},
     "-Declare Sub Nap Lib \"k\" ()\n-Attribute Nap.VB_Description = \"a: b\"\n"
     "-Attribute Nap.VB_HelpID = 1\nDim Napkin\nAttribute Napkin.VB_VarHelpID = -1\n"},
    {"of a constant", Code::PublicConstant, {{"A", 0}},
     "-Public Const A = 1\n-Attribute A.VB_VarDescription = \"a\"\nAttribute VB_Name = \"M\"\n"},
    {"of a one-line property, but not of its partner", Code::Routine, {{"P", 0}},
     "-Property Get P(): End Property\n-Attribute P.VB_HelpID = 1\n"
     "Property Let P(v): End Property\nAttribute P.VB_HelpID = 2\n"},
  });
}

// clang-format on

TEST_F(Rewriting, EachLineKeepsItsOwnLineEnd) {
  const Rewrite rewrite =
      Remove("Dim a\rConst A = 1 ' one\rSub Dead()\n Beep\rEnd Sub\r\nDim b\n\r", Code::Routine,
             {{"Dead", 2}});
  EXPECT_EQ(rewrite.Bytes, "Dim a\rConst A = 1 ' one\rDim b\n\r");
  EXPECT_EQ(Remove(rewrite.Bytes, Code::PublicConstant, {{"A", 1}}).Bytes, "Dim a\rDim b\n\r");
}

// "Done:" becomes five blanks, six with the one behind it, so Beep keeps its column. The second
// Fail has nothing but blanks behind it, and its whole line goes.
TEST_F(Rewriting, ALabelGivesWayToBlanksAndTakesAnEmptyLineWithIt) {
  const Rewrite rewrite = Remove("Fail:\nFail:  \nDone: Beep\nLast: ' note\n", Code::Label,
                                 {{"Fail", 1}, {"Done", 2}, {"Last", 3}});
  EXPECT_EQ(rewrite.Bytes, "Fail:\n      Beep\n      ' note\n");
  EXPECT_THAT(rewrite.Removed,
              ElementsAre(Field(&Excerpt::Text, "Fail"), Field(&Excerpt::Text, "Done"),
                          Field(&Excerpt::Text, "Last")));
}

TEST_F(Rewriting, WhatOnlyLooksLikeALabelStays) {
  Check({{"labels",
          Code::Label,
          {{"Print", 0, Verdict::NotRemovable},
           {"Tidy", 1, Verdict::NotRemovable},
           {"Tidy", 3, Verdict::NotRemovable},
           {"Done", 4, Verdict::SharesLine},
           {"DoEvents", 5, Verdict::NotRemovable}},
          "Print: Beep\n Tidy: Beep\nn = 1: _\nTidy: Beep\nDone: Tidy: Beep\nDoEvents: Beep\n"}});
}

// The byte 81 has no character in Windows-1252, so decoding the text could lose it. The NUL is
// added by itself because a string made from a literal would stop there.
TEST_F(Rewriting, KeepsEveryOtherByte) {
  const std::string head = std::string("' caf\xE9 \x81\t \r\n\n") + '\0' + "\r\n";
  const std::string tail = "Dim a\nDim b\r\n\x1A";
  EXPECT_EQ(Remove(head + "Const A = 1\r\n" + tail, Code::PublicConstant, {{"A", 3}}).Bytes,
            head + tail);
}

TEST_F(Rewriting, NeedsBothThePlaceAndTheText) {
  const std::string bytes = "Const A = 2\nConst A = 1\n";
  const std::vector<Target> targets = {{"A", Code::PublicConstant, 0, "Const A = 1"},
                                       {"A", Code::PublicConstant, 2, "Const A = 1"}};
  const Rewrite rewrite = RewriteSource(bytes, targets, *Tables);
  EXPECT_EQ(rewrite.Bytes, bytes);
  EXPECT_THAT(rewrite.Verdicts, ElementsAre(Verdict::NotFound, Verdict::NotFound));
}

}  // namespace
}  // namespace quilmar
