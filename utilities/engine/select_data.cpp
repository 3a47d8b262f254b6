#include "utilities/engine/select_data.h"

#include <charconv>
#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

std::int16_t& Selected_Data_Kind() {
  static std::int16_t kind = 0;
  return kind;
}
std::string& Selected_Data_Value() {
  static std::string value;
  return value;
}
std::string& Selected_Data_Unit() {
  static std::string unit;
  return unit;
}

#define KX_SHARED_TEXT(name)  \
  std::string& name() {       \
    static std::string value; \
    return value;             \
  }
KX_SHARED_TEXT(PE_Adj_Value)
KX_SHARED_TEXT(PE_Adj_Unit)
KX_SHARED_TEXT(PE_Adj_Temp)
KX_SHARED_TEXT(PE_Adj_Temp_Unit)
KX_SHARED_TEXT(PE_Adj_Value2)
KX_SHARED_TEXT(PE_Adj_Temp2)
#undef KX_SHARED_TEXT

std::int16_t& PE_Adj_Method() {
  static std::int16_t method = 0;
  return method;
}

// ---- numbers

std::string General_Format(float value) { return General_Number_Text(value); }

std::string Format_Single(float value, std::string_view format_text) {
  // The shortest decimal text that reads back as the same Single is the value as written.
  char buf[48];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  double as_written = value;
  std::from_chars(buf, res.ptr, as_written);
  return Format_Value(as_written, format_text);
}

// ---- layout

Picker_Layout::Picker_Layout() {
  using C = Picker_Control;
  At(C::FRM) = {120, 60, 9435, 3255};
  At(C::GRD) = {180, 240, 6795, 2415};
  At(C::LBL_0) = {180, 2820, 1365, 195};
  At(C::DAT_0) = {1620, 2760, 1335, 315};
  At(C::UNIT_LST_0) = {3000, 2760, 2535, 315};
  At(C::CMD_2) = {5640, 2700, 2205, 375};
  At(C::CMD_3) = {120, 3420, 3580, 375};
  At(C::CMD_4) = {3705, 3420, 3580, 375};
  At(C::CMD_0) = {120, 3840, 2505, 375};
  At(C::CMD_5) = {2700, 3840, 2780, 375};
  At(C::CMD_1) = {5520, 3840, 2565, 375};
}

void Picker_Layout::Form_Resize(double W, double H) {
  using C = Picker_Control;
  // A window too small for the layout keeps going: each refused size is skipped.
  auto width = [](Twips_Rect& r, double w) {
    if (w >= 0) r.width = w;
  };
  auto height = [](Twips_Rect& r, double h) {
    if (h >= 0) r.height = h;
  };
  Twips_Rect& frm = At(C::FRM);
  width(frm, W - 360);
  height(frm, H - 1590 - 180);
  Twips_Rect& grd = At(C::GRD);
  width(grd, frm.width - 360);
  height(grd, frm.height - 525 - 360);
  At(C::LBL_0).top = frm.height - 435;
  Twips_Rect& dat = At(C::DAT_0);
  dat.top = frm.height - 525 + 45;
  At(C::UNIT_LST_0).top = dat.top;
  At(C::CMD_2).top = dat.top - 45;
  Twips_Rect& print = At(C::CMD_3);
  print.top = H - 420 - 1170;
  width(print, frm.width / 2);
  Twips_Rect& copy = At(C::CMD_4);
  copy.top = print.top;
  copy.left = print.left + print.width;
  width(copy, frm.width - print.width);
  Twips_Rect& cancel = At(C::CMD_0);
  cancel.top = print.top + 420;
  width(cancel, frm.width / 3);
  Twips_Rect& help = At(C::CMD_5);
  help.top = cancel.top;
  help.left = cancel.left + cancel.width;
  width(help, cancel.width);
  Twips_Rect& apply = At(C::CMD_1);
  apply.top = cancel.top;
  apply.left = frm.left + frm.width - cancel.width;
  width(apply, cancel.width);
}

// ---- the picker

float Select_Data_Model::Factor_Of(const std::string& unit) const {
  return Get_Unit_Factor(unit_class_, std::string_view(unit), 0);
}

void Select_Data_Model::Load(int kind, const std::string& value_text, const std::string& unit) {
  kind_ = kind;
  incoming_unit_ = unit;
  painted_ = false;
  current_value_ = static_cast<float>(Text_To_Value(value_text));
  value_box_ = General_Format(current_value_);
  Make_Grid();
  Match_Value();
}

void Select_Data_Model::Make_Grid() {
  table_ = Reference_Table(kind_);
  if (!table_) return;  // no table of that number: nothing is built
  const Ref_Table& t = *table_;
  value_format_ = t.value_format;
  unit_class_ = t.unit_class;
  grid_unit_factor_ = Get_Unit_Factor(unit_class_, t.grid_unit, 0);
  rated_temperature_ = t.adjustment.rated_temperature;
  second_rated_temperature_ = t.adjustment.second_rated_temperature;
  temperature_unit_ = t.adjustment.temperature_unit;
  caption_ = t.caption;
  adjust_shown_ = t.adjustment.button_shown;
  adjust_usable_ = !t.Two_Point();  // a two-point table needs a row with both ratings
  if (t.adjustment.method >= 0) PE_Adj_Method() = static_cast<std::int16_t>(t.adjustment.method);
  Fill_Unit_List(units_, unit_class_, true);
  Select_List_Text(units_, incoming_unit_);

  cells_.clear();
  std::vector<std::string> captions;
  for (const Ref_Column& c : t.columns) captions.emplace_back(c.caption);
  cells_.push_back(std::move(captions));
  for (const Ref_Row& r : t.rows) {
    std::vector<std::string> row{std::string(r.name), Format_Single(r.value, value_format_)};
    if (t.Two_Point()) row.push_back(r.second ? Format_Single(*r.second, value_format_) : std::string());
    row.emplace_back(r.notes);
    row.emplace_back(r.reference);
    cells_.push_back(std::move(row));
  }
}

void Select_Data_Model::Match_Value() {
  current_value_ = static_cast<float>(static_cast<double>(current_value_) * Factor_Of(incoming_unit_) /
                                      grid_unit_factor_);
  if (!table_) return;
  // The tabulated values first: a cell shows its value rounded to the table's format, and two
  // rows can show the same text for different values (0.015 and 0.017 both read 0.02), so the
  // value the field already holds finds its own row. Failing that, the value as the table
  // would show it.
  int match = 0;
  for (size_t i = 0; i < table_->rows.size() && match == 0; ++i)
    if (table_->rows[i].value == current_value_) match = static_cast<int>(i) + 1;
  if (match == 0) {
    const std::string key = Format_Single(current_value_, value_format_);
    for (int r = 1; r < Row_Count() && match == 0; ++r)
      if (cells_[static_cast<size_t>(r)][1] == key) match = r;
  }
  if (match == 0) return;  // nothing highlighted; the value box keeps the incoming number
  top_row_ = match;
  current_row_ = match;
  Hilit_Row(false);
}

void Select_Data_Model::Hilit_Row(bool clear_only) {
  highlighted_row_ = -1;
  if (clear_only || !table_) return;
  if (current_row_ < 1 || current_row_ >= Row_Count()) return;
  highlighted_row_ = current_row_;
  const Ref_Row& row = table_->rows[static_cast<size_t>(current_row_ - 1)];
  // The row's tabulated value, not its rounded cell text.
  current_value_ = row.value;
  if (table_->Two_Point()) {
    const auto& cells = cells_[static_cast<size_t>(current_row_)];
    PE_Adj_Value2() = cells[2];
    PE_Adj_Temp2() = second_rated_temperature_;
    // Interpolating needs the second rating; the polyamide's is no polyethylene rating.
    adjust_usable_ = Upper_Case(cells[0]).find("POLYAMIDE") == std::string::npos && row.second.has_value();
  }
  Show_In_Unit(units_.Text());
}

void Select_Data_Model::Show_In_Unit(const std::string& unit) {
  value_box_ = General_Format(
      static_cast<float>(static_cast<double>(current_value_) * grid_unit_factor_ / Factor_Of(unit)));
}

void Select_Data_Model::Unit_Click(int position) {
  units_.Select(position);
  if (painted_) Show_In_Unit(units_.Text());
}

void Select_Data_Model::Adjust_Begin() {
  PE_Adj_Value() = value_box_;
  PE_Adj_Unit() = units_.Text();
  PE_Adj_Temp() = rated_temperature_;
  PE_Adj_Temp_Unit() = temperature_unit_;
}

void Select_Data_Model::Adjust_Done(bool applied) {
  // The current value stays the table's, so a later unit or row starts from the table.
  if (applied) value_box_ = PE_Adj_Value();
}

std::string Select_Data_Model::Copy_Text() const {
  std::string text;
  for (const auto& row : cells_) {
    for (size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += '\t';
      text += row[c];
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace kx
