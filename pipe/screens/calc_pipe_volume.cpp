// Pipe Volume: the internal volume of a list of pipe segments, the gas they hold filled and
// vented, and the one pipe of the smallest bore with the same volume.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "pipe/engine/volume_calc.h"
#include "pipe/screens/volume_screens.h"

namespace kx {

namespace {

Screen_Spec Pipe_Volume_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcPipeVolume");
  s.input_decimals_max = 2;
  s.result_decimals_max = 103;
  s.frames = {{0, "Segments..."}, {1, "Conditions..."}, {2, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Pressure:", .lbl = 0, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 1},
      {.dat = 1, .caption = "Elevation:", .lbl = 1, .unit_list = "ZUS", .unit_entry = 1, .frame = 1},
      {.dat = 2, .caption = "Temperature:", .lbl = 2, .unit_list = "TUS", .unit_entry = 3, .frame = 1},
      {.dat = 100, .caption = "Total Empty Volume:", .lbl = 100, .unit_list = "VOLUS", .unit_entry = 0, .frame = 2},
      {.dat = 102, .caption = "Total Filled Volume:", .lbl = 102, .units_of = 100, .frame = 2},
      {.dat = 103, .caption = "Physical Volume:", .lbl = 103, .units_of = 100, .frame = 2},
      {.dat = 101, .caption = "Pipe Equivalent:", .lbl = 101, .frame = 2, .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Open},      {11, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  s.component_lists = {Segment_List(0, 0, {7, 9, 8, 10}, "Pipe Segments...")};
  Component_Lists_Tab_Last(s);
  using K = File_Line::Kind;
  s.file_lines = {{K::Value_Double, Role::DAT, 0, -1, true},
                  {K::Value_Double, Role::DAT, 1, -1, true},
                  {K::Value_Double, Role::DAT, 2, -1, true},
                  {K::List_Text, Role::UNIT_LST, 0},
                  {.kind = K::List_Text, .role = Role::UNIT_LST, .index = 1, .late = true},
                  {K::List_Text, Role::UNIT_LST, 2},
                  {K::List_Text, Role::UNIT_LST, 100},
                  {K::List_Text, Role::UNIT_LST, 101},
                  {K::List_Text, Role::UNIT_LST, 102},
                  {K::List_Lines, Role::COMP, 0}};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcPipeVolume")) s.share = map->links;
  s.sample = {"Gas In Two Segments",
              {{{Role::COMP, 0}, "P: 6 STL STD  L: 100 Feet\nP: 4 STL STD  L: 100 Feet"},
               {{Role::UNIT_LST, 0}, "Psi"},
               {{Role::DAT, 0}, "100"},
               {{Role::UNIT_LST, 1}, "Feet"},
               {{Role::DAT, 1}, "0"},
               {{Role::UNIT_LST, 2}, "Fahrenheit"},
               {{Role::DAT, 2}, "60"},
               {{Role::UNIT_LST, 100}, "Cf"},
               {{Role::UNIT_LST, 101}, "Inches"},
               {{Role::UNIT_LST, 102}, "Feet"}}};
  s.help = {"The internal (physical) volume of a list of pipe segments, the standard volume of gas they hold "
            "at a pressure and temperature (filled) and at atmospheric pressure (empty), and the length of one "
            "pipe of the smallest inside diameter in the list with the same internal volume.",
            {"Calculation Method - Gas Processors Suppliers Association, Engineering Data Book, 1998: "
             "V = pi D^2 / 576 L P / Pb Tb / T Zb / Z."}};
  s.report = Pipe_Volume_Report();
  s.report.violation.holds = Violation_Ignored_Of<CalcPipeVolume>();
  return s;
}

}  // namespace

CalcPipeVolume::CalcPipeVolume() : Small_Pipe_Screen(Pipe_Volume_Spec()) {}

// Beside the pipe equivalent, its diameter and length units, starting at inches and feet.
void CalcPipeVolume::Build_Own() {
  auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, 2));
  auto* grid = qobject_cast<QGridLayout*>(frame->layout());
  const int row = grid->rowCount();
  auto unit_list = [&](int index, const char* caption, const char* keyword, int column, int entry) {
    auto* label = new QLabel(QString::fromLatin1(caption));
    auto* units = new QComboBox;
    Tag_Control(units, Role::UNIT_LST, index);
    units->setToolTip(QStringLiteral("Dimensional Units - Select One From The List"));
    Fill_Frame_List(units, keyword);
    units->setCurrentIndex(entry);
    connect(units, &QComboBox::currentIndexChanged, this, Guarded([this] { Clear_Form(); }));
    units->installEventFilter(this);
    grid->addWidget(label, row + column, 0);
    grid->addWidget(units, row + column, 1);
  };
  unit_list(101, "Diameter Units:", "DUS", 0, 5);
  unit_list(102, "Length Units:", "LUS", 1, 3);
}

void CalcPipeVolume::Set_Patm(int code) { Adapt_Elevation(code, 1, 0); }

void CalcPipeVolume::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_Pipe_Volume(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Base_Compressibility = run.Base_Compressibility;
  Flowing_Compressibility = run.Flowing_Compressibility;
  Violation_Ignored = run.Violation_Ignored;
  Show_Outcome(run, report);
}

QWidget* Create_CalcPipeVolume() { return Create_Screen<CalcPipeVolume>(); }

}  // namespace kx
