#include "meters/engine/meter_support.h"

#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/table_grid.h"

namespace kx {

double Differential_Passing(const std::function<double(double)>& passes, double q, double top, double h0) {
  if (std::isfinite(h0) && h0 > 0 && h0 <= top && std::fabs(passes(h0) - q) <= 1e-6 * q) return h0;
  if (!(top > 0) || !(q <= passes(top))) throw Engineering_Fault("no differential passes this flow");
  double lo = 0, hi = top;
  for (int i = 0; i < 200 && static_cast<float>(lo) != static_cast<float>(hi); ++i) {
    const double mid = (lo + hi) / 2;
    (passes(mid) < q ? lo : hi) = mid;
  }
  return hi;
}

double Flow_Giving_Itself(const std::function<double(double)>& short_of, double start) {
  double lo = start, hi = start;
  for (int i = 0; i < 400 && short_of(lo) > 0; ++i) lo /= 2;
  for (int i = 0; i < 400 && short_of(hi) < 0; ++i) hi *= 2;
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    const double mid = (lo + hi) / 2;
    (short_of(mid) < 0 ? lo : hi) = mid;
  }
  return hi;
}

bool Meter_Z(std::int16_t method, float pressure, float patm, float base_pressure, float base_temperature,
             float gravity, float temperature, const std::string& gas_file, float& density,
             std::int16_t& violation, bool flowing, float& z, Calc_Dialogue& dialogue) {
  z = Calc_ZF(method, pressure, patm, base_pressure, base_temperature, gravity, temperature, gas_file, density,
              violation, 0, dialogue);
  if (z == 0) {
    dialogue.Tell(Error_Request(
        "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
        "Another And Retry..."));
    return false;
  }
  if (z < 0) {
    dialogue.Tell(Error_Request(flowing ? "An Error Occured Calculating The Flowing Compressibility Value - The Value "
                                          "Will Be Set To Unity (1.0)..."
                                        : "An Error Occured Calculating The Base Compressibility Value - The Value "
                                          "Will Be Set To Unity (1.0)..."));
    z = 1.0f;
  }
  return true;
}

bool Meter_Z_Flowing_Base(const Gas_Record& gas, float pf, float tf, float patm, float ref_p, float ref_t,
                          float& rho_f, float& rho_b, std::int16_t& violation, float& zf, float& zb,
                          Calc_Dialogue& dialogue) {
  return Meter_Z(gas.ZF_Method, pf, patm, ref_p, ref_t, gas.Specific_Gravity, tf, gas.Gas_Prop_File_Name, rho_f,
                 violation, true, zf, dialogue) &&
         Meter_Z(gas.ZF_Method, gas.Base_Pressure, patm, ref_p, ref_t, gas.Specific_Gravity, gas.Base_Temperature,
                 gas.Gas_Prop_File_Name, rho_b, violation, false, zb, dialogue);
}

bool Real_Gas_Gravity(const Gas_Record& gas, float Zb, float& Gr, bool& violation, Calc_Dialogue& dialogue) {
  Gr = gas.Specific_Gravity;
  if (gas.Real_Gas_Flag != 0) return true;
  if (!dialogue.Ask({"The Specific Gravity Is Not Indicated To Be A Real Gas Value. The Selected Compressibility "
                     "Method Requires That The Specific Gravity Represent The Real Gas Value. Ignore And "
                     "Continue...",
                     Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1}))
    return false;
  violation = true;
  Gr = static_cast<float>(Divide(static_cast<double>(Air_Z_Standard) * gas.Specific_Gravity, Zb));
  return true;
}

namespace {
void End_Line(std::string& text, const char* unit, bool blank) {
  text += unit;
  text += "\r\n";
  if (blank) text += "\r\n";
}
}  // namespace

void Detail_Line(std::string& text, const std::string& label, double value, const char* format, const char* unit,
                 bool blank) {
  text += label;
  text += Format_Value(value, format);
  End_Line(text, unit, blank);
}

void Detail_General(std::string& text, const std::string& label, float value, const char* unit, bool blank) {
  text += label;
  text += General_Number(value);
  End_Line(text, unit, blank);
}

}  // namespace kx
