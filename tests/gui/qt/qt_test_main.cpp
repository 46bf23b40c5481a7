// The Qt front-end's test main: one QApplication for every test, on the offscreen platform
// unless the environment names another (the X11 run does).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "support/suite_result.h"

namespace {

// The offscreen platform says so each time a window asks for what it cannot do (raise,
// grab the keyboard); that says nothing about the window under test.
QtMessageHandler Standard = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) {
    return;
  }
  if (Standard != nullptr) {
    Standard(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  Standard = qInstallMessageHandler(QuietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // A test closes windows on purpose; that must not end the application.
  QApplication::setQuitOnLastWindowClosed(false);
  return flipwright::test::SuiteResult(RUN_ALL_TESTS());
}
