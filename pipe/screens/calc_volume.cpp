// Container Volume: the physical volume of a pipe, tank, sphere or box and the gas it holds
// filled at a pressure and temperature.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "pipe/engine/volume_calc.h"
#include "pipe/screens/volume_screens.h"

namespace kx {

namespace {

constexpr const char* Pipe_Size_Tip =
    "Enter A Value, Select A Value From The List, Or Click ? To Display Selection Screen";

Screen_Spec Container_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcVolume");
  s.input_decimals_max = 7;
  s.result_decimals_max = 101;
  s.frames = {{0, "Geometric Shape..."}, {1, "Shape Data..."}, {2, "Calculated Values..."}};
  s.lists = {{.index = 0,
              .entries = {{"Circular Pipe/Tube/Duct", Shape_Pipe},
                          {"Cylinderical Tank With Flat Ends", Shape_Flat_Ends},
                          {"Cylinderical Tank With Spherical Ends", Shape_Spherical_Ends},
                          {"Spherical Tank", Shape_Sphere},
                          {"Cubic Or Rectangular Box Shaped Container", Shape_Box}},
              .default_entry = 0,
              .frame = 0,
              .tooltip = "Container Shape - Select One From The List"}};
  s.fields = {
      {.dat = 0,
       .caption = "Inside Diameter:",
       .lbl = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 1,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{14, "?", "Click To Display Pipe Selection Screen"}, {15, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter/Width Value..."},
      {.dat = 1, .caption = "Length:", .lbl = 1, .unit_list = "LUS", .unit_entry = 3, .frame = 1},
      {.dat = 2, .caption = "Depth:", .lbl = 2, .units_of = 1, .frame = 1},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .kind = Value_Kind::Elevation},
      {.dat = 4, .caption = "Filled Pressure:", .lbl = 10, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 1},
      {.dat = 5, .caption = "Filled Temperature:", .lbl = 9, .unit_list = "TUS", .unit_entry = 3, .frame = 1},
      {.dat = 6, .caption = "Compressibility Factor (Base):", .lbl = 6, .frame = 1},
      {.dat = 7, .caption = "Compressibility Factor (Filled):", .lbl = 7, .frame = 1},
      {.dat = 100, .caption = "Physical (Empty) Volume:", .lbl = 100, .unit_list = "VOLUS", .unit_entry = 0,
       .frame = 2},
      {.dat = 101, .caption = "Content (Filled) Volume:", .lbl = 101, .frame = 2, .whole_text = true},
  };
  const Variant_Row diameter{.dat = 0, .caption = "Inside Diameter:", .unit_list = "DUS", .keep_unit = true};
  Variant_Row pipe_size = diameter;
  pipe_size.buttons = {14, 15};
  pipe_size.tooltip = Pipe_Size_Tip;
  s.variants = {
      {0, {Shape_Pipe}, {pipe_size, {.dat = 1, .caption = "Length:", .unit_list = "LUS", .keep_unit = true}}},
      {0,
       {Shape_Flat_Ends, Shape_Spherical_Ends},
       {diameter, {.dat = 1, .caption = "Cylinderical Length:", .unit_list = "LUS", .keep_unit = true}}},
      {0, {Shape_Sphere}, {diameter}},
      {0,
       {Shape_Box},
       {{.dat = 0, .caption = "Width:", .unit_list = "LUS", .keep_unit = true},
        {.dat = 1, .caption = "Height:", .unit_list = "LUS", .keep_unit = true},
        {.dat = 2, .caption = "Depth:", .units_of = 1}}},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {8, Command::Base_Conditions},
                {10, Command::Help}};
  using K = File_Line::Kind;
  for (int i = 1; i <= 7; ++i) s.file_lines.push_back({K::Value_Double, Role::DAT, i, -1, true});
  s.file_lines.push_back({K::List_Text, Role::LST, 0});
  s.file_lines.push_back({K::Text, Role::DAT_LST, 0});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, 0});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, 1});
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = 3, .late = true});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, 4});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, 5});
  s.file_lines.push_back({K::List_Text, Role::UNIT_LST, 100});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcVolume")) s.share = map->links;
  // Only a circular pipe is pipe data the other screens of the group can use.
  for (Share_Link& l : s.share)
    l.when = [](const QWidget* w) {
      const auto* screen = static_cast<const Calc_Screen*>(w);
      return screen->LST(0) && screen->LST(0)->currentData().toInt() == Shape_Pipe;
    };
  s.sample = {"Spherical Tank Of 10 Feet",
              {{{Role::LST, 0}, "Spherical Tank"},
               {{Role::UNIT_LST, 0}, "Feet"},
               {{Role::DAT_LST, 0}, "10"},
               {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::DAT, 3}, "0"},
               {{Role::UNIT_LST, 4}, "Psi"},
               {{Role::DAT, 4}, "50"},
               {{Role::UNIT_LST, 5}, "Fahrenheit"},
               {{Role::DAT, 5}, "60"},
               {{Role::UNIT_LST, 100}, "Cf"}}};
  s.help = {"The physical (empty) volume of a container of one of five shapes (a circular pipe, a cylindrical "
            "tank with flat or spherical ends, a spherical tank, a box) and the standard volume of gas it holds "
            "at a filled pressure and temperature.",
            {"Calculation Method - CRC Press, Standard Mathematical Tables, 24th Ed, 1976: V = pi D^2 / 4 L, "
             "pi D^3 / 6, W H D; content = Pf V / Pb Tb / T Zb / Zf."}};
  s.report = Container_Report();
  return s;
}

}  // namespace

bool Is_Container_File(const std::string& path) {
  auto r = Calc_Reader::Open(path);
  std::string line;
  std::int16_t bound = 0;
  if (!r || !r->Line(line) || !r->Line(line) || !r->Number(bound)) return false;
  return bound >= 100;
}

CalcVolume::CalcVolume() : Small_Pipe_Screen(Container_Spec()) {}

void CalcVolume::Build_Own() {
  Take_Method_List([this] { Shape_Changed(); });
  Set_ZF(0);
}

void CalcVolume::Set_Up() { Connect_Pipe_Buttons(); }

void CalcVolume::Shape_Changed() {
  QComboBox* size = DAT_LST(0);
  const QString text = size->currentText().trimmed();
  Is_Calculated = false;
  Show_Variant(0);
  {
    const QSignalBlocker block(size);
    size->clear();
    if (LST(0)->currentData().toInt() == Shape_Pipe) Fill_Equip_List(size, "PIPE", true);
    size->setCurrentIndex(-1);
    if (!text.isEmpty()) Select_Combo_Text(size, text.toStdString());
  }
  Clear_Form();
}

void CalcVolume::Set_Patm(int code) {
  Adapt_Elevation(code, 3, 4);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

void CalcVolume::Set_ZF(int code) {
  for (int i : {6, 7}) {
    LBL(i)->setVisible(code == 11);
    DAT(i)->setVisible(code == 11);
  }
}

bool CalcVolume::Is_Own_File(const std::string& path, const std::string&) const { return Is_Container_File(path); }

void CalcVolume::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_Container_Volume(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Base_Compressibility = run.Base_Compressibility;
  Flowing_Compressibility = run.Flowing_Compressibility;
  Show_Outcome(run, report);
}

QWidget* Create_CalcVolume() { return Create_Screen<CalcVolume>(); }

}  // namespace kx
