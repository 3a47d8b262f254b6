#include "stations/screens/station_report_rows.h"

#include "report/engine/report.h"

namespace kx {

Report_Row Row_Schematic(int data_flag) {
  return Report_Drawing_Part(
      [data_flag](const Calc_Print_Data& d, std::int16_t& page) { return Print_Schematic(d, data_flag, page); });
}

Report_Row Row_Gas_Block() {
  Gas_Print_Flags flags;
  flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
  flags.Specific_Heat_Ratio = flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = 1;
  return Report_Gas_Block(flags);
}

Report_Row Row_Set_Point(const std::string& device, int unit_list) {
  return Report_Field({device + " - Initial: __________  Final: __________ ", Unit_List(unit_list), " "});
}

}  // namespace kx
