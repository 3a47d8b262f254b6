// What the orifice and cone meter screens share beyond the frame: the "?" buttons that pick a
// thermal expansion coefficient, the detail box of the equation's intermediate values, the
// entered compressibility rows, and the file lines after the values (unit texts, velocity unit,
// tube size, method and the quantity solved for).
#pragma once

#include <string>
#include <vector>

#include "meters/screens/volume_screens.h"

class QPlainTextEdit;

namespace kx {

class DP_Meter_Screen : public Volume_Screen {
  Q_OBJECT

 public:
  using Volume_Screen::Volume_Screen;
  QPlainTextEdit* Detail_View() const { return detail_; }
  void Set_ZF(int code) override;

 protected:
  // The rows of the screen: the entered compressibilities, the expansion coefficients (the
  // first has the unit list, the second repeats it) and their "?" buttons.
  struct Rows {
    int zb = 0, zf = 0;
    int expansion = 0, tube_expansion = 0;
    int expansion_button = 0, tube_expansion_button = 0;
  };
  explicit DP_Meter_Screen(Screen_Spec spec, Rows rows) : Volume_Screen(std::move(spec)), rows_(std::move(rows)) {}

  // The detail box under the detail field in the results frame, the expansion buttons.
  void Set_Up_Meter();
  void Results_Cleared() override;

 private:
  void Pick_Expansion(int dat, int button);
  Rows rows_;
  QPlainTextEdit* detail_ = nullptr;
};

// The file lines after the values of a meter whose rows write `unit_lists` (the elevation
// row's unit waits until the record's method has refilled its list): the unit texts, the
// velocity unit, the tube size, the method and the quantity solved for.
std::vector<File_Line> DP_Meter_Lines(const std::vector<int>& unit_lists, int elevation);

// A unit or entry read from a file; an empty text (saved before any was chosen) leaves the
// list without a selection.
void Select_Read(QComboBox* list, const std::string& text);

}  // namespace kx
