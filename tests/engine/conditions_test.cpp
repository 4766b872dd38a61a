/*
 * Checks which branches of conditional compilation are taken, and whose constant decides. Most
 * tests analyse small modules whose branches each hold a routine, so the names in Compiled tell
 * which branches were open. Run repeats an analysis with a plan that the test has altered, and one
 * test feeds lines straight to Conditions to see how each is classified.
 */
#include "engine/conditions.h"

#include "engine/engine_fixture.h"
#include "engine/preprocess.h"

namespace quilmar {
namespace {

class Switches : public EngineTest {
 protected:
  /// The routines that the run compiled, in file order.
  Texts Compiled() const {
    Texts names;
    for (const std::string& name : Tables->RoutineNames) {
      // Names that begin with a space are left out, since they are not routines from the source.
      if (!name.starts_with(' ')) names.push_back(name);
    }
    return names;
  }

  void Run(const RunPlan& plan) {
    RunObserver unseen;
    Tables = LoadKeys(plan, All, unseen).Tables;
  }
};

TEST_F(Switches, AConstantHoldsInItsOwnModuleFromItsLineOn) {
  Analyse(
      {Module("Port.cls", R"(#If Shared Then
Sub Early(): End Sub
#End If
#Const Shared = 1
#If 0 Then
#Const Shared = 0
#End If
#If Shared Then
Sub Late(): End Sub
#Else
Sub Fallback(): End Sub
#End If)"),
       Module("Json.bas", "#Const Shared = 0\n#If Not Shared Then\nSub Own(): End Sub\n#End If")});
  // Early comes before the #Const, when Shared still counts as false. The #Const inside #If 0 is
  // not carried out, so Shared stays 1 and Late is compiled. Json.bas sees only its own 0.
  EXPECT_THAT(Compiled(), ElementsAre("Late", "Own"));
  EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(Switches, TheProjectHoldsWhereAModuleDoesNotSayAndTheUserEverywhere) {
  Project.CondCompList = {"DEBUG = 1", "FAST = 0"};
  const std::vector<SourceFile> files = {
      Module("a.bas",
             "#If DEBUG Then\nSub Trace(): End Sub\n#End If\n#If FAST Then\nSub Quick(): End "
             "Sub\n#End If"),
      Module("b.bas",
             "#Const DEBUG = 0\n#Const FAST = 0\n#If DEBUG Then\nSub Dump(): End Sub\n#End If\n"
             "#If FAST Then\nSub Rush(): End Sub\n#End If\n#If Other Then\nSub Alien(): End "
             "Sub\n#End If")};
  Analyse(files);
  // a.bas takes DEBUG = 1 from the project, while the 0 in b.bas overrides it there. Other is
  // defined nowhere and counts as false.
  EXPECT_THAT(Compiled(), ElementsAre("Trace"));

  // A tick that the user changes holds in every module; an untouched one goes on as before.
  RunPlan plan = Plan(files);
  // The changed value beats even the #Const FAST = 0 in b.bas, so Rush appears; DEBUG is
  // untouched, so Dump stays out.
  plan.CondSymbols.SetValue(*plan.CondSymbols.ItemIndex("FAST"), -1);
  plan.CondSymbols.AddItem("Other", -1, "True");
  Run(plan);
  EXPECT_THAT(Compiled(), ElementsAre("Trace", "Quick", "Rush", "Alien"));
}

TEST_F(Switches, ABranchThatNoSwitchCanOpenIsAComment) {
  const SwitchScope scope;
  const LanguageSyntax syntax;
  Conditions conditions(scope, syntax);
  // Classify remembers the open branches from call to call, so the order of the lines matters.
  // Excluded means that no value of a name could open the branch: "a" under #If 0, or "g" and "h"
  // after #If 1. Inactive means closed for now: "d" is in the open half of the inner #If, but the
  // DEBUG branch around it is closed.
  const std::vector<std::pair<std::string, LineKind>> lines = {
      {"#If 0 Then", LineKind::Directive},
      {"a", LineKind::Excluded},
      {"#ElseIf DEBUG Then", LineKind::Directive},
      {"b", LineKind::Inactive},
      {"#If False Then", LineKind::Directive},
      {"c", LineKind::Excluded},
      {"#Else", LineKind::Directive},
      {"d", LineKind::Inactive},
      {"#End If", LineKind::Directive},
      {"#Else", LineKind::Directive},
      {"e", LineKind::Active},
      {"#End If", LineKind::Directive},
      {"#If 1 Then", LineKind::Directive},
      {"f", LineKind::Active},
      {"#ElseIf DEBUG Then", LineKind::Directive},
      {"g", LineKind::Excluded},
      {"#Else", LineKind::Directive},
      {"h", LineKind::Excluded},
      {"#End If", LineKind::Directive},
      {"#If Win64 And Not CBool(MODE And 4) Then", LineKind::Directive},
      {"i", LineKind::Inactive},
      {"#End If", LineKind::Directive}};
  for (const auto& [line, kind] : lines) EXPECT_EQ(conditions.Classify(line), kind) << line;
}

TEST_F(Switches, AFaultyConditionIsNamedByItsFileAndLine) {
  Analyse({Module("a.bas", "Sub Go()\n#If (1 Then\n#End If\nEnd Sub")});
  EXPECT_THAT(User.Messages, ElementsAre("a.bas, line 3: expected ), got ''"));
}

}  // namespace
}  // namespace quilmar
