// The initialization file KX50.ini: the settings that survive from one run to the next, one
// value per line, the meaning of a line given by its position. Read once at start-up and
// written once at the end of a shut-down.
#pragma once

#include <string>

#include "app/shell/shell_state.h"

namespace kx {

inline const std::string Ini_File_Name = "KX50.ini";

// Ini_File_Dir + "KX50.ini"; an empty Ini_File_Dir becomes App_Dir first.
std::string Ini_File_Path();

// Reads the file (or takes the defaults of a missing file), validates the folders, checks
// the property-table files and returns the saved main-window placement. `current` is the
// main window's placement now, returned (maximized) when the file is missing.
Window_Placement Read_Ini_File(const Window_Placement& current);

// The values a missing file gives, as on a new install: the velocity and sizing limits with
// their unit, the table names, the regulatory code, every decimals count 3 and the preference
// switches 0 to 8 (0, 1, 0, 1, 1, 1, 1, 1, 0; the higher ones 0). The folders are left alone.
void Apply_Missing_Ini_Values();

// The file's bytes for the current settings and the given main-window placement.
std::string Ini_File_Bytes(const Window_Placement& window);
// Writes the file without ever leaving it half-written; on failure the old file stays and
// the user is told.
bool Write_Ini_File(const Window_Placement& window);

// Validates a folder setting of the kind "Files", "Ini", "Properties", "Specifications" or
// "App"; see the initialization file's rules. Returns the folder to use.
std::string Check_Folder(const std::string& kind, const std::string& folder);

// One warning per assigned property-table file that does not exist.
void Check_Prop_Table_Files();

}  // namespace kx
