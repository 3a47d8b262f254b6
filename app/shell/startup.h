// The program's start-up: the command line, the folders, the initialization file, the main
// window and its menus, the property tables, the start-up notice and the reopening of the
// screens that were open at the last shut-down.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kx {

class Main_Window;

struct Startup_Request {
  std::string command_line;  // the arguments after the program name, joined
  std::string app_dir;       // the program's own folder, ending with "/"
  // The same arguments one by one, where known (file names may hold blanks); empty: the
  // options are read from command_line alone.
  std::vector<std::string> arguments;
};

// Runs the start-up road and returns the shown main window; the event loop is the caller's.
std::unique_ptr<Main_Window> Start_Shell(const Startup_Request& request);

// The program's name on the desktop: its menu entry is Desktop_File_Name + ".desktop", whose
// StartupWMClass is the class of every window the program opens (X11's WM_CLASS; Wayland's
// application id is the desktop file name), so that docks and task bars tie the running
// program to its entry, its icon and its pinning.
inline constexpr const char* Desktop_File_Name = "example.mervane.Mervane";
inline constexpr const char* Window_Class = "kx50";
// Gives the application those names; before its first window.
void Take_Desktop_Identity();

// Runs the program inside an existing QApplication; returns the exit code.
int Run_Program();

}  // namespace kx
