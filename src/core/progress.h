/// What a long loop shows while it works, and how it learns that the user has had enough.
#pragma once

#include <string>

namespace quilmar {

/// `Percent` and `Cancelled` are cheap enough to call for every line.
class Progress {
 public:
  virtual ~Progress() = default;

  /// Starts a stage of the work, with this UTF-8 caption and an empty bar.
  virtual void Begin(const std::string& text) = 0;
  virtual void Percent(int percent) = 0;

  /// Lets the windows handle their events, and tells whether Cancel has been pressed.
  virtual bool Cancelled() = 0;
};

/// The whole part of `done` as a percentage of `total`.
constexpr int PercentOf(long long done, long long total) {
  return total > 0 ? static_cast<int>(done * 100 / total) : 0;
}

}  // namespace quilmar
