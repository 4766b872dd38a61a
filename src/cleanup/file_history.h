/// Where the lines that a run read from one file are now, after the removals made since.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleanup/rewrite.h"

namespace quilmar {

/// A `runLine` is a line of the file as the run read it, from 0.
class FileHistory {
 public:
  explicit FileHistory(std::size_t digest) : digest_(digest) {}

  /// Whether the file is still as the run read it or as the last removal left it.
  bool Matches(std::string_view bytes) const { return Digest(bytes) == digest_; }

  /// Nothing for a line that has been removed.
  std::optional<int> LineNow(int runLine) const;

  /// What a line that the run read as `text` reads now.
  std::string TextNow(int runLine, std::string_view text) const;

  /// Takes note that the file was replaced by `rewrite`.
  void Record(const Rewrite& rewrite);

 private:
  int RunLine(int lineNow) const;

  std::size_t digest_;
  /// Ascending.
  std::vector<int> droppedLines_;
  std::map<int, int> blankedLengths_;
};

}  // namespace quilmar
