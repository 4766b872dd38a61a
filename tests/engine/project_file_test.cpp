/*
 * Checks how project and group files turn into a list of member files, and what they add to the
 * project's settings on the way. A group reads each project it names, so members, project names
 * and constants of several projects gather in the one Project of the fixture. An entry that cannot
 * be resolved gives a message and reading goes on with the next.
 */
#include "engine/project_file.h"

#include "engine/engine_fixture.h"

namespace quilmar {
namespace {

using ProjectFile = EngineTest;

TEST_F(ProjectFile, ListsItsMembersOnceWhereverAndHoweverTheyAreNamed) {
  const std::vector<Path> members = {Work.Write("app/frmMain.frm", ""),
                                     Work.Write("app/2000/_a..b.bas", ""),
                                     Work.Write("Shared/Caf\u00E9.cls", ""),
                                     Work.Write("app/Dial.ctl", ""), Work.Write("app/Tab.pag", "")};
  // The entries differ from the files on disk in case, in separators and, for the accented letter,
  // in encoding, and the line ends are mixed. The last Form entry leads back to the first file, so
  // it adds nothing. CondComp is split at its colons with the spaces kept, and the empty part
  // after the last colon is dropped.
  const Path project = Work.Write("app/App.vbp",
                                  "Form=FRMMAIN.frm\n"
                                  "IconForm=\"frmMain\"\n"
                                  "Module=Old; 2000\\_a..b.bas\r\n"
                                  "Class=Cafe; ..\\shared\\Caf\xE9.cls\r"
                                  "UserControl=.\\Dial.ctl\n"
                                  "PropertyPage=Tab.pag\n"
                                  "Form=..\\app\\frmMain.frm\n"
                                  "Startup=\"Sub Main\"\n"
                                  "ExeName32=\"app.exe\"\n"
                                  "Name=\"My App\"\n"
                                  "CondComp=\"A = 1 : B = 2:\"");
  EXPECT_EQ(ReadProjectFile(project, Project, User), members);
  EXPECT_EQ(Project.StartupObject, "\"Sub Main\"");
  EXPECT_THAT(Project.ProjectNames, ElementsAre("My App"));
  EXPECT_THAT(Project.CondCompList, ElementsAre("A = 1 ", " B = 2"));
  EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(ProjectFile, TellsOfWhatIsMissingAndReadsOn) {
  const Path there = Work.Write("b.bas", "");
  // An entry with nothing after its semicolon gives two messages, "problem" and "not identified",
  // and b.bas after it is still found.
  const Path project = Work.Write("App.vbp", "Form=gone.frm\nModule=A;\nModule=B; b.bas\n");
  EXPECT_THAT(ReadProjectFile(project, Project, User), ElementsAre(there));
  EXPECT_THAT(ReadProjectFile(Work / "None.vbp", Project, User), IsEmpty());
  EXPECT_THAT(User.Messages,
              ElementsAre(HasSubstr("not identified:" + (Work / "gone.frm").string() +
                                    "\r\nForm=gone.frm\r\nSelection length="),
                          "problem", HasSubstr("not identified:"),
                          HasSubstr("\r\nFileName:" + (Work / "None.vbp").string())));
}

TEST_F(ProjectFile, AGroupKeepsTheSubMainOfAnyOfItsProjects) {
  const std::vector<Path> members = {Work.Write("a/a.bas", ""), Work.Write("b/b.bas", "")};
  // The later "(None)" must not replace the Sub Main found here. The names come out sorted, not in
  // the order of reading.
  Work.Write("a/a.vbp", "Module=a; a.bas\nStartup=\"Sub Main\"\nName=\"Zed\"\n");
  Work.Write("b/b.vbp", "Module=b; b.bas\nStartup=\"(None)\"\nName=\"Able\"\n");
  const Path group =
      Work.Write("all.vbg", "Project=a\\a.vbp\nProject=gone.vbp\nProject=b\\b.vbp\n");
  EXPECT_EQ(ReadGroupFile(group, Project, User), members);
  EXPECT_THAT(Project.StartupObject, HasSubstr("Sub Main"));
  EXPECT_THAT(Project.ProjectNames, ElementsAre("Able", "Zed"));
  EXPECT_THAT(User.Messages, ElementsAre("unidentified :" + (Work / "gone.vbp").string()));
}

TEST_F(ProjectFile, AGroupReadsItsStartupProjectOnceLikeAnyOther) {
  const std::vector<Path> members = {Work.Write("s/s.bas", ""), Work.Write("b/b.bas", "")};
  Work.Write("s/s.vbp", "Module=s; s.bas\nCondComp=\"S = 1\"\n");
  Work.Write("b/b.vbp", "Module=b; b.bas\nCondComp=\"B = 1\"\n");
  // The startup project is named a second time in other case but read once, so S = 1 appears once.
  // b.vbp stands in two Project lines and is read for both, which gives B = 1 twice, yet its
  // member is listed once.
  const Path group = Work.Write("all.vbg",
                                "VBGROUP 5.0\rStartupProject=s\\s.vbp\rProject=b\\b.vbp\r"
                                "Project=S\\S.VBP\r StartupProject=gone.vbp\rProject=b\\b.vbp\r");
  EXPECT_EQ(ReadGroupFile(group, Project, User), members);
  EXPECT_THAT(Project.CondCompList, ElementsAre("S = 1", "B = 1", "B = 1"));
  EXPECT_THAT(User.Messages, ElementsAre("unidentified :" + (Work / "gone.vbp").string()));
}

TEST_F(ProjectFile, ANameThatHoldsANulIsRefusedAndShown) {
  using namespace std::string_literals;
  const Path file = Work.Write("m.bas", "");
  // The s suffix keeps the NULs in the text. Cut at its NUL, the first name would be m.bas, a file
  // that exists, so the wrong entry would pass unnoticed.
  Work.Write("App.vbp", "Module=M; m.bas\0x.bas\nForm=m.bas\0\nModule=M; m.bas\n"s);
  const Path group = Work.Write("all.vbg", "Project=App.vbp\nProject=App.vbp\0.vbp\n"s);
  EXPECT_THAT(ReadGroupFile(group, Project, User), ElementsAre(file));
  const std::string why = "\r\nThe name holds a NUL character, which no file name can.";
  EXPECT_THAT(User.Messages,
              ElementsAre("not identified:m.bas<NUL>x.bas\r\nModule=M; m.bas<NUL>x.bas" + why,
                          "not identified:m.bas<NUL>\r\nForm=m.bas<NUL>" + why,
                          "not identified:App.vbp<NUL>.vbp\r\nProject=App.vbp<NUL>.vbp" + why));
}

TEST_F(ProjectFile, AGroupKnowsWhichFilesBelongToComponents) {
  const Path library = Work.Write("lib/Api.cls", "");
  const Path control = Work.Write("ctl/Dial.ctl", "");
  Work.Write("app/Main.bas", "");
  // Type may stand before or after the members it applies to, so they can be judged only when the
  // whole project is read. The same words inside the IconForm value of app.vbp do not make it a
  // component.
  Work.Write("lib/lib.vbp", "Class=Api; Api.cls\nType=OleDll\n");
  Work.Write("ctl/ctl.vbp", "Type=Control\nUserControl=Dial.ctl\n");
  Work.Write("app/app.vbp", "Type=Exe\nModule=Main; Main.bas\nIconForm=\"Type=OleDll\"\n");
  const Path group =
      Work.Write("all.vbg", "Project=lib\\lib.vbp\nProject=app\\app.vbp\nProject=ctl\\ctl.vbp\n");
  EXPECT_THAT(ReadGroupFile(group, Project, User), testing::SizeIs(3));
  EXPECT_THAT(Project.ComponentFiles, ElementsAre(library, control));
}

}  // namespace
}  // namespace quilmar
