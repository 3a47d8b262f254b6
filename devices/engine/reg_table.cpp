#include "devices/engine/reg_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

std::string Trim_Blanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// A number as the editor writes it ("." decimal point whatever the locale); 0 when the text
// is not one number.
template <class T>
T Table_Number(std::string_view text) {
  const std::string t = Trim_Blanks(text);
  if (t.empty()) return 0;
  const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
  T value = 0;
  const auto [end, error] = std::from_chars(begin, t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return 0;
  return value;
}

// The first input item of a line: up to its end or a first comma.
std::string First_Item(const std::string& line) { return line.substr(0, line.find(',')); }

bool Get_Line(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

enum class Droop_Rule { None, Percent, Abs_Percent, Pressure };

// Reads a table of any version: version 0, 1 or 2 for KX.5.0, KX.5.1 and KX.5.2.
bool Read_Size_Table(const std::string& path, int version, float p_atm, float gravity, float p_base,
                     float t_base, Size_Table& t) {
  // Read through the shared reader: only a regular file, no more than its length, so a FIFO
  // or a device named as a table never stalls the calculation.
  const std::optional<std::string> bytes = Read_File(path);
  if (!bytes) return false;
  std::istringstream in(*bytes);
  const int header = version == 0 ? 13 : version == 1 ? 15 : 17;
  std::string lines[18];
  for (int i = 1; i <= header; ++i)
    if (!Get_Line(in, lines[i])) return false;

  int at = 4;
  auto next = [&] { return lines[at++]; };
  float sg = 0, pb = 0, tb = 0;
  Read_Tab_Value(next(), sg);
  Read_Tab_Value(next(), pb);
  std::string pb_unit, tb_unit;
  if (version == 2) Read_Tab_Value(next(), pb_unit);
  Read_Tab_Value(next(), tb);
  if (version == 2) Read_Tab_Value(next(), tb_unit);
  float limits[4] = {0, 0, 0, 0};
  for (float& v : limits) Read_Tab_Value(next(), v);
  std::string p_unit, q_unit, droop_text, droop_unit;
  Read_Tab_Value(next(), p_unit);
  Read_Tab_Value(next(), q_unit);
  if (version > 0) {
    Read_Tab_Value(next(), droop_text);
    Read_Tab_Value(next(), droop_unit);
  }

  const double fp = Get_Unit_Factor("PUS", p_unit);
  const double fq = Get_Unit_Factor("QUS", q_unit);
  const double atm = Atmosphere_To_Add(p_unit, p_atm);
  if (version == 2) {
    pb = cap::Sgl(pb * static_cast<double>(Get_Unit_Factor("PUS", pb_unit)));
    tb = Convert_Temp(tb_unit, "R", tb);
  }
  // A table without its gas or base data cannot be converted: a calculation error, not a
  // capacity of infinity.
  const float k = cap::Sgl(cap::Root(cap::Div(gravity, sg)) * cap::Div(pb, p_base) * cap::Div(t_base, tb));

  Droop_Rule rule = Droop_Rule::None;
  double droop = 0;
  if (version > 0) {
    const double d = Text_To_Value(droop_text);
    const std::string unit = Upper_Case(Trim_Blanks(droop_unit));
    if (unit == "DECIMAL" || unit == "%" || unit == "PERCENT") {
      droop = 1 - Get_Unit_Factor("EUS", unit) * d;
      rule = Droop_Rule::Percent;
    } else if (unit == "PERCENT (ABS)") {
      // The older version already takes a percentage off the absolute outlet pressure.
      droop = 1 - 0.01 * d;
      rule = version == 2 ? Droop_Rule::Abs_Percent : Droop_Rule::Percent;
    } else {
      droop = Get_Unit_Factor("PUS", unit) * d;
      rule = Droop_Rule::Pressure;
    }
  }

  // Inlet and outlet pressures in psia; the older versions add the atmosphere before the unit.
  auto inlet = [&](double v, bool limit) {
    if (version == 2) return fp * v + atm;
    return limit ? v + atm : (v + atm) * fp;
  };
  auto outlet = [&](double v, bool limit) {
    if (version == 2) {
      switch (rule) {
        case Droop_Rule::Percent: return droop * fp * v + atm;
        case Droop_Rule::Abs_Percent: return (fp * v + atm) * droop;
        case Droop_Rule::Pressure: return fp * v + atm - droop;
        case Droop_Rule::None: return fp * v + atm;
      }
    }
    const double base = limit ? v + atm : (v + atm) * fp;
    switch (rule) {
      case Droop_Rule::Percent:
      case Droop_Rule::Abs_Percent: return base * droop;
      case Droop_Rule::Pressure: return base - droop;
      case Droop_Rule::None: break;
    }
    return base;
  };
  t.P1_Min = cap::Sgl(inlet(limits[0], true));
  t.P1_Max = cap::Sgl(inlet(limits[1], true));
  t.P2_Min = cap::Sgl(outlet(limits[2], true));
  t.P2_Max = cap::Sgl(outlet(limits[3], true));

  t.A.assign(101, 0);
  t.B.assign(101, 0);
  t.C.assign(101, 0);
  t.N = 0;
  std::string line;
  while (Get_Line(in, line)) {
    float p1 = 0, p2 = 0;
    double q = 0;
    Read_Tab_Row(First_Item(line), p1, p2, q);
    if (p1 == 0 && p2 == 0 && q == 0) continue;
    if (t.N + 1 >= static_cast<long>(t.A.size())) {
      t.A.resize(t.A.size() + 100);
      t.B.resize(t.B.size() + 100);
      t.C.resize(t.C.size() + 100);
    }
    ++t.N;
    t.A[t.N] = cap::Sgl(inlet(p1, false));
    t.B[t.N] = cap::Sgl(outlet(p2, false));
    t.C[t.N] = cap::Finite(fq * q * k);
  }
  return true;
}

// Row i continues the block of row i - 1. A search that must look before row 1 meets a table
// that claims to cover a pressure its rows do not reach: a calculation error.
bool Continues(const Size_Table& t, long i) {
  if (i < 2) throw Engineering_Fault("sizing table has no row before the first");
  return t.B[i - 1] == t.B[i];
}

double Interp_Inlet(const Size_Table& t, long i, float p1) {
  return Interpolate_Linear(p1, t.A[i - 1], t.A[i], t.C[i - 1], t.C[i]);
}

// After a point found in a block the rest of that block is passed over.
bool Skip_Block_Row(const Size_Table& t, long i, bool& skip) {
  if (skip && t.B[i] == t.B[i - 1]) return true;
  skip = false;
  return false;
}

struct Point {
  float p = 0;
  double q = 0;
  long row = 0;
};

// The flow at P1, P2; false when the table holds no pair of points around them.
bool Table_Flow(const Size_Table& t, float p1, float p2, double& flow) {
  Point first;
  bool skip = false;
  for (long i = 1; i <= t.N; ++i) {
    if (Skip_Block_Row(t, i, skip)) continue;
    if (t.A[i] == p1) {
      if (t.B[i] == p2) {
        flow = t.C[i];
        return true;
      }
      if (t.B[i] < p2) {
        first = {t.B[i], t.C[i], i};
        skip = true;
      }
    } else if (t.A[i] > p1 && t.B[i] <= p2) {
      if (!Continues(t, i)) break;
      first = {t.B[i], Interp_Inlet(t, i, p1), i};
      skip = true;
    }
  }
  if (first.row == 0) return false;
  Point second;
  for (long i = first.row; i <= t.N; ++i) {
    if (t.A[i] == p1 && t.B[i] > p2) {
      second = {t.B[i], t.C[i], i};
    } else if (t.A[i] > p1 && t.B[i] >= p2) {
      if (!Continues(t, i)) break;
      second = {t.B[i], Interp_Inlet(t, i, p1), i};
    }
    if (second.row != 0) break;
  }
  if (second.row == 0) return false;
  flow = Interpolate_Linear(p2, first.p, second.p, first.q, second.q);
  return true;
}

// The outlet pressure at P1 and Flow; false when no pair of blocks brackets the flow.
bool Table_Outlet(const Size_Table& t, float p1, double flow, float& p2) {
  Point first;
  bool skip = false;
  for (long i = 1; i <= t.N; ++i) {
    if (Skip_Block_Row(t, i, skip)) continue;
    if (t.A[i] == p1) {
      if (t.C[i] == flow) {
        p2 = t.B[i];
        return true;
      }
      if (t.C[i] > flow) first = {t.B[i], t.C[i], i};
      if (t.C[i] < flow && first.row != 0) break;
      skip = true;
    } else if (t.A[i] > p1 && t.C[i] >= flow) {
      if (!Continues(t, i)) break;
      const double qi = Interp_Inlet(t, i, p1);
      if (qi >= flow) {
        first = {t.B[i], qi, i};
        skip = true;
      } else if (first.row != 0) {
        break;
      }
    }
  }
  if (first.row == 0) return false;
  Point second;
  for (long i = first.row + 1; i <= t.N; ++i) {
    if (t.A[i] == p1 && t.C[i] <= flow) {
      second = {t.B[i], t.C[i], i};
    } else if (t.A[i] > p1) {
      // The capacity at P1 is the one interpolated inside the block, not the row's own.
      if (!Continues(t, i)) {
        if (t.C[i] <= flow) break;
      } else if (const double qi = Interp_Inlet(t, i, p1); qi <= flow) {
        second = {t.B[i], qi, i};
      }
    }
    if (second.row != 0) break;
  }
  if (second.row == 0) return false;
  p2 = cap::Sgl(Interpolate_Linear(flow, first.q, second.q, first.p, second.p));
  return true;
}

}  // namespace

void Read_Tab_Value(const std::string& line, std::string& target) {
  const auto tab = line.find('\t');
  target = tab == std::string::npos ? line : line.substr(tab + 1);
}

void Read_Tab_Value(const std::string& line, float& target) {
  std::string text;
  Read_Tab_Value(line, text);
  target = Table_Number<float>(text);
}

void Read_Tab_Row(const std::string& line, float& first, float& second, double& third) {
  first = 0;
  second = 0;
  third = 0;
  std::string_view rest = line;
  if (const auto tab = rest.find('\t'); tab != std::string_view::npos) {
    first = Table_Number<float>(rest.substr(0, tab));
    rest = rest.substr(tab + 1);
  }
  if (const auto tab = rest.find('\t'); tab != std::string_view::npos) {
    second = Table_Number<float>(rest.substr(0, tab));
    rest = rest.substr(tab + 1);
  }
  third = Table_Number<double>(rest);
}

bool Read_Size_Table_KX50(const std::string& path, float p_atm, float gravity, float p_base, float t_base,
                          Size_Table& table) {
  return Read_Size_Table(path, 0, p_atm, gravity, p_base, t_base, table);
}
bool Read_Size_Table_KX51(const std::string& path, float p_atm, float gravity, float p_base, float t_base,
                          Size_Table& table) {
  return Read_Size_Table(path, 1, p_atm, gravity, p_base, t_base, table);
}
bool Read_Size_Table_KX52(const std::string& path, float p_atm, float gravity, float p_base, float t_base,
                          Size_Table& table) {
  return Read_Size_Table(path, 2, p_atm, gravity, p_base, t_base, table);
}

void Calc_Reg_Table(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow,
                    float P1, float& P2, float P_Atm, float P_Base, float T_Base, float Gravity,
                    float /*T_Flow*/, int& Flow_Mode, int Device_Kind) {
  Flow_Mode = Flow_Table;
  if (Solve_For == "CG" || Solve_For == "CV") {
    Valve_Factor = -1;
    Flow_Mode = Calc_Table_No_Factor;
    return;
  }
  // A table gives no inlet pressure either; the record's own equation is asked instead.
  if (Solve_For == "P1") {
    Flow_Mode = Calc_Table_No_Factor;
    return;
  }
  if (Solve_For == "P2") {
    P2 = 0;
  } else if (Solve_For == "Q") {
    Flow = 0;
  } else {
    Flow_Mode = Calc_Table_Bad_Key;
    return;
  }

  const auto& regs = Regulator_Table();
  if (Device_Index < 1 || Device_Index >= static_cast<int>(regs.size())) {
    Flow_Mode = Calc_Table_Missing;
    return;
  }
  const Reg_Record& r = regs[Device_Index];
  std::string name = (Device_Kind == Device_Failed_Open ? r.failed_table : r.control_table).Value();
  Trim_Null(name);
  const std::string path = Folders().Properties_Dir + name + ".rtb";
  if (name.empty() || File_Exists(path) == 0) {
    Flow_Mode = Calc_Table_Missing;
    return;
  }

  std::string version;
  {
    const std::optional<std::string> bytes = Read_File(path);
    std::istringstream in(bytes.value_or(std::string()));
    std::string line;
    Get_Line(in, line);
    Read_Tab_Value(First_Item(line), version);
    if (line.find('\t') == std::string::npos) version.clear();
  }
  Size_Table table;
  bool read = false;
  if (version == "KX.5.0") {
    read = Read_Size_Table_KX50(path, P_Atm, Gravity, P_Base, T_Base, table);
  } else if (version == "KX.5.1") {
    read = Read_Size_Table_KX51(path, P_Atm, Gravity, P_Base, T_Base, table);
  } else if (version == "KX.5.2") {
    read = Read_Size_Table_KX52(path, P_Atm, Gravity, P_Base, T_Base, table);
  }
  if (!read) {
    // An unknown version or a file that ends within its header is no usable table.
    Flow_Mode = Calc_Table_Missing;
    return;
  }

  if (P1 < table.P1_Min || P1 > table.P1_Max ||
      (Solve_For == "Q" && (P2 < table.P2_Min || P2 > table.P2_Max))) {
    Flow_Mode = Calc_Table_Out_Of_Range;
    return;
  }
  if (Solve_For == "Q") {
    double flow = 0;
    if (Table_Flow(table, P1, P2, flow))
      Flow = flow;
    else
      Flow_Mode = Calc_Table_Out_Of_Range;
  } else {
    float p2 = 0;
    if (Table_Outlet(table, P1, Flow, p2))
      P2 = p2;
    else
      Flow_Mode = Calc_Table_Out_Of_Range;
  }
}

}  // namespace kx
