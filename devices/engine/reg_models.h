// The regulator capacity models behind Calc_Reg_Capacity, one per equation code. Each solves
// the unknown named by Solve_For ("CG" the valve factor, "Q" the flow, "P1" the inlet
// pressure, "P2" the outlet pressure) from the others and writes it with the flow status;
// the other arguments stay as they were (the Grove models also write their compressibility
// into Z_Flow, Mokveld sets it to 1). Units: pressures psia, temperatures degrees Rankine,
// flow in ft3/h at P_Base and T_Base.
//
// The models read the device record (by Device_Index and Kind) and never change it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kx {

struct Reg_Model_Args {
  std::string_view Solve_For;
  int Device_Index;
  float& Valve_Factor;
  double& Flow;
  float& P1;
  float& P2;
  float P_Base;
  float T_Base;
  float Gravity;
  float T_Flow;
  float K_Ratio;
  float& Z_Flow;
  int& Flow_Mode;
  int Kind;        // Device_Kind
  float Min_Diff;  // psi; 0 when ignored
  int Eq_Code;     // the code the dispatcher chose
  std::string Device_Code;  // the record's size/type code
  float Param_1;   // parameters of the chosen set (Grove models)
  float Param_2;
};

void Calc_Reg_American(Reg_Model_Args& a);   // 4
void Calc_Reg_Rockwell(Reg_Model_Args& a);   // 1, 2
void Calc_Reg_Itron(Reg_Model_Args& a);      // 16
void Calc_Reg_ISA(Reg_Model_Args& a);        // 3, 5 (Eq_Code picks the constants)
void Calc_Reg_Mooney(Reg_Model_Args& a);     // 7
void Calc_Reg_Fisher(Reg_Model_Args& a);     // 0
void Calc_Reg_Pietro(Reg_Model_Args& a);     // 10
void Calc_Reg_Donkin(Reg_Model_Args& a);     // 18
void Calc_Reg_Universal(Reg_Model_Args& a);  // 11
void Calc_Reg_Mokveld(Reg_Model_Args& a);    // 15
void Calc_Reg_Grove900(Reg_Model_Args& a);   // 6, 17
void Calc_Reg_Grove80(Reg_Model_Args& a);    // 8

// Grove 900 and Grove 83: the size index (0 to 31; 0 no known size text) found in a
// size/type code, the A factor of a size at a pressure drop, the expansion factor and the
// compressibility.
int Get_Grove_Size_Index(const std::string& code);
float Get_Grove_Coef(int index, float dp);
float Get_Grove_Y_Factor(int index, float dp, float p1, float xt, float fk, float gravity);
float Get_Grove_Z_Factor(float p1, float p2, float gravity);
// The A factor, compressibility and expansion factor of the last Grove 900 / Grove 83
// calculation that ran to its end; the regulator capacity table reads them after each row.
extern float Grove_A_Factor;
extern float Grove_Z_Factor;
extern float Grove_Y_Factor;

// Grove 80: the opening ramp, expansion factor, compressibility and critical-flow coefficient.
float Get_Grove80_A_Factor(float dp_open, float dp);
float Get_Grove80_Y_Factor(float dp, float p1, float xt, float fk);
float Get_Grove80_Z_Factor(float p1, float p2, float xt, float gravity);
float Get_Grove80_Crit_Coef(float xt);

// Runs the bracketing search for the inlet pressure and writes its outcome: a failed search
// gives Flow_Over_Capacity with P1 = P2, a converged (or step-ended) one its pressure; a stopped
// one leaves P1 at the caller's estimate.
struct Search_Row;
struct Search_Trial;
void Search_Inlet_Pressure(Reg_Model_Args& a, const Search_Row& row, double qs,
                           const std::function<Search_Trial(float)>& trial);

// Equation parameter 1 of a device record: of the regulator's control set (kind 0), its
// failed set (kind 2) or the relief row (kind 1); `other` for any other kind. 0 for a row
// outside its table.
float Record_Param_1(int device_index, int kind, float other = 0);

}  // namespace kx
