// What the Compressor Values and Line Heater screens share: one row that holds the elevation
// or the entered atmospheric pressure, the file lines after their values (the unit texts, the
// index solved for, the method code) and the parts of their reports that follow the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "utilities/screens/duty_report.h"

namespace kx {

// The file lines after the values: the texts of `unit_lists` in order (the elevation row's
// selected once Set_Patm has refilled its list, those of `after_method` once the method has
// refilled theirs; a text no entry has chooses the first), the index solved for (one that
// solves nothing leaves no label marked, for Calculate to refuse) and the selected method's
// code (-1 for none; a code the list lacks chooses its first entry).
std::vector<File_Line> Duty_File_Lines(const std::vector<int>& unit_lists, int atm_row,
                                       const std::vector<int>& after_method = {});

class Duty_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  // The atmospheric pressure (psia) and compressibility of the last calculation's kept run.
  void Gas_Block_Values(float& atm, float& z) const override;
  // The compressibility the last calculation used, printed in the report; 1 before one.
  float Run_Compressibility() const;
  // The elevation row as the atmospheric-pressure method has it: disabled (0), the
  // atmospheric pressure itself (11, in the absolute form of the pressure unit) or the
  // elevation; the declarations mark the row.
  using Calc_Screen::Set_Patm;
  // The code of the selected calculation method, -1 for none.
  int Method_Code() const;

 protected:
  explicit Duty_Screen(Screen_Spec spec);
};


}  // namespace kx
