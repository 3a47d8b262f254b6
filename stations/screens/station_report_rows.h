// A station report's lines declared as a table: each row one guarded step of the run (a
// heading, a line, a two-, three- or four-cell line, a wrapped text, a component list, a blank
// line), printed from the texts the screen shows; a row with `when` prints only while it
// holds, and a Custom row prints what no other kind says (the report's shared parts).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devices/screens/system_report_parts.h"
#include "stations/screens/station_reports.h"

namespace kx {

// A printed text: `text`, then a control's text, then a blank and a unit's text, then `after`.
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

inline Control_Ref Dat(int i) { return {Role::DAT, i}; }
inline Control_Ref Unit_List(int i) { return {Role::UNIT_LST, i}; }
inline Control_Ref Units_Label(int i) { return {Role::UNITS, i}; }
inline Control_Ref Data_List(int i) { return {Role::DAT_LST, i}; }
inline Control_Ref List_Box(int i) { return {Role::LST, i}; }

struct Station_Row {
  enum class Kind { Heading, Blank, Field, Two, Three, Four, Wrapped, Components, Custom };
  Kind kind = Kind::Field;
  // Field: label and value; Two, Three, Four: the cells' labels and values in turn; Heading,
  // Wrapped: the text in cells[0]; Components: the piping's name in cells[0] ("Supply Piping").
  std::vector<Row_Text> cells;
  int index = 0;        // Components: the component list
  double indent = 0;    // Wrapped (inches)
  std::function<bool(const Station_Print_Data&)> when;  // empty: always
  std::function<void(Report_Steps&, const Station_Print_Data&, const Shown_Controls&)> print;  // Custom
};

using Station_Rows = std::vector<Station_Row>;

Station_Row Row_Heading(std::string text);
Station_Row Row_Blank();
Station_Row Row_Field(Row_Text label, Row_Text value = {});
Station_Row Row_Two(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2);
Station_Row Row_Three(Row_Text l1, Row_Text v1, Row_Text l2, Row_Text v2, Row_Text l3, Row_Text v3);
// Four cells, each a text alone.
Station_Row Row_Four(Row_Text c1, Row_Text c2, Row_Text c3, Row_Text c4);
Station_Row Row_Wrapped(Row_Text text, double indent = 0);
Station_Row Row_Components(int list, std::string name);
Station_Row Row_Custom(std::function<void(Report_Steps&, const Station_Print_Data&, const Shown_Controls&)> print);
// The row, printed only while `when` holds.
Station_Row Row_When(Station_Row row, std::function<bool(const Station_Print_Data&)> when);

void Print_Station_Rows(Report_Steps& p, const Station_Print_Data& d, const Shown_Controls& v, const Station_Rows& rows);

}  // namespace kx
