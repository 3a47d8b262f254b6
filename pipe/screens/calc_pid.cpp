#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/number_entry.h"
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/screens/small_pipe_screens.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

Screen_Spec PId_Spec() {
  using namespace pid;
  Screen_Spec s = Catalogue_Spec("CalcPId");
  s.input_decimals_max = 2;
  s.result_decimals_max = 2;  // the results are input fields solved for
  s.frames = {{Method_Frame, "Calculation Method..."}, {Data_Frame, "Pipe Data..."}};
  s.lists = {{.index = Method,
              .entries = {{"Outside Diameter & Wall Thickness - Customary", 0},
                          {"Outside Diameter & Wall Thickness - Conservative", 3},
                          {"PPI Outside Diameter Controlled Pipe Using DR", 1},
                          {"PPI Outside Diameter Controlled Pipe Using Wall Thickness", 2}},
              .default_entry = 0,  // the one Clear selects; a new screen has none (Set_Up)
              .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  s.fields = {
      {.dat = Outside_Diameter,
       .caption = "Average Outside Diameter:",
       .calc = Outside_Diameter,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Data_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Outside Diameter Value..."},
      {.dat = Wall, .caption = "Wall Thickness:", .calc = Wall, .units_of = Outside_Diameter, .frame = Data_Frame},
      {.dat = Inside_Diameter, .caption = "Inside Diameter:", .calc = Inside_Diameter, .units_of = Outside_Diameter,
       .frame = Data_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {Outside_Diameter, Wall, Inside_Diameter};
  s.default_solve_for = Inside_Diameter;
  // After the two values: the method, the outside diameter (a table pipe's wall shown at once)
  // and the unit as quoted texts, then the quantity solved for.
  File_Line od = Quoted_Text_Line(Role::DAT_LST, Outside_Diameter);
  od.pick = true;
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, Wall},
                  {File_Line::Kind::Value_Single, Role::DAT, Inside_Diameter},
                  Quoted_Text_Line(Role::LST, Method),
                  od,
                  Quoted_Text_Line(Role::UNIT_LST, Outside_Diameter),
                  Solve_For_Line()};
  s.share_part = Share_Part::Full;
  s.share = Share_Links("CalcPId", {Share_Value("Code", {Role::DAT_LST, Outside_Diameter}),
                                    Share_Value("Thickness", {Role::DAT, Wall}),
                                    Share_Value("Diameter_Units", {Role::UNIT_LST, Outside_Diameter})});
  Take_Pipe_Only_With_Code(s.share);
  s.sample = {"Polyethylene Pipe Inside Diameter",
              {{{Role::LST, Method}, "PPI Outside Diameter Controlled Pipe Using DR"},
               {{Role::UNIT_LST, Outside_Diameter}, "Inches"},
               {{Role::DAT_LST, Outside_Diameter}, "2.375"},
               {{Role::DAT, Wall}, "11"}},
              Inside_Diameter};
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
  using namespace pid;
  Take_Method_List([this] { Method_Changed(); });
  // A typed outside diameter is no table pipe: the wall is the user's again.
  connect(DAT_LST(Outside_Diameter)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (Solve_For_Index != Wall) Set_Input_Style(DAT(Wall), 0);
  });
}

void CalcPId::File_Read() { read_file_ = true; }

void CalcPId::Set_Up() {
  using namespace pid;
  // Without last inputs the method is the user's choice.
  if (!read_file_) {
    const QSignalBlocker block(LST(Method));
    LST(Method)->setCurrentIndex(-1);
  }
  Connect_Pipe_Buttons();
  Set_Method_Captions();
}

void CalcPId::Set_Method_Captions() {
  using namespace pid;
  const int method = Get_List_Data(LST(Method));
  const char* od = nullptr;
  const char* second = nullptr;
  switch (method) {
    case 0: od = "Outside Diameter:", second = "Wall Thickness:"; break;
    case 3: od = "Minimum Outside Diameter:", second = "Maximum Wall Thickness:"; break;
    case 1: od = "Average Outside Diameter:", second = "Dimension Ratio:"; break;
    case 2: od = "Average Outside Diameter:", second = "Minimum Wall Thickness:"; break;
    default: return;
  }
  CALC(Outside_Diameter)->setText(QString::fromLatin1(od));
  CALC(Wall)->setText(QString::fromLatin1(second));
  UNITS(Wall)->setVisible(method != 1);  // a dimension ratio has no unit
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
  using namespace pid;
  if (Get_List_Data(LST(Method)) != 1) Show_Table_Wall();
  CK_Calc();
}

void CalcPId::Code_Picked(int) {
  using namespace pid;
  if (Get_List_Data(LST(Method)) != 1) Show_Table_Wall();
}

void CalcPId::Pipe_Picked() { Pipe_Refresh(); }

// A shared table pipe brings its wall and inside diameter as the table holds them, in inches
// and unformatted; the unit pick that follows shows a wall field's wall in its unit again (a
// ratio field keeps the wall it was given).
void CalcPId::Shared_Taken() {
  using namespace pid;
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (Get_Pipe_Data(DAT_LST(Outside_Diameter)->currentText().toStdString(), od, wall, id, roughness, efficiency,
                    smys)) {
    DAT(Wall)->setText(QString::fromStdString(General_Number_Text(wall)));
    DAT(Inside_Diameter)->setText(QString::fromStdString(General_Number_Text(id)));
  }
  Unit_Picked(Outside_Diameter);
  Clear_Form();
}

void CalcPId::Unit_Picked(int) { Pipe_Refresh(); }

void CalcPId::Solve_For_Changed(int index) {
  using namespace pid;
  CMD(Pipe_Button)->setEnabled(index != Outside_Diameter);
  CMD(Pipe_Data_Button)->setEnabled(index != Outside_Diameter);
  if (index == Inside_Diameter) {
    const bool calculated = Is_Calculated;
    Is_Calculated = false;  // shows and locks a table wall again, without a recalculation
    Pipe_Refresh();
    Is_Calculated = calculated;
  }
}

void CalcPId::Run_Calculation(bool report) { Show_Outcome(Run_Pipe_Id(Snapshot(report)), report); }

QWidget* Create_CalcPId() { return Create_Screen<CalcPId>(); }

}  // namespace kx
