/*
 * Takes the instance lock, starts Qt, checks the settings and then runs the main window until the
 * event loop ends. What the window is handed is declared before it in the same function, so it is
 * destroyed after the window.
 */
#include <cstdlib>

#include <QApplication>

#include "app/command_line.h"
#include "app/startup_settings.h"
#include "app/ui/main_window.h"
#include "app/ui/pictures.h"
#include "core/product.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_desktop.h"
#include "platform/ui/qt_prompts.h"

namespace quilmar {
namespace {

int Main(int argc, char** argv) {
  IgnoreFileSizeLimitSignal();
  const Path programFolder = AppPath();
  const InstanceLock lock(programFolder);
  // A second instance leaves here, before Qt starts or the settings are read.
  if (!lock.IsFirstInstance()) return EXIT_SUCCESS;

  // This takes Qt's own options out of the arguments.
  const QApplication application(argc, argv);
  QApplication::setApplicationName(ProductName);
  QApplication::setWindowIcon(ProductIcon());
  ApplyProductStyle();

  Settings ini(programFolder);
  TraceFile trace(programFolder);
  QtPrompts prompts(ProductName);
  QtDesktop desktop;
  if (const std::string problem = StartupProblem(ini); !problem.empty()) {
    prompts.Message(problem);
    return EXIT_FAILURE;
  }

  // QApplication has already lowered argc: "-style fusion a.vbp" comes in as 4 and leaves 2, so
  // the range holds a.vbp alone.
  frmCrossref window({programFolder, ini, trace, prompts, desktop});
  window.Start(FilesOnCommandLine({argv + 1, argv + argc}));
  return QApplication::exec();
}

}  // namespace
}  // namespace quilmar

int main(int argc, char** argv) { return quilmar::Main(argc, argv); }
