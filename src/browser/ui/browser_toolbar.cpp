/*
 * Lays out a strip of fixed height with a report button, a caption that takes the remaining width,
 * and a toggle button. Clicks are passed on as the strip's own signals, while the caption and the
 * report button's visibility are set from outside.
 */
#include "browser/ui/browser_toolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace quilmar {

BrowserToolbar::BrowserToolbar(QWidget* parent)
    : QWidget(parent), cmdEditFile_(new QToolButton), lblCap_(new QLabel) {
  setObjectName("Picture1");
  setFixedHeight(32);

  cmdEditFile_->setObjectName("cmdEditFile");
  cmdEditFile_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdEditFile_->setIconSize({20, 20});
  cmdEditFile_->setToolTip("Generate Report based on current settings");
  cmdEditFile_->setFixedSize(32, 29);
  connect(cmdEditFile_, &QToolButton::clicked, this, &BrowserToolbar::ReportClicked);

  QFont bold = font();
  bold.setBold(true);
  lblCap_->setObjectName("lblCap");
  lblCap_->setFont(bold);
  lblCap_->setTextFormat(Qt::PlainText);
  lblCap_->setWordWrap(true);
  // With its size hint ignored, a long caption has to fit the strip and cannot force the window
  // wider.
  lblCap_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

  auto* viewToggle = new QToolButton;
  viewToggle->setObjectName("Command18");
  connect(viewToggle, &QToolButton::clicked, this, &BrowserToolbar::ViewToggled);

  // The layout makes the strip the parent of the widgets, which were created without one.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 2);
  row->addWidget(cmdEditFile_);
  row->addWidget(lblCap_, 1);
  row->addWidget(viewToggle);
  viewToggle->hide();
}

QString BrowserToolbar::Caption() const { return lblCap_->text(); }

void BrowserToolbar::SetCaption(const QString& caption) { lblCap_->setText(caption); }

void BrowserToolbar::ShowReportButton(bool shown) { cmdEditFile_->setVisible(shown); }

}  // namespace quilmar
