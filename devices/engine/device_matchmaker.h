// The Device MatchMaker's listing: every displayed regulator or relief valve of the loaded
// tables, of one manufacturer or any, with its capacity at a duty, the flow range between the
// sizing limits of that capacity and its outlet velocity; for a matching list only the devices
// whose ratings cover the duty. Regulator tests are inclusive, relief-valve tests strict.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

// The controls the Device and Station MatchMakers share: LST 0 the type, DAT 0 the flow
// (UNIT_LST 0), 2 the minimum and 3 the maximum inlet pressure (UNIT_LST 2 for both); CMD 0
// lists every device, CMD 6 the matching ones, the grid's Z-A and A-Z (the frame's sort buttons)
// sort the listing; FRM 1 "Target Operating Data..." holds the type and the duty.
namespace mm {
inline constexpr int Type = 0, Flow = 0, Min_Inlet_Pressure = 2, Max_Inlet_Pressure = 3;
inline constexpr int List_All = 0, List_Matching = 6;
inline constexpr int Sort_Descending = Sort_Descending_Command, Sort_Ascending = Sort_Ascending_Command;
inline constexpr int Target_Frame = 1;
}  // namespace mm

// The controls of the Device MatchMaker besides those: LST 1 the manufacturer (LBL 0; the type's
// LBL 55), DAT 4 the set pressure (UNIT_LST 4), 5 the outlet velocity (UNIT_LST 5), 6 the
// elevation or atmospheric pressure (UNIT_LST 6); the flow's LBL is 1, the others carry their
// field's number.
namespace mdev {
using namespace mm;
inline constexpr int Manufacturer = 1, Set_Pressure = 4, Velocity = 5, Elevation = 6;
inline constexpr int Type_Label = 55, Manufacturer_Label = 0, Flow_Label = 1;
}  // namespace mdev

struct Device_Duty {
  int Style = 0;  // 0 matching devices, 1 every device of the kind and manufacturer
  std::string Manufacturer = "Any/All";
  double Q = 0;                            // scfh
  float P1_Min = 0, P1_Max = 0, P2 = 0;    // psig: minimum and maximum inlet, set pressure
  float Velocity = 0;                      // ft/s limit (regulators)
  float Pb = 14.73f, Tb = 519.67f, Patm = 0, SG = 0.6f, K = 1.3f;  // psia, degrees R
  Run_Switches Switches;                   // the run's, from its snapshot
};

struct Device_Listed {
  int Index = 0;  // row of the regulator or relief-valve table
  std::string Code, Description;
  double Flow_Min = 0, Flow_Max = 0;  // scfh
  float Velocity = 0;                  // ft/s
  float Max_Inlet = 0, Set_Min = 0, Set_Max = 0;  // psig
};

struct Gas_Record;

// The first check of a duty that fails: its message and the field to focus (-1 none: the gas
// record's own message); an empty message when the duty passes. The inlet-pressure and velocity
// checks apply only while those fields are shown (regulators).
struct Duty_Refusal {
  std::string Message;
  int Dat = -1;
};
Duty_Refusal Check_Device_Duty(const Device_Duty& duty, bool regulator_fields, const Gas_Record& gas);

// Devices whose capacity calculation fails (a negative result) are left out of both lists.
// A fault raised inside the capacity or velocity procedures reaches the caller.
std::vector<Device_Listed> Match_Reg(const Device_Duty& duty);
std::vector<Device_Listed> Match_RV(const Device_Duty& duty);

// The grid's cells of a listed device: code, flows, velocity, maximum inlet, set range and
// description, each number divided by its column's unit factor and shown with the decimals
// entries of the flow, entry 1, the velocity, the maximum inlet and the set pressure (twice).
struct Device_Grid_Units {
  double Flow = 1;
  float Inlet = 1, Set = 1, Velocity = 1;
};
std::vector<std::string> Device_Grid_Cells(const Device_Listed& d, const Device_Grid_Units& units,
                                           const std::vector<int>& decimals);

}  // namespace kx
