/// What a run shows while it works, and how it learns that it should stop.
#pragma once

#include <string>

namespace quilmar {

enum class StopRequest {
  None,
  Cancel,  ///< Stop reading, and give the results of what has been read.
  Abort,   ///< The program is closing.
};

/// All texts are UTF-8. The calls come far more often than a screen can be drawn. As it stands,
/// it shows nothing and lets the run finish.
class RunObserver {
 public:
  virtual ~RunObserver() = default;

  virtual void Banner(const std::string& /*text*/) {}
  virtual void Banner2(const std::string& /*text*/) {}
  virtual void Status(const std::string& /*text*/) {}

  /// The share of the run's bytes read so far, with the text that goes before " Completed: ".
  virtual void UpdateBar(int /*percent*/, const std::string& /*message*/) {}

  /// Lets the window handle its events, and tells what the user asked for meanwhile.
  virtual StopRequest Poll() { return StopRequest::None; }
  /// The same, while the run waits for its workers: every few milliseconds, however long that is.
  virtual StopRequest PollWhileWaiting() { return Poll(); }
};

}  // namespace quilmar
