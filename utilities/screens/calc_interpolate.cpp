#include "utilities/screens/calc_interpolate.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>

#include "app/frame/controls.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"

namespace kx {

namespace {

struct Grid_Layout {
  const char* window_name;
  const char* style_caption;
  const char* word;                // "Interpolation" / "Extrapolation"
  const char* captions[10];        // DAT 0 to 9
  const char* result_captions[5];  // DAT 100 to 104
  // The fields each style enables, results included (style 2 enables every field).
  std::vector<int> style_fields[2];
};

const Grid_Layout& Layout_Of(Grid_Kind kind) {
  static const Grid_Layout interpolation{
      "CalcInterpolate", "Interpolation Style:", "Interpolation",
      {"X 1:", "X:", "X 2:", "Y 1:", "Value @ X1, Y1:", "Value @ X2, Y1:", "Y:", "Y 2:", "Value @ X1, Y2:",
       "Value @ X2, Y2:"},
      {"Value @ X, Y1:", "Value @ X1, Y:", "Value @ X, Y:", "Value @ X2, Y:", "Value @ X, Y2:"},
      {{0, 1, 2, 4, 5, 100}, {3, 4, 6, 7, 8, 101}}};
  static const Grid_Layout extrapolation{
      "CalcExtrapolate", "Extrapolation Style:", "Extrapolation",
      {"X 1:", "X 2:", "X:", "Y 1:", "Value @ X1, Y1:", "Value @ X2, Y1:", "Y 2:", "Value @ X1, Y2:",
       "Value @ X2, Y2:", "Y:"},
      {"Value @ X, Y1:", "Value @ X, Y2:", "Value @ X1, Y:", "Value @ X2, Y:", "Value @ X, Y:"},
      {{0, 1, 2, 4, 5, 100}, {3, 6, 9, 4, 7, 102}}};
  return kind == Grid_Kind::Interpolation ? interpolation : extrapolation;
}

Screen_Spec Grid_Spec(Grid_Kind kind) {
  const Grid_Layout& g = Layout_Of(kind);
  Screen_Spec s = Catalogue_Spec(g.window_name);
  s.input_decimals_max = 9;
  s.result_decimals_max = 104;
  s.frames = {{0, "Data Values..."}, {1, "Calculated Values..."}};
  s.lists = {{.index = 0,
              .caption = g.style_caption,
              .lbl = 20,
              .entries = {{Grid_Style_Text(kind, 0), 0}, {Grid_Style_Text(kind, 1), 1}, {Grid_Style_Text(kind, 2), 2}},
              .default_entry = -1,
              .tooltip = "Select An Option From The List"}};
  for (int i = 0; i < 10; ++i) s.fields.push_back({.dat = i, .caption = g.captions[i], .lbl = i, .frame = 0});
  for (int i = 0; i < 5; ++i)
    s.fields.push_back({.dat = 100 + i, .caption = g.result_captions[i], .lbl = 100 + i, .frame = 1});
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear},  {17, Command::Help}};
  // The values and the style are written by Write_Extra, so that a file of the other screen
  // is read by role.
  const std::string word = g.word;
  const std::string lower = word == "Interpolation" ? "interpolation" : "extrapolation";
  std::vector<Report_Row> rows = {{"Calculation Method", {Role::LST, 0}}, {}};
  for (int i = 0; i < 10; ++i) {
    std::string label = g.captions[i];
    label.pop_back();  // the caption's colon
    rows.push_back({label, {Role::DAT, i}});
  }
  rows.push_back({});
  for (int i = 0; i < 5; ++i) {
    std::string label = g.result_captions[i];
    label.pop_back();
    rows.push_back({label, {Role::DAT, 100 + i}});
  }
  s.report = {"Value " + word,
              rows,
              {"Calculation Method - Derived. See Calculation Reference For Documentation.",
               "These calculations are only valid for data where linear " + lower +
                   " is applicable and appropriate."}};
  if (kind == Grid_Kind::Interpolation) {
    s.sample = {"Interpolation In A Grid",
                {{{Role::LST, 0}, Grid_Style_Text(kind, 2)},
                 {{Role::DAT, 0}, "100"}, {{Role::DAT, 1}, "125"}, {{Role::DAT, 2}, "150"},
                 {{Role::DAT, 3}, "40"},  {{Role::DAT, 6}, "50"},  {{Role::DAT, 7}, "60"},
                 {{Role::DAT, 4}, "0.95"}, {{Role::DAT, 5}, "0.97"}, {{Role::DAT, 8}, "0.91"},
                 {{Role::DAT, 9}, "0.94"}}};
    s.help = {"Linear interpolation between two points in one variable, or in two variables inside a grid "
              "of four corner values (bilinear interpolation done as repeated linear steps).",
              {"Calculation Method - Derived: y = y1 + (x - x1) / (x2 - x1) (y2 - y1), and the mean of the "
               "two values when x1 equals x2."}};
  } else {
    s.sample = {"Extrapolation Beyond Two Points",
                {{{Role::LST, 0}, Grid_Style_Text(kind, 0)},
                 {{Role::DAT, 0}, "10"}, {{Role::DAT, 1}, "20"}, {{Role::DAT, 2}, "25"},
                 {{Role::DAT, 4}, "123"}, {{Role::DAT, 5}, "208"}}};
    s.help = {"Linear extrapolation from two known points in one variable, or from a grid of four corner "
              "values in two variables, to a point beyond the second known coordinate.",
              {"Calculation Method - Derived: the straight line through the two known points, continued "
               "beyond the second."}};
  }
  return s;
}

std::vector<File_Line> Value_Lines() {
  std::vector<File_Line> lines;
  for (int i = 0; i < 10; ++i) lines.push_back({File_Line::Kind::Value_Single, Role::DAT, i});
  lines.push_back({File_Line::Kind::List_Text, Role::LST, 0});
  return lines;
}

}  // namespace

Calc_Grid_Screen::Calc_Grid_Screen(Grid_Kind kind) : Calc_Screen(Grid_Spec(kind)), kind_(kind) {}

void Calc_Grid_Screen::Run_Calculation(bool report) {
  const Calc_Snapshot in = Snapshot(report);
  Show_Outcome(kind_ == Grid_Kind::Interpolation ? Run_Interpolate(in) : Run_Extrapolate(in), report);
}

void Calc_Grid_Screen::Set_Up() {
  if (QComboBox* style = LST(0)) connect(style, &QComboBox::currentIndexChanged, this, [this] { Enable_By_Style(); });
  Enable_By_Style();
}

void Calc_Grid_Screen::Enable_By_Style() {
  const QComboBox* style = LST(0);
  const int code = style && style->currentIndex() >= 0 ? style->currentData().toInt() : -1;
  const Grid_Layout& g = Layout_Of(kind_);
  for (int dat : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 102, 103, 104}) {
    bool on = code == 2;
    if (code == 0 || code == 1)
      on = std::find(g.style_fields[code].begin(), g.style_fields[code].end(), dat) != g.style_fields[code].end();
    if (QLineEdit* field = DAT(dat)) field->setEnabled(on || code < 0);
  }
}

void Calc_Grid_Screen::Write_Extra(Calc_Writer& file) {
  Write_Calc_Lines(file, Value_Lines(), Snapshot(false));
  file.Print_Number(stored_solve_for_, Num_Kind::Integer);
}

void Calc_Grid_Screen::Read_Extra(Calc_Reader& file) {
  Calc_Snapshot read;
  Read_Calc_Lines(file, Value_Lines(), Field_Decimals, read);
  // The style text says which screen wrote the file; its values go to the fields of the same
  // coordinates here. A text naming neither kind is taken as this screen's own file.
  const std::string& style_text = read.Text(Role::LST, 0);
  const Grid_Kind from = Grid_File_Kind(style_text).value_or(kind_);
  for (int i = 0; i < 10; ++i) {
    const auto it = read.controls.find({Role::DAT, i});
    if (it == read.controls.end()) continue;
    const int dat = Grid_Field(from, kind_, i);
    if (QLineEdit* field = DAT(dat)) field->setText(QString::fromStdString(
        Format_Value(Text_To_Value(it->second.text), Decimals_Of(dat))));
  }
  if (read.controls.count({Role::LST, 0}))
    if (QComboBox* style = LST(0)) style->setCurrentIndex(std::max(Grid_Style_Code(style_text), 0));
  std::int16_t solve_for = 0;
  if (file.Number(solve_for)) stored_solve_for_ = solve_for;
}

QWidget* Create_CalcInterpolate() { return Create_Screen<CalcInterpolate>(); }
QWidget* Create_CalcExtrapolate() { return Create_Screen<CalcExtrapolate>(); }

}  // namespace kx
