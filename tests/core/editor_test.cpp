/*
 * Checks which files EditFile() hands to a text editor and how it finds that editor. The setting
 * in the ini file comes first, and the user is asked when it does not start; fakes record the
 * requests and the files opened.
 */
#include "core/editor.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Editor : public testing::Test, protected Sandbox {
 protected:
  void SetEditor(std::string_view editor) {
    Ini.SetIniValue("Startup", "DefaultTextEditor", editor);
  }
  std::string StoredEditor() const { return Ini.GetIniValue("Startup", "DefaultTextEditor"); }
};

TEST_F(Editor, OpensOnlyTextAndSourceFiles) {
  // Extensions count in any letter case. Config.sys passes by its own name, but a folder called
  // config.d does not help a bitmap.
  for (const char* path : {"/a b.Bas", "/r.rtf", "/Config.sys", "/config.d/p.bmp", "/q.txt",
                           "/u.ctl", "/p.Pag", "/d.DOB"}) {
    EditFile(All, path);
  }
  // Every kind of source file that a run reads, and so that a removal may rewrite.
  EXPECT_THAT(Shell.Edited,
              ElementsAre("/a b.Bas", "/Config.sys", "/q.txt", "/u.ctl", "/p.Pag", "/d.DOB"));
  EXPECT_THAT(User.OpenRequests, IsEmpty());
}

TEST_F(Editor, IsAskedForUntilOneStartsAndThenRemembered) {
  SetEditor("Default");
  // The first choice does not start, so a second request follows, offering the failed path again.
  // The second choice is stored, which is why /b.txt needs no third request.
  User.ChosenFiles = {{"/bin/broken"}, {Shell.InstalledEditor}};
  EditFile(All, "/a.txt");
  EditFile(All, "/b.txt");
  EXPECT_THAT(Shell.Edited, ElementsAre("/a.txt", "/b.txt"));
  ASSERT_EQ(User.OpenRequests.size(), 2U);
  EXPECT_EQ(User.OpenRequests[1].Title, "Locate Desired Text Editor");
  EXPECT_EQ(User.OpenRequests[1].FileName, "/bin/broken");
}

TEST_F(Editor, CancellingKeepsTheSetting) {
  SetEditor("/bin/gone");
  // No file is queued, so the request counts as cancelled and the old setting must not be
  // overwritten.
  EditFile(All, "/a.txt");
  EXPECT_EQ(User.OpenRequests.size(), 1U);
  EXPECT_EQ(StoredEditor(), "/bin/gone");
  EXPECT_THAT(Shell.Edited, IsEmpty());
}

}  // namespace
}  // namespace quilmar
