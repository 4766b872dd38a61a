#include <QApplication>

#include <gmock/gmock.h>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  quilmar::ApplyProductStyle();
  return RUN_ALL_TESTS();
}
