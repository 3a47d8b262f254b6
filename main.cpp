#include <QApplication>

#include "app/shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return kx::Run_Program();
}
