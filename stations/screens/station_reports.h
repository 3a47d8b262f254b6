// The station screen's reports on the report engine: the standard report, the short report
// and the inspection form, each its declared rows, and the schematic drawn into the first two.
// Each prints what the screen shows, from the print record the screen takes (Calc_Print_Data,
// with the station's drawing as its Station_Schematic_Shown).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/frame/calc_print_data.h"
#include "app/frame/report_rows.h"
#include "report/engine/report_drawing.h"
#include "report/engine/report_steps.h"
#include "stations/screens/station_schematic.h"

namespace kx {

// The design drawing, with the pipe colours and pictures of a calculation style (1 failed
// regulator: red, red, yellow, red and the failed and open pictures; any other: red, blue,
// blue, green and the normal and closed ones).
Station_Schematic_State Design_Schematic(int calc_style);

// A part label of the schematic that shows the station's data: a component list's first entry
// ("..." after it when more follow, `none` for an empty list), or a device list's text, after
// the text of `count_list` in brackets when one is given ("(2) RV-1").
struct Schematic_Data_Label {
  int lbl = 1000;
  Control_Ref control{Role::COMP, 0};
  std::string none;
  int count_list = -1;  // DAT_LST
  // Where the data text prints in the frame (twips), where that differs from the label's place.
  int print_left = -1, print_top = -1;
};
// The regulator and relief-valve station's: supply, regulator, intermediate, outlet, the
// relief valves with their count, stack.
const std::vector<Schematic_Data_Label>& RegRlf_Data_Labels();

// A station's drawing as its reports print it: the schematic as the screen shows it (taken
// again once the blinking is paused, where `take` is given), the part labels that show the
// station's data, and whether those print in two lines (a pipe's size over its length, a
// device's text broken at its middle blank, or on one where that stands nearer their place, in
// a frame a little taller: for a drawing whose parts stand too close for them on one line).
struct Station_Schematic_Shown {
  Station_Schematic_State schematic = Design_Schematic(0);
  std::function<Station_Schematic_State()> take;
  std::vector<Schematic_Data_Label> data_labels = RegRlf_Data_Labels();
  bool two_line_data = false;
};
// The record's station drawing; without one, the regulator and relief-valve station's design
// drawing.
const Station_Schematic_Shown& Station_Schematic_Of(const Calc_Print_Data& data);
// The record's station drawing to set, made the design drawing where it has none.
Station_Schematic_Shown& Station_Schematic_In(Calc_Print_Data& data);

// The close of a regulator-and-relief station's standard report: the gas block (its
// compressibility line only where the station computes one), the notes heading, the comments
// of a valid run, the references and the devices' notes.
Report_Rows Station_Closing_Rows(bool compressibility);

// The report's declaration: its three styles' rows, the standard report (Report_Style 0), the
// inspection form (1) and the short report (2).
Report_Spec Station_Report();
// A schematic as it prints, each label with its text (in the order of the state's labels; a
// label without one prints its caption).
Report_Drawing Schematic_Drawing(const Station_Schematic_State& schematic, const std::vector<std::string>& label_texts);
// The schematic as it prints: data_flag 0 labels the parts with their captions, any other
// value with the station's data (first components, regulator, valve count and relief valve).
Report_Drawing Station_Drawing(const Calc_Print_Data& data, int data_flag);
// The schematic as a section of the report being printed; data_flag 0 prints the part
// captions, any other value the station's data. False after a fault ("Error Printing
// Schematic..." shown, the drawing ended where it stopped).
bool Print_Schematic(const Calc_Print_Data& data, int data_flag, std::int16_t& page);

}  // namespace kx
