// A station report's lines declared as a table: each row one guarded step of the run (a
// heading, a line, a two-, three- or four-cell line, a wrapped text, a component list, a blank
// line), printed from the texts the screen shows; a row with `when` prints only while it
// holds, and a Custom row prints what no other kind says (the report's shared parts).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devices/screens/system_report_parts.h"
#include "stations/screens/station_reports.h"

namespace kx {

// A printed text: `text`, then a control's text, then a blank and a unit's text (none beside an
// empty control: a unit alone reads as a value lost), then `after`.
// A DAT, DAT_LST, LST, UNIT_LST or LBL control prints its text, a UNITS label its caption (or
// the unit list it repeats).
struct Row_Text {
  std::string text;
  std::optional<Control_Ref> control, unit;
  std::string after;

  Row_Text() = default;
  Row_Text(const char* t) : text(t) {}
  Row_Text(std::string t) : text(std::move(t)) {}
  Row_Text(Control_Ref c, std::optional<Control_Ref> u = {}) : control(c), unit(u) {}
  Row_Text(std::string t, Control_Ref c, std::string a = "") : text(std::move(t)), control(c), after(std::move(a)) {}
  std::string Of(const Shown_Controls& v) const;
};

inline Control_Ref Unit_List(int i) { return {Role::UNIT_LST, i}; }
inline Control_Ref Units_Label(int i) { return {Role::UNITS, i}; }
inline Control_Ref Data_List(int i) { return {Role::DAT_LST, i}; }
inline Control_Ref List_Box(int i) { return {Role::LST, i}; }

struct Station_Row {
  enum class Kind { Heading, Blank, Field, Two, Three, Four, Wrapped, Components, Custom };
  Kind kind = Kind::Field;
  // Field: label and value; Two, Three, Four: the cells' labels and values in turn; Heading,
  // Wrapped: the text in cells[0]; Components: the piping's name in cells[0] ("Supply Piping"),
  // and in cells[1] the name an empty list is said of, where it differs.
  std::vector<Row_Text> cells;
  int index = 0;        // Components: the component list; Heading: the blank lines after it
  double indent = 0;    // Wrapped (inches)
  std::function<bool(const Calc_Print_Data&)> when;  // empty: always
  std::function<void(Report_Steps&, const Calc_Print_Data&, const Shown_Controls&)> print;  // Custom
};

using Station_Rows = std::vector<Station_Row>;

Station_Row Row_Heading(std::string text, int blank_lines = 0);
Station_Row Row_Blank();
Station_Row Row_Field(Row_Text label, Row_Text value = {});
Station_Row Row_Two(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2);
Station_Row Row_Three(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2, Row_Text l3, Row_Text v3);
// Four cells, each a text alone. Rows of three or four cells that follow each other print as one
// table.
Station_Row Row_Four(Row_Text c1, Row_Text c2, Row_Text c3, Row_Text c4);
Station_Row Row_Wrapped(Row_Text text, double indent = 0);
Station_Row Row_Components(int list, std::string name, std::string empty_name = "");
Station_Row Row_Custom(std::function<void(Report_Steps&, const Calc_Print_Data&, const Shown_Controls&)> print);
// The row, printed only while `when` holds.
Station_Row Row_When(Station_Row row, std::function<bool(const Calc_Print_Data&)> when);
// While the screen does not hide the control.
std::function<bool(const Calc_Print_Data&)> While_Shown(Control_Ref control);

// The parts every station's reports print alike: the title line and project block; "General
// Data..." and the site's names from DAT(first); the review dates (review, reviewed by,
// previous, next), one or two a line; the file's line; the schematic with the parts' captions
// (data_flag 0) or the station's data; the gas block of the station reports; a set point's
// line for the inspector's readings in the unit of `unit_list`.
Station_Row Row_Head(std::string kind);
Station_Row Row_Site(int first);
Station_Row Row_Reviews(std::array<int, 4> dats, bool two_a_line);
Station_Row Row_Filename();
Station_Row Row_Schematic(int data_flag);
Station_Row Row_Gas_Block();
Station_Row Row_Set_Point(const std::string& device, int unit_list);

void Print_Station_Rows(Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls& v, const Station_Rows& rows);
// One report run of rows: the engine's run with its fault prompt and the footer's date or
// without (footer_no_date 1), the rows, the closing steps; its Report_Status.
int Run_Station_Rows(const Calc_Print_Data& d, const Shown_Controls& v, const std::string& prompt, int footer_no_date,
                     const Station_Rows& rows);

// The regulator and relief-valve station's reports, which the dual relief-valve station prints
// too with its second branch: the controls are that station's (station_calc.h).
// A piping section's results: pressures and temperature, then flow and velocity.
struct Piping_Result_Fields {
  int in, out;
  std::string temperature_label;
  int temperature, flow, velocity;
};
Station_Rows Relief_Piping_Results(const Piping_Result_Fields& fields);
// A relief valve's section: its list, sizing factor (with its area unit while `unit_shown`),
// the `pressures` rows (set and build-up pressures), the valve count, its results and status.
struct Relief_Valve_Fields {
  int list, factor, count;
  int in, out, temperature, flow, velocity, status;
  std::function<bool(const Calc_Print_Data&)> unit_shown, unit_hidden;
};
Station_Rows Relief_Valve_Rows(const Relief_Valve_Fields& fields, Station_Rows pressures);
// What a station's standard report prints otherwise: its drawing; its first branch's name
// (" 1" where a second follows: "Relief Valve 1 Data..."), the relief valve's set and build-up
// pressures, the stack's set outlet pressure and its temperature's label; the second branch's
// sections before the outlet piping; the compliance and design data; whether the gas block
// has a compressibility line.
struct Relief_Station_Standard {
  Station_Row schematic;
  std::string branch;
  Station_Rows relief_pressures, set_outlet;
  std::string stack_temperature;
  Station_Rows second_branch;
  Station_Row compliance;
  bool compressibility = true;
};
Station_Rows Relief_Station_Standard_Rows(const Relief_Station_Standard& parts);
// The short report with its drawing of the station's data; the inspection form, with the
// sections' pressure comparison or without, its second relief valve's set point in
// UNIT_LST(second_relief_units).
Station_Rows Relief_Station_Short_Rows(Station_Row schematic);
Station_Rows Relief_Station_Inspection_Rows(bool pressure_comparison, int second_relief_units);

}  // namespace kx
