#include "devices/engine/device_matchmaker.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/calc_outcome.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_capacity.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {


template <class Record>
bool Offered(const Record& r, const std::string& manufacturer) {
  if (r.display == 0) return false;
  return manufacturer == "Any/All" || Trim_Null_Text(r.manufacturer.Value()) == manufacturer;
}

// A device's capacity by the procedure of its table row, or nothing when that procedure cannot
// rate it: a refusal, a fault of the row's data (a sizing table without gravity or base
// conditions) or a capacity that is no usable number. Such a device is no candidate; one
// faulty row never stops the listing of the rest.
template <class Rate>
std::optional<double> Rated_Capacity(Rate rate) {
  try {
    double capacity = 0;
    if (rate(capacity) < 0 || !std::isfinite(capacity) || capacity < 0) return std::nullopt;
    return capacity;
  } catch (const std::exception&) {
    return std::nullopt;
  } catch (const Calc_Fault&) {
    return std::nullopt;
  }
}

template <class Record>
Device_Listed Listed(int i, const Record& r) {
  Device_Listed d;
  d.Index = i;
  d.Code = Trim_Null_Text(r.code.Value());
  d.Description = Trim_Null_Text(r.description.Value());
  return d;
}

}  // namespace

Duty_Refusal Check_Device_Duty(const Device_Duty& duty, bool regulator_fields, const Gas_Record& gas) {
  using namespace mdev;
  if (duty.Q < 0) return {"Unacceptable Flow Rate Value...", Flow};
  if (regulator_fields) {
    if (duty.P1_Min < 0) return {"Unacceptable Minimum Inlet Pressure Value...", Min_Inlet_Pressure};
    if (duty.P1_Max < 0) return {"Unacceptable Maximum Inlet Pressure Value...", Max_Inlet_Pressure};
    if (duty.P1_Max < duty.P1_Min)
      return {"The Maximum Inlet Pressure Is Less Than The Minimum Inlet Pressure Value...", Min_Inlet_Pressure};
    if (duty.P2 < 0) return {"Unacceptable Outlet Pressure Value...", Set_Pressure};
    if (duty.P2 >= duty.P1_Min)
      return {"Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...", Set_Pressure};
    if (duty.Velocity < 0) return {"Unacceptable Outlet Velocity Value...", Velocity};
  }
  if (std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return {fault, -1};
  return {};
}

std::vector<Device_Listed> Match_Reg(const Device_Duty& duty) {
  std::vector<Device_Listed> out;
  const auto& table = Regulator_Table();
  const float lower = Settings().Sizing_Limits[0][0], upper = Settings().Sizing_Limits[0][1];
  for (int i = 1; i < static_cast<int>(table.size()); ++i) {
    const Reg_Record& r = table[static_cast<size_t>(i)];
    if (!Offered(r, duty.Manufacturer)) continue;
    const float pu = Get_Unit_Factor("PUS", Trim_Null_Text(r.p_units.Value()));
    Device_Listed d = Listed(i, r);
    d.Max_Inlet = pu * r.max_inlet;
    d.Set_Max = pu * r.max_control;
    d.Set_Min = pu * r.min_control;
    const float dp_min = Min_Differential(r, duty.Switches);
    const float diameter = Get_Unit_Factor("DUS", Trim_Null_Text(r.ds_units.Value())) * r.outlet_dia;
    d.Velocity = Calc_Gas_Velocity_Limited(duty.Q, diameter, duty.Pb, static_cast<float>(duty.Patm + duty.P2),
                                           duty.Tb, duty.Tb, 1, 1, 0);
    const std::optional<double> rated = Rated_Capacity([&](double& capacity) {
      float vf = r.valve_factor;
      float p1 = duty.P1_Min + duty.Patm, p2 = duty.P2 + duty.Patm, z = 1;
      int mode = 0;
      return Calc_Reg_Capacity("Q", i, vf, capacity, p1, p2, duty.Patm, duty.Pb, duty.Tb, duty.SG, duty.Tb, duty.K,
                               z, mode, Device_Regulator, duty.Switches.ignore_min_differential);
    });
    if (!rated || !std::isfinite(d.Velocity)) continue;  // a device the capacity procedures cannot rate
    const double capacity = *rated;
    d.Flow_Max = capacity * upper / 100;
    d.Flow_Min = capacity * lower / 100;
    if (duty.Style == 0) {
      const float differential = duty.P1_Min - duty.P2;
      if (!(d.Max_Inlet >= duty.P1_Max && d.Set_Max >= duty.P2 && d.Set_Min <= duty.P2 &&
            d.Velocity <= duty.Velocity && differential >= dp_min && d.Flow_Min <= duty.Q && duty.Q <= d.Flow_Max))
        continue;
    }
    out.push_back(d);
  }
  return out;
}

std::vector<Device_Listed> Match_RV(const Device_Duty& duty) {
  std::vector<Device_Listed> out;
  const auto& table = Relief_Table();
  const float lower = Settings().Sizing_Limits[2][0], upper = Settings().Sizing_Limits[2][1];
  for (int i = 1; i < static_cast<int>(table.size()); ++i) {
    const Relief_Record& r = table[static_cast<size_t>(i)];
    if (!Offered(r, duty.Manufacturer)) continue;
    const float pu = Get_Unit_Factor("PUS", Trim_Null_Text(r.p_units.Value()));
    Device_Listed d = Listed(i, r);
    d.Max_Inlet = pu * r.max_inlet;
    d.Set_Max = pu * r.max_set;
    d.Set_Min = pu * r.min_set;
    const std::string dimension = Trim_Null_Text(r.ads_units.Value());
    float coefficient = r.valve_factor;
    if (r.equation == 12 || r.equation == 13 || r.equation == 14)
      coefficient = r.orifice_area * Get_Unit_Factor("AUS", dimension);
    const float diameter = Get_Unit_Factor("DUS", dimension) * r.outlet_dia;
    // The outlet discharges to the atmosphere.
    d.Velocity = Calc_Gas_Velocity_Limited(duty.Q, diameter, duty.Pb, duty.Patm, duty.Tb, duty.Tb, 1, 1, 0);
    const std::optional<double> rated = Rated_Capacity([&](double& capacity) {
      float p1 = duty.Patm + duty.P2, p2 = duty.Patm, z = 1;
      int mode = 0;
      return Calc_RV_Capacity("Q", i, coefficient, capacity, p1, p2, duty.Tb, duty.Pb, duty.Tb, duty.Patm, duty.SG,
                              duty.K, z, mode, duty.Switches.ignore_min_differential);
    });
    if (!rated || !std::isfinite(d.Velocity)) continue;
    const double capacity = *rated;
    d.Flow_Max = capacity * upper / 100;
    d.Flow_Min = capacity * lower / 100;
    if (duty.Style == 0) {
      const float dp_min = Min_Differential(r, duty.Switches);
      if (!(dp_min < duty.P2 && duty.P2 > d.Set_Min && duty.P2 < d.Set_Max && d.Max_Inlet > duty.P2 &&
            d.Flow_Min <= duty.Q && duty.Q <= d.Flow_Max))
        continue;
    }
    out.push_back(d);
  }
  return out;
}

std::vector<std::string> Device_Grid_Cells(const Device_Listed& d, const Device_Grid_Units& u,
                                           const std::vector<int>& decimals) {
  using namespace mdev;
  auto places = [&](size_t entry) { return entry < decimals.size() ? decimals[entry] : 3; };
  return {d.Code,
          Format_Value(d.Flow_Min / u.Flow, places(Flow)),
          Format_Value(d.Flow_Max / u.Flow, places(1)),  // a stored count no field shows
          Format_Value(d.Velocity / u.Velocity, places(Velocity)),
          Format_Value(d.Max_Inlet / u.Inlet, places(Max_Inlet_Pressure)),
          Format_Value(d.Set_Min / u.Set, places(Set_Pressure)),
          Format_Value(d.Set_Max / u.Set, places(Set_Pressure)),
          d.Description};
}

}  // namespace kx
