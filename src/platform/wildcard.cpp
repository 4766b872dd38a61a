#include "platform/wildcard.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace quilmar {
namespace {

using CharacterSet = std::bitset<256>;

unsigned char CodeOf(char c) { return static_cast<unsigned char>(c); }

CharacterSet Range(char first, char last) {
  CharacterSet set;
  for (int code = CodeOf(first); code <= CodeOf(last); ++code) set.set(code);
  return set;
}

/// `list` is what stands between the brackets.
std::optional<CharacterSet> ReadList(std::string_view list) {
  const bool negated = list.size() > 1 && list.front() == '!';
  if (negated) list.remove_prefix(1);
  CharacterSet set;
  while (!list.empty()) {
    const std::size_t length = list.size() >= 3 && list[1] == '-' ? 3 : 1;
    const CharacterSet range = Range(list.front(), list[length - 1]);
    if (range.none()) return std::nullopt;
    set |= range;
    list.remove_prefix(length);
  }
  return negated ? ~set : set;
}

CharacterSet AcceptedBy(char c) {
  switch (c) {
    case '?': return ~CharacterSet();
    case '#': return Range('0', '9');
    default: return Range(c, c);
  }
}

}  // namespace

Wildcard::Wildcard(std::string_view pattern, LetterCase letterCase)
    : letterCase_(letterCase),
      steps_(letterCase == LetterCase::Ignored ? Compile(ToUpper(pattern)) : Compile(pattern)) {}

std::optional<std::vector<Wildcard::Step>> Wildcard::Compile(std::string_view pattern) {
  std::vector<Step> steps;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern[at] == '*') {
      steps.push_back({.AnyRun = true});
    } else if (pattern[at] != '[') {
      steps.push_back({.Accepted = AcceptedBy(pattern[at])});
    } else {
      const std::size_t close = pattern.find(']', at);
      if (close == std::string_view::npos) return std::nullopt;
      const std::string_view list = pattern.substr(at + 1, close - at - 1);
      const std::optional<CharacterSet> accepted = ReadList(list);
      if (!accepted) return std::nullopt;
      if (!list.empty()) steps.push_back({.Accepted = *accepted});
      at = close;
    }
  }
  return steps;
}

// Only the latest "*" is ever retried: whatever an earlier one could take, this one can take too.
bool Wildcard::Matches(std::string_view text) const {
  if (!steps_) return false;
  const auto end = steps_->end();
  auto step = steps_->begin();
  std::optional<decltype(step)> afterRun;
  std::size_t runEnd = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = letterCase_ == LetterCase::Ignored ? ToUpper(text[at]) : text[at];
    if (step != end && step->AnyRun) {
      afterRun = ++step;
      runEnd = at;
    } else if (step != end && step->Accepted[CodeOf(c)]) {
      ++step;
      ++at;
    } else if (afterRun) {
      step = *afterRun;
      at = ++runEnd;
    } else {
      return false;
    }
  }
  return std::all_of(step, end, [](const Step& rest) { return rest.AnyRun; });
}

}  // namespace quilmar
