#include "app/ui/run_monitor.h"

#include <chrono>

#include <QCoreApplication>

#include "app/ui/run_screen.h"
#include "app/ui/status_bar.h"
#include "platform/ui/strings.h"

namespace quilmar {
namespace {

constexpr std::chrono::milliseconds FrameTime{33};
/// How long a press of Cancel may wait to be seen. A run asks far more often, and looking for
/// events every time would cost it a tenth of its time.
constexpr std::chrono::milliseconds EventTime{2};

}  // namespace

void RunMonitor::Reset() {
  undrawn_ = {};
  nextFrame_ = {};
  nextEvents_ = {};
  stop_ = StopRequest::None;
}

void RunMonitor::Stop(StopRequest request) {
  if (stop_ != StopRequest::Abort) stop_ = request;
}

void RunMonitor::Banner(const std::string& text) {
  undrawn_.Banner = text;
  DrawIfDue();
}

// Drawn with the other line, which a run sets next, so that the two speak of the same file.
void RunMonitor::Banner2(const std::string& text) { undrawn_.Banner2 = text; }

// The last text of all has no later call to draw it, so it cannot wait as the others do.
void RunMonitor::Status(const std::string& text) {
  statusBar_.ShowText(FromUtf8(text));
  DrawIfDue();
}

void RunMonitor::UpdateBar(int percent, const std::string& message) {
  undrawn_.Progress = Bar{percent, message};
  DrawIfDue();
}

StopRequest RunMonitor::Poll() {
  DrawIfDue();
  if (nextEvents_.hasExpired()) {
    QCoreApplication::processEvents();
    nextEvents_.setRemainingTime(EventTime);
  }
  return stop_;
}

void RunMonitor::DrawIfDue() {
  if (!nextFrame_.hasExpired()) return;
  if (undrawn_.Banner) screen_.Banner(FromUtf8(*undrawn_.Banner));
  if (undrawn_.Banner2) screen_.Banner2(FromUtf8(*undrawn_.Banner2));
  if (const std::optional<Bar>& bar = undrawn_.Progress) {
    screen_.ShowProgress(
        FromUtf8(bar->Message + " Completed: " + std::to_string(bar->Percent) + "%"));
    statusBar_.ShowProgress(bar->Percent);
  }
  undrawn_ = {};
  QCoreApplication::sendPostedEvents(screen_.window(), QEvent::UpdateRequest);
  nextFrame_.setRemainingTime(FrameTime);
}

}  // namespace quilmar
