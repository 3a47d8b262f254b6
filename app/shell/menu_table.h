// The main window's menu tree as data: every entry with its (menu array, index) identity,
// caption, start state and the command it runs. The identities are fixed: the reopening of
// screens at start-up replays them.
#pragma once

#include <string>
#include <vector>

namespace kx {

enum class Open_Kind {
  None,          // separators and entries without a command
  Shell,         // a command of the shell itself
  New,           // a new instance of the window, shown modeless
  Single,        // the one instance, created when needed, brought to the front
  Single_Modal,  // the one instance, shown modally
  On_Tab,        // the one instance on tab `tab` of its tab control; -1 keeps the tab
};

struct Menu_Item_Def {
  std::string array;
  int index = 0;
  std::string caption;
  bool hidden = false;
  bool disabled = false;
  std::string submenu;  // the submenu the entry opens, empty for a command
  Open_Kind open = Open_Kind::None;
  std::string window;   // the window a New/Single/On_Tab command opens
  int tab = -1;
};

struct Menu_Def {
  std::string name;     // object name of the menu ("mnuFile", "MNUPREF")
  std::string caption;
  std::vector<Menu_Item_Def> items;
};

// The menus of the menu bar, left to right (the Exit title is not among them).
const std::vector<Menu_Def>& Menu_Bar_Defs();
// The submenus, by name.
const std::vector<Menu_Def>& Submenu_Defs();
const Menu_Def* Find_Menu_Def(const std::string& name);
const Menu_Item_Def* Find_Item_Def(const std::string& array, int index);

inline const std::string Exit_Title = "E&xit";

}  // namespace kx
