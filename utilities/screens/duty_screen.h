// What the Compressor Values and Line Heater screens share: one row that holds the elevation
// or the entered atmospheric pressure, the file lines after their values (the unit texts, the
// index solved for, the method code) and the parts of their reports that follow the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "gas/screens/gas_report.h"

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
  float Atm_Pressure = 0;     // psia, of the last calculation
  float Compressibility = 1;  // of the last calculation, printed in the report
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Atm_Pressure;
    z = Compressibility;
  }
  // The elevation row as the atmospheric-pressure method has it: disabled (0), the
  // atmospheric pressure itself (11, in the absolute form of the pressure unit) or the
  // elevation; the declarations mark the row.
  using Calc_Screen::Set_Patm;

 protected:
  // atm_row: the DAT, LBL and UNIT_LST index of the elevation row.
  Duty_Screen(Screen_Spec spec, int atm_row);

  // The report's opening: the title, project and file blocks and the calculation method.
  void Start_Duty_Report(Gas_Report& report, const std::string& kind) const;
  // A field's text, a blank and the text of a unit list.
  std::string With_Unit(int dat, int unit_list) const;
  // The elevation row's line as the atmospheric-pressure method has it.
  void Print_Atm_Row(Report_Run& run) const;
  // The gas block of both reports, with the run's atmospheric pressure and compressibility.
  void Print_Duty_Gas_Block(Report_Run& run) const;
  int Method_Code() const;

 private:
  int atm_row_;
};

}  // namespace kx
