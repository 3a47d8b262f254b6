#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell/command_line.h"
#include "app/shell/startup.h"

int main(int argc, char** argv) {
  const auto arguments = [&] { return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc); };
  // "--help" and "--version" answer without a display.
  if (const auto answer = kx::Info_Option_Text(arguments())) {
    std::fputs(answer->c_str(), stdout);
    return 0;
  }
  QApplication app(argc, argv);
  // What Qt took for itself (-platform, -style ...) it has taken out of argv.
  std::fputs(kx::Ignored_Options_Text(arguments()).c_str(), stderr);
  return kx::Run_Program();
}
