#include "platform/command_words.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quilmar {
namespace {

using Words = std::vector<std::string>;

TEST(ShellWords, SplitAsAShellDoesWithoutExpanding) {
  const std::vector<std::pair<std::string, Words>> cases = {
      {"gedit --new-window", {"gedit", "--new-window"}},
      {" \t'/opt/My Editor/edit'  -x\t\"two words\"\n", {"/opt/My Editor/edit", "-x", "two words"}},
      {R"(a\ b c\\d e\'f)", {"a b", "c\\d", "e'f"}},
      {R"("\"\\\$\`\a" '\"')", {R"("\$`\a)", R"(\")"}},
      {"x''y \"\" '' $HOME ~ *", {"xy", "", "", "$HOME", "~", "*"}},
      {"joined\\\nline \"in\\\nquotes\" end\\", {"joinedline", "inquotes", "end\\"}},
      {"", {}},
  };
  for (const auto& [command, words] : cases) EXPECT_EQ(ShellWords(command), words) << command;
  for (const char* unclosed : {"'a", "b \"c", R"("d\")"}) {
    EXPECT_EQ(ShellWords(unclosed), std::nullopt) << unclosed;
  }
}

TEST(CommandWords, APathWithBlanksIsOneProgram) {
  const TempFolder folder;
  const std::string program = folder.Write("My Editor", "").string();
  EXPECT_EQ(CommandWords(program), Words{program});
  // Options need the path quoted.
  EXPECT_EQ(CommandWords(program + " -n"), (Words{(folder / "My").string(), "Editor", "-n"}));
  EXPECT_EQ(CommandWords("'" + program + "' -n"), (Words{program, "-n"}));
}

}  // namespace
}  // namespace quilmar
