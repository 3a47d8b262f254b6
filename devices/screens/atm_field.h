// The one field of the valve and fitting screens that holds the elevation, or the
// atmospheric pressure itself when the atmospheric-pressure method is an entered value (11),
// shaped for a method.
#pragma once

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kx {

struct Atm_Field {
  QLabel* label;
  QLineEdit* value;
  QComboBox* units;
  const QComboBox* pressure_units;  // the screen's pressure unit: its absolute form is offered
};

// Method 0 disables the field; 11 captions it "Atm Pressure:" with absolute pressure units
// (the absolute form of the screen's pressure unit when it held an elevation, else the unit
// it had); any other method captions it "Elevation:" with elevation units and the unit it
// had. A unit a file held back (`held`) is then selected and forgotten.
void Shape_Atm_Field(const Atm_Field& f, int method, std::optional<std::string>& held);

}  // namespace kx
