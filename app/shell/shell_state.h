// Process-wide values that belong to the program shell: the Applications list, the reserved
// folder, the list of windows to reopen, the decimals counts carried by the initialization
// file and the maker's support endpoints.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kx {

inline constexpr int App_List_Capacity = 10;
inline constexpr int Form_Number_Max = 150;
inline constexpr int Decimals_Table_Max = 30;  // entries 0..30 kept in the initialization file
// The highest switch index accepted from a file; a larger number is damage, not data.
inline constexpr int Pref_Max_Limit = 1000;

struct App_Entry {
  std::string description;
  std::string path;
};

struct Shell_State_Set {
  std::array<App_Entry, App_List_Capacity + 1> App_List{};  // entries 1..10; 0 unused
  int App_Count = 0;
  std::string Reserved_Dir;
  std::vector<int> Reopen_List{0};  // Form_Numbers at 1..Reopen_Count; index 0 unused
  int Reopen_Count = 0;
};
Shell_State_Set& Shell_State();

// Main-window placement: state 0 normal, 1 minimized, 2 maximized; rectangle in twips.
struct Window_Placement {
  int state = 0;
  long left = 0, top = 0, width = 0, height = 0;
};

// The maker's support endpoints, shown or opened by the Help menu and the support mail.
struct Support_Settings {
  std::string toll_free_number = "1-800-555-0150";
  std::string telephone_number = "1-555-555-0151";
  std::string fax_number = "1-555-555-0152";
  std::string support_email = "support@mervane.example";
  std::string web_site = "https://www.mervane.example/";
  std::string updates_page = "https://www.mervane.example/updates/";
};
Support_Settings& Support();

// The folder whose Files, Ini, Properties and Specifications are the working folders' defaults:
// the parent of App_Dir, or the user's own folder (Folders().User_Dir) where one is set.
std::string Install_Folder();
// Whether the program keeps the user's own folders (installed, or a tree the user may not
// write): Folders().Shipped_Dir is set.
bool Per_User_Folders();
// Sets the shell's own start values (Pref_Options 0..20 all 0, empty lists).
void Reset_Shell_State();

}  // namespace kx
