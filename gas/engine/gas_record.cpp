#include "gas/engine/gas_record.h"

#include <cmath>
#include <utility>
#include <cstdio>
#include <cstdlib>

#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/plain_number.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_units.h"

namespace kx {

namespace {

// The value to `digits` significant digits, plain while that needs no more than `digits`
// digit places, else scientific with a two-digit exponent.
std::string Sig_Text(double value, int digits, bool zero_before_point) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";
  std::string s = Plain_Scientific(value, digits - 1);
  bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  auto e = s.find('e');
  int expo = std::atoi(s.c_str() + e + 1);
  std::string mant;  // significant digits without point
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') mant += s[i];
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  int n = static_cast<int>(mant.size());
  int places = expo >= 0 ? std::max(expo + 1, n) : (-expo - 1) + n;
  std::string out;
  if (places > digits) {
    out = mant.substr(0, 1);
    if (n > 1) {
      out += '.';
      out.append(mant, 1, std::string::npos);
    }
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", expo < 0 ? '-' : '+', std::abs(expo));
    out += eb;
  } else if (expo >= 0) {
    if (n <= expo + 1) {
      out = mant + std::string(expo + 1 - n, '0');
    } else {
      out = mant.substr(0, expo + 1);
      out += '.';
      out.append(mant, expo + 1, std::string::npos);
    }
  } else {
    out = zero_before_point ? "0." : ".";
    out.append(static_cast<size_t>(-expo - 1), '0');
    out += mant;
  }
  if (neg) out.insert(out.begin(), '-');
  return out;
}

}  // namespace

std::string Gas_Print_Form(double value) {
  std::string s = Sig_Text(static_cast<float>(value), 7, true);
  if (s[0] != '-') s.insert(s.begin(), ' ');
  return s + " ";
}

std::string Gas_Bare_Form(double value) { return Sig_Text(value, 15, false); }
std::string Gas_Bare_Form(float value) { return Sig_Text(value, 7, false); }

void Write_Gas_Record(Calc_Writer& file, const Gas_Record& r) {
  file.Line(Gas_Print_Form(r.Base_Pressure));
  file.Line(r.Base_Pressure_Unit);
  file.Line(Gas_Print_Form(r.Base_Pressure_Factor));
  file.Line(Gas_Print_Form(r.Base_Temperature));
  file.Line(r.Base_Temperature_Unit);
  file.Line(Gas_Print_Form(r.Viscosity));
  file.Line(r.Viscosity_Unit);
  file.Line(Gas_Print_Form(r.Specific_Gravity));
  file.Line(Gas_Print_Form(r.Real_Gas_Flag));
  file.Line(Gas_Print_Form(r.Specific_Heat_Ratio));
  file.Line(Gas_Print_Form(r.Heating_Value));
  file.Line(r.Heating_Value_Unit);
  // An item, which the reader takes back whole: a file name with a comma in quotes.
  file.Print_Text(r.Gas_Prop_File_Name);
  file.Line(Gas_Print_Form(r.Patm_Method));
  file.Line(Gas_Print_Form(r.ZF_Method));
}

bool Read_Gas_Record(Calc_Reader& f, Gas_Record& r, const Run_Switches& switches) {
  // A unit is one its lists hold (an older spelling by today's name); an empty one is a record
  // that never had base conditions, as the writer wrote it.
  auto unit = [&f](std::string& into, std::initializer_list<std::string_view> keywords) {
    std::string text;
    if (!f.Item(text)) return false;
    const std::string name = text.empty() ? text : File_Unit_Name(text, keywords);
    if (!text.empty() && name.empty()) return false;
    into = Unit_Of_Older_Spelling(text).empty() ? text : name;  // a held unit as the file spells it
    return true;
  };
  if (!(f.Number(r.Base_Pressure) && unit(r.Base_Pressure_Unit, {"PUS_ABS", "PUS"}) &&
        f.Number(r.Base_Pressure_Factor) && f.Number(r.Base_Temperature) && unit(r.Base_Temperature_Unit, {"TUS"}) &&
        f.Number(r.Viscosity) && unit(r.Viscosity_Unit, {"VUS"}) && f.Number(r.Specific_Gravity) &&
        f.Number(r.Real_Gas_Flag) && f.Number(r.Specific_Heat_Ratio) && f.Number(r.Heating_Value) &&
        unit(r.Heating_Value_Unit, {"HVUS"}) && f.Item(r.Gas_Prop_File_Name) && f.Number(r.Patm_Method) &&
        f.Number(r.ZF_Method))) {
    f.Mark_Damaged();
    return false;
  }

  // The current base conditions override what the file was saved with. The file's own
  // signature decides its layout; a file of no known layout changes nothing.
  bool base_applied = false;
  Base_Cond_Data base;
  if (switches.apply_base_conditions) {
    std::string path = gas::Find_File_No_Case(Folders().Ini_Dir, "setbasecond.ini");
    if (!path.empty()) {
      Gas_Record b = r;
      if (Read_Base_Cond_Path(path, b, &base) != 0) {
        b.Base_Pressure_Factor = r.Base_Pressure_Factor;
        r = b;
        base_applied = true;
      }
    }
  }

  // The assigned gas-property file's current values.
  bool props_loaded = false;
  if (switches.update_gas_properties && gas::Names_A_File(r.Gas_Prop_File_Name)) {
    float comp[24] = {};
    props_loaded = Load_Gas_Prop_File(1, r.Gas_Prop_File_Name, comp, r.Heating_Value, r.Heating_Value_Unit,
                                      r.Viscosity, r.Viscosity_Unit, r.Specific_Gravity, r.Real_Gas_Flag,
                                      r.Specific_Heat_Ratio, 0) == 1;
  }

  // Only what came from the base-conditions file is in display units; an older layout without
  // a heating value leaves the block's own (internal) value alone.
  if (base_applied) {
    if (base.Values[bsc::Pressure]) r.Base_Pressure = r.Base_Pressure * gas::Unit_Factor("PUS", r.Base_Pressure_Unit);
    if (base.Values[bsc::Temperature])
      r.Base_Temperature = gas::Temp_Convert(r.Base_Temperature_Unit, "RANKINE", r.Base_Temperature);
    if (!props_loaded) {
      if (base.Values[bsc::Viscosity]) r.Viscosity = r.Viscosity * gas::Unit_Factor("VUS", r.Viscosity_Unit);
      if (base.Values[bsc::Heating_Value])
        r.Heating_Value = r.Heating_Value * gas::Unit_Factor("HVUS", r.Heating_Value_Unit);
    }
  }
  return true;
}

std::string Gas_Record_Fault(const Gas_Record& g, bool check_heating_value) {
  const std::pair<bool, const char*> checks[] = {
      {g.Base_Temperature > 0, "Unacceptable Base Temperature Value..."},
      {g.Specific_Gravity > 0, "Unacceptable Specific Gravity Value..."},
      {g.Viscosity > 0, "Unacceptable Viscosity Value..."},
      {g.Base_Pressure > 0, "Unacceptable Base Pressure Value..."},
      {g.Specific_Heat_Ratio > 0, "Unacceptable Specific Heat Ratio Value..."},
      {!check_heating_value || g.Heating_Value > 0, "Unacceptable Heating Value..."},
  };
  for (const auto& [ok, message] : checks)
    if (!ok) return message;
  return "";
}

int Check_Gas_Record(const Gas_Record& record, int check_heating_value, int report, Notices& found) {
  const std::string fault = Gas_Record_Fault(record, check_heating_value != 0);
  if (fault.empty()) return 1;
  if (report != 0) found.Error(fault);
  return 0;
}

}  // namespace kx
