#include "app/file_list.h"

#include <gmock/gmock.h>

#include "app/command_line.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileLists : public testing::Test {
 protected:
  Path Source(const Path& name) const { return work_.Write(name, ""); }

  Path Project(const std::string& name, const std::string& member, const std::string& switches) {
    Source(member);
    return work_.Write(name, "Module=m; " + member + "\r\nCondComp=\"" + switches + "\"\r\n");
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Path& entry : list_.Entries()) names.push_back(FileNameOf(entry));
    return names;
  }

  TempFolder work_;
  FakePrompts user_;
  FileList list_{user_};
};

TEST_F(FileLists, CommandLineSplitsOnlyWhatNamesNoFile) {
  const Path form = Source("x.frm");
  const Path module = Source("y.bas");
  const Path odd = Source("a,b;c.cls");
  const std::string list = form.string() + "; missing.bas,, " + module.string() + " ,";
  EXPECT_THAT(FilesOnCommandLine({list, odd, work_.Root(), "\"" + form.string() + "\""}),
              ElementsAre(form, module, odd));
}

TEST_F(FileLists, FileIsListedOnceHoweverItIsSpelled) {
  const Path file = Source("Sub/Main.bas");
  std::filesystem::create_directory_symlink("Sub", work_ / "link");
  list_.LoadFileList({file, work_ / "Sub/../Sub/Main.bas", work_ / "link/Main.bas"});
  EXPECT_THAT(list_.Entries(), ElementsAre(file));

  list_.LoadFileList({Source("Sub/main.bas")});
  list_.Remove({file});
  list_.LoadFileList({file});
  EXPECT_THAT(Names(), ElementsAre("main.bas", "Main.bas"));
}

TEST_F(FileLists, ProjectsAndGroupsAreToldByTheirExtension) {
  Project("b.vbp", "b.bas", "");
  list_.LoadFileList({Source("old.vbp.d/x.frm"), Project("A.VBP", "a.bas", ""),
                      work_.Write("all.vbg", "Project=b.vbp\r\n")});
  EXPECT_THAT(Names(), ElementsAre("x.frm", "a.bas", "b.bas"));
}

TEST_F(FileLists, ChosenProjectReplacesTheFilesAndTheSwitchesOfTheLast) {
  list_.Choose(Project("a.vbp", "a.bas", "A = 1"));
  list_.Choose(Project("b.vbp", "b.bas", "B = 1"));
  EXPECT_THAT(Names(), ElementsAre("b.bas"));
  EXPECT_THAT(list_.Project().CondCompList, ElementsAre("B = 1"));
  EXPECT_EQ(list_.ProjectFile(), "b.vbp");

  list_.Choose(Source("extra.mod"));
  EXPECT_THAT(Names(), ElementsAre("extra.mod", "b.bas"));
  EXPECT_THAT(list_.Project().CondCompList, ElementsAre("B = 1"));
  EXPECT_EQ(list_.ProjectFile(), "");

  list_.Remove(list_.Entries());
  EXPECT_THAT(list_.Project().CondCompList, IsEmpty());
}

TEST_F(FileLists, OpeningSeveralFilesSortsThemByKindAndNamesNoProject) {
  list_.Choose(Source("gone.bas"));
  list_.Open({Source("a.frm"), Source("d.cls"), Project("p.vbp", "c.bas", ""), Source("b.CLS"),
              Source("f.gbl"), Source("e.mod")});
  EXPECT_THAT(Names(), ElementsAre("e.mod", "f.gbl", "c.bas", "d.cls", "b.CLS", "a.frm"));
  EXPECT_EQ(list_.ProjectFile(), "");
}

}  // namespace
}  // namespace quilmar
