/*
 * Runs the real desktop services: starting an editor, moving files to the trash and using the
 * clipboard. The editor is a shell script written into a temporary folder, and what it prints
 * comes back through a file beside it. The trash tests point the home variables into that folder,
 * so that the trash is looked for there.
 */
#include "platform/ui/qt_desktop.h"

#include <QTest>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/instance_lock.h"
#include "support/sandbox.h"

namespace quilmar {
namespace {

class RealDesktop : public testing::Test {
 protected:
  /// Starts an editor that runs `command`, and returns what that printed. `options` follow the
  /// editor's quoted path in the setting.
  std::string OutputOfEditor(const std::string& command, const Path& file,
                             const std::string& options = "") {
    // The script prints to one file and renames it when done, so the wait below, which looks for
    // the final name, cannot end on half an output.
    const Path editor = folder_.Write(
        "my editor", "#!/bin/sh\n" + command + " >\"$0.new\"\nmv \"$0.new\" \"$0.out\"\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    const Path setting = options.empty() ? editor : Path("'" + editor.string() + "' " + options);
    EXPECT_TRUE(desktop_.StartEditor(setting, file));
    const Path output = folder_ / "my editor.out";
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(output); }, 30'000));
    return Slurp(output);
  }

  TempFolder folder_;
  QtDesktop desktop_;
};

TEST_F(RealDesktop, TheEditorGetsOneArgumentThatIsNoOption) {
  const Path name = "-c \"a\" 'b'; $(c).txt";
  // printf repeats its format for each argument, so one pair of brackets means one argument. The
  // full path starts with a slash and cannot be taken for the option -c.
  EXPECT_EQ(OutputOfEditor("printf '[%s]' \"$@\"", name),
            "[" + (std::filesystem::current_path() / name).string() + "]");
}

TEST_F(RealDesktop, TheEditorTakesTheOptionsOfItsSetting) {
  EXPECT_EQ(
      OutputOfEditor("printf '[%s]' \"$@\"", "a b.txt", "--new-window \"two words\""),
      "[--new-window][two words][" + (std::filesystem::current_path() / "a b.txt").string() + "]");
  // The opening quote is not closed, so the setting is refused.
  EXPECT_FALSE(desktop_.StartEditor("'" + (folder_ / "my editor").string(), "a.txt"));
}

TEST_F(RealDesktop, TheEditorDoesNotInheritTheInstanceLock) {
  const std::string listSockets = "ls -l /proc/$$/fd | grep -c socket:";
  const std::string before = OutputOfEditor(listSockets, "a.txt");
  // Without this the second wait would end at once on the first run's output.
  RemoveFile(folder_ / "my editor.out");
  const InstanceLock lock(folder_.Root());
  EXPECT_EQ(OutputOfEditor(listSockets, "a.txt"), before);
}

TEST_F(RealDesktop, WhatIsNoProgramDoesNotStart) {
  EXPECT_FALSE(desktop_.StartEditor(folder_ / "gone", "a.txt"));
  EXPECT_FALSE(desktop_.StartEditor(folder_.Write("notes", "text"), "a.txt"));
}

TEST_F(RealDesktop, ARecycledFileIsInTheTrashEvenOfANewAccount) {
  qputenv("XDG_DATA_HOME", (folder_ / "new/share").c_str());
  qputenv("HOME", folder_.Root().c_str());
  const Path file = folder_.Write("a.bas", "old");
  EXPECT_TRUE(desktop_.RecycleFile(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(Slurp(folder_ / "new/share/Trash/files/a.bas"), "old");
  EXPECT_FALSE(desktop_.RecycleFile(file));
}

TEST_F(RealDesktop, WhereNoTrashCanBeHadTheFileStays) {
  const Path home = folder_ / "home";
  qputenv("XDG_DATA_HOME", (home / "share").c_str());
  qputenv("HOME", home.c_str());
  // A plain file stands where the trash folder would have to be made.
  folder_.Write("home/share/Trash", "in the way");
  const Path file = folder_.Write("a.bas", "old");
  const Path before = std::filesystem::current_path();
  // From inside home, a trash folder made under a relative path would show up in the last check.
  std::filesystem::current_path(home);
  EXPECT_FALSE(desktop_.RecycleFile(file));
  std::filesystem::current_path(before);
  EXPECT_EQ(Slurp(file), "old");
  EXPECT_THAT(NamesIn(home), testing::ElementsAre("share"));
}

TEST_F(RealDesktop, TheClipboardKeepsItsText) {
  desktop_.SetClipboardText("Sub É()\r\n");
  EXPECT_EQ(desktop_.ClipboardText(), "Sub É()\r\n");
}

}  // namespace
}  // namespace quilmar
