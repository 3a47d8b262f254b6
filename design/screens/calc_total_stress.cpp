#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/stress_calc.h"
#include "design/screens/stress_screens.h"
#include "report/engine/report.h"

namespace kx {

namespace {

std::vector<File_Line> Total_Lines() {
  using namespace total_stress;
  std::vector<File_Line> lines;
  for (int i = Thermal_Stress; i <= Intensification_Out; ++i)
    lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  for (int i : {SMYS, In_Plane_Moment, Hoop_Stress, Temperature})
    lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Duration, .no_code = -1});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Method, .no_code = -1});
  // The pressure stress's mark, or -1 for none.
  lines.push_back({.kind = File_Line::Kind::Solve_For, .off_when_none = true});
  return lines;
}

Screen_Spec Total_Spec() {
  using namespace total_stress;
  Screen_Spec s = Catalogue_Spec("CalcTotalStress");
  s.input_decimals_max = 10;
  s.result_decimals_max = 103;
  s.frames = {{Method_Frame, "Calculation Method..."},  {Stress_Frame, "Stress Values..."},
              {Conditions_Frame, "Conditions..."},       {Strength_Frame, "Pipe Strength..."},
              {Results_Frame, "Calculated Values..."},  {Reserved_Frame, "Moments..."}};
  s.lists = {{.index = Method,
              .entries = {{"ASME B31.8.833 - 2007 - Design For Longitudinal Stress, Restrained Pipe", 0},
                          {"ASME B31.8.833 - 2007 - Design For Longitudinal Stress, Unrestrained Pipe", 1}},
              .frame = Method_Frame,
              .tooltip = "Calculation Method - Select One From The List"},
             {.index = Duration,
              .caption = "Load Duration:",
              .lbl = Duration_Label,
              .entries = {{"Long Duration", 0}, {"Occasional Short Duration", 1}},
              .frame = Conditions_Frame,
              .tooltip = "Select An Option From The List"}};
  auto calc_screen = [](int index) {
    return std::vector<Button_Spec>{{index, "?", "Click To Display Calculation Screen"}};
  };
  s.fields = {
      {.dat = Hoop_Stress,
       .caption = "Hoop Stress:",
       .lbl = Hoop_Stress,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Stress_Frame,
       .buttons = calc_screen(Find_Hoop),
       .kind = Value_Kind::Any},
      {.dat = Pressure_Stress,
       .caption = "Longitudinal Stress Due To Internal Pressure:",
       .calc = Pressure_Stress,
       .units_of = Hoop_Stress,
       .frame = Stress_Frame},
      {.dat = Bending_Stress,
       .caption = "Longitudinal Stress Due To Bending:",
       .lbl = Bending_Stress,
       .units_of = Hoop_Stress,
       .frame = Stress_Frame,
       .buttons = calc_screen(Find_Bending)},
      {.dat = Axial_Stress,
       .caption = "Longitudinal Stress Due To Other Axial Loading:",
       .lbl = Axial_Stress,
       .units_of = Hoop_Stress,
       .frame = Stress_Frame},
      {.dat = Thermal_Stress,
       .caption = "Longitudinal Stress Due To Thermal Change:",
       .lbl = Thermal_Stress,
       .units_of = Hoop_Stress,
       .frame = Stress_Frame,
       .buttons = calc_screen(Find_Thermal)},
      {.dat = Temperature,
       .caption = "Operating Temperature:",
       .lbl = Temperature,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Conditions_Frame,
       .refusal = "Unacceptable Temperature Value..."},
      {.dat = SMYS,
       .caption = "Specified Minimum Yield Strength:",
       .lbl = SMYS,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Strength_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_SMYS, "?", "Click To Display A Selection List"}},
       .kind = Value_Kind::Strength,
       .refusal = "Unacceptable SMYS Value..."},
      // Inputs of no offered method: kept in the file, never shown.
      {.dat = Intensification_In,
       .caption = "Intensification Factor:",
       .lbl = Intensification_In,
       .frame = Reserved_Frame},
      {.dat = Intensification_Out,
       .caption = "Intensification Factor:",
       .lbl = Intensification_Out,
       .frame = Reserved_Frame},
      {.dat = In_Plane_Moment,
       .caption = "In Plane Bending Moment:",
       .lbl = In_Plane_Moment,
       .unit_list = "MOMENT",
       .unit = "Ft-Lbf",
       .frame = Reserved_Frame},
      {.dat = Out_Plane_Moment,
       .caption = "Out Of Plane Bending Moment:",
       .lbl = Out_Plane_Moment,
       .units_of = In_Plane_Moment,
       .frame = Reserved_Frame},
      {.dat = Torsional_Moment,
       .caption = "Torsional Moment:",
       .lbl = Torsional_Moment,
       .units_of = In_Plane_Moment,
       .frame = Reserved_Frame},
      {.dat = Long_Stress,
       .caption = "Total Longitudinal Stress:",
       .lbl = Long_Stress,
       .units_of = Hoop_Stress,
       .frame = Results_Frame},
      {.dat = Long_Allowable,
       .caption = "Allowable Stress:",
       .lbl = Long_Allowable,
       .units_of = Hoop_Stress,
       .frame = Results_Frame},
      {.dat = Combined_Stress,
       .caption = "Total Combined Stress:",
       .lbl = Combined_Stress,
       .units_of = Hoop_Stress,
       .frame = Results_Frame},
      {.dat = Combined_Allowable,
       .caption = "Allowable Stress:",
       .lbl = Combined_Allowable,
       .units_of = Hoop_Stress,
       .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes, "", "Click To View & Edit Calculation Notes"},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {Pressure_Stress};
  s.solve_for_optional = true;  // the stress due to pressure is worked out or entered
  s.file_lines = Total_Lines();
  s.share_part = Share_Part::Full;
  s.share = Share_Links("CalcTotalStress",
                        {Share_Value("Hoop_Stress", {Role::DAT, Hoop_Stress}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Hoop_Stress}),
                         Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
                         Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                         Share_Value("SMYS", {Role::DAT, SMYS}), Share_Value("SMYS_Units", {Role::UNIT_LST, SMYS})});
  s.sample = {"Longitudinal Stress Of A Restrained Line",
              {{{Role::LST, Method}, "ASME B31.8.833 - 2007 - Design For Longitudinal Stress, Restrained Pipe"},
               {{Role::UNIT_LST, Hoop_Stress}, "Psi"},
               {{Role::DAT, Hoop_Stress}, "2550"},
               {{Role::DAT, Pressure_Stress}, "765"},
               {{Role::DAT, Bending_Stress}, "7230"},
               {{Role::DAT, Axial_Stress}, "0"},
               {{Role::DAT, Thermal_Stress}, "15810"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "80"},
               {{Role::LST, Duration}, "Long Duration"},
               {{Role::UNIT_LST, SMYS}, "Psi"},
               {{Role::DAT, SMYS}, "35000"}}};
  s.help = {"The longitudinal stress of restrained or unrestrained steel pipe (pressure, bending, other axial "
            "loads and, restrained, thermal change) and the combined biaxial stress with the hoop stress, each "
            "against its allowable from the SMYS, the temperature derating factor and the load duration. The "
            "hoop, bending and thermal stresses can be taken from their own screens.",
            {"Calculation Method - American Society of Mechanical Engineers, ASME B31.8-2007, section 833."}};
  s.report.solved_sentences = {{Pressure_Stress, "The Longitudinal Stress Due To Internal Pressure was calculated."}};
  Report_Spec& r = s.report;
  r.kind = "Total Stress Calculation";
  auto stress = [](int dat, Role label = Role::LBL) {
    return Caption_Report_Row(dat, {label, dat}, {Role::UNITS, dat});
  };
  auto restrained = [](const Calc_Print_Data& c) { return c.Code(Role::LST, Method) != 1; };
  auto method = [](const Calc_Print_Data& c) { return c.Code(Role::LST, Method) >= 0; };
  Report_Row thermal = stress(Thermal_Stress);
  thermal.shown = restrained;
  Report_Row comment = Report_With_Results(Report_Text("These calculations are only valid for circular steel pipe.", 0.1));
  comment.shown = method;
  // the method's code, when one is chosen
  Report_Row reference = Report_Expanded([method](const Calc_Print_Data& c) {
    return std::vector<Report_Row>{Report_Text(
        std::string("Calculation Method - ") +
            (method(c) ? "American Society of Mechanical Engineers, ASME B31.8-2007." : ""),
        0.1)};
  });
  r.rows = {Report_Blank(),
            Report_Field("Calculation Method", {Role::LST, Method}),
            Report_Blank(),
            Caption_Report_Row(Hoop_Stress, {Role::LBL, Hoop_Stress}, {Role::UNIT_LST, Hoop_Stress}),
            stress(Pressure_Stress, Role::CALC),
            stress(Bending_Stress),
            stress(Axial_Stress),
            thermal,
            Report_Blank(),
            Caption_Report_Row(Temperature, {Role::LBL, Temperature}, {Role::UNIT_LST, Temperature}),
            Report_Field("Load Duration:", {Role::LST, Duration}),
            Report_Blank(),
            Report_Field("Specified Minimum Yield Strength", {Role::DAT, SMYS}, Control_Ref{Role::UNIT_LST, SMYS}),
            Report_Blank(),
            stress(Long_Stress),
            stress(Long_Allowable),
            Report_Blank(),
            stress(Combined_Stress),
            stress(Combined_Allowable)};
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")), comment};
  r.reference_rows = {reference};
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcTotalStress::CalcTotalStress() : Stress_Screen(Total_Spec()) {}

void CalcTotalStress::Set_Up() {
  using namespace total_stress;
  if (!set_up_) {
    set_up_ = true;
    for (auto* frame : findChildren<QGroupBox*>())
      if (frame->title() == QLatin1String("Moments...")) frame->hide();
    // A new method shows its rows and leaves the results cleared.
    Take_Method_List([this] {
      Show_Method_Rows();
      Clear_Form();
    });
    CALC(Pressure_Stress)->installEventFilter(this);
    connect(CMD(Find_Hoop), &QPushButton::clicked, this, Guarded([this] {
              Calc_Hoop(-1);
              Next_Field(CMD(Find_Hoop));
            }));
    connect(CMD(Find_Bending), &QPushButton::clicked, this, Guarded([this] {
              Calc_Bending();
              Next_Field(CMD(Find_Bending));
            }));
    connect(CMD(Find_Thermal), &QPushButton::clicked, this, Guarded([this] {
              Calc_Thermal();
              Next_Field(CMD(Find_Thermal));
            }));
    Connect_Reference_Picker(Select_SMYS, SMYS, 2);
  }
  Show_Method_Rows();
}

// The thermal row belongs to restrained pipe only.
void CalcTotalStress::Show_Method_Rows() {
  using namespace total_stress;
  const bool restrained = Get_List_Data(LST(Method)) != 1;
  for (QWidget* w : {static_cast<QWidget*>(LBL(Thermal_Stress)), static_cast<QWidget*>(DAT(Thermal_Stress)),
                     static_cast<QWidget*>(UNITS(Thermal_Stress)), static_cast<QWidget*>(CMD(Find_Thermal))})
    if (w) w->setVisible(restrained);
}

bool CalcTotalStress::eventFilter(QObject* watched, QEvent* event) {
  using namespace total_stress;
  // The pressure-stress label toggles its mark.
  if (watched == CALC(Pressure_Stress) && event->type() == QEvent::MouseButtonPress) {
    Mark_Pressure_Stress(Solve_For_Index == Pressure_Stress ? -1 : Pressure_Stress);
    return true;
  }
  return Stress_Screen::eventFilter(watched, event);
}

void CalcTotalStress::Mark_Pressure_Stress(int index) {
  using namespace total_stress;
  if (index == Pressure_Stress) {
    Solve_For_Click(Pressure_Stress);
    return;
  }
  Set_Underline(CALC(Pressure_Stress), false);
  Set_Calc_Tooltip(CALC(Pressure_Stress), 0);
  Set_Input_Style(DAT(Pressure_Stress), 0);
  Solve_For_Index = -1;
  Clear_Form();
}

void CalcTotalStress::Run_Calculation(bool report) { Show_Outcome(Run_Total_Stress(Snapshot(report)), report); }

void CalcTotalStress::File_Read() { Show_Method_Rows(); }

// A stress handed back (psi) shown in the screen's stress unit; 0 or less is not taken, and
// taking a value neither recalculates nor clears the results.
void CalcTotalStress::Take(int dat, float value) {
  using namespace total_stress;
  if (!(value > 0)) return;
  const float f = Get_Unit_Factor("PUS", UNIT_LST(Hoop_Stress)->currentText().toStdString());
  const QSignalBlocker block(DAT(dat));
  DAT(dat)->setText(QString::fromStdString(Result_Value_Text(value / f, Decimals_Of(dat))));
}

void CalcTotalStress::Calc_Hoop(float preset) {
  using namespace total_stress;
  if (Get_List_Data(LST(Method)) < 0 || Apply_Wait_Running()) return;
  Hoop_Apply_Flag() = 1;
  Applied_Value_2() = 0;
  Applied_Value() = preset;
  CalcHoopStress* hoop = Default_Hoop_Stress();
  hoop->Enter_Apply_Mode();
  hoop->Solve_For_Click(hoop::Hoop_Stress);
  if (!Wait_For_Apply(hoop, Hoop_Apply_Flag())) return;
  Take(Hoop_Stress, Applied_Value());
  Take(Pressure_Stress, Applied_Value_2());
}

void CalcTotalStress::Calc_Bending() {
  using namespace total_stress;
  if (Get_List_Data(LST(Method)) < 0 || Apply_Wait_Running()) return;
  Applied_Value() = -1;
  Bending_Apply_Flag() = 1;
  CalcBendStress* bend = Default_Bend_Stress();
  bend->Enter_Apply_Mode();
  bend->Solve_For_Click(bend::Bending_Stress);
  if (Wait_For_Apply(bend, Bending_Apply_Flag())) Take(Bending_Stress, Applied_Value());
}

void CalcTotalStress::Calc_Thermal() {
  using namespace total_stress;
  if (Get_List_Data(LST(Method)) < 0 || Apply_Wait_Running()) return;
  Applied_Value() = -1;
  Thermal_Apply_Flag() = 1;
  CalcThermal* thermal = Default_Thermal();
  thermal->Enter_Apply_Mode();
  thermal->Clear_Form();
  if (Wait_For_Apply(thermal, Thermal_Apply_Flag())) Take(Thermal_Stress, Applied_Value());
}

QWidget* Create_CalcTotalStress() { return Create_Screen<CalcTotalStress>(); }

}  // namespace kx
