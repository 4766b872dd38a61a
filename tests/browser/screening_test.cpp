/*
 * Checks which names the browser lists for a category, a scope and a view. A test analyses small
 * modules or the example project, in some cases marks parts of the tables as removed, and then
 * compares the listed texts in order. Listed asks for given criteria, while Unreferenced and
 * Duplicates fill in the view for dead and for repeated definitions. The captions and the choices
 * of files and routines are checked in the same way.
 */
#include "browser/screening.h"

#include <gmock/gmock.h>

#include "browser/captions.h"
#include "browser/grid_rows.h"
#include "browser/lists.h"
#include "browser/selectors.h"
#include "support/analysis.h"

namespace quilmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Screen : public testing::Test, public Analysis {
 protected:
  // Screens the tables afresh at each call, so changes that a test makes to them beforehand are
  // taken into account.
  Texts Listed(const Criteria& criteria) const {
    return TextsOf(Screening(*Tables).ScreenEntries(criteria));
  }

  Texts Unreferenced(Category category) const {
    return Listed({.CategoryCode = category, .View = RefView::UnreferencedDefinitions});
  }

  // Duplicates are sought among definitions, so a name that is defined once and used often is not
  // one. For some categories the text begins with a count of four digits.
  Texts Duplicates(Category category, Scope scope = {}) const {
    return Listed({category, scope, RefView::Definitions, /*DuplicatesView=*/true});
  }

  // Gives access to the record itself, so that a test can mark its parts as removed. The name must
  // be in the analysed code.
  ElementRecord& Element(std::string_view name) { return Tables->MemTable[*Tables->FindMem(name)]; }
};

TEST(Categories, CaptionsMapToCodesExactly) {
  EXPECT_EQ(ViewElement("KeyWords"), Category::KeyWords);
  EXPECT_EQ(ViewElement("Variables"), Category::DataElements);
  // The indentation and the word for the view are dropped before the category is read. Case still
  // counts, as the next check shows, and a heading that names no category gives nothing.
  EXPECT_EQ(ViewElement("  Unreferenced Routines"), Category::Routines);
  EXPECT_EQ(ViewElement("routines"), std::nullopt);
  EXPECT_EQ(ViewElement("Duplicate Definitions"), std::nullopt);
}

TEST(Categories, FollowTheOptionsOfTheRun) {
  const auto letters = [](const RunOptions& options) {
    std::string codes;
    for (const Category category : OfferedCategories(options)) codes += Letter(category);
    return codes;
  };
  EXPECT_EQ(letters({}), "*K!M:#");
  // More categories become available with these options, and they are put in between the others
  // without changing the order of those.
  EXPECT_EQ(letters({.OpLevel = Level::Intensive, .DoLiterals = true}), "*KE!CM:LOV#T");
}

TEST_F(Screen, NamesAreListedIgnoringCaseAndSpellingsOfOneNameByCharacterCode) {
  // Long names that differ only late, or only in case, are ordered as the short ones.
  Analyse({Module("a.bas",
                  "Dim counterTotalB\nDim abd\nSub S()\nDim CounterTotala\nEnd Sub\n"
                  "Sub T()\nDim COUNTERTOTALA\nDim ABC\nDim Apple\nEnd Sub\n")});
  // Ignoring case puts abd between ABC and Apple, where character codes would put it after T. The
  // two spellings that are equal without case are then ordered by code, and "O" comes before "o".
  EXPECT_THAT(Listed({.CategoryCode = Category::DataElements}),
              ElementsAre("ABC", "abd", "Apple", "COUNTERTOTALA", "CounterTotala", "counterTotalB",
                          "S", "T"));
}

TEST_F(Screen, OneScreeningGivesTheListOfEachFile) {
  AnalyseProject(ExampleProject());
  // A name whose only occurrence in a file was removed from it is listed there no longer.
  Element("MAX_RENEWALS").Occurrences.front().Code = Code::Removed;
  const Screening screening(*Tables);
  // The data is compared along with the text, as two elements can share a name and would otherwise
  // pass for each other.
  const auto listed = [](const std::vector<ListEntry>& entries) {
    std::vector<std::pair<std::string, int>> texts;
    for (const ListEntry& entry : entries) texts.emplace_back(entry.Text, entry.ItemData);
    return texts;
  };
  // Going through each offered category, view and duplicates setting holds the grouped screening
  // to the same result as one screening for each file. A rule added to one of them alone shows up
  // here.
  for (const Category category : OfferedCategories(Tables->Options)) {
    for (const RefView view : OfferedViews(category)) {
      for (const bool duplicates : {false, true}) {
        Criteria criteria{category, {}, view, duplicates};
        const auto byModule = screening.ScreenEntriesByModule(criteria);
        // The loop below indexes the result by module, so a wrong size has to end the test first.
        ASSERT_EQ(std::ssize(byModule), Tables->ModuleCount());
        for (ModuleIndex module = 0; module < Tables->ModuleCount(); ++module) {
          // Sets the whole scope, so that no routine is chosen and the file is taken in full.
          criteria.Scope = {.SelModule = module};
          EXPECT_EQ(listed(byModule[module]), listed(screening.ScreenEntries(criteria)))
              << Letter(category) << " in view " << static_cast<int>(view) << " of module "
              << module << (duplicates ? ", duplicates" : "");
        }
      }
    }
  }
}

TEST_F(Screen, ListsTheExampleByCategory) {
  AnalyseProject(ExampleProject());
  const std::vector<std::pair<Category, Texts>> cases = {
      {Category::Constants,
       {"APP_TITLE", "FINE_PER_DAY", "HELP_FILE", "LOAN_DAYS", "LOG_FILE", "MAX_BOOKS",
        "MAX_RENEWALS"}},
      {Category::ExternalFunctions, {"GetTickCount", "MessageBeep"}},
      {Category::Labels, {"ErrHandler"}},
      {Category::FormControls, {"cmdLend", "cmdReturn", "lblBorrower", "lstBooks", "txtBorrower"}},
      {Category::CommentLines, {}},
  };
  for (const auto& [category, names] : cases) {
    EXPECT_EQ(Listed({.CategoryCode = category}), names) << Letter(category);
  }
  // Types and enumerations are listed together with their members, here Title beside BookRecord
  // and bsLost beside BookStatus.
  EXPECT_THAT(Listed({.CategoryCode = Category::Udts}), IsSupersetOf({"BookRecord", "Title"}));
  EXPECT_THAT(Listed({.CategoryCode = Category::Enums}), IsSupersetOf({"BookStatus", "bsLost"}));
  EXPECT_THAT(Listed({Category::Objects, {.SelModule = 2}}), IsSupersetOf({"App", "frmDesk"}));
  // The default criteria stand for data elements, which do not include literals.
  EXPECT_THAT(Listed({}), Not(Contains("\"Lending Desk\"")));
}

TEST_F(Screen, FindsWhatIsDeadInTheExample) {
  AnalyseProject(ExampleProject());
  EXPECT_THAT(Unreferenced(Category::Routines), ElementsAre("CountByAuthor", "PadLeft", "Renew"));
  // These are two of the seven constants that the example defines; the other five are in use.
  EXPECT_THAT(Unreferenced(Category::Constants), ElementsAre("HELP_FILE", "MAX_RENEWALS"));
  EXPECT_THAT(Unreferenced(Category::DataElements), Contains("sHeader"));
  EXPECT_THAT(Unreferenced(Category::DataElements), Not(Contains("lblBorrower")));
  EXPECT_THAT(Unreferenced(Category::DataElements), Not(Contains("wType")));
}

TEST_F(Screen, KeepsToTheFileOrRoutineAndIgnoresCaseInItsOrder) {
  Analyse({Module("a.bas", "Dim zed, Beta\nSub One()\n Dim alpha\n Beta = 1\nEnd Sub\n"),
           Module("b.bas", "Sub Two()\n One\nEnd Sub\n")});
  EXPECT_THAT(Listed({}), ElementsAre("alpha", "Beta", "One", "Two", "zed"));
  // One is defined in the first file, but the second calls it, so it belongs to the names
  // referenced there. The view of definitions leaves it out.
  EXPECT_THAT(Listed({.Scope = {.SelModule = 1}}), ElementsAre("One", "Two"));
  EXPECT_THAT(Listed({.Scope = {.SelModule = 1}, .View = RefView::Definitions}),
              ElementsAre("Two"));
  // Slot 1 of file 0 is the routine One. The variable zed is declared above it and not mentioned
  // in it, so it drops out, while Beta is assigned there and stays.
  EXPECT_THAT(Listed({.Scope = {0, 1}}), ElementsAre("alpha", "Beta", "One"));
  EXPECT_THAT(Listed({Category::KeyWords, {.SelModule = 1}}), Not(Contains("DIM")));
  EXPECT_THAT(Listed({Category::KeyWords, {.SelModule = 0}}), Contains("DIM"));
}

TEST_F(Screen, TellsADefinitionFromItsNeighboursOnTheSameLine) {
  Analyse({Module("a.bas",
                  "Sub Form_Load()\n Dim once: once = 1\n Size = 2\nEnd Sub\n"
                  "Property Let Size(Size)\nEnd Property\n"
                  "Sub Idle(Idle)\n Print Idle\nEnd Sub\n")});
  // A definition and a use of "once" share a line, and so do the property Size and its parameter.
  // Neither pair counts as two definitions of one thing.
  EXPECT_THAT(Duplicates(Category::DataElements), IsEmpty());
  // Print Idle reads the parameter, so the routine of that name has no use. The assignment to Size
  // in Form_Load reaches the property, which leaves the parameter Size as the unused one.
  EXPECT_THAT(Unreferenced(Category::Routines), ElementsAre("Idle"));
  EXPECT_THAT(Unreferenced(Category::Parameters), ElementsAre("Size"));
}

TEST_F(Screen, ListsAParameterAsOneWhateverItsType) {
  Analyse({Module("a.bas", R"(Type Spot
  X As Long
End Type
Sub Main()
  Dim s As Spot
  Draw s, Nothing, 1
End Sub
Sub Draw(p As Spot, ByVal box As Collection, ByVal n As Long)
  Print n
End Sub
Sub Idle(ByVal z)
End Sub)")});
  // Of the parameters only n is used, by the Print. The others are listed here whether they have a
  // record type, an object type or none, and the loop below makes sure that p and box are not
  // listed again under their types.
  EXPECT_THAT(Unreferenced(Category::Parameters), ElementsAre("box", "p", "z"));
  for (const Category category :
       {Category::DataElements, Category::Udts, Category::ObjectVariables}) {
    EXPECT_THAT(Unreferenced(category), Not(Contains("p")));
    EXPECT_THAT(Unreferenced(category), Not(Contains("box")));
  }
  // The grid shows the header, where the type has given the definition a code of its own.
  const Criteria parameters{.CategoryCode = Category::Parameters,
                            .View = RefView::UnreferencedDefinitions};
  const ListEntry p{"p", static_cast<int>(*Tables->FindMem("p"))};
  // The row is taken by index below, so there must be exactly one.
  ASSERT_THAT(ReferenceRows(*Tables, parameters, p), testing::SizeIs(1));
  EXPECT_EQ(Tables->SourceText(ReferenceRows(*Tables, parameters, p)[0].Line).substr(0, 9),
            "Sub Draw(");
}

TEST_F(Screen, LeavesOutWhatWasRemoved) {
  Analyse({Module("a.bas", "Const First = 1\nConst Second = 2\nConst Third = 3\n")});
  // Occurrences and definitions carry separate marks, and either one is enough to leave a name
  // out. First is marked in the one and Third in the other, so only Second remains.
  Element("First").Occurrences[0].Code = Code::Removed;
  Element("Third").Definitions[0].Code = Code::Removed;
  EXPECT_THAT(Unreferenced(Category::Constants), ElementsAre("Second"));
  EXPECT_THAT(Unreferenced(Category::DataElements), ElementsAre("Second"));
}

TEST_F(Screen, CountsDuplicatesWithinTheScope) {
  const std::string routine = "()\n Dim n, box As Object\n Print \"b\", \"b\"\nEnd Sub\n";
  Analyse({Module("a.bas", "Sub One" + routine + "Sub Two" + routine),
           Module("b.bas",
                  "Sub Three" + routine + "Sub Four(n)\n Print \"c\",\"c\",\"d\"\nEnd Sub\n")});
  EXPECT_THAT(Duplicates(Category::DataElements), ElementsAre("box", "n"));
  // In the second file box is defined once. The n of Three and the parameter n of Four are of
  // different kinds and do not make a pair.
  EXPECT_THAT(Duplicates(Category::DataElements, {.SelModule = 1}), IsEmpty());
  // The count is of definitions: box stands in One, Two and Three.
  EXPECT_THAT(Duplicates(Category::ObjectVariables), ElementsAre("0003 box"));
  // The scope decides which literals are listed, but the number covers both files: "b" is printed
  // twice in each of three routines, which makes 6. The "d" occurs once and is left out.
  EXPECT_THAT(Duplicates(Category::Literals, {.SelModule = 1}),
              ElementsAre("0002 \"c\"", "0006 \"b\""));
}

TEST_F(Screen, ListsWhatCouldNotBeResolved) {
  Analyse({Module("a.bas", "Dim idle As Lost\nSub Main()\n stray = b.Missing\nEnd Sub\n"),
           Module("b.bas", "Public known\n")});
  // The variable stray is assigned without a declaration. By contrast, known is declared without a
  // type, and that is enough to make it defined.
  EXPECT_THAT(Listed({.CategoryCode = Category::UndefinedVariables}), Contains("stray"));
  EXPECT_THAT(Listed({.CategoryCode = Category::UndefinedVariables}), Not(Contains("known")));
  // The name b is that of the second module, so it is the member after the dot that cannot be
  // found.
  EXPECT_THAT(Listed({.CategoryCode = Category::Unresolved}), ElementsAre("Missing"));
  // The list names the variable whose type is unknown, and not the missing type Lost.
  EXPECT_THAT(Listed({.CategoryCode = Category::UndefinedObjects}), ElementsAre("idle"));
}

TEST_F(Screen, CaptionNamesCountViewAndScope) {
  Analyse({Module("a.bas", "Sub One()\nEnd Sub\n")});
  // The count is handed in and not worked out from the tables, so the 3 appears whatever the
  // module holds.
  const auto caption = [&](const Criteria& criteria, const std::string& project) {
    return ListCaption(*Tables, criteria, 3, project);
  };
  EXPECT_EQ(caption({}, ""), " 3 Data Elements referenced in all files");
  EXPECT_EQ(caption({Category::Routines, {}, RefView::UnreferencedDefinitions}, "P.vbp"),
            " 3 Unreferenced Routines defined  in project P.vbp");
  // A chosen file takes the place of the project in the caption, and the routine in slot 1 follows
  // in brackets.
  EXPECT_EQ(caption({Category::Labels, {0, 1}, RefView::Definitions, true}, "P.vbp"),
            " 3 Duplicate Labels defined in a.bas [One]");
}

TEST_F(Screen, RoutinesAreSortedWithinEachFile) {
  Analyse({Module("Z.bas", "Sub Yes()\nEnd Sub\nSub also()\nEnd Sub\n"),
           Module("b.bas", "Sub Any1()\nEnd Sub\n")});
  const auto texts = [](const std::vector<Choice>& choices) {
    Texts all;
    for (const Choice& choice : choices) all.push_back(choice.Text);
    return all;
  };
  EXPECT_THAT(texts(FileChoices(*Tables)), ElementsAre("b.bas", "Z.bas"));
  // The files keep the order of the analysis here, Z.bas before b.bas, unlike in the list of files
  // above. Each one begins with the entry for its declarations, and its routines follow sorted
  // without regard to case.
  EXPECT_THAT(texts(RoutineChoices(*Tables)),
              ElementsAre(DeclarationsEntry, "also", "Yes", DeclarationsEntry, "Any1"));
}

}  // namespace
}  // namespace quilmar
