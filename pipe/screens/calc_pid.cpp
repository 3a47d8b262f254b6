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
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

Screen_Spec PId_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcPId");
  s.input_decimals_max = 2;
  s.result_decimals_max = 2;  // the results are input fields solved for
  s.frames = {{0, "Calculation Method..."}, {1, "Pipe Data..."}};
  s.lists = {{.index = 0,
              .entries = {{"Outside Diameter & Wall Thickness - Customary", 0},
                          {"Outside Diameter & Wall Thickness - Conservative", 3},
                          {"PPI Outside Diameter Controlled Pipe Using DR", 1},
                          {"PPI Outside Diameter Controlled Pipe Using Wall Thickness", 2}},
              .default_entry = 0,  // the one Clear selects; a new screen has none (Set_Up)
              .frame = 0,
              .tooltip = "Select A Calculation Method From The List"}};
  s.fields = {
      {.dat = 0,
       .caption = "Average Outside Diameter:",
       .calc = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 1,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{14, "?", "Click To Display Pipe Selection Screen"}, {15, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Outside Diameter Value..."},
      {.dat = 1, .caption = "Wall Thickness:", .calc = 1, .units_of = 0, .frame = 1},
      {.dat = 2, .caption = "Inside Diameter:", .calc = 2, .units_of = 0, .frame = 1},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {0, 1, 2};
  s.default_solve_for = 2;
  // After the two values: the method, the outside diameter (a table pipe's wall shown at once)
  // and the unit as quoted texts, then the quantity solved for.
  File_Line od = Quoted_Text_Line(Role::DAT_LST, 0);
  od.pick = true;
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, 1},
                  {File_Line::Kind::Value_Single, Role::DAT, 2},
                  Quoted_Text_Line(Role::LST, 0),
                  od,
                  Quoted_Text_Line(Role::UNIT_LST, 0),
                  Solve_For_Line()};
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcPId")) s.share = map->links;
  Take_Pipe_Only_With_Code(s.share);
  s.sample = {"Polyethylene Pipe Inside Diameter",
              {{{Role::LST, 0}, "PPI Outside Diameter Controlled Pipe Using DR"},
               {{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT_LST, 0}, "2.375"},
               {{Role::DAT, 1}, "11"}},
              2};
  s.help = {"The hydraulic (inside) diameter of a circular pipe from its outside diameter and its wall "
            "thickness or, for polyethylene pipe, its dimension ratio; any one of the three is solved from "
            "the other two.",
            {"Outside Diameter & Wall Thickness - ID = OD - 2 t. Derived. See Calculation Reference For "
             "Documentation.",
             "PPI Outside Diameter Controlled Pipe - ID = OD (1 - 2.12 / DR) or ID = OD - 2.12 t; Plastic Pipe "
             "Institute, Handbook of Polyethylene Pipe, Second Edition, 2008."}};
  s.report = PId_Report();
  return s;
}

}  // namespace

CalcPId::CalcPId() : Small_Pipe_Screen(PId_Spec()) {}

// Before the last inputs are read: a file's method then runs the method's own switch.
void CalcPId::Build_Own() {
  Take_Method_List([this] { Method_Changed(); });
  // A typed outside diameter is no table pipe: the wall is the user's again.
  connect(DAT_LST(0)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (Solve_For_Index != 1) Set_Input_Style(DAT(1), 0, 0);
  });
}

void CalcPId::File_Read() { read_file_ = true; }

void CalcPId::Set_Up() {
  // Without last inputs the method is the user's choice.
  if (!read_file_) {
    const QSignalBlocker block(LST(0));
    LST(0)->setCurrentIndex(-1);
  }
  Connect_Pipe_Buttons();
  Set_Method_Captions();
}

void CalcPId::Set_Method_Captions() {
  const int method = Get_List_Data(LST(0));
  const char* od = nullptr;
  const char* second = nullptr;
  switch (method) {
    case 0: od = "Outside Diameter:", second = "Wall Thickness:"; break;
    case 3: od = "Minimum Outside Diameter:", second = "Maximum Wall Thickness:"; break;
    case 1: od = "Average Outside Diameter:", second = "Dimension Ratio:"; break;
    case 2: od = "Average Outside Diameter:", second = "Minimum Wall Thickness:"; break;
    default: return;
  }
  CALC(0)->setText(QString::fromLatin1(od));
  CALC(1)->setText(QString::fromLatin1(second));
  UNITS(1)->setVisible(method != 1);  // a dimension ratio has no unit
}

void CalcPId::Method_Changed() {
  Is_Calculated = false;
  Set_Method_Captions();
  Clear_Form();
  Pipe_Refresh();
}

// A table pipe's wall fills the second field (never the dimension ratio), then a recalculation
// when one was asked for.
void CalcPId::Pipe_Refresh() {
  if (Get_List_Data(LST(0)) != 1) Show_Table_Wall();
  CK_Calc();
}

void CalcPId::Code_Picked(int) {
  if (Get_List_Data(LST(0)) != 1) Show_Table_Wall();
}

void CalcPId::Pipe_Picked() { Pipe_Refresh(); }

// A shared table pipe brings its wall and inside diameter as the table holds them, in inches
// and unformatted; the unit pick that follows shows a wall field's wall in its unit again (a
// ratio field keeps the wall it was given).
void CalcPId::Shared_Taken() {
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (Get_Pipe_Data(DAT_LST(0)->currentText().toStdString(), od, wall, id, roughness, efficiency, smys)) {
    DAT(1)->setText(QString::number(wall, 'g', 7));
    DAT(2)->setText(QString::number(id, 'g', 7));
  }
  Unit_Picked(0);
  Clear_Form();
}

void CalcPId::Unit_Picked(int) { Pipe_Refresh(); }

void CalcPId::Solve_For_Changed(int index) {
  CMD(14)->setEnabled(index != 0);
  CMD(15)->setEnabled(index != 0);
  if (index == 2) {
    const bool calculated = Is_Calculated;
    Is_Calculated = false;  // shows and locks a table wall again, without a recalculation
    Pipe_Refresh();
    Is_Calculated = calculated;
  }
}

void CalcPId::Run_Calculation(bool report) { Show_Outcome(Run_Pipe_Id(Snapshot(report)), report); }

QWidget* Create_CalcPId() { return Create_Screen<CalcPId>(); }

}  // namespace kx
