// The rows of a screen that hold each state's elevation, or its atmospheric pressure when the
// atmospheric-pressure method is "None - Entered Value" (11), shaped for a method. A screen
// of one state leaves the second row's controls null.
#pragma once

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kx {

// A screen with one condition names no second row (nullptr label2, value2 and units2).
struct Atm_Rows {
  QLabel* label1;
  QLineEdit* value1;
  QComboBox* units1;
  QLabel* label2;
  QLineEdit* value2;
  QLabel* units2;  // repeats the text of units1
  std::string elevation1, atm1, elevation2, atm2;  // the captions
  std::string atm_keyword;  // the pressure units of an entered atmosphere ("PUS", "PUS_ABS")
};

// Method 0 disables both rows; 11 captions them as atmospheric pressures with pressure units
// (`atm_unit` selected when the rows held elevations, else the unit they had, the first entry
// when the list lacks it); any other method captions them as elevations with elevation units.
// A non-empty `stored_unit` (a file's) is then selected and emptied.
void Shape_Atm_Rows(const Atm_Rows& rows, int method, const std::string& atm_unit, std::string& stored_unit);

}  // namespace kx
