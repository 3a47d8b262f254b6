// The one catalogue of the program's windows: form number, window name, the menu command
// that opens it, its share group, how to create it and, for a calculation screen, its caption,
// title, file extension and file signatures (current first, then the older ones it reads). The menus, the form registry, the
// reopening of screens at start-up and data sharing all read it. A window whose factory is
// still empty is not built yet: its menu entry is shown disabled.
//
// The factories come from the screens libraries (one per area's screens/ folder), which the
// shell does not link: each registers its windows, and the services it lends the shell and
// the frame, from registration objects at namespace scope (<area>/screens/<area>_screens.cpp).
// The build links every screens library whole, so that those objects are never dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace kx {

// Creates a new, not yet shown instance of the window.
using Window_Factory = QWidget* (*)();

struct Screen_Entry {
  int form_number = 0;          // the fixed Form_Number; 0 for windows without one
  std::string window_name;      // e.g. "CalcPipeFlow"
  std::string menu_array;       // menu array of the command that opens it ("mnuP"), or empty
  int menu_index = 0;           // index of that command within its array
  int share_group = 0;          // 0 for windows that share nothing
  Window_Factory create = nullptr;
  // Calculation screens: "Pipe Flow...", "Pipe Flow", "clc", {"KX52_CLC", "KX51_CLC", ...}.
  std::string caption;
  std::string title;
  std::string extension;
  std::vector<std::string> signatures;
};

const std::vector<Screen_Entry>& Screen_Catalogue();

// Gives every catalogue row of the window name its factory.
struct Window_Registration {
  Window_Registration(std::string_view window_name, Window_Factory create);
};
// A service of a screens library (a dialog the frame shows, a picker another area uses),
// installed once at start-up before any screen opens.
struct Service_Registration {
  explicit Service_Registration(void (*install)());
};
void Install_Registered_Services();
// A window of a screens library that opens a file named from outside the program (the command
// line, a double click in the file manager) by the file's extension, where the file is no
// calculation screen's: the property-table editor opens the table kinds. The opener shows its
// window and reads the file, with its own messages; false when it could not.
using File_Opener = bool (*)(const std::string& path);
struct File_Opener_Registration {
  File_Opener_Registration(std::vector<std::string> extensions, File_Opener open);
};
// The opener registered for an extension (ASCII case folded, without its dot), or nullptr.
File_Opener Find_File_Opener(std::string_view extension);
// Registered window names that no catalogue row carries: a misspelt name would leave its
// window unreachable.
const std::vector<std::string>& Unknown_Window_Registrations();
const Screen_Entry* Find_By_Form_Number(int form_number);
const Screen_Entry* Find_By_Window_Name(std::string_view window_name);
const Screen_Entry* Find_By_Menu(std::string_view menu_array, int menu_index);

// The main window runs menu commands (array, index) as if picked; the registry's
// Open_Form_By_Number replays them through this. Until the main window sets a runner,
// nothing happens.
using Menu_Command_Runner = std::function<void(const std::string& menu_array, int index)>;
void Set_Menu_Command_Runner(Menu_Command_Runner runner);
void Run_Menu_Command(const std::string& menu_array, int index);

}  // namespace kx
