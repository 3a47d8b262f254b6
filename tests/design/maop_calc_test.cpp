// The MAOP screen's calculation on snapshots: the checks and questions in their order, the
// entered MAOP of the Enter-MAOP conditions, results in the units shown, and faults that
// become the calculation-error message rather than a number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/engine/maop_calc.h"
#include "support/scripted_dialogue.h"

namespace kx {
namespace {


// US DOT, high-pressure distribution, plastic, tested at 150 psi on 1 July 1970, design
// pressure 200 psi, intended 80 psi.
Calc_Snapshot Plastic_Main(std::vector<std::int32_t> conditions = {}) {
  Calc_Snapshot s;
  s.decimals.assign(104, 3);
  for (int u : {0, 3, 4, 5, 6, 7, 100}) s.Set_Text(Role::UNIT_LST, u, "Psi");
  s.Set_Text(Role::UNIT_LST, maop::Diameter, "Inches");
  s.controls[{Role::LST, maop::Calc_Method}].code = MAOP_Method_DOT;
  s.controls[{Role::LST, maop::Facility_Type}].code = Facility_HP_Distribution;
  s.controls[{Role::LST, maop::Pipe_Material}].code = Material_Plastic;
  s.controls[{Role::LST, maop::Class_Location}].code = -1;
  s.Set_Text(Role::DAT, maop::Intended_Pressure, "80");
  s.Set_Text(Role::DAT, maop::Test_Pressure, "150");
  s.Set_Text(Role::DAT, maop::Design_Pressure, "200");
  s.controls[Dat(maop::Test_Date)].code = Day_Number(1970, 7, 1);
  s.controls[{Role::CK_LST, maop::Limiting_Conditions}].codes = std::move(conditions);
  return s;
}

std::string Text(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->text : "<none>";
}

MAOP_View No_Yield() {
  MAOP_View v;
  v.yield_shown = false;
  return v;
}

TEST(MAOP_Calc, ResultsFactorAndBasisAsShown) {
  using namespace maop;
  Scripted_Dialogue d;
  const MAOP_Run run = Run_MAOP(Plastic_Main(), No_Yield(), d);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, Dat(MAOP)), "100.000");
  EXPECT_EQ(Text(run, Dat(Adjustment_Factor)), "1.500");
  EXPECT_EQ(Text(run, Dat(Basis)), "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(i).");
  EXPECT_EQ(run.Result(Role::DAT, MAOP)->color, Result_Color::Normal);

  // Service lines without series regulators hold it to 60 psi with no factor applied; the
  // unchecked entries (0) set nothing.
  const MAOP_Run service = Run_MAOP(Plastic_Main({0, 301, 0}), No_Yield(), d);
  ASSERT_TRUE(service.Done());
  EXPECT_EQ(Text(service, Dat(MAOP)), "60.000");
  EXPECT_EQ(Text(service, Dat(Adjustment_Factor)), "N/A");
  EXPECT_EQ(Text(service, Dat(Basis)), "Based On The Limitations Of 192.621(a)(2).");
  EXPECT_EQ(service.Result(Role::DAT, MAOP)->color, Result_Color::Red) << "80 psi intended";

  // Shown in kPa; the design pressure derived for steel written back in its own unit.
  Calc_Snapshot steel = Plastic_Main();
  steel.controls[{Role::LST, Facility_Type}].code = Facility_Pipeline;
  steel.controls[{Role::LST, Pipe_Material}].code = Material_Steel;
  steel.controls[{Role::LST, Class_Location}].code = 2;
  steel.Set_Text(Role::DAT, Intended_Pressure, "150");
  steel.Set_Text(Role::DAT, Test_Pressure, "1400");
  steel.Set_Text(Role::DAT_LST, Diameter, "12.75");
  steel.controls[{Role::CK, Design_Pressure}].checked = true;
  steel.controls[{Role::CK, Yield_Test_Pressure}].checked = true;
  steel.Set_Text(Role::UNIT_LST, Design_Pressure, "kPa");
  steel.Set_Text(Role::UNIT_LST, MAOP, "kPa");
  const MAOP_Run derived = Run_MAOP(steel, No_Yield(), d);
  ASSERT_TRUE(derived.Done()) << derived.message;
  EXPECT_NEAR(std::stod(Text(derived, Dat(MAOP))), 1378.95, 0.05);
  EXPECT_EQ(Text(derived, Dat(Design_Pressure)), Text(derived, Dat(MAOP)));
  EXPECT_EQ(Text(derived, Dat(Adjustment_Factor)), "N/A");
  EXPECT_TRUE(d.asked.empty());
}

TEST(MAOP_Calc, ChecksAndQuestionsInOrder) {
  using namespace maop;
  struct Row {
    const char* what;
    void (*change)(Calc_Snapshot&);
    const char* message;  // the error, or the question answered No
    Control_Ref focus;
    bool question;
  };
  const std::vector<Row> rows = {
      {"design pressure 0", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, Design_Pressure, "0"); },
       "Unacceptable Design Pressure Value - Continue...", Dat(Design_Pressure), true},
      {"plastic with the design pressure unknown",
       [](Calc_Snapshot& s) {
         s.controls[{Role::CK, Design_Pressure}].checked = true;
       },
       "The Design Pressure Value Is Indicated To Be Unknown - Continue...", Dat(Design_Pressure), true},
      {"a negative intended pressure", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, Intended_Pressure, "-1"); },
       "Unacceptable Maximum Operating Pressure Value...", Dat(Intended_Pressure), false},
      {"an intended pressure of 0", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, Intended_Pressure, "0"); },
       "Unacceptable Maximum Operating Pressure Value - Continue...", Dat(Intended_Pressure), true},
      {"no test pressure, under an Enter-MAOP condition too",
       [](Calc_Snapshot& s) {
         s.Set_Text(Role::DAT, Test_Pressure, "");
         s.controls[{Role::CK_LST, Limiting_Conditions}].codes = {102};
         s.Set_Text(Role::DAT, MAOP, "50");
       },
       "Unacceptable Test Pressure Value...", Dat(Test_Pressure), false},
      {"no test date", [](Calc_Snapshot& s) { s.controls[Dat(Test_Date)].code = 0; },
       "Unacceptable Test Date Value - Continue...", Dat(Test_Date), true},
      {"an Enter-MAOP condition without a MAOP",
       [](Calc_Snapshot& s) {
         s.controls[{Role::CK_LST, Limiting_Conditions}].codes = {303};
       },
       "Unacceptable MAOP Value...", Dat(MAOP), false},
      // Where the pipe's size sets the design limit, a diameter of 0 is no pipe of 12.75 in or less.
      {"steel of unknown design and yield pressures without a diameter",
       [](Calc_Snapshot& s) {
         s.controls[{Role::LST, Pipe_Material}].code = Material_Steel;
         s.controls[{Role::CK, Design_Pressure}].checked = s.controls[{Role::CK, Yield_Test_Pressure}].checked = true;
         s.Set_Text(Role::DAT_LST, Diameter, "0");
       },
       "Unacceptable Outside Diameter Value...",
       {Role::DAT_LST, Diameter},
       false},
  };
  for (const Row& r : rows) {
    Calc_Snapshot s = Plastic_Main();
    r.change(s);
    Scripted_Dialogue d;
    const MAOP_Run run = Run_MAOP(s, No_Yield(), d);
    EXPECT_FALSE(run.Done()) << r.what;
    EXPECT_EQ(run.focus, r.focus) << r.what;
    if (r.question) {
      ASSERT_EQ(d.asked.size(), 1u) << r.what;
      EXPECT_EQ(d.asked[0], r.message) << r.what;
      EXPECT_EQ(run.status, Calc_Outcome::Status::Stopped) << r.what;
    } else {
      EXPECT_EQ(run.message, r.message) << r.what;
      EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << r.what;
    }
  }
  // The yield test pressure is asked about only while its row is shown; the test date not
  // while it is marked unknown.
  Calc_Snapshot s = Plastic_Main();
  s.controls[Dat(Test_Date)].code = 0;
  s.controls[{Role::CK, Test_Date}].checked = true;
  Scripted_Dialogue d;
  d.answers = {true};
  const MAOP_Run yes = Run_MAOP(s, MAOP_View{}, d);
  EXPECT_EQ(d.asked, std::vector<std::string>{"Unacceptable Yield Test Pressure Value - Continue..."});
  EXPECT_TRUE(yes.Done()) << yes.message;
  EXPECT_EQ(Text(yes, Dat(Basis)), "Based On The Historic Operating Pressure - 192.619(a)(3) & 192.619(c).");
  // A negative design pressure accepted at its question governs an MAOP below 0: no pressure a
  // line is run at, refused on the design pressure (one of 0 is passed over by the rules).
  for (const char* design : {"-1440", "-1"}) {
    Calc_Snapshot negative = Plastic_Main();
    negative.controls[{Role::LST, Facility_Type}].code = Facility_Pipeline;
    negative.controls[{Role::LST, Pipe_Material}].code = Material_Steel;
    negative.controls[{Role::LST, Class_Location}].code = 2;
    negative.Set_Text(Role::DAT, Test_Pressure, "1400");
    negative.Set_Text(Role::DAT, Design_Pressure, design);
    Scripted_Dialogue yes_to_all;
    yes_to_all.answers = {true};
    const MAOP_Run run = Run_MAOP(negative, No_Yield(), yes_to_all);
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << design << ": " << Text(run, Dat(MAOP));
    EXPECT_EQ(run.message, "Unacceptable Design Pressure Value...") << design;
    EXPECT_EQ(run.focus, Dat(Design_Pressure)) << design;
  }
}

TEST(MAOP_Calc, EnteredMAOPNoMethodFailuresAndFaults) {
  using namespace maop;
  Scripted_Dialogue d;
  Calc_Snapshot parting = Plastic_Main({303});
  parting.Set_Text(Role::DAT, MAOP, "45");
  const MAOP_Run entered = Run_MAOP(parting, No_Yield(), d);
  ASSERT_TRUE(entered.Done());
  EXPECT_EQ(Text(entered, Dat(MAOP)), "45.000");
  EXPECT_EQ(Text(entered, Dat(Basis)), "Based On The Limitations Of 192.621(a)(4).");

  Calc_Snapshot none = Plastic_Main({303});
  none.controls[{Role::LST, Calc_Method}].code = -1;
  none.Set_Text(Role::DAT, MAOP, "");
  const MAOP_Run own = Run_MAOP(none, No_Yield(), d);
  ASSERT_TRUE(own.Done());
  EXPECT_EQ(Text(own, Dat(MAOP)), "0.000");
  EXPECT_EQ(Text(own, Dat(Adjustment_Factor)), "N/A");
  EXPECT_EQ(Text(own, Dat(Basis)), "");

  // An untested plastic main installed after 1 July 1970 has no basis.
  Calc_Snapshot late = Plastic_Main();
  late.controls[{Role::CK, Test_Date}].checked = true;
  late.controls[Dat(Installation_Date)].code = Day_Number(1970, 7, 2);
  const MAOP_Run refused = Run_MAOP(late, No_Yield(), d);
  EXPECT_EQ(refused.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(refused.message,
            "Calculation Not Performed - The Entered Installation Date Requires A Valid Test Pressure Value...");
  EXPECT_FALSE(refused.focus);

  // A pressure beyond the Single range is no MAOP.
  Calc_Snapshot huge = Plastic_Main();
  huge.Set_Text(Role::DAT, Test_Pressure, "1E+300");
  EXPECT_THROW(Run_MAOP(huge, No_Yield(), d), Calc_Fault);
}

}  // namespace
}  // namespace kx
