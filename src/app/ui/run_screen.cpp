/*
 * Lays out and updates what is seen during a run: two lines of raised or sunken text, a cancel
 * button and a caption. Texts come in through the setters, and a press of the button goes out as
 * CancelRequested. Resizing places the parts from the current width and height, the caption last
 * because it hangs from the button.
 */
#include "app/ui/run_screen.h"

#include <QLabel>

#include "platform/ui/controls.h"
#include "platform/ui/drawing.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"

namespace quilmar {

/// A line of large text in relief.
class BannerLine : public QWidget {
 public:
  // Members are initialised in the order of their declaration, and later siblings lie on top, so
  // label_ stands in front of the two that give it relief.
  BannerLine(const char* name, double points, Relief relief, QWidget* parent)
      : QWidget(parent),
        relief_(relief),
        face_(AddLabel({})),
        highlight_(AddLabel({})),
        label_(AddLabel(name)) {
    setFont(DesignFont("Times New Roman", points, QFont::Bold));
  }

  void SetText(const QString& text) {
    label_->setGeometry(rect());
    // Cutting in the middle keeps both ends of a long text. The labels take their size from this
    // widget here, so it needs its geometry before its text.
    label_->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, width()));
    Label3D(*label_, *highlight_, *face_, {}, relief_);
  }

 private:
  QLabel* AddLabel(const QString& name) {
    auto* label = Place<QLabel>(*this, name, {});
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
  }

  Relief relief_;
  QLabel* face_;
  QLabel* highlight_;
  QLabel* label_;
};

RunScreen::RunScreen(QWidget* parent)
    : QWidget(parent),
      banner2_(new BannerLine("Label13", 24, Relief::Engraved, this)),
      banner_(new BannerLine("Label11", 20.25, Relief::Embossed, this)),
      cancelButton_(PlaceButton(*this, "Command10", RectFromTwips(0, 0, 1335, 495), "&CANCEL",
                                &RunScreen::CancelRequested)),
      progressCaption_(Place<QLabel>(*this, "Label5", {})) {
  progressCaption_->setAlignment(Qt::AlignCenter);
  cancelButton_->hide();
}

void RunScreen::Banner(const QString& text) {
  banner_->SetText(text);
  cancelButton_->setVisible(!text.isEmpty());
}

void RunScreen::Banner2(const QString& text) { banner2_->SetText(text); }

void RunScreen::ShowProgress(const QString& caption) { progressCaption_->setText(caption); }

void RunScreen::OfferCancel() {
  cancelButton_->show();
  cancelButton_->setFocus();
}

void RunScreen::WithdrawCancel() { cancelButton_->hide(); }

void RunScreen::resizeEvent(QResizeEvent* /*event*/) { ArrangeRunScreen(); }

void RunScreen::ArrangeRunScreen() {
  constexpr int BannerTop = PixelsFromTwips(1200);
  constexpr int BannerHeight = 40;
  // The upper line ends at BannerTop, where the lower one begins.
  banner2_->setGeometry(0, BannerTop - BannerHeight, width(), BannerHeight);
  banner_->setGeometry(0, BannerTop, width(), BannerHeight);

  // The button's top is two of its heights above the bottom edge: with a button of 30 in a screen
  // of 400, it stands at 340 and leaves 30 free below.
  cancelButton_->move((width() - cancelButton_->width()) / 2,
                      height() - 2 * cancelButton_->height());
  progressCaption_->setGeometry(0, BottomEdge(*cancelButton_) + 10, width(), PixelsFromTwips(255));
}

}  // namespace quilmar
