// The sixteen print settings every report and grid print takes its font, margins, margin
// unit, border and printer options from, and printer.ini, which keeps them between runs.
//
//  0 font name   1 font size   2-5 top, bottom, left, right margin   6 border (1 on)
//  7 copies      8 margin unit name   9 landscape   10 collate   11 colour mode
//  12 duplex     13 print quality     14 paper size  15 reserved
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "common/notices.h"

namespace kx {

// A slot holds nothing (start-up), a text or a number.
using Print_Setting = std::variant<std::monostate, std::string, double>;
inline constexpr int Print_Settings_Count = 16;
std::array<Print_Setting, Print_Settings_Count>& Print_Settings();

// A slot as a text (a number in its general form, empty for nothing) and as a number
// (a text read as a typed number; nothing counts as 0).
std::string Setting_Text(int index);
double Setting_Number(int index);

// Mode 0 reads printer.ini (the Ini folder's, else the program folder's, else defaults);
// mode 1 writes the Ini folder's printer.ini. Returns false when writing failed, its message
// in `found`.
bool Print_Settings_IO(int mode, Notices& found);

// The text of printer.ini for the settings in memory.
std::string Printer_Ini_Text();

// The factor that turns a margin in the given unit name into inches (1 for an unknown name).
double Margin_Unit_Factor(const std::string& unit_name);

// The printer-side values of the settings, as the printer takes them. A slot that holds no
// whole number within 16 bits gives 0, which no printer accepts, so the printer keeps its
// own value for that property.
struct Printer_Options {
  std::int16_t colour = 0;
  std::int16_t copies = 1;
  bool collate = false;
  std::int16_t duplex = 0;
  std::int16_t orientation = 1;  // 1 portrait, 2 landscape
  std::int16_t quality = 0;
  std::int16_t paper = 0;
};
Printer_Options Printer_Options_From_Settings();

}  // namespace kx
