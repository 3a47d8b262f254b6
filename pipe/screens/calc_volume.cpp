// Container Volume: the physical volume of a pipe, tank, sphere or box and the gas it holds
// filled at a pressure and temperature.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/volume_calc.h"
#include "pipe/screens/volume_screens.h"

namespace kx {

namespace {

// Used for the circular pipe alone, the one shape whose size can be picked from the pipe list.
constexpr const char* Pipe_Size_Tip =
    "Enter A Value, Select A Value From The List, Or Click ? To Display Selection Screen";

// Declares one set of fields for five shapes; the variants then recaption Size, Length and Depth
// for the shape chosen. There is no solve-for choice, since the volumes are the results for every
// shape.
Screen_Spec Container_Spec() {
  using namespace container;
  Screen_Spec s = Catalogue_Spec("CalcVolume");
  s.input_decimals_max = 7;
  s.result_decimals_max = 101;
  s.frames = {{Shape_Frame, "Geometric Shape..."}, {Data_Frame, "Shape Data..."}, {Results_Frame, "Calculated Values..."}};
  // The label matters as well as the code: saved files hold the shape as list text, and the sample
  // selects it by its text. A changed label therefore affects both, while the code is what the
  // tests in this file compare.
  s.lists = {{.index = Shape,
              .entries = {{"Circular Pipe/Tube/Duct", Shape_Pipe},
                          {"Cylinderical Tank With Flat Ends", Shape_Flat_Ends},
                          {"Cylinderical Tank With Spherical Ends", Shape_Spherical_Ends},
                          {"Spherical Tank", Shape_Sphere},
                          {"Cubic Or Rectangular Box Shaped Container", Shape_Box}},
              .default_entry = 0,
              .frame = Shape_Frame,
              .tooltip = "Container Shape - Select One From The List"}};
  // Captions and units here are starting values; the variants below replace those of Size and
  // Length according to the shape. Depth has no unit list and goes by the unit of Length.
  s.fields = {
      {.dat = Size,
       .caption = "Inside Diameter:",
       .lbl = Size,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Data_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{small_pipe::Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {small_pipe::Pipe_Data_Button, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter/Width Value..."},
      {.dat = Length, .caption = "Length:", .lbl = Length, .unit_list = "LUS", .unit = "Feet", .frame = Data_Frame},
      {.dat = Depth, .caption = "Depth:", .lbl = Depth, .units_of = Length, .frame = Data_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Data_Frame, .kind = Value_Kind::Elevation},
      {.dat = Pressure, .caption = "Filled Pressure:", .lbl = Pressure_Label, .unit_list = "PUS+PUS_ABS",
       .unit = "Psi", .frame = Data_Frame},
      {.dat = Temperature, .caption = "Filled Temperature:", .lbl = Temperature_Label, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = Data_Frame},
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Data_Frame},
      {.dat = Z_Filled, .caption = "Compressibility Factor (Filled):", .lbl = Z_Filled, .frame = Data_Frame},
      {.dat = Physical_Volume, .caption = "Physical (Empty) Volume:", .lbl = Physical_Volume, .unit_list = "VOLUS",
       .unit = "Cf", .frame = Results_Frame},
      {.dat = Content_Volume, .caption = "Content (Filled) Volume:", .lbl = Content_Volume, .frame = Results_Frame,
       .whole_text = true},
  };
  const Variant_Row diameter{.dat = Size, .caption = "Inside Diameter:", .unit_list = "DUS", .keep_unit = true};
  // A copy of the plain diameter row, extended with the two pipe buttons and the tip that mentions
  // them. The tanks and the sphere use the plain row and so offer no pipe picker.
  Variant_Row pipe_size = diameter;
  pipe_size.buttons = {small_pipe::Pipe_Button, small_pipe::Pipe_Data_Button};
  pipe_size.tooltip = Pipe_Size_Tip;
  // Each entry lists the rows its shapes need: the sphere just a size, pipes and tanks a size and
  // a length, the box all three. The box measures its width in LUS units where the other shapes
  // take a diameter in DUS units.
  s.variants = {
      {Shape,
       {Shape_Pipe},
       {pipe_size, {.dat = Length, .caption = "Length:", .unit_list = "LUS", .keep_unit = true}}},
      {Shape,
       {Shape_Flat_Ends, Shape_Spherical_Ends},
       {diameter, {.dat = Length, .caption = "Cylinderical Length:", .unit_list = "LUS", .keep_unit = true}}},
      {Shape, {Shape_Sphere}, {diameter}},
      {Shape,
       {Shape_Box},
       {{.dat = Size, .caption = "Width:", .unit_list = "LUS", .keep_unit = true},
        {.dat = Length, .caption = "Height:", .unit_list = "LUS", .keep_unit = true},
        {.dat = Depth, .caption = "Depth:", .units_of = Length}}},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {8, Command::Base_Conditions},
                {10, Command::Help}};
  using K = File_Line::Kind;
  for (int i : {Length, Depth, Elevation, Pressure, Temperature, Z_Base, Z_Filled})
    s.file_lines.push_back({K::Value_Double, Role::DAT, i, -1, true});
  // The shape stands before the size and its unit because a change of shape rebuilds the size list
  // and picks the unit class; the two lines that follow then meet the right lists.
  s.file_lines.push_back({K::List_Text, Role::LST, Shape});
  // Stored as text, since the size may be a typed number or an entry of the pipe list.
  s.file_lines.push_back({K::Text, Role::DAT_LST, Size});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, Size});
  // This one line also serves Depth, which shares the unit of Length.
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, Length});
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, Pressure});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, Temperature});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, Physical_Volume});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  s.share = Share_Links("CalcVolume", {Share_Value("Code", {Role::DAT_LST, Size}),
                                       Share_Value("Diameter_Units", unit(Size)),
                                       Share_Value("Length", dat(Length)),
                                       Share_Value("Length_Units", unit(Length)),
                                       Share_Value("Inlet_Pressure", dat(Pressure)),
                                       Share_Value("Pressure_Units", unit(Pressure)),
                                       Share_Value("Inlet_Temperature", dat(Temperature)),
                                       Share_Value("Temperature_Units", unit(Temperature)),
                                       Share_Value("Inlet_Elevation", dat(Elevation)),
                                       Share_Value("Elevation_Units", unit(Elevation)),
                                       Share_Value("Volume_Units", unit(Physical_Volume))});
  // Only a circular pipe is pipe data the other screens of the group can use.
  for (Share_Link& l : s.share)
    l.when = [](const QWidget* w) {
      // The cast is unchecked, so the test may be attached only to links of a Calc_Screen. It
      // reads the list at the moment of the call, so the answer follows the shape then chosen.
      const auto* screen = static_cast<const Calc_Screen*>(w);
      return screen->LST(Shape) && screen->LST(Shape)->currentData().toInt() == Shape_Pipe;
    };
  // The shape comes first, so that the size and its unit are set for a sphere. By the help's
  // formulas the empty volume is pi x 10^3 / 6, about 523.6 cf. With atmosphere and base pressure
  // both 14.7 psia, a base of 60 F and equal compressibilities, the content is 523.6 x 64.7 /
  // 14.7, about 2305 cf.
  s.sample = {"Spherical Tank Of 10 Feet",
              {{{Role::LST, Shape}, "Spherical Tank"},
               {{Role::UNIT_LST, Size}, "Feet"},
               {{Role::DAT_LST, Size}, "10"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "50"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Physical_Volume}, "Cf"}}};
  s.help = {"The physical (empty) volume of a container of one of five shapes (a circular pipe, a cylindrical "
            "tank with flat or spherical ends, a spherical tank, a box) and the standard volume of gas it holds "
            "at a filled pressure and temperature.",
            {"Calculation Method - CRC Press, Standard Mathematical Tables, 24th Ed, 1976: V = pi D^2 / 4 L, "
             "pi D^3 / 6, W H D; content = Pf V / Pb Tb / T Zb / Zf."}};
  s.report = Container_Report();
  return s;
}

}  // namespace

CalcVolume::CalcVolume() : Small_Pipe_Screen(Container_Spec()) {}

// Registers the handler for the shape list and hides the compressibility boxes until a gas record
// with the entered method shows them.
void CalcVolume::Build_Own() {
  Take_Method_List([this] { Shape_Changed(); });
  Set_ZF(0);
}

// The spec here names no device_picks for the size field, so the two pipe buttons are connected by
// this call.
void CalcVolume::Set_Up() { Connect_Pipe_Buttons(); }

// Rebuilds the size field for the new shape and drops the old results. Unlike the velocity
// screen's change of method, it does not recalculate; the user has to ask for that.
void CalcVolume::Shape_Changed() {
  using namespace container;
  QComboBox* size = DAT_LST(Size);
  // Read before the variant is shown and the list cleared, either of which could lose it.
  const QString text = size->currentText().trimmed();
  // The results on display were worked out for the previous shape and no longer count.
  Is_Calculated = false;
  Show_Variant(Shape);
  {
    // Holds back the size's change signals while the list is cleared, refilled and set again. The
    // inner scope ends before Clear_Form, which runs with signals on.
    const QSignalBlocker block(size);
    size->clear();
    // Only a circular pipe gets the pipe entries; for the other shapes the list stays empty and
    // the size is typed.
    if (LST(Shape)->currentData().toInt() == Shape_Pipe) Fill_Equip_List(size, "PIPE", true);
    size->setCurrentIndex(-1);
    // A size typed for the old shape is carried over as it stands, without conversion. With no
    // text, the field is left with nothing chosen.
    if (!text.isEmpty()) Select_Combo_Text(size, text.toStdString());
  }
  Clear_Form();
}

void CalcVolume::Set_Patm(int code) {
  using namespace container;
  Adapt_Elevation(code, Elevation, Pressure);
  // Takes the compressibility method from the gas record, because the argument is the code of the
  // atmospheric-pressure method.
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// Hides or shows each label together with its box. The texts stay in hidden boxes, so they are
// still there when the entered method is chosen again.
void CalcVolume::Set_ZF(int code) {
  using namespace container;
  for (int i : {Z_Base, Z_Filled}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

// The decision rests on the path alone, which is why the second parameter has no name.
bool CalcVolume::Is_Own_File(const std::string& path, const std::string&) const { return Is_Container_File(path); }

void CalcVolume::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_Container_Volume(Snapshot(report), Screen_Gas_Record, dialogue);
  // The run is kept before the outcome is shown, so that the gas block and the report find the new
  // results and not those of the run before.
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcVolume() { return Create_Screen<CalcVolume>(); }

// Reports the compressibility at the filled condition, under the run's name
// Flowing_Compressibility. Both values stay those of the last kept run, even after the shape or an
// input has changed.
void CalcVolume::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  atm_pressure = Last_Run_Of<Volume_Run>(*this).Atm_Pressure;
  compressibility = Last_Run_Of<Volume_Run>(*this).Flowing_Compressibility;
}

}  // namespace kx
