// The External Loading screen's calculation: a steel pipe by the GPTC guide (method 0) or API
// RP 1102 (method 1), solving for one quantity, or a polyethylene pipe by one of the Plastic Pipe
// Institute's methods (2 roadway method B, 3 roadway method T, 4 railway).
//
// The snapshot, in the screen's controls: LST 0 the method code; DAT_LST 0 a pipe code or an
// outside diameter (UNIT_LST 0) and DAT 1 the wall; DAT 4 the pressure (UNIT_LST 4); DAT 5 the
// SMYS or yield strength (UNIT_LST 5); DAT 6 the width and DAT 7 the depth (UNIT_LST 6 and 7,
// as lengths); DAT 13 the load (UNIT_LST 13); DAT 100 the allowed combined stress (steel);
// DAT 11 the distance to the nearest girth weld or the vehicle separation; the lists by their
// codes (DAT_LST 2 joint factor x 100, 3 weld fatigue limit, 8 support angle index or design
// factor x 100, 9 backfill or soil type, 10 impact or crossing code); OPT 0 "Bored", OPT 2
// "Roadway" or "No Vehicle Passing". Polyethylene: DAT 2 the allowable compressive stress, DAT 3
// the apparent modulus, DAT 9 the backfill density, DAT 14 the water table depth, DAT 15 and 16
// the native and backfill soil moduli (UNIT_LST 16), DAT 17 the contact area or tie length,
// DAT 101 the safety factor.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

// The controls of External Loading, named as each method uses them where the methods differ.
// LST 0 the method; DAT_LST 0 the pipe (CMD 14 / 15 its buttons), DAT 1 the wall; DAT 2 the
// allowable compressive stress and DAT 3 the apparent modulus (polyethylene); DAT 4 the maximum
// (steel) or minimum (polyethylene) pressure; DAT 5 the SMYS or yield strength; DAT 6 the
// trench or bore width, DAT 7 the depth; DAT 9 the polyethylene backfill density; DAT 11 the
// distance to the nearest girth weld or the vehicle passing separation; DAT 13 the load; DAT 14
// the water table depth, DAT 15 the native soil modulus; DAT 16 the GPTC backfill density or the
// polyethylene backfill soil modulus; DAT 17 the contact area or tie length; DAT 100 the allowed
// combined stress (steel, an input unless solved for) or the combined pressure (polyethylene, a
// result); DAT 101 the percent SMYS (steel, a result) or the safety factor (polyethylene, an
// input). DAT_LST 2 the specification, 3 the grade, 8 the support factor or class location
// (LBL 308), 9 the backfill or soil type, 10 the impact factor or crossing (LBL 310). OPT 0 / 1
// bored or trenched, OPT 2 / 3 roadway or railway (no vehicle passing or two). CMD 102, 103,
// 105, 109, 113, 115 and 116 the selection lists of the field 100 below them.
namespace ext_load {
inline constexpr int Method = 0;
inline constexpr int Pipe = 0, Wall = 1, Allowable_Stress = 2, Apparent_Modulus = 3, Pressure = 4, Yield = 5, Width = 6,
                     Depth = 7, PE_Backfill_Density = 9, Separation = 11, Load = 13, Water_Table = 14,
                     Native_Modulus = 15, Backfill_Density = 16, Backfill_Modulus = 16, Contact = 17,
                     Combined_Stress = 100, Combined_Pressure = 100, Percent_SMYS = 101, Safety_Factor = 101;
inline constexpr int Specification = 2, Grade = 3, Support = 8, Soil = 9, Crossing = 10, Support_Label = 308,
                     Crossing_Label = 310;
inline constexpr int Bored = 0, Trenched = 1, Roadway = 2, Railway = 3;
// The other captions: the lists' (LBL 300 and the list's number), the option groups', and the
// one over the results grid.
inline constexpr int Specification_Label = 302, Grade_Label = 303, Soil_Label = 309, Excavation_Label = 200,
                     Crossing_Type_Label = 201, Other_Values_Label = 24;
// The grid of the other values under them (GRD).
inline constexpr int Results_Grid = 0;
inline constexpr int Select_Pipe = 14, Pipe_Info = 15, Select_Allowable_Stress = 102, Select_Apparent_Modulus = 103,
                     Select_Yield = 105, Select_PE_Backfill_Density = 109, Select_Load = 113,
                     Select_Native_Modulus = 115, Select_Backfill = 116;
// The tabs (TB pages) and the frame (FRM) filling each, the method's frame above them and the results' below.
inline constexpr int Pipe_Page = 0, Trench_Page = 1, Crossing_Page = 2;
inline constexpr int Pipe_Frame = 0, Trench_Frame = 1, Crossing_Frame = 2, Method_Frame = 5, Results_Frame = 103;
// The "<Back" and "Next>" buttons (CMD) at the foot of each page, two a page in page order.
inline constexpr int Pipe_Back = 999, Pipe_Next = 1000, Trench_Back = 1001, Trench_Next = 1002, Crossing_Back = 1003,
                     Crossing_Next = 1004;
}  // namespace ext_load

enum Loading_Method { Gptc_Method = 0, Api_Method = 1, PE_Method_B = 2, PE_Method_T = 3, PE_Railway = 4 };

inline bool Is_Steel_Method(int method) { return method == Gptc_Method || method == Api_Method; }

struct Result_Grid_Row {
  std::array<std::string, 3> cells;  // value type, value, limit
  bool red = false;                  // the value fails its limit
};

struct External_Run : Calc_Outcome {
  std::vector<Result_Grid_Row> grid;  // the results grid's rows under its headings
  // The field of an unknown that no value brings within the allowed stress: it is emptied.
  std::optional<Control_Ref> unsolved;
};

// The letter of a quantity to solve for ("D", "T", "P", "W", "H", "L", "ST"); empty for none.
std::string External_Letter(int calc_target);

External_Run Run_External(const Calc_Snapshot& in);

}  // namespace kx
