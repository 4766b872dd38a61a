#include "platform/ui/qt_prompts.h"

#include <algorithm>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

#include "platform/ui/strings.h"

namespace quilmar {
namespace {

/// No window is active while the user looks at another program during a long run.
QWidget* ActiveOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto shown = std::ranges::find_if(windows, [](const QWidget* window) {
    return window->isVisible() && window->windowType() == Qt::Window;
  });
  return shown == windows.end() ? nullptr : *shown;
}

bool AnyWindowStaysOnTop() {
  return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
    return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

/// Runs the dialog where it can be seen, and without the hourglass of the work that it interrupts.
int Run(QDialog& dialog) {
  if (AnyWindowStaysOnTop()) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int result = dialog.exec();
  if (busy) QApplication::restoreOverrideCursor();
  return result;
}

/// The questions set a blank before their "?", and a wrap there would leave it on a line of its
/// own.
QString BoxText(const std::string& text) {
  static const QRegularExpression BeforeLonePunctuation(" +(?=[?!:.]+(\\s|$))");
  return FromUtf8(text).replace("\r\n", "\n").replace(BeforeLonePunctuation, QString(QChar::Nbsp));
}

/// The window manager puts the title between the frame's icon and its buttons, each about a line
/// high, and cuts what does not fit. A box as narrow as "Done" would show none of it.
void MakeRoomForTitle(QMessageBox& box) {
  constexpr int FrameControls = 8;  // The icon, three buttons and the space around them.
  // The frame is drawn in the desktop's font, which may be larger than ours.
  QFont bold = std::max(box.font(), QFontDatabase::systemFont(QFontDatabase::TitleFont),
                        [](const QFont& one, const QFont& other) {
                          return QFontMetrics(one).height() < QFontMetrics(other).height();
                        });
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + FrameControls * metrics.height();

  // In the row of the buttons, which keeps the box as high as it was.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int buttons = grid == nullptr ? -1 : grid->indexOf(box.findChild<QDialogButtonBox*>());
  if (buttons < 0) return;
  int row = 0;
  int column = 0;
  int rowSpan = 0;
  int columnSpan = 0;
  grid->getItemPosition(buttons, &row, &column, &rowSpan, &columnSpan);
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed), row, 0, 1, grid->columnCount());
}

int RunBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const std::string& text,
           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, {}, buttons, owner);
  box.setTextFormat(Qt::PlainText);
  box.setText(BoxText(text));
  MakeRoomForTitle(box);
  return Run(box);
}

/// "Text (*.txt)|*.txt|All|*.*" as "Text (*.txt)" and "All (*)".
QStringList NameFilters(const std::string& filter) {
  const QStringList fields = FromUtf8(filter).split('|');
  QStringList filters;
  for (qsizetype at = 0; at + 1 < fields.size(); at += 2) {
    const QString description = fields[at].section('(', 0, 0).trimmed();
    const QString patterns = fields[at + 1].trimmed().replace("*.*", "*").replace(';', ' ');
    filters.append(description + " (" + patterns + ")");
  }
  return filters;
}

std::vector<Path> ChooseFiles(QFileDialog& dialog, const OpenRequest& request) {
  const QStringList filters = NameFilters(request.Filter);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(request.FilterIndex - 1));
  dialog.selectFile(FromPath(request.FileName));
  dialog.setDefaultSuffix(FromUtf8(request.DefaultExt));
  if (!request.AcceptCaption.empty()) {
    dialog.setLabelText(QFileDialog::Accept, FromUtf8(request.AcceptCaption));
  }
  std::vector<Path> chosen;
  if (Run(dialog) == QDialog::Accepted) {
    for (const QString& file : dialog.selectedFiles()) chosen.push_back(ToPath(file));
  }
  return chosen;
}

}  // namespace

QtPrompts::QtPrompts(const std::string& title, QWidget* owner)
    : title_(FromUtf8(title)), owner_(owner) {}

QWidget* QtPrompts::Owner() const {
  if (owner_ != nullptr && owner_->isVisible()) return owner_;
  return ActiveOwner();
}

void QtPrompts::Message(const std::string& text) {
  RunBox(Owner(), QMessageBox::NoIcon, title_, text, QMessageBox::Ok);
}

bool QtPrompts::Confirm(const std::string& question) {
  return RunBox(Owner(), QMessageBox::Warning, title_, question,
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtPrompts::Input(const std::string& prompt, const std::string& title,
                                            const std::string& initial) {
  QInputDialog dialog(Owner());
  dialog.setWindowTitle(FromUtf8(title));
  dialog.setLabelText(BoxText(prompt).replace("&", "&&"));
  if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(FromUtf8(initial));
  if (Run(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::vector<Path> QtPrompts::ShowOpenDialog(const OpenRequest& request) {
  QFileDialog dialog(Owner(), FromUtf8(request.Title), FromPath(request.InitialDir));
  dialog.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  return ChooseFiles(dialog, request);
}

std::optional<Path> QtPrompts::ShowSaveDialog(const OpenRequest& request) {
  QFileDialog dialog(Owner(), FromUtf8(request.Title), FromPath(request.InitialDir));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const std::vector<Path> chosen = ChooseFiles(dialog, request);
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

WindowPrompts::WindowPrompts(Prompts& user, QWidget& window) : user_(&user) {
  if (const auto* real = dynamic_cast<const QtPrompts*>(&user)) {
    user_ = &own_.emplace(real->InFrontOf(window));
  }
}

}  // namespace quilmar
