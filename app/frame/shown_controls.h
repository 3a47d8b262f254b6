// The texts of a print record's controls as a report prints them, and a printed text made of
// them (a report row's cell).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/calc_print_data.h"
#include "report/engine/report.h"

namespace kx {

// The texts of a screen's snapshot as a report prints them.
class Shown_Controls {
 public:
  // `units_lists`: for a UNITS label the screen may lack, the unit list it repeats.
  Shown_Controls(const Calc_Snapshot& shown, std::map<int, int> units_lists)
      : shown_(shown), units_lists_(std::move(units_lists)) {}
  // The record's controls, with the unit lists its declaration says the UNITS labels repeat.
  explicit Shown_Controls(const Calc_Print_Data& record) : Shown_Controls(record.shown, record.units_of) {
    record_ = &record;
  }
  // The record the texts are of; nullptr for a snapshot alone.
  const Calc_Print_Data* Record() const { return record_; }
  int Decimals(int dat) const { return shown_.Decimals(dat); }
  const std::string& Text(Role role, int index) const { return shown_.Text(role, index); }
  const std::string& Dat(int i) const { return Text(Role::DAT, i); }
  const std::string& Unit(int i) const { return Text(Role::UNIT_LST, i); }
  const std::string& List(int i) const { return Text(Role::DAT_LST, i); }
  int Code(int list) const { return shown_.Code(Role::DAT_LST, list); }
  // A UNITS label's caption; where the screen has none, the unit list it repeats ("" for none).
  std::string Units(int i) const {
    if (shown_.controls.count({Role::UNITS, i})) return Text(Role::UNITS, i);
    const auto list = units_lists_.find(i);
    return list == units_lists_.end() ? "" : Unit(list->second);
  }
  // A label's caption, or the one the screen gives it when it has none.
  std::string Caption(int lbl, const std::string& otherwise) const {
    return shown_.controls.count({Role::LBL, lbl}) ? Text(Role::LBL, lbl) : otherwise;
  }
  const std::vector<std::string>& Components(int list) const { return shown_.State(Role::COMP, list).lines; }
  bool Checked(int ck) const { return shown_.State(Role::CK, ck).checked; }
  // DAT(i) with the unit list of the same index while that list shows, alone while hidden.
  std::string With_Shown_Unit(int i, bool unit_shown) const { return unit_shown ? With(Dat(i), Unit(i)) : Dat(i); }
  static std::string With(const std::string& value, const std::string& unit) { return Value_With_Unit(value, unit); }

 private:
  const Calc_Snapshot& shown_;
  std::map<int, int> units_lists_;
  const Calc_Print_Data* record_ = nullptr;
};

// A number the last run kept, printed as the screen shows a value of its kind: with a unit
// class, in the unit UNIT_LST(unit) shows (the value, in the class's base unit, divided by that
// unit's factor) and the decimals of DAT(decimals_of), the unit after a blank; without one, the
// number in the decimals of DAT(decimals_of), or `decimals`, or with neither in the general
// number form. Nothing before a run has kept one, or, `with_results`, without current results.
struct Kept_Number {
  std::function<double(const Calc_Print_Data&)> value;
  const char* unit_class = nullptr;
  int unit = -1;
  int decimals_of = -1;
  int decimals = -1;
  bool absolute_unit = false;  // the unit's absolute label (an atmosphere worked out absolute)
  bool with_results = false;
};
// Its text from the record.
std::string Kept_Text(const Kept_Number& number, const Calc_Print_Data& record);

// A control's text where it reads as a number, in its field's own decimals.
inline constexpr int Own_Decimals = -1;

// A printed text: `text`, then a control's text, then a blank and a unit's text (none beside an
// empty control: a unit alone reads as a value lost), then `after`.
// A DAT, DAT_LST, LST, UNIT_LST or LBL control prints its text, a UNITS label its caption (or
// the unit list it repeats); with `number_decimals`, a control's text that reads as a number
// prints in those decimals (Own_Decimals: its field's). A kept number prints in the
// control's place (Kept_Number).
struct Row_Text {
  std::string text;
  std::optional<Control_Ref> control, unit;
  std::string after;
  std::optional<int> number_decimals;
  std::optional<Kept_Number> kept;

  Row_Text() = default;
  Row_Text(const char* t) : text(t) {}
  Row_Text(std::string t) : text(std::move(t)) {}
  Row_Text(Control_Ref c, std::optional<Control_Ref> u = {}) : control(c), unit(u) {}
  Row_Text(std::string t, Control_Ref c, std::string a = "") : text(std::move(t)), control(c), after(std::move(a)) {}
  Row_Text(Kept_Number k) : kept(std::move(k)) {}
  std::string Of(const Shown_Controls& v) const;
};

// A kept number in the unit UNIT_LST(unit_list) shows of `unit_class`, in the decimals of
// DAT(decimals_of) (the list's own field where not given), its unit after it.
Row_Text Kept_In_Unit(std::function<double(const Calc_Print_Data&)> value, const char* unit_class, int unit_list,
                      int decimals_of = -1);
// A kept number as it is: in the decimals of DAT(dat); in fixed decimals; in the general form.
Row_Text Kept_In_Decimals_Of(std::function<double(const Calc_Print_Data&)> value, int dat);
Row_Text Kept_Fixed(std::function<double(const Calc_Print_Data&)> value, int decimals);
Row_Text Kept_General(std::function<double(const Calc_Print_Data&)> value);
// A compressibility the last run kept, which no field shows: in six decimals.
Row_Text Kept_Compressibility(std::function<double(const Calc_Print_Data&)> value);
// A control's text where it reads as a number, in `decimals` (Own_Decimals: its field's);
// followed after a blank by the unit's text where one is given.
Row_Text Number_In_Decimals(Control_Ref control, int decimals = Own_Decimals, std::optional<Control_Ref> unit = {});

inline Control_Ref Unit_List(int i) { return {Role::UNIT_LST, i}; }
inline Control_Ref Units_Label(int i) { return {Role::UNITS, i}; }
inline Control_Ref Data_List(int i) { return {Role::DAT_LST, i}; }
inline Control_Ref List_Box(int i) { return {Role::LST, i}; }

}  // namespace kx
