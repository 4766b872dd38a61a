/// Shows a run's progress on the screen, and carries the user's wish to stop back to it.
#pragma once

#include <optional>
#include <string>

#include <QDeadlineTimer>

#include "engine/run_observer.h"

namespace quilmar {

class RunScreen;
class StatusBar;

/// A run reports thousands of times a second, so only the latest of each report is kept, and drawn
/// when a frame is due.
class RunMonitor : public RunObserver {
 public:
  RunMonitor(RunScreen& screen, StatusBar& statusBar) : screen_(screen), statusBar_(statusBar) {}

  /// Forgets the last run's stop request and whatever it left undrawn.
  void Reset();

  /// An abort is not undone by a later cancel.
  void Stop(StopRequest request);

  void Banner(const std::string& text) override;
  void Banner2(const std::string& text) override;
  void Status(const std::string& text) override;
  void UpdateBar(int percent, const std::string& message) override;
  StopRequest Poll() override;

 private:
  struct Bar {
    int Percent = 0;
    std::string Message;
  };

  struct Undrawn {
    std::optional<std::string> Banner;
    std::optional<std::string> Banner2;
    std::optional<Bar> Progress;
  };

  void DrawIfDue();

  RunScreen& screen_;
  StatusBar& statusBar_;
  Undrawn undrawn_;
  QDeadlineTimer nextFrame_;
  QDeadlineTimer nextEvents_;
  StopRequest stop_ = StopRequest::None;
};

}  // namespace quilmar
