// The reference data picker without its window: the values it exchanges with the calling
// screens and with the polyethylene temperature adjustment, its number format, and the model
// of the picker window (table state, grid cells, highlighting, unit conversion, clipboard
// text and the layout of its controls in twips). The window (utilities/screens) shows this
// model and feeds it the user's actions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/lists.h"
#include "utilities/engine/reference_tables.h"

namespace kx {

// ---- the protocol with a calling screen. In: the field's value text, its unit name and the
// table number. Out (on Apply only): the picked value text and the chosen unit name.
std::int16_t& Selected_Data_Kind();
std::string& Selected_Data_Value();
std::string& Selected_Data_Unit();

// ---- the values handed to the polyethylene temperature adjustment window, program-wide and
// kept between uses (all empty, the method 0, when the program starts). PE_Adj_Value carries
// the adjusted value back. PE_Adj_Method: 0 adjusts one value rated at 73 F by its
// temperature factors, 1 interpolates between the two rated values.
std::string& PE_Adj_Value();
std::string& PE_Adj_Unit();
std::string& PE_Adj_Temp();
std::string& PE_Adj_Temp_Unit();
std::string& PE_Adj_Value2();
std::string& PE_Adj_Temp2();
std::int16_t& PE_Adj_Method();

// The picker's general number format of a single-precision value: up to seven significant
// digits without trailing zeros, no grouping, the locale's decimal symbol, and the exponent
// form (9.3E-06, 2.9E+07) below 0.0001 and from 10,000,000 on.
std::string General_Format(float value);

// A single-precision value written with a number-format text ("0.00"), rounded half away
// from zero from the value as it is written (0.015 gives 0.02), not from its binary neighbour.
std::string Format_Single(float value, std::string_view format_text);

// ---- the window's controls: FRM 0 around the grid and the selected value, its caption LBL 0,
// its box DAT 0 and its units UNIT_LST 0; CMD 0 leaves without the value, 1 applies it, 2
// adjusts a polyethylene value for its temperature, 3 prints the list, 4 copies it to the
// clipboard, 5 shows the help.
namespace sdata {
inline constexpr int Frame = 0, Value_Label = 0, Value = 0, Value_Units = 0;
inline constexpr int Cancel_Button = 0, Apply_Button = 1, Adjust_Button = 2, Print_Button = 3, Copy_Button = 4,
                     Help_Button = 5, Button_Count = 6;
}  // namespace sdata

// ---- the layout of the window, in twips
enum class Picker_Control { FRM, GRD, LBL_0, DAT_0, UNIT_LST_0, CMD_2, CMD_3, CMD_4, CMD_0, CMD_5, CMD_1, Count };
struct Twips_Rect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Twips_Rect&) const = default;
};
// The design client area of the window.
inline constexpr double Picker_Design_Width = 10650;
inline constexpr double Picker_Design_Height = 4500;

class Picker_Layout {
 public:
  Picker_Layout();  // the design positions
  // Places the controls for a window of outer width W and height H (twips). A size or
  // position that would be refused (a negative width or height) is skipped and the next
  // setting is made; the controls in the frame are placed relative to it.
  void Form_Resize(double W, double H);
  const Twips_Rect& operator[](Picker_Control c) const { return rects_[static_cast<size_t>(c)]; }

 private:
  Twips_Rect& At(Picker_Control c) { return rects_[static_cast<size_t>(c)]; }
  std::array<Twips_Rect, static_cast<size_t>(Picker_Control::Count)> rects_;
};

// ---- the picker
class Select_Data_Model {
 public:
  // Loading, after the window has placed itself: the current value from the incoming text,
  // the table of the kind (Make_Grid), the match of the incoming value (Match_Value).
  void Load(int kind, const std::string& value_text, const std::string& unit);

  void Make_Grid();
  void Match_Value();
  // Clears the highlight; unless clear_only, highlights the grid's current row and takes its
  // value into the value box.
  void Hilit_Row(bool clear_only);

  // The window's events.
  void Form_Paint() { painted_ = true; }
  void Set_Current_Row(int row) { current_row_ = row; }  // a click on a row (1 and up)
  void Unit_Click(int position);                         // a unit picked in UNIT_LST(0)
  // Temperature adjustment: hands the value box, its unit and the rated temperature to the
  // adjustment window's values; after it, an applied adjustment fills the value box.
  void Adjust_Begin();
  void Adjust_Done(bool applied);

  // The clipboard text: every grid row from the captions on, cells TAB-separated, each row
  // ended by CR LF.
  std::string Copy_Text() const;

  // ---- state
  const Ref_Table* Table() const { return table_; }
  const std::string& Caption() const { return caption_; }
  // Grid cells by row (0 the captions) and column.
  const std::vector<std::vector<std::string>>& Cells() const { return cells_; }
  int Row_Count() const { return static_cast<int>(cells_.size()); }
  int Col_Count() const { return cells_.empty() ? 0 : static_cast<int>(cells_[0].size()); }
  int Highlighted_Row() const { return highlighted_row_; }
  int Current_Row() const { return current_row_; }
  int Top_Row() const { return top_row_; }
  float Current_Value() const { return current_value_; }
  const std::string& Value_Box() const { return value_box_; }
  Engine_List& Units() { return units_; }
  const Engine_List& Units() const { return units_; }
  std::string Unit_Text() const { return units_.Text(); }
  bool Adjust_Shown() const { return adjust_shown_; }
  // False on a highlighted row that the adjustment cannot use: a polyamide row of the
  // two-point tables (their rating rules are for polyethylene) or a row without a second
  // rated value; in the two-point tables also while no row is highlighted.
  bool Adjust_Row_Usable() const { return adjust_usable_; }
  const std::string& Value_Format() const { return value_format_; }
  const std::string& Unit_Class() const { return unit_class_; }
  float Grid_Unit_Factor() const { return grid_unit_factor_; }

 private:
  float Factor_Of(const std::string& unit) const;
  void Show_In_Unit(const std::string& unit);

  const Ref_Table* table_ = nullptr;
  int kind_ = -1;
  std::string incoming_unit_;
  std::string value_format_;
  std::string unit_class_;
  float grid_unit_factor_ = 1;
  std::string caption_;
  std::vector<std::vector<std::string>> cells_;
  Engine_List units_;
  float current_value_ = 0;
  std::string value_box_;
  int highlighted_row_ = 0;
  int current_row_ = 0;
  int top_row_ = 0;
  bool painted_ = false;
  bool adjust_shown_ = false;
  bool adjust_usable_ = true;
  std::string rated_temperature_;
  std::string second_rated_temperature_;
  std::string temperature_unit_;
};

}  // namespace kx
