#include "app/catalogue.h"

namespace kx {

namespace {
Menu_Command_Runner menu_runner;
}

const std::vector<Screen_Entry>& Screen_Catalogue() {
  // Rows are added as windows land; see the form-number table of the registry.
  static const std::vector<Screen_Entry> catalogue = {};
  return catalogue;
}

const Screen_Entry* Find_By_Form_Number(int form_number) {
  for (const auto& e : Screen_Catalogue())
    if (e.form_number == form_number && form_number != 0) return &e;
  return nullptr;
}

const Screen_Entry* Find_By_Window_Name(std::string_view window_name) {
  for (const auto& e : Screen_Catalogue())
    if (e.window_name == window_name) return &e;
  return nullptr;
}

const Screen_Entry* Find_By_Menu(std::string_view menu_array, int menu_index) {
  for (const auto& e : Screen_Catalogue())
    if (e.menu_array == menu_array && e.menu_index == menu_index) return &e;
  return nullptr;
}

void Set_Menu_Command_Runner(Menu_Command_Runner runner) { menu_runner = std::move(runner); }

void Run_Menu_Command(const std::string& menu_array, int index) {
  if (menu_runner) menu_runner(menu_array, index);
}

}  // namespace kx
