// Pipe Volume and Container Volume on snapshots of their screens: the two-segment line worked
// by hand, the container shapes, and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/volume_calc.h"
#include "tables/engine/prop_tables.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

struct Quiet_Dialogue : Calc_Dialogue {
  std::vector<std::string> told;
  bool Ask(const Msg_Request&) override { return false; }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
};

Gas_Record Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = 11;
  g.ZF_Method = 0;
  return g;
}

class Volume_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    for (auto [code, od, wall, id] : {std::tuple{"6 STD", 6.625f, 0.28f, 6.065f}, {"4 STD", 4.5f, 0.237f, 4.026f}}) {
      Pipe_Record r;
      r.code.Set_Plain(code);
      r.od = od;
      r.wall = wall;
      r.id = id;
      r.roughness = 0.0018f;
      r.efficiency = 100;
      t.pipe.push_back(r);
    }
    t.pipe_count = 2;
    t.pipe_loaded = true;
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // 100 ft of 6.065 in and 100 ft of 4.026 in at 100 psig, 60 F, with an entered atmospheric
  // pressure equal to the base pressure.
  static Calc_Snapshot Line() {
    Calc_Snapshot s;
    s.decimals.assign(104, 3);
    s.Set(Role::COMP, pipe_volume::Segments, {.lines = {"P: 6 STD  L: 100 Feet", "P: 4 STD  L: 100 Feet"}});
    s.Set_Text(Role::DAT, pipe_volume::Pressure, "100");
    s.Set_Text(Role::UNIT_LST, pipe_volume::Pressure, "Psi");
    s.Set_Text(Role::DAT, pipe_volume::Elevation, "14.73");
    s.Set_Text(Role::UNIT_LST, pipe_volume::Elevation, "Psi (Abs)");
    s.Set_Text(Role::DAT, pipe_volume::Temperature, "60");
    s.Set_Text(Role::UNIT_LST, pipe_volume::Temperature, "Fahrenheit");
    s.Set_Text(Role::UNIT_LST, pipe_volume::Empty_Volume, "Cf");
    s.Set_Text(Role::UNIT_LST, pipe_volume::Diameter_Units, "Inches");
    s.Set_Text(Role::UNIT_LST, pipe_volume::Length_Units, "Feet");
    return s;
  }

  static Calc_Snapshot Container(int shape, const std::string& size, const std::string& size_unit) {
    Calc_Snapshot s;
    s.decimals.assign(102, 3);
    s.Set(Role::LST, container::Shape, {.text = "shape", .code = shape});
    s.Set_Text(Role::DAT_LST, container::Size, size);
    s.Set_Text(Role::UNIT_LST, container::Size, size_unit);
    s.Set_Text(Role::UNIT_LST, container::Length, "Feet");
    s.Set_Text(Role::DAT, container::Elevation, "14.73");
    s.Set_Text(Role::UNIT_LST, container::Elevation, "Psi (Abs)");
    s.Set_Text(Role::DAT, container::Pressure, "0");
    s.Set_Text(Role::UNIT_LST, container::Pressure, "Psi");
    s.Set_Text(Role::DAT, container::Temperature, "60");
    s.Set_Text(Role::UNIT_LST, container::Temperature, "Fahrenheit");
    s.Set_Text(Role::UNIT_LST, container::Physical_Volume, "Cf");
    return s;
  }
  Quiet_Dialogue dialogue;
};

std::string Text_Of(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  if (!r) return "(none)";
  std::string t = r->text;
  while (!t.empty() && t.back() == ' ') t.pop_back();  // a result's blank before its (absent) unit
  return t;
}

TEST_F(Volume_Calc, TwoSegmentsGiveTheirPipeEquivalentAndTheGasTheyHold) {
  const Volume_Run out = Run_Pipe_Volume(Line(), Gas(), dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, pipe_volume::Pipe_Equivalent), "326.942 Feet of 4.026 Inches Diameter Pipe");
  EXPECT_EQ(Text_Of(out, pipe_volume::Physical_Volume), "28.903");
  EXPECT_EQ(Text_Of(out, pipe_volume::Filled_Volume), "225.123");
  EXPECT_EQ(Text_Of(out, pipe_volume::Empty_Volume),
            "28.903");  // at Pa = Pb and T = Tb the empty line holds its own volume
  EXPECT_FLOAT_EQ(out.Atm_Pressure, 14.73f);

  // An absolute pressure unit adds no atmosphere to the line's pressure: the vented line still
  // holds the gas of the site's atmosphere.
  for (const char* unit : {"Psi (Abs)", "kPa (Abs)", "Bar (Abs)", "MPa (Abs)", "mBar (Abs)"}) {
    SCOPED_TRACE(unit);
    Calc_Snapshot abs = Line();
    abs.Set_Text(Role::UNIT_LST, pipe_volume::Pressure, unit);
    abs.Set_Text(Role::DAT, pipe_volume::Pressure, Format_Value(114.73 / Get_Unit_Factor("PUS", unit), 8));
    const Volume_Run a = Run_Pipe_Volume(abs, Gas(), dialogue);
    ASSERT_TRUE(a.Done());
    for (int dat : {pipe_volume::Empty_Volume, pipe_volume::Filled_Volume, pipe_volume::Physical_Volume})
      EXPECT_EQ(Text_Of(a, dat), Text_Of(out, dat)) << dat;
    EXPECT_FLOAT_EQ(a.Atm_Pressure, 14.73f);
  }
}

TEST_F(Volume_Calc, PipeVolumeChecksInOrder) {
  struct Case {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    Control_Ref focus;
  };
  const Case cases[] = {
      {"empty list",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::COMP, pipe_volume::Segments, {}); },
       "Unacceptable Diameter Value...",
       {Role::COMP, pipe_volume::Segments}},
      {"no entry found",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.Set(Role::COMP, pipe_volume::Segments, {.lines = {"P: 9 XX  L: 5 Feet"}});
       },
       "Unacceptable Length Value...",
       {Role::COMP, pipe_volume::Segments}},
      {"negative pressure",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, pipe_volume::Pressure, "-1"); },
       "Unacceptable Pressure Value...",
       {Role::DAT, pipe_volume::Pressure}},
      {"absolute zero",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, pipe_volume::Temperature, "-459.67"); },
       "Unacceptable Temperature Value...",
       {Role::DAT, pipe_volume::Temperature}},
      {"negative atmosphere",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, pipe_volume::Elevation, "-2"); },
       "Unacceptable Atmospheric Pressure Value...",
       {Role::DAT, pipe_volume::Elevation}},
      {"one code unknown",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.Set(Role::COMP, pipe_volume::Segments, {.lines = {"P: 6 STD  L: 100 Feet", "P: 9 XX  L: 5 Feet"}});
       },
       "Unacceptable Pipe Component...",
       {Role::COMP, pipe_volume::Segments}},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Line();
    Gas_Record g = Gas();
    c.change(s, g);
    const Volume_Run out = Run_Pipe_Volume(s, g, dialogue);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    EXPECT_EQ(out.focus, c.focus) << c.what;
  }
  // An entered compressibility has no field here: the content is undefined, never a number.
  Gas_Record entered = Gas();
  entered.ZF_Method = 11;
  EXPECT_ANY_THROW(Run_Pipe_Volume(Line(), entered, dialogue));
}

TEST_F(Volume_Calc, ContainerShapes) {
  Calc_Snapshot box = Container(Shape_Box, "2", "Feet");
  box.Set_Text(Role::DAT, container::Length, "3");
  box.Set_Text(Role::DAT, container::Depth, "4");
  Volume_Run out = Run_Container_Volume(box, Gas(), dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, container::Physical_Volume), "24.000");
  EXPECT_EQ(Text_Of(out, container::Content_Volume), "24.000 Cf");  // at Pf = Pb and T = Tb the content is the volume

  // A box's width in a length unit counts as that length: 0.001 Miles is 5.28 ft.
  box.Set_Text(Role::DAT_LST, container::Size, "0.001");
  box.Set_Text(Role::UNIT_LST, container::Size, "Miles");
  box.Set_Text(Role::DAT, container::Length, "1");
  box.Set_Text(Role::DAT, container::Depth, "1");
  out = Run_Container_Volume(box, Gas(), dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, container::Physical_Volume), "5.280");

  Calc_Snapshot sphere = Container(Shape_Sphere, "12", "Inches");
  sphere.decimals[100] = 8;
  sphere.Set_Text(Role::DAT, container::Length, "-5");  // no length for a sphere: never checked
  out = Run_Container_Volume(sphere, Gas(), dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_NEAR(Text_To_Value(Text_Of(out, container::Physical_Volume)), 0.5235987757, 1e-8);

  // A pipe code of the table gives its inside diameter whatever the unit shows.
  Calc_Snapshot pipe = Container(Shape_Pipe, "4 STD", "Feet");
  pipe.Set_Text(Role::DAT, container::Length, "100");
  out = Run_Container_Volume(pipe, Gas(), dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, container::Physical_Volume), "8.840");

  Calc_Snapshot ends = Container(Shape_Spherical_Ends, "1", "Feet");
  ends.Set_Text(Role::DAT, container::Length, "2");
  out = Run_Container_Volume(ends, Gas(), dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_NEAR(Text_To_Value(Text_Of(out, container::Physical_Volume)), 3.141592654 / 4 * 2 + 3.141592654 / 6, 1e-3);
}

TEST_F(Volume_Calc, ContainerChecksInOrder) {
  using namespace container;
  struct Case {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  const Case cases[] = {
      {"no shape", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::LST, Shape, {}); },
       "Unacceptable Calculation Method - Select A Method...", Control_Ref{Role::LST, Shape}},
      {"no diameter", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, Size, ""); },
       "Unacceptable Diameter/Width Value...", Control_Ref{Role::DAT_LST, Size}},
      {"no cylinder length", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Length, "0"); },
       "Unacceptable Length/Height Value...", Control_Ref{Role::DAT, Length}},
      {"negative gauge pressure", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Pressure, "-1"); },
       "Unacceptable Filled Pressure Value...", Control_Ref{Role::DAT, Pressure}},
      {"absolute zero", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Temperature, "-460"); },
       "Unacceptable Filled Temperature Value...", Control_Ref{Role::DAT, Temperature}},
      {"negative atmosphere", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Elevation, "-1"); },
       "Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, Elevation}},
      {"entered Zb missing", [](Calc_Snapshot&, Gas_Record& g) { g.ZF_Method = 11; },
       "Unacceptable Base Compressibility Value...", Control_Ref{Role::DAT, Z_Base}},
      {"entered Zf missing",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.ZF_Method = 11;
         s.Set_Text(Role::DAT, Z_Base, "1");
       },
       "Unacceptable Flowing Compressibility Value...", Control_Ref{Role::DAT, Z_Filled}},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Container(Shape_Spherical_Ends, "1", "Feet");
    s.Set_Text(Role::DAT, Length, "2");
    Gas_Record g = Gas();
    c.change(s, g);
    const Volume_Run out = Run_Container_Volume(s, g, dialogue);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    EXPECT_EQ(out.focus, c.focus) << c.what;
  }
}

// Hostile values in each input of the line: a refusal, the calculation error, or results that
// are all usable numbers.
TEST_F(Volume_Calc, HostileInputsNeverShowAnUnusableResult) {
  test::Expect_Usable_Results(
      {"line volume",
       Line(),
       [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Pipe_Volume(s, Gas(), dialogue); },
       {{Role::DAT, pipe_volume::Pressure}, {Role::DAT, pipe_volume::Elevation}, {Role::DAT, pipe_volume::Temperature}},
       {}});
}

}  // namespace
}  // namespace kx
