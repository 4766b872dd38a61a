#include "core/text_list.h"

#include "platform/text.h"

namespace quilmar {

void TextToListbox(std::string_view text, std::vector<std::string>& entries, Prompts& user) {
  constexpr std::size_t LongestLoneLine = 255;
  if (text.empty()) return;
  entries.clear();
  if (text.size() > LongestLoneLine && text.find_first_of("\r\n") == std::string_view::npos) {
    user.Message("This is not a text file");
    return;
  }
  while (!text.empty()) entries.emplace_back(TakeLine(text));
}

}  // namespace quilmar
