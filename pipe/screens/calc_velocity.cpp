#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/units.h"
#include "pipe/engine/velocity_calc.h"
#include "pipe/screens/select_pipe.h"
#include "pipe/screens/small_pipe_screens.h"

namespace kx {

namespace {

// After the values: the six units, the size text, the method text and the solve-for mode.
// The size and elevation units wait for the method and the atmospheric-pressure method to
// refill their lists.
std::vector<File_Line> Velocity_Lines(bool entered_z) {
  std::vector<File_Line> lines = {{File_Line::Kind::Value_Double, Role::DAT, 1}};
  for (int i = 2; i <= 5; ++i) lines.push_back({File_Line::Kind::Value_Single, Role::DAT, i});
  if (entered_z)
    for (int i = 8; i <= 9; ++i) lines.push_back({File_Line::Kind::Value_Single, Role::DAT, i});
  for (int i = 0; i <= 5; ++i) lines.push_back(Saved_Text_Line(Role::UNIT_LST, i, i == 0 || i == 3));
  lines.push_back(Saved_Text_Line(Role::DAT_LST, 0));
  lines.push_back(Saved_Text_Line(Role::LST, 0));
  lines.push_back(Solve_For_Line());
  return lines;
}

Screen_Spec Velocity_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcVelocity");
  s.input_decimals_max = 9;
  s.result_decimals_max = 101;
  s.frames = {{0, "Calculation Method..."}, {1, "Flow Data..."}, {2, "Calculated Values..."}};
  s.lists = {{.index = 0,
              .entries = {{"Diameter Based", 1}, {"Area Based", 2}},
              .default_entry = 1,
              .frame = 0,
              .tooltip = "Select A Calculation Method From The List",
              .kept_by_clear = true}};
  s.fields = {
      {.dat = 0,
       .caption = "Diameter:",
       .calc = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 1,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{14, "?", "Click To Display Pipe Selection Screen"}, {15, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter/Area Value..."},
      {.dat = 1, .caption = "Flow Rate:", .calc = 1, .unit_list = "QUS", .unit_entry = 1, .frame = 1,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = 2, .caption = "Pressure:", .calc = 2, .unit_list = "PUS+PUS_ABS", .sorted_units = true, .unit_entry = 27,
       .frame = 1},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .kind = Value_Kind::Elevation},
      {.dat = 4, .caption = "Flowing Temp:", .lbl = 4, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 5, .caption = "Velocity:", .calc = 5, .unit_list = "VELUS", .unit_entry = 2, .frame = 1},
      // Entered compressibilities belong to the gas, not to the case: Clear keeps them.
      {.dat = 8, .caption = "Compressibility Factor (Base):", .lbl = 8, .frame = 1, .kept_by_clear = true},
      {.dat = 9, .caption = "Compressibility Factor (Flowing):", .lbl = 9, .frame = 1, .kept_by_clear = true},
      {.dat = 100, .caption = "Sonic Velocity:", .lbl = 100, .frame = 2},
      {.dat = 101, .caption = "Flow Mode:", .lbl = 0, .frame = 2, .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {10, Command::Help}};
  s.device_picks = {Pipe_Code_Pick(0, 14, 15)};
  s.solve_for = {0, 1, 2, 5};
  s.default_solve_for = 0;
  s.file_lines = Velocity_Lines(true);
  s.revision_line = false;
  s.gas_record = true;
  // The same layout without the entered compressibilities.
  Calc_File_Layout kx50{"KX50_VEL", s.input_decimals_max, s.result_decimals_max, Velocity_Lines(false), false};
  kx50.gas_record = true;
  s.older_layouts = {kx50};
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcVelocity")) s.share = map->links;
  s.sample = {"Velocity In A 4 Inch Line",
              {{{Role::LST, 0}, "Diameter Based"},
               {{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT_LST, 0}, "4.026"},
               {{Role::UNIT_LST, 1}, "Cfh"},
               {{Role::DAT, 1}, "100000"},
               {{Role::UNIT_LST, 2}, "Psi"},
               {{Role::DAT, 2}, "60"},
               {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::DAT, 3}, "0"},
               {{Role::UNIT_LST, 4}, "Fahrenheit"},
               {{Role::DAT, 4}, "60"},
               {{Role::UNIT_LST, 5}, "Ft/sec"}},
              5};
  s.help = {"The mean gas velocity in a pipe related to the standard flow rate, the inside diameter (or "
            "flow area), the static pressure and the flowing temperature; any one of diameter, flow rate, "
            "pressure and velocity is solved from the others. Every calculation also gives the sonic "
            "velocity and the flow mode, and a solved velocity above the normal velocity limit of the "
            "preferences shows in red.",
            {"Velocity Calculation - V = 0.05092958 Q Pb T Zf / (P D^2 Tb Zb); Gas Processors Suppliers "
             "Association, Engineering Data Book, 1998."}};
  s.report = Velocity_Report();
  s.report.solved_sentences = {{0, "Flow Diameter"}, {1, "Flow Rate"}, {2, "Static Pressure"}, {5, "Flow Velocity"}};
  s.report.violation.holds = Violation_Ignored_Of<CalcVelocity>();
  return s;
}

}  // namespace

CalcVelocity::CalcVelocity() : Small_Pipe_Screen(Velocity_Spec()) {}

void CalcVelocity::Build_Own() {
  Set_ZF(0);  // the entered compressibilities show only for their method
  Take_Method_List([this] { Switch_Method(); });
  Apply_Method();
}

void CalcVelocity::Apply_Method() {
  const int method = Get_List_Data(LST(0));
  if (method != 1 && method != 2) return;
  QComboBox* size = DAT_LST(0);
  const std::string text = size->currentText().toStdString();
  const std::string unit = UNIT_LST(0)->currentText().toStdString();
  const bool diameter = method == 1;
  CALC(0)->setText(diameter ? QStringLiteral("Diameter") : QStringLiteral("Area"));
  CMD(14)->setVisible(diameter);
  CMD(15)->setVisible(diameter);
  {
    const QSignalBlocker block(size);
    size->clear();
    if (diameter) {
      Fill_Equip_List(size, "PIPE", true);
      size->setCurrentIndex(-1);
      Select_List_Text(size, text);
    } else {
      size->setEditText(QString::fromStdString(text));
    }
  }
  if (Solve_For_Index >= 0) Solve_For_Click(Solve_For_Index);
  QComboBox* units = UNIT_LST(0);
  const QSignalBlocker block(units);
  Fill_Unit_List(units, diameter ? "DUS" : "AUS", true);
  Select_Saved(units, unit);
}

// The lists and units switch first, so that the recalculation reads the size in the unit
// class of the method now chosen.
void CalcVelocity::Switch_Method() {
  Apply_Method();
  CK_Calc();
}

void CalcVelocity::Set_Patm(int code) {
  Adapt_Elevation(code);
  // A current file, like the base conditions, brings its compressibility method along.
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

void CalcVelocity::Set_ZF(int code) {
  for (int i : {8, 9}) {
    LBL(i)->setVisible(code == 11);
    DAT(i)->setVisible(code == 11);
  }
}

void CalcVelocity::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Velocity_Run run = Run_Velocity(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Base_Compressibility = run.Base_Compressibility;
  Flowing_Compressibility = run.Flowing_Compressibility;
  Violation_Ignored = run.Violation_Ignored;
  Show_Outcome(run, report);
}

QWidget* Create_CalcVelocity() { return Create_Screen<CalcVelocity>(); }

}  // namespace kx
