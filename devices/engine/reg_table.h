// The sizing-table capacity model: a regulator's capacity read from its manufacturer's table
// (.rtb in the Properties folder) by straight-line interpolation, first along the inlet
// pressure inside an outlet-pressure block, then between blocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx {

// A sizing table in psia and ft3/h at the caller's base conditions and gas gravity.
struct Size_Table {
  float P1_Min = 0;
  float P1_Max = 0;
  float P2_Min = 0;
  float P2_Max = 0;
  std::vector<float> A;   // inlet pressures, element 0 unused (rows from 1)
  std::vector<float> B;   // outlet pressures, droop applied
  std::vector<double> C;  // capacities
  long N = 0;
};

// Solves "Q" or "P2" from the table named by the record (the control table for kind 0, the
// failed table for kind 2). Flow_Mode: -1 done, -10 outside the table, -11 no readable table,
// -12 unknown key, -13 the table gives no valve factor or inlet pressure ("CG", "CV": the
// valve factor becomes -1; "P1"). The unknown is 0 after -10 and -11.
void Calc_Reg_Table(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow,
                    float P1, float& P2, float P_Atm, float P_Base, float T_Base, float Gravity,
                    float T_Flow, int& Flow_Mode, int Device_Kind);

// One reader per file version; each reads the whole file into the table, shows nothing and
// returns false when the file cannot be read or ends within its header.
bool Read_Size_Table_KX50(const std::string& path, float p_atm, float gravity, float p_base, float t_base,
                          Size_Table& table);
bool Read_Size_Table_KX51(const std::string& path, float p_atm, float gravity, float p_base, float t_base,
                          Size_Table& table);
bool Read_Size_Table_KX52(const std::string& path, float p_atm, float gravity, float p_base, float t_base,
                          Size_Table& table);

// The value after a header line's first tab (the whole line without a tab); numbers are read
// with "." as the decimal point, as the editor writes them; 0 when the text is no number.
void Read_Tab_Value(const std::string& line, float& target);
void Read_Tab_Value(const std::string& line, std::string& target);
// A data row: the text before the first tab, before the next tab, and all the rest.
void Read_Tab_Row(const std::string& line, float& first, float& second, double& third);

}  // namespace kx
