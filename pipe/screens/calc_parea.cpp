#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/screens/small_pipe_screens.h"

namespace kx {

namespace {

Screen_Spec PArea_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcPArea");
  s.input_decimals_max = 2;
  s.result_decimals_max = 2;  // the results are input fields solved for
  s.frames = {{1, "Pipe Data..."}};
  s.fields = {
      {.dat = 0,
       .caption = "Outside Diameter:",
       .calc = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 1,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{14, "?", "Click To Display Pipe Selection Screen"}, {15, "i", "Click To Display Pipe Data"}}},
      {.dat = 1, .caption = "Wall Thickness:", .calc = 1, .units_of = 0, .frame = 1},
      {.dat = 2, .caption = "Flow Area:", .calc = 2, .unit_list = "AUS", .unit_entry = 2, .frame = 1},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {0, 1, 2};
  s.default_solve_for = 2;
  // After the two values: the outside diameter (a table pipe's wall shown at once) and the two
  // units as quoted texts, then the quantity solved for.
  File_Line od = Quoted_Text_Line(Role::DAT_LST, 0);
  od.pick = true;
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, 1},
                  {File_Line::Kind::Value_Single, Role::DAT, 2},
                  od,
                  Quoted_Text_Line(Role::UNIT_LST, 0),
                  Quoted_Text_Line(Role::UNIT_LST, 2),
                  Solve_For_Line()};
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcPArea")) s.share = map->links;
  Take_Pipe_Only_With_Code(s.share);
  s.sample = {"Flow Area Of A 4 Inch Pipe",
              {{{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT_LST, 0}, "4.5"},
               {{Role::DAT, 1}, "0.156"},
               {{Role::UNIT_LST, 2}, "Inches sq"}},
              2};
  s.help = {"The internal flow area of a circular pipe from its outside diameter and wall thickness, or the "
            "outside diameter or wall that give an area.",
            {"Flow Area - A = 3.141592654 / 4 (OD - 2 t)^2. Derived. See Calculation Reference For "
             "Documentation."}};
  s.report = PArea_Report();
  return s;
}

}  // namespace

CalcPArea::CalcPArea() : Small_Pipe_Screen(PArea_Spec()) {}

void CalcPArea::Set_Up_Once() {
  if (set_up_) return;
  set_up_ = true;
  // A typed outside diameter is no table pipe: the wall is the user's again.
  connect(DAT_LST(0)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (Solve_For_Index != 1) Set_Input_Style(DAT(1), 0, 0);
  });
}

void CalcPArea::Set_Up() {
  Set_Up_Once();
  Connect_Pipe_Buttons();
}

void CalcPArea::Code_Picked(int) { Show_Table_Wall(); }

// A table wall is shown again in the new diameter unit, and recalculated when asked for.
void CalcPArea::Unit_Picked(int index) {
  if (index != 0) return;
  Show_Table_Wall();
  CK_Calc();
}

// A shared table pipe shows the table's wall; then the diameter unit pick runs.
void CalcPArea::Shared_Taken() {
  Show_Table_Wall();
  Unit_Picked(0);
}

void CalcPArea::Solve_For_Changed(int index) {
  CMD(14)->setEnabled(index != 0);
  CMD(15)->setEnabled(index != 0);
  if (index == 2) Show_Table_Wall();
}

void CalcPArea::Run_Calculation(bool report) { Show_Outcome(Run_Pipe_Area(Snapshot(report)), report); }

QWidget* Create_CalcPArea() { return Create_Screen<CalcPArea>(); }

}  // namespace kx
