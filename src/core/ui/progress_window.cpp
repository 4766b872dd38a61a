#include "core/ui/progress_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "core/product.h"
#include "core/ui/progress_bar.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"
#include "platform/ui/strings.h"
#include "platform/ui/window.h"

namespace quilmar {
namespace {

constexpr int MillisecondsBetweenEvents = 10;

// In twips.
constexpr int WindowWidth = 6735;
constexpr int OneBarHeight = 915;
constexpr int TwoBarsHeight = 1395;
constexpr int RowWidth = 5415;

QLabel* AddCaption(QWidget& window, const char* name, int top) {
  auto* label =
      Place<QLabel>(window, name, RectFromTwips(0, top, RowWidth, 240), "Percent Complete");
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

cProgressbar* AddBar(QWidget& window, const char* name, int top) {
  return Place<cProgressbar>(window, name, RectFromTwips(0, top, RowWidth, 255));
}

void ShowAtOnce(QLabel& label, const std::string& text) {
  label.setText(FromUtf8(text));
  label.repaint();
}

// Under X11, Qt ignores the news that a window has got the keyboard while a modal one is up. After
// work so brief that the modal one never took the keyboard, no further news comes, and the owner's
// access keys would stay dead. Ending a grab makes the server say again where the keyboard is.
void RepeatFocusEvents(const QWidget& owner) {
  QWindow* window = owner.windowHandle();
  if (window == nullptr || QGuiApplication::platformName() != "xcb") return;
  window->setKeyboardGrabEnabled(true);
  window->setKeyboardGrabEnabled(false);
}

}  // namespace

frmPercent::frmPercent(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      firstCaption_(AddCaption(*this, "Label1", 0)),
      firstBar_(AddBar(*this, "Progressbar1", 240)),
      secondCaption_(AddCaption(*this, "Label2", 480)),
      secondBar_(AddBar(*this, "Progressbar2", 720)) {
  setObjectName("frmPercent");
  setWindowTitle(ProductName);
  setModal(true);
  Mode(Bars::One);

  auto* cancel = Place<QPushButton>(*this, "Command1", RectFromTwips(5520, 0, 1095, 495), "Cancel");
  cancel->setFont(DefaultFont(QFont::Bold));
  // The Enter key that started the work must not also end it.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &frmPercent::reject);
}

frmPercent::~frmPercent() {
  if (windowHandle() != nullptr && parentWidget() != nullptr) {
    RepeatFocusEvents(*parentWidget()->window());
  }
}

void frmPercent::Begin(const std::string& text) {
  if (cancelled_) return;
  firstBar_->Percent(0);
  Text(text);
  if (!isVisible()) TakePlace();
  SetTopMost(*this, Stacking::TopMost);
  sinceEvents_.invalidate();
}

void frmPercent::Percent(int percent) {
  if (percent == 0) {
    firstBar_->Init();
  } else {
    firstBar_->Percent(percent);
  }
}

bool frmPercent::Cancelled() {
  const bool due = !sinceEvents_.isValid() || sinceEvents_.hasExpired(MillisecondsBetweenEvents);
  if (isVisible() && due) {
    QCoreApplication::processEvents();
    sinceEvents_.start();
    // Not in `reject`: the events behind that one would find the other windows unguarded.
    if (cancelled_) hide();
  }
  return cancelled_;
}

void frmPercent::Mode(Bars bars) {
  const bool two = bars == Bars::Two;
  secondCaption_->setVisible(two);
  secondBar_->setVisible(two);
  setFixedSize(WindowSizeFromTwips(WindowWidth, two ? TwoBarsHeight : OneBarHeight));
}

void frmPercent::Text(const std::string& text) { ShowAtOnce(*firstCaption_, text); }

void frmPercent::Text2(const std::string& text) { ShowAtOnce(*secondCaption_, text); }

void frmPercent::Percent2(int percent) { secondBar_->Percent(percent); }

void frmPercent::X(int twips) {
  wantedPlace_.setX(PixelsFromTwips(twips));
  TakePlace();
}

void frmPercent::Y(int twips) {
  wantedPlace_.setY(PixelsFromTwips(twips));
  TakePlace();
}

void frmPercent::TakePlace() {
  CenterInWorkArea(*this);
  move(wantedPlace_.x() != 0 ? wantedPlace_.x() : x(),
       wantedPlace_.y() != 0 ? wantedPlace_.y() : y());
}

}  // namespace quilmar
