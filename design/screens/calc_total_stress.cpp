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

constexpr int Reserved_Frame = 5;

std::vector<File_Line> Total_Lines() {
  std::vector<File_Line> lines;
  for (int i = 0; i <= 11; ++i) lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  for (int i : {4, 7, 9, 10})
    lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = 1, .no_code = -1});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = 0, .no_code = -1});
  // The pressure stress's mark, or -1 for none.
  lines.push_back({.kind = File_Line::Kind::Solve_For, .off_when_none = true});
  return lines;
}

Screen_Spec Total_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcTotalStress");
  s.input_decimals_max = 10;
  s.result_decimals_max = 103;
  s.frames = {{1, "Calculation Method..."}, {2, "Stress Values..."}, {4, "Conditions..."},
              {0, "Pipe Strength..."},      {3, "Calculated Values..."}, {Reserved_Frame, "Moments..."}};
  s.lists = {{.index = 0,
              .entries = {{"ASME B31.8.833 - 2007 - Design For Longitudinal Stress, Restrained Pipe", 0},
                          {"ASME B31.8.833 - 2007 - Design For Longitudinal Stress, Unrestrained Pipe", 1}},
              .frame = 1,
              .tooltip = "Calculation Method - Select One From The List"},
             {.index = 1,
              .caption = "Load Duration:",
              .lbl = 110,
              .entries = {{"Long Duration", 0}, {"Occasional Short Duration", 1}},
              .frame = 4,
              .tooltip = "Select An Option From The List"}};
  auto calc_screen = [](int index) {
    return std::vector<Button_Spec>{{index, "?", "Click To Display Calculation Screen"}};
  };
  s.fields = {
      {.dat = 9, .caption = "Hoop Stress:", .lbl = 9, .unit_list = "PUS", .unit_entry = 23, .frame = 2, .buttons = calc_screen(14),
       .kind = Value_Kind::Any},
      {.dat = 1, .caption = "Longitudinal Stress Due To Internal Pressure:", .calc = 1, .units_of = 9, .frame = 2},
      {.dat = 2, .caption = "Longitudinal Stress Due To Bending:", .lbl = 2, .units_of = 9, .frame = 2,
       .buttons = calc_screen(9)},
      {.dat = 3, .caption = "Longitudinal Stress Due To Other Axial Loading:", .lbl = 3, .units_of = 9, .frame = 2},
      {.dat = 0, .caption = "Longitudinal Stress Due To Thermal Change:", .lbl = 0, .units_of = 9, .frame = 2,
       .buttons = calc_screen(8)},
      {.dat = 10, .caption = "Operating Temperature:", .lbl = 10, .unit_list = "TUS", .unit_entry = 3, .frame = 4, .refusal = "Unacceptable Temperature Value..."},
      {.dat = 4, .caption = "Specified Minimum Yield Strength:", .lbl = 4, .unit_list = "PUS", .unit_entry = 23, .frame = 0,
       .tooltip_kind = 3, .buttons = {{104, "?", "Click To Display A Selection List"}}, .kind = Value_Kind::Strength, .refusal = "Unacceptable SMYS Value..."},
      // Inputs of no offered method: kept in the file, never shown.
      {.dat = 5, .caption = "Intensification Factor:", .lbl = 5, .frame = Reserved_Frame},
      {.dat = 11, .caption = "Intensification Factor:", .lbl = 11, .frame = Reserved_Frame},
      {.dat = 7, .caption = "In Plane Bending Moment:", .lbl = 7, .unit_list = "MOMENT", .unit_entry = 0, .frame = Reserved_Frame},
      {.dat = 6, .caption = "Out Of Plane Bending Moment:", .lbl = 6, .units_of = 7, .frame = Reserved_Frame},
      {.dat = 8, .caption = "Torsional Moment:", .lbl = 8, .units_of = 7, .frame = Reserved_Frame},
      {.dat = 100, .caption = "Total Longitudinal Stress:", .lbl = 100, .units_of = 9, .frame = 3},
      {.dat = 102, .caption = "Allowable Stress:", .lbl = 102, .units_of = 9, .frame = 3},
      {.dat = 101, .caption = "Total Combined Stress:", .lbl = 101, .units_of = 9, .frame = 3},
      {.dat = 103, .caption = "Allowable Stress:", .lbl = 103, .units_of = 9, .frame = 3},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes, "", "Click To View & Edit Calculation Notes"},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {1};
  s.solve_for_optional = true;  // the stress due to pressure is worked out or entered
  s.file_lines = Total_Lines();
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcTotalStress")) s.share = map->links;
  s.sample = {"Longitudinal Stress Of A Restrained Line",
              {{{Role::LST, 0}, "ASME B31.8.833 - 2007 - Design For Longitudinal Stress, Restrained Pipe"},
               {{Role::UNIT_LST, 9}, "Psi"},
               {{Role::DAT, 9}, "2550"},
               {{Role::DAT, 1}, "765"},
               {{Role::DAT, 2}, "7230"},
               {{Role::DAT, 3}, "0"},
               {{Role::DAT, 0}, "15810"},
               {{Role::UNIT_LST, 10}, "Fahrenheit"},
               {{Role::DAT, 10}, "80"},
               {{Role::LST, 1}, "Long Duration"},
               {{Role::UNIT_LST, 4}, "Psi"},
               {{Role::DAT, 4}, "35000"}}};
  s.help = {"The longitudinal stress of restrained or unrestrained steel pipe (pressure, bending, other axial "
            "loads and, restrained, thermal change) and the combined biaxial stress with the hoop stress, each "
            "against its allowable from the SMYS, the temperature derating factor and the load duration. The "
            "hoop, bending and thermal stresses can be taken from their own screens.",
            {"Calculation Method - American Society of Mechanical Engineers, ASME B31.8-2007, section 833."}};
  s.report.solved_sentences = {{1, "The Longitudinal Stress Due To Internal Pressure was calculated."}};
  Report_Spec& r = s.report;
  r.kind = "Total Stress Calculation";
  auto stress = [](int dat, Role label = Role::LBL) {
    return Caption_Report_Row(dat, {label, dat}, {Role::UNITS, dat});
  };
  auto restrained = [](const Calc_Screen& c) { return Get_List_Data(c.LST(0)) != 1; };
  auto method = [](const Calc_Screen& c) { return Get_List_Data(c.LST(0)) >= 0; };
  Report_Row thermal = stress(0);
  thermal.shown = restrained;
  Report_Row comment = Report_With_Results(Report_Text("These calculations are only valid for circular steel pipe.", 0.1));
  comment.shown = method;
  // the method's code, when one is chosen
  Report_Row reference = Report_Expanded([method](const Calc_Screen& c) {
    return std::vector<Report_Row>{Report_Text(
        std::string("Calculation Method - ") +
            (method(c) ? "American Society of Mechanical Engineers, ASME B31.8-2007." : ""),
        0.1)};
  });
  r.rows = {Report_Blank(),
            Report_Field("Calculation Method", {Role::LST, 0}),
            Report_Blank(),
            Caption_Report_Row(9, {Role::LBL, 9}, {Role::UNIT_LST, 9}),
            stress(1, Role::CALC),
            stress(2),
            stress(3),
            thermal,
            Report_Blank(),
            Caption_Report_Row(10, {Role::LBL, 10}, {Role::UNIT_LST, 10}),
            Report_Field("Load Duration:", {Role::LST, 1}),
            Report_Blank(),
            Report_Field("Specified Minimum Yield Strength", {Role::DAT, 4}, Control_Ref{Role::UNIT_LST, 4}),
            Report_Blank(),
            stress(100),
            stress(102),
            Report_Blank(),
            stress(101),
            stress(103)};
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")), comment};
  r.reference_rows = {reference};
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcTotalStress::CalcTotalStress() : Stress_Screen(Total_Spec()) {}

void CalcTotalStress::Set_Up() {
  if (!set_up_) {
    set_up_ = true;
    for (auto* frame : findChildren<QGroupBox*>())
      if (frame->title() == QLatin1String("Moments...")) frame->hide();
    // A new method shows its rows and leaves the results cleared.
    Take_Method_List([this] {
      Show_Method_Rows();
      Clear_Form();
    });
    CALC(1)->installEventFilter(this);
    connect(CMD(14), &QPushButton::clicked, this, Guarded([this] {
      Calc_Hoop(-1);
      Next_Field(CMD(14));
    }));
    connect(CMD(9), &QPushButton::clicked, this, Guarded([this] {
      Calc_Bending();
      Next_Field(CMD(9));
    }));
    connect(CMD(8), &QPushButton::clicked, this, Guarded([this] {
      Calc_Thermal();
      Next_Field(CMD(8));
    }));
    Connect_Reference_Picker(104, 4, 2);
  }
  Show_Method_Rows();
}

// The thermal row belongs to restrained pipe only.
void CalcTotalStress::Show_Method_Rows() {
  const bool restrained = Get_List_Data(LST(0)) != 1;
  for (QWidget* w : {static_cast<QWidget*>(LBL(0)), static_cast<QWidget*>(DAT(0)), static_cast<QWidget*>(UNITS(0)),
                     static_cast<QWidget*>(CMD(8))})
    if (w) w->setVisible(restrained);
}

bool CalcTotalStress::eventFilter(QObject* watched, QEvent* event) {
  // The pressure-stress label toggles its mark.
  if (watched == CALC(1) && event->type() == QEvent::MouseButtonPress) {
    Mark_Pressure_Stress(Solve_For_Index == 1 ? -1 : 1);
    return true;
  }
  return Stress_Screen::eventFilter(watched, event);
}

void CalcTotalStress::Mark_Pressure_Stress(int index) {
  if (index == 1) {
    Solve_For_Click(1);
    return;
  }
  QFont font = CALC(1)->font();
  font.setUnderline(false);
  CALC(1)->setFont(font);
  Set_Calc_Tooltip(CALC(1), 0);
  Set_Input_Style(DAT(1), 0, 0);
  Solve_For_Index = -1;
  Clear_Form();
}

void CalcTotalStress::Run_Calculation(bool report) { Show_Outcome(Run_Total_Stress(Snapshot(report)), report); }

void CalcTotalStress::File_Read() { Show_Method_Rows(); }

// A stress handed back (psi) shown in the screen's stress unit; 0 or less is not taken, and
// taking a value neither recalculates nor clears the results.
void CalcTotalStress::Take(int dat, float value) {
  if (!(value > 0)) return;
  const float f = Get_Unit_Factor("PUS", UNIT_LST(9)->currentText().toStdString());
  const QSignalBlocker block(DAT(dat));
  DAT(dat)->setText(QString::fromStdString(Result_Value_Text(value / f, Decimals_Of(dat))));
}

void CalcTotalStress::Calc_Hoop(float preset) {
  if (Get_List_Data(LST(0)) < 0 || Apply_Wait_Running()) return;
  Hoop_Apply_Flag() = 1;
  Applied_Value_2() = 0;
  Applied_Value() = preset;
  CalcHoopStress* hoop = Default_Hoop_Stress();
  hoop->Enter_Apply_Mode();
  hoop->Solve_For_Click(3);
  if (!Wait_For_Apply(hoop, Hoop_Apply_Flag())) return;
  Take(9, Applied_Value());
  Take(1, Applied_Value_2());
}

void CalcTotalStress::Calc_Bending() {
  if (Get_List_Data(LST(0)) < 0 || Apply_Wait_Running()) return;
  Applied_Value() = -1;
  Bending_Apply_Flag() = 1;
  CalcBendStress* bend = Default_Bend_Stress();
  bend->Enter_Apply_Mode();
  bend->Solve_For_Click(10);
  if (Wait_For_Apply(bend, Bending_Apply_Flag())) Take(2, Applied_Value());
}

void CalcTotalStress::Calc_Thermal() {
  if (Get_List_Data(LST(0)) < 0 || Apply_Wait_Running()) return;
  Applied_Value() = -1;
  Thermal_Apply_Flag() = 1;
  CalcThermal* thermal = Default_Thermal();
  thermal->Enter_Apply_Mode();
  thermal->Clear_Form();
  if (Wait_For_Apply(thermal, Thermal_Apply_Flag())) Take(0, Applied_Value());
}

QWidget* Create_CalcTotalStress() { return Create_Screen<CalcTotalStress>(); }

}  // namespace kx
