// The program's entry: sets up the process-wide state and shows the main window.
#pragma once

namespace kx {
// Runs the program inside an existing QApplication; returns the exit code.
int Run_Program();
}  // namespace kx
