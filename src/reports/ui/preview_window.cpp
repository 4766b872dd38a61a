#include "reports/ui/preview_window.h"

#include <string>
#include <utility>
#include <vector>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"
#include "reports/page_range.h"
#include "reports/ui/page_view.h"
#include "reports/ui/print_frame.h"

namespace quilmar {
namespace {

constexpr const char* Section = "ZO";
constexpr const char* StayOnTopKey = "StayOnTop";
constexpr const char* VersionText = " Version 1.1";

}  // namespace

frmZO::frmZO(const Services& services, std::unique_ptr<ReportDocument> document,
             const Printer& printer, QWidget* owner)
    // Of the window types, only a dialog is kept in front of the window that it belongs to.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services),
      user_(services.User, *this),
      document_(std::move(document)),
      stayOnTop_(services.Ini.ZOGetIniInt(Section, StayOnTopKey, -1) != 0),
      view_(new PageView(document_->Header().Page, this)) {
  setObjectName("frmZO");
  setWindowTitle("Report Preview");
  setAttribute(Qt::WA_DeleteOnClose);
  // The program ends with its main window, whatever previews are open.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->setSpacing(0);
  rows->addWidget(MakeTopPanel(printer));
  rows->addWidget(view_, 1);
  rows->addWidget(MakeBottomPanel());
  AddMenu();
  // A click leaves the focus with the page, so that the arrow keys go on scrolling it.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setFocusPolicy(Qt::TabFocus);
  view_->setFocus();
  connect(view_, &PageView::PageDoubleClicked, this, &frmZO::SwitchZoom);

  resize(SizeFromTwips(4740, 5400) + QSize(0, rows->menuBar()->sizeHint().height()));
  CenterInWorkArea(*this);
  LoadPage(0);
}

void frmZO::AddMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("File");
  file->setObjectName("mnuFile");
  file->addAction("E&xit", this, &QWidget::close)->setObjectName("mnuExit");
  layout()->setMenuBar(bar);
}

QWidget* frmZO::MakeTopPanel(const Printer& printer) {
  topPanel_ = Place<QWidget>(*this, "Panel", {});
  topPanel_->setFixedHeight(PixelsFromTwips(1005));
  topPanel_->setMinimumWidth(PixelsFromTwips(4500));
  topPanel_->setBackgroundRole(QPalette::Dark);
  topPanel_->setAutoFillBackground(true);
  topPanel_->installEventFilter(this);

  printFrame_ = new PrintFrame(*document_, printer, user_, topPanel_);
  printFrame_->setGeometry(RectFromTwips(120, 15, 2895, 960));
  zoomButton_ =
      Place<QPushButton>(*topPanel_, "CommandZoom", RectFromTwips(3480, 345, 975, 495), "&Zoom In");
  connect(zoomButton_, &QPushButton::clicked, this, &frmZO::SwitchZoom);
  auto* setup = Place<QPushButton>(*topPanel_, "CommandSetup", {}, "&Setup");
  connect(setup, &QPushButton::clicked, view_, qOverload<>(&QWidget::setFocus));
  setup->hide();
  return topPanel_;
}

QWidget* frmZO::MakeBottomPanel() {
  auto* panel = Place<QWidget>(*this, "Panel2", {});
  panel->setFixedHeight(PixelsFromTwips(420));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 0, 2, 0);
  row->setSpacing(0);
  pageLabel_ = Place<QLabel>(*panel, "LP", {});
  pageLabel_->installEventFilter(this);
  row->addWidget(pageLabel_, 1);

  const auto addButton = [&](const char* name, const char* caption, int width, auto handler) {
    auto* button = Place<QPushButton>(*panel, name, {}, caption);
    button->setFixedSize(SizeFromTwips(width, 375));
    connect(button, &QPushButton::clicked, this, handler);
    row->addWidget(button);
  };
  addButton("Command2", "&Goto", 555, &frmZO::Goto);
  addButton("PageButton", "|<", 495, [this] { LoadPage(0); });
  addButton("PageButton", "<<", 495, [this] { LoadPage(currentPage_ - 1); });
  addButton("PageButton", ">>", 495, [this] { LoadPage(currentPage_ + 1); });
  addButton("PageButton", ">|", 495, [this] { LoadPage(document_->PageCount() - 1); });
  addButton("CommandExit", "E&xit", 615, &QWidget::close);
  return panel;
}

void frmZO::LoadPage(int page) {
  if (page < 0 || page >= document_->PageCount()) return;
  currentPage_ = page;
  std::vector<ZOLine> lines;
  // A page that cannot be read is shown empty.
  static_cast<void>(document_->ReadPage(page, lines));
  view_->ShowPage(std::move(lines));
  printFrame_->SetCurrentPage(page);
  pageLabel_->setText(QString("Page %1 of %2").arg(page + 1).arg(document_->PageCount()));
}

void frmZO::Goto() {
  const int count = document_->PageCount();
  if (count < 2) return;
  const std::optional<std::string> answer =
      user_.Input("Pages 1 to " + std::to_string(count) + "\r\nGoto Page Number:", "Page",
                  std::to_string(currentPage_ + 1));
  if (const std::optional<int> page = TypedPage(answer.value_or(""), count)) LoadPage(*page);
}

void frmZO::SwitchZoom() {
  view_->SwitchZoom();
  view_->setFocus();
  zoomButton_->setText(view_->WholePage() ? "&Zoom In" : "&Zoom Out");
}

bool frmZO::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pageLabel_ && event->type() == QEvent::MouseButtonRelease) Goto();
  if (watched == topPanel_ && event->type() == QEvent::MouseButtonDblClick &&
      !pageLabel_->text().endsWith(VersionText)) {
    pageLabel_->setText(pageLabel_->text() + VersionText);
  }
  return false;
}

void frmZO::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isMaximized() && view_->WholePage()) {
    SwitchZoom();
  }
  QWidget::changeEvent(event);
}

void frmZO::closeEvent(QCloseEvent* /*event*/) {
  printFrame_->DropJob();
  if (!isMaximized() && !isMinimized()) {
    services_.Ini.SetIniValue(Section, StayOnTopKey, FlagText(stayOnTop_));
  }
  OfferToDeleteDocFile();
}

void frmZO::OfferToDeleteDocFile() {
  const RecordStore& records = document_->Records();
  const Path& file = records.DocFileName();
  if (records.IsTemporary() || !FileExists(file)) return;
  if (user_.Confirm("Delete Report file " + file.string() + " ?")) RemoveFile(file);
}

}  // namespace quilmar
