#include "devices/screens/device_report.h"

#include "common/calc_outcome.h"
#include "common/units.h"

namespace kx {

Report_Row Capacity_Gas_Block() {
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Specific_Heat_Ratio = 1;
  gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility = 1;
  gas.gas.Viscosity = gas.gas.Heating_Value = gas.gas.Compressibility_Method = 0;
  return gas;
}

Report_Row Velocity_Limit_Row(int dat, std::function<double(const Calc_Print_Data&)> limit_fps) {
  return Report_Field("Velocity Limit", Kept_In_Unit(std::move(limit_fps), "VELUS", dat));
}

Report_Row Device_Description(std::string device, std::function<std::string(const Calc_Print_Data&)> description) {
  return Report_Expanded([device = std::move(device), description = std::move(description)](const Calc_Print_Data& s) {
    std::vector<Report_Row> rows;
    if (const std::string text = description(s); !text.empty())
      rows.push_back(Report_Text(device + " Description - " + text, 0.1));
    return rows;
  });
}

}  // namespace kx
