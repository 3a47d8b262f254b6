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

// Fills in the catalogue's entry for this screen with its frames, fields, commands, file lines,
// shared values, sample, help and report. The tables refer to a control by role and index, so an
// index has to mean the same control in all of them.
Screen_Spec Pipe_Volume_Spec() {
  using namespace pipe_volume;
  Screen_Spec s = Catalogue_Spec("CalcPipeVolume");
  s.input_decimals_max = 2;
  s.result_decimals_max = 103;
  s.frames = {
      {Segments_Frame, "Segments..."}, {Conditions_Frame, "Conditions..."}, {Results_Frame, "Calculated Values..."}};
  // The three volumes share one unit list: the empty volume owns it and the other two refer to it
  // through units_of. The pipe equivalent has no unit list in this table, as its diameter and
  // length units are added by Build_Own.
  s.fields = {
      {.dat = Pressure,
       .caption = "Pressure:",
       .lbl = Pressure,
       .unit_list = "PUS+PUS_ABS",
       .unit = "Psi",
       .frame = Conditions_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Conditions_Frame},
      {.dat = Temperature,
       .caption = "Temperature:",
       .lbl = Temperature,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Conditions_Frame},
      {.dat = Empty_Volume,
       .caption = "Total Empty Volume:",
       .lbl = Empty_Volume,
       .unit_list = "VOLUS",
       .unit = "Cf",
       .frame = Results_Frame},
      {.dat = Filled_Volume,
       .caption = "Total Filled Volume:",
       .lbl = Filled_Volume,
       .units_of = Empty_Volume,
       .frame = Results_Frame},
      {.dat = Physical_Volume,
       .caption = "Physical Volume:",
       .lbl = Physical_Volume,
       .units_of = Empty_Volume,
       .frame = Results_Frame},
      {.dat = Pipe_Equivalent,
       .caption = "Pipe Equivalent:",
       .lbl = Pipe_Equivalent,
       .frame = Results_Frame,
       .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Open},      {11, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  s.component_lists = {Segment_List(Segments, Segments_Frame,
                                    {Add_Segment, Delete_Segment, Insert_Segment, Clear_Segments}, "Pipe Segments...")};
  Component_Lists_Tab_Last(s);
  using K = File_Line::Kind;
  // Diameter_Units and Length_Units are not among the fields above. Build_Own makes their lists
  // and tags them with the role and index used here, in the shared values and in the sample.
  s.file_lines = {{K::Value_Double, Role::DAT, Pressure, -1, true},
                  {K::Value_Double, Role::DAT, Elevation, -1, true},
                  {K::Value_Double, Role::DAT, Temperature, -1, true},
                  {K::List_Text, Role::UNIT_LST, Pressure},
                  {.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true},
                  {K::List_Text, Role::UNIT_LST, Temperature},
                  {K::List_Text, Role::UNIT_LST, Empty_Volume},
                  {K::List_Text, Role::UNIT_LST, Diameter_Units},
                  {K::List_Text, Role::UNIT_LST, Length_Units},
                  {K::List_Lines, Role::COMP, Segments}};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcPipeVolume",
      {Share_Value("Inlet_Pressure", {Role::DAT, Pressure}), Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
       Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
       Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}), Share_Patm("Patm_Method"),
       Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
       Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
       Share_Value("Volume_Units", {Role::UNIT_LST, Empty_Volume}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Diameter_Units}),
       Share_Value("Length_Units", {Role::UNIT_LST, Length_Units}), Share_Components("Component_List(0)", Segments)});
  // A complete set of inputs, units included, so the example does not depend on what the screen
  // held before.
  s.sample = {"Gas In Two Segments",
              {{{Role::COMP, Segments}, "P: 6 STL STD  L: 100 Feet\nP: 4 STL STD  L: 100 Feet"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "100"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Empty_Volume}, "Cf"},
               {{Role::UNIT_LST, Diameter_Units}, "Inches"},
               {{Role::UNIT_LST, Length_Units}, "Feet"}}};
  s.help = {"The internal (physical) volume of a list of pipe segments, the standard volume of gas they hold "
            "at a pressure and temperature (filled) and at atmospheric pressure (empty), and the length of one "
            "pipe of the smallest inside diameter in the list with the same internal volume.",
            {"Calculation Method - Gas Processors Suppliers Association, Engineering Data Book, 1998: "
             "V = pi D^2 / 576 L P / Pb Tb / T Zb / Z."}};
  s.report = Pipe_Volume_Report();
  // Set after the report has been assigned, since that assignment would overwrite it. The test
  // reads the run kept in the print record, not the screen.
  s.report.violation.holds = [](const Calc_Print_Data& c) {
    return c.Last_Run<Volume_Run>().Violation_Ignored != 0;
  };
  return s;
}

}  // namespace

CalcPipeVolume::CalcPipeVolume() : Small_Pipe_Screen(Pipe_Volume_Spec()) {}

// Beside the pipe equivalent, its diameter and length units, starting at inches and feet.
void CalcPipeVolume::Build_Own() {
  using namespace pipe_volume;
  // The frame and its grid are used without a test, so this relies on Results_Frame being declared
  // in the specification and laid out as a grid before this point.
  auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, Results_Frame));
  auto* grid = qobject_cast<QGridLayout*>(frame->layout());
  // Taken once, before anything is added, so both lists count from the same row. In a grid of four
  // rows they land in rows 4 and 5, below the declared fields.
  const int row = grid->rowCount();
  // The parameter column is added to the row: 0 for the first list, 1 for the one under it. The
  // entry counts from 0 and needs the list filled first.
  auto unit_list = [&](int index, const char* caption, const char* keyword, int column, int entry) {
    auto* label = new QLabel(QString::fromLatin1(caption));
    auto* units = new QComboBox;
    Tag_Control(units, Role::UNIT_LST, index);
    units->setToolTip(QStringLiteral("Dimensional Units - Select One From The List"));
    Fill_Frame_List(units, keyword);
    // Chosen before the signal is connected, so setting the starting unit does not clear the form;
    // a later change by the user does.
    units->setCurrentIndex(entry);
    connect(units, &QComboBox::currentIndexChanged, this, Guarded([this] { Clear_Form(); }));
    units->installEventFilter(this);
    grid->addWidget(label, row + column, 0);
    grid->addWidget(units, row + column, 1);
  };
  unit_list(Diameter_Units, "Diameter Units:", "DUS", 0, 5);
  unit_list(Length_Units, "Length Units:", "LUS", 1, 3);
}

const Volume_Run& CalcPipeVolume::Last_Run() const {
  static const Volume_Run none;
  const Volume_Run* run = Kept_Run<Volume_Run>();
  return run ? *run : none;
}

void CalcPipeVolume::Set_Patm(int code) {
  using namespace pipe_volume;
  Adapt_Elevation(code, Elevation, Pressure);
}

// The inputs are frozen by Snapshot and the calculation works on that copy together with the gas
// record. The dialogue is declared first because the calculation uses it throughout. The run is
// kept before the outcome is shown, so Last_Run already gives the new values while the results are
// put on the screen.
void CalcPipeVolume::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_Pipe_Volume(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcPipeVolume() { return Create_Screen<CalcPipeVolume>(); }

void CalcPipeVolume::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  // Before the first run this is the value of a default Volume_Run. The compressibility is given
  // as 1 whatever the run was.
  atm_pressure = Last_Run().Atm_Pressure;
  compressibility = 1;
}

}  // namespace kx
