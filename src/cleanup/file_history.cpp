/*
 * Translates between line numbers of the run and of the present file, using the removed lines,
 * which are kept in the run's numbering.
 */
#include "cleanup/file_history.h"

#include <algorithm>
#include <utility>

namespace quilmar {

std::optional<int> FileHistory::LineNow(int runLine) const {
  const auto next = std::ranges::lower_bound(droppedLines_, runLine);
  if (next != droppedLines_.end() && *next == runLine) return std::nullopt;
  return runLine - static_cast<int>(next - droppedLines_.begin());
}

std::string FileHistory::TextNow(int runLine, std::string_view text) const {
  std::string now(text);
  if (const auto found = blankedLengths_.find(runLine); found != blankedLengths_.end()) {
    // As many spaces as the label had characters, so later columns stay put.
    now.replace(0, found->second, found->second, ' ');
  }
  return now;
}

void FileHistory::Record(const Rewrite& rewrite) {
  digest_ = Digest(rewrite.Bytes);
  for (const BlankedLabel& label : rewrite.BlankedLabels) {
    blankedLengths_[RunLine(label.Line)] = label.Length;
  }
  // The rewrite's numbers predate its own removals, so RunLine must see the old list until all are
  // translated.
  std::vector<int> dropped = droppedLines_;
  for (const int line : rewrite.DroppedLines) dropped.push_back(RunLine(line));
  std::ranges::sort(dropped);
  droppedLines_ = std::move(dropped);
}

int FileHistory::RunLine(int lineNow) const {
  // A dropped line's number less its place in the list is the count of lines that stay before it.
  const auto next = std::ranges::partition_point(droppedLines_, [&](const int& line) {
    return line - (&line - droppedLines_.data()) <= lineNow;
  });
  return lineNow + static_cast<int>(next - droppedLines_.begin());
}

}  // namespace quilmar
