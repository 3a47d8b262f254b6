// The Station MatchMaker's side of the saved station files: the match block that the station
// screens write into every regulator station file (the design limits of the station), read
// back into internal units with the flow at 14.7 psia and 520 degrees Rankine, and the listing
// of the station files of a folder whose limits cover a duty.
#pragma once

#include <string>
#include <vector>

namespace kx {

struct Gas_Record;

struct Station_Match_Values {
  int Include = 0;                    // "Include When Performing Station Matching"
  double Flow_Min = 0, Flow_Max = 0;  // Cfh at 14.7 psia and 520 R
  float In_Min = 0, In_Max = 0;       // psig
  float Out_Min = 0, Out_Max = 0;     // psig
  std::string Description, Drawing;   // the drawing: a file name in the Files folder
};

// The block of one station file, wherever it lies: include 0 when the file cannot be read or
// has no block (the marker on a whole line of its own, not the file's last line); with include
// 0 the values come back as read, unconverted. The description and drawing lines are read
// whole, commas included. A block whose flows cannot be referred to standard conditions (base
// temperature not above 0) or whose values overflow comes back with include 0.
Station_Match_Values Get_Sta_Match_Values(const std::string& path);

// The extensions of the station files the Station MatchMaker reads: the regulator and monitor
// station's and the regulator and relief-valve station's.
const std::vector<std::string>& Matched_Station_Extensions();

struct Station_Duty {
  int Style = 0;           // 0 stations that cover the duty, 1 every station marked for matching
  std::string Extension;   // "mon" or "rrs", matched without regard to case; empty: no extension
  double Q = 0;            // Cfh at the duty's base conditions
  float P_Min = 0, P_Max = 0, P_Out = 0;  // psig
  float Pb = 14.73f, Tb = 519.67f;        // psia, degrees R: the duty's base conditions
};

// The first check of a duty that fails, its message and the field to focus (-1: the gas
// record's own message); an empty message when the duty passes.
struct Station_Refusal {
  std::string Message;
  int Dat = -1;
};
Station_Refusal Check_Station_Duty(const Station_Duty& duty, const Gas_Record& gas);

// The duty's base conditions referred to 14.7 psia and 520 R: Pb / 14.7 x 520 / Tb.
float Standard_Factor(float pb, float tb);

struct Station_Listed {
  std::string File;  // name without folder
  Station_Match_Values Values;
};
// The station files of the folder with the duty's extension, in name order, listed by the
// duty's style; every bound inclusive.
std::vector<Station_Listed> List_Stations(const std::string& folder, const Station_Duty& duty);

// The grid's cells of a listed station: description, flows in the duty's unit and base
// conditions (decimals entries 0 and 1), inlet pressures (entries 3 and 4), outlet pressures
// (entry 5), file and drawing names.
struct Station_Grid_Units {
  double Flow = 1;  // the flow unit's factor
  float Standard = 1, Inlet = 1, Outlet = 1;
};
std::vector<std::string> Station_Grid_Cells(const Station_Listed& s, const Station_Grid_Units& units,
                                            const std::vector<int>& decimals);

// The full path of a station's drawing to hand to the desktop, or empty when the name is not a
// bare file name with a drawing extension (.pdf, .dwg, .dxf, .dgn): a name from a station file
// never reaches outside the Files folder nor opens a program.
std::string Drawing_Path(const std::string& files_dir, const std::string& name);

}  // namespace kx
