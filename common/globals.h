// Process-wide values of the program: titles, folders, solver tolerances and the preference
// switches. They are set once at start-up by the shell and live until the program ends; the
// engines read them, the shell writes them.
#pragma once

#include <string>
#include <vector>

namespace kx {

inline const std::string Program_Title = "Mervane 5.0";
inline const std::string Revision_Text = "Revision: 070 - April 23, 2018";
inline const std::string Title_Revision = Program_Title + " " + Revision_Text;
inline const std::string Line_Break = "\r\n";
inline const std::string Width_Sample_Text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr float Width_Sample_Length = 52.0f;

// Message-box titles.
inline const std::string Title_Error = "Mervane Error...";
inline const std::string Title_Warning = "Mervane Warning...";
inline const std::string Title_Message = "Mervane Message...";

// Folders. Each ends with "/" once set. App_Dir is the program's own folder; the defaults of
// the other folders are the same-named folders beside it in the install tree.
struct Folder_Set {
  std::string App_Dir;
  std::string Ini_File_Dir;
  std::string Ini_Dir;
  std::string Files_Dir;
  std::string Properties_Dir;
  std::string Specifications_Dir;
  std::string Docs_Dir;
  // Set where the program runs from an installed package (or from a program folder it may not
  // write): the user's own folder that holds the four working folders in place of the install
  // folder, and the shared, read-only folders of the last inputs shipped with the program and
  // of the samples. Empty in the self-contained tree, where those are the install folder,
  // App_Dir and the install folder's "samples".
  std::string User_Dir;
  std::string Shipped_Dir;
  std::string Samples_Dir;
};
// The folder of the last inputs shipped with the program: Shipped_Dir, else App_Dir.
const std::string& Shipped_Inputs_Dir();
// The folder a window writes its last inputs back to, given the file they were read from:
// that file's folder, except the shipped ones' of the user's own folders (Shipped_Dir), shared by
// every user and never written, for which the user's Ini folder. Ends with "/".
std::string Last_Inputs_Folder(const std::string& read_from);
Folder_Set& Folders();

// Convergence tolerances and the iteration limit of the iterative solvers: constants of the
// program, never read from or written to a file.
inline constexpr float Tol_Pressure = 0.01f;
inline constexpr float Tol_Flow = 0.5f;
inline constexpr float Tol_Diameter = 0.001f;
inline constexpr float Tol_Temperature = 0.1f;
inline constexpr float Tol_Velocity = 0.01f;
inline constexpr float Tol_Tiny = 0.000001f;
inline constexpr int Max_Iterations = 100;

// The preference switches, indices 0..Pref_Max (20 until the initialization file holds more).
std::vector<int>& Pref_Options();
int Pref_Option(int index);  // 0 for an index outside the array

// Settings kept in the initialization file and used across the program.
struct Settings_Set {
  // Base names (no folder, no extension) of the nine property tables, in the order
  // compressor, fitting, pipe, regulator, relief valve, valve, well, meter, excess-flow valve.
  std::vector<std::string> Prop_Table_Names{"compressor", "fitting", "pipe",  "regulator", "relief",
                                            "valve",      "well",    "meter", "efv"};
  std::string Printer_Name;       // device name of the report printer
  int Regulatory_Code = 1;
  float Normal_Velocity_Limit = 200;
  std::string Velocity_Limit_Units = "Feet/sec";
  float Failed_Velocity_Limit = -1;
  // Lower and upper sizing limits, percent: regulator, valve, relief valve.
  float Sizing_Limits[3][2] = {{20, 80}, {10, 100}, {10, 90}};
};
Settings_Set& Settings();

// 0 while start-up runs, 1 from its last step on.
int& Startup_Done();

}  // namespace kx
