#include "meters/screens/calc_cone.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/share_map.h"
#include "meters/engine/cone_calc.h"
#include "meters/engine/cone_meter.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

// The unit lists the meter's file writes after its values (the elevation row's, 5, among them).
const std::vector<int> Cone_Unit_Lists = {0, 2, 3, 4, 5, 6, 9, 11};

Screen_Spec Cone_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcCone");  // 23, "Cone Meter Values...", "vcm", "KX51_VCONE"
  s.input_decimals_max = 13;
  s.result_decimals_max = 103;
  s.frames = {{0, "Calculation Method..."}, {1, "Meter Run Data..."}, {2, "Calculated Values..."}};
  s.lists = {{.index = 0,
              .entries = {{"McCrometer - Adiabatic Expansion Method", Cone_Adiabatic},
                          {"McCrometer - V-Cone Flowmeters", Cone_V_Cone},
                          {"McCrometer - Wafer-Cone Flowmeters", Cone_Wafer_Cone}},
              .frame = 0,
              .tooltip = "Select A Calculation Method From The List"}};
  s.fields = {
      {.dat = 0,
       .caption = "Tube Size:",
       .lbl = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 1,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{114, "?", "Click To Display Pipe Selection Screen"}, {115, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Run Size Value..."},
      {.dat = 0, .caption = "Meter Coefficient:", .lbl = 14, .frame = 1},
      {.dat = 13, .caption = "Meter Factor:", .lbl = 13, .frame = 1, .initial = "1.000"},
      {.dat = 1, .caption = "Cone Diameter:", .calc = 1, .units_of = 0, .frame = 1,
       .refusal = "Unacceptable Cone Diameter Size Value..."},
      {.dat = 2, .caption = "Differential:", .calc = 2, .unit_list = "PUS", .unit_entry = 7, .frame = 1,
       .kind = Value_Kind::Not_Negative},
      {.dat = 3, .caption = "Flow Rate:", .calc = 3, .unit_list = "QUS", .unit_entry = 1, .frame = 1},
      {.dat = 4, .caption = "Static Pressure:", .lbl = 4, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 1},
      {.dat = 5, .caption = "Elevation:", .lbl = 5, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .kind = Value_Kind::Elevation},
      {.dat = 6, .caption = "Flowing Temp:", .lbl = 6, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 7, .caption = "Compressibility Factor (Base):", .lbl = 7, .frame = 1},
      {.dat = 8, .caption = "Compressibility Factor (Flowing):", .lbl = 8, .frame = 1},
      {.dat = 9, .caption = "Cone Dimensional Reference Temp:", .lbl = 9, .unit_list = "TUS", .unit_entry = 3,
       .frame = 1},
      {.dat = 11,
       .caption = "Expansion Factor:",
       .lbl = 11,
       .unit_list = "XUS",
       .unit_entry = 1,
       .frame = 1,
       .buttons = {{111, "?", "Click To Display Thermal Expansion Coefficients"}}},
      {.dat = 10, .caption = "Tube Dimensional Reference Temp:", .lbl = 10, .units_of = 9, .frame = 1},
      {.dat = 12,
       .caption = "Expansion Factor:",
       .lbl = 12,
       .units_of = 11,
       .frame = 1,
       .buttons = {{112, "?", "Click To Display Thermal Expansion Coefficients"}}},
      {.dat = 101, .caption = "Meter Tube/Pipe Velocity:", .lbl = 21, .unit_list = "VELUS", .unit_entry = 2,
       .frame = 2},
      {.dat = 103, .caption = "Throat Velocity:", .lbl = 1, .units_of = 101, .frame = 2},
      {.dat = 102, .caption = "Other Values...", .lbl = 22, .frame = 2},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  s.device_picks = {Pipe_Code_Pick(0, 114, 115)};
  s.solve_for = {Cone_Solve_Diameter, Cone_Solve_Differential, Cone_Solve_Flow};
  s.default_solve_for = Cone_Solve_Diameter;
  for (int dat = 0; dat <= 13; ++dat)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  // Then the meter's lines.
  for (const File_Line& l : DP_Meter_Lines(Cone_Unit_Lists, 5)) s.file_lines.push_back(l);
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcCone")) s.share = map->links;
  for (Share_Link& l : s.share)
    if (l.role == Role::DAT && (l.index == 7 || l.index == 8))
      l.when = [](const QWidget* w) { return static_cast<const CalcCone*>(w)->DAT(7)->isVisibleTo(w); };
  s.sample = {"Cone Meter Sample",
              {{{Role::LST, 0}, "McCrometer - V-Cone Flowmeters"},
               {{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT_LST, 0}, "4.026"},
               {{Role::DAT, 0}, "0.8"},
               {{Role::DAT, 13}, "1.000"},
               {{Role::DAT, 1}, "3.000"},
               {{Role::UNIT_LST, 2}, "Inches H2O"},
               {{Role::DAT, 2}, "50.000"},
               {{Role::UNIT_LST, 3}, "Cfh"},
               {{Role::UNIT_LST, 4}, "Psi (Abs)"},
               {{Role::DAT, 4}, "300.000"},
               {{Role::UNIT_LST, 6}, "Fahrenheit"},
               {{Role::DAT, 6}, "60.000"},
               {{Role::UNIT_LST, 9}, "Fahrenheit"},
               {{Role::DAT, 9}, "68.000"},
               {{Role::DAT, 10}, "68.000"},
               {{Role::UNIT_LST, 11}, "In/in-F"},
               {{Role::DAT, 11}, "0.00000925"},
               {{Role::DAT, 12}, "0.00000620"},
               {{Role::UNIT_LST, 101}, "Ft/sec"}},
              Cone_Solve_Flow};
  s.help = {"A cone meter run: the cone diameter, the differential or the flow rate at base conditions solved "
            "from the other two for a tube, a meter coefficient and a meter factor, with the maker's adiabatic, "
            "V-Cone or Wafer-Cone expansion factor. Every solution also gives the gas velocity in the tube and in "
            "the throat beside the cone (red above the velocity limit of the preferences) and the equation's "
            "intermediate values.",
            {"McCrometer, Lit.#24509-54, Rev.3.2/02-08; McCrometer, Article ARTC02031710, 2002."}};
  s.report = Cone_Report();
  s.report.solved_sentences = {{Cone_Solve_Diameter, "The Cone Diameter Size was calculated."},
                               {Cone_Solve_Differential, "The Differential Pressure was calculated."},
                               {Cone_Solve_Flow, "Flow Rate"}};
  s.report.violation.holds = Violation_Ignored_Of<CalcCone>();
  return s;
}

}  // namespace

CalcCone::CalcCone()
    : DP_Meter_Screen(Cone_Spec(), {.zb = 7,
                                    .zf = 8,
                                    .expansion = 11,
                                    .tube_expansion = 12}) {}

void CalcCone::Build_Own() {
  if (built_) return;
  built_ = true;
  Set_Up_Meter(2);
}

void CalcCone::Set_Up() {
  Build_Own();
  // Clear leaves a meter factor of one.
  QPushButton* clear = Command_Button(Command::Clear);
  disconnect(clear, &QPushButton::clicked, this, nullptr);
  connect(clear, &QPushButton::clicked, this, Guarded([this] {
    Clear_All();
    DAT(13)->setText(QStringLiteral("1.000"));
  }));
}

void CalcCone::Set_Patm(int code) {
  Set_Elevation_Row(code, 5, 5, 4);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

void CalcCone::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Cone_Run run = Run_Cone(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Zb = run.Zb;
  Zf = run.Zf;
  Violation_Ignored = run.Violation;
  if (run.Done()) Velocity_Limit = run.Velocity_Limit;
  Show_Outcome(run, report);
}

QWidget* Create_CalcCone() { return Create_Screen<CalcCone>(); }

}  // namespace kx
