#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell/command_line.h"
#include "app/shell/startup.h"

int main(int argc, char** argv) {
  // "--help" and "--version" answer without a display.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto answer = kx::Info_Option_Text(arguments)) {
    std::fputs(answer->text.c_str(), answer->exit_code == 0 ? stdout : stderr);
    return answer->exit_code;
  }
  QApplication app(argc, argv);
  return kx::Run_Program();
}
