/*
 * Describes and runs the screen that relates a pipe's outside diameter, wall and flow area,
 * solving for whichever one is chosen from the other two. The spec sets out fields, file lines,
 * sharing, sample and report; the class adds what depends on a table pipe. Picking a pipe,
 * changing the diameter unit, taking shared values or solving for the area all lead to
 * Show_Table_Wall, so the wall keeps matching the pipe. A calculation goes from a snapshot of the
 * form through Run_Pipe_Area to Show_Outcome.
 */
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
  using namespace parea;
  Screen_Spec s = Catalogue_Spec("CalcPArea");
  s.input_decimals_max = 2;
  s.result_decimals_max = 2;  // the results are input fields solved for
  s.frames = {{Data_Frame, "Pipe Data..."}};
  s.fields = {
      {.dat = Outside_Diameter,
       .caption = "Outside Diameter:",
       .calc = Outside_Diameter,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Data_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}}},
      {.dat = Wall, .caption = "Wall Thickness:", .calc = Wall, .units_of = Outside_Diameter, .frame = Data_Frame},
      {.dat = Area, .caption = "Flow Area:", .calc = Area, .unit_list = "AUS", .unit = "Inches sq", .frame = Data_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {Outside_Diameter, Wall, Area};
  s.default_solve_for = Area;
  // After the two values: the outside diameter (a table pipe's wall shown at once) and the two
  // units as quoted texts, then the quantity solved for.
  File_Line od = Quoted_Text_Line(Role::DAT_LST, Outside_Diameter);
  od.pick = true;
  // The order is that of the saved file, so moving a line would make files already saved read into
  // the wrong fields.
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, Wall},
                  {File_Line::Kind::Value_Single, Role::DAT, Area},
                  od,
                  Quoted_Text_Line(Role::UNIT_LST, Outside_Diameter),
                  Quoted_Text_Line(Role::UNIT_LST, Area),
                  Solve_For_Line()};
  s.share_part = Share_Part::Full;
  s.share = Share_Links("CalcPArea", {Share_Value("Code", {Role::DAT_LST, Outside_Diameter}),
                                      Share_Value("Thickness", {Role::DAT, Wall}),
                                      Share_Value("Diameter_Units", {Role::UNIT_LST, Outside_Diameter})});
  Take_Pipe_Only_With_Code(s.share);
  // By the formula in the help below, 4.5 less twice 0.156 leaves 4.188 inches inside, and the
  // area is about 13.78 square inches.
  s.sample = {"Flow Area Of A 4 Inch Pipe",
              {{{Role::UNIT_LST, Outside_Diameter}, "Inches"},
               {{Role::DAT_LST, Outside_Diameter}, "4.5"},
               {{Role::DAT, Wall}, "0.156"},
               {{Role::UNIT_LST, Area}, "Inches sq"}},
              Area};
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
  using namespace parea;
  // Guards the connection below: a second one would run the handler twice for each edit.
  if (set_up_) return;
  set_up_ = true;
  // A typed outside diameter is no table pipe: the wall is the user's again.
  connect(DAT_LST(Outside_Diameter)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    // textEdited comes from typing only, not from text set by code, so showing a table pipe does
    // not end up here. When the wall is the result, its style is left alone.
    if (Solve_For_Index != Wall) Set_Input_Style(DAT(Wall), 0);
  });
}

void CalcPArea::Set_Up() {
  Set_Up_Once();
  Connect_Pipe_Buttons();
}

void CalcPArea::Code_Picked(int) { Show_Table_Wall(); }

// A table wall is shown again in the new diameter unit, and recalculated when asked for.
void CalcPArea::Unit_Picked(int index) {
  using namespace parea;
  // Wall and diameter share one unit list; a new area unit does not touch the wall.
  if (index != Outside_Diameter) return;
  Show_Table_Wall();
  CK_Calc();
}

// A shared table pipe shows the table's wall; then the diameter unit pick runs.
void CalcPArea::Shared_Taken() {
  using namespace parea;
  Show_Table_Wall();
  Unit_Picked(Outside_Diameter);
}

void CalcPArea::Solve_For_Changed(int index) {
  using namespace parea;
  // With the diameter as the unknown there is no pipe to pick or look up.
  CMD(Pipe_Button)->setEnabled(index != Outside_Diameter);
  CMD(Pipe_Data_Button)->setEnabled(index != Outside_Diameter);
  // Solving for the area makes the wall an input again, so a table pipe's wall is put back.
  if (index == Area) Show_Table_Wall();
}

void CalcPArea::Run_Calculation(bool report) { Show_Outcome(Run_Pipe_Area(Snapshot(report)), report); }

QWidget* Create_CalcPArea() { return Create_Screen<CalcPArea>(); }

}  // namespace kx
