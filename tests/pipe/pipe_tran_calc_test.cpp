// What the Pipe Transient Flow screen hands the engine: the cells read with their defaults and
// units, and the refusals that stop a run before it starts.
#include <gtest/gtest.h>

#include "pipe/engine/pipe_tran_calc.h"

namespace kx {
namespace {

// One 12 in segment of a mile in feet, a demand from 0 to 60 s.
Tran_Screen_Input One_Mile() {
  Tran_Screen_Input in;
  in.segments = {{"12", "5280", "0", "0", "100", "10"}};
  in.profile = {{"0", "100"}, {"60", "200"}};
  in.pressure = std::string("500");
  in.pressure_unit = std::string("Psig");
  in.temperature = std::string("60");
  in.temperature_unit = std::string("Fahrenheit");
  in.duration = std::string("120");
  in.increment = std::string("1");
  in.max_time_step = std::string("1");
  in.gas.Base_Pressure = 14.73f;
  in.gas.Base_Temperature = 519.67f;
  in.gas.Specific_Gravity = 0.6f;
  return in;
}

TEST(PipeTranCalc, CellsTakeTheirDefaultsAndRounding) {
  struct Case {
    std::string efficiency, pieces;
    float want_efficiency;
    int want_pieces;
  };
  for (const Case& c : {Case{"0", "2.5", 1.0f, 2}, Case{"", "3.5", 1.0f, 4}, Case{"-5", "0", 1.0f, 1},
                        Case{"95", "", 0.95f, 1}, Case{"100", "-2", 1.0f, 1}}) {
    Tran_Screen_Input in = One_Mile();
    in.segments[0][4] = c.efficiency;
    in.segments[0][5] = c.pieces;
    const Tran_Prepared p = Prepare_Transient(in);
    ASSERT_FALSE(p.refusal) << p.refusal->Message;
    EXPECT_FLOAT_EQ(p.args.Seg_Efficiency[1], c.want_efficiency) << c.efficiency;
    EXPECT_EQ(p.args.Seg_Pieces[1], c.want_pieces) << c.pieces;
  }
}

TEST(PipeTranCalc, IncrementAndMaximumStep) {
  struct Case {
    std::string increment, step;
    int want_increment;
    float want_step;
  };
  for (const Case& c : {Case{"0", "0", 1, 1}, Case{"-3", "", 1, 1}, Case{"30001", "0.5", 30000, 0.5f},
                        Case{"32000", "1000", 30000, 1000}, Case{"2.5", "10", 2, 10}, Case{"3.5", "1", 4, 1}}) {
    Tran_Screen_Input in = One_Mile();
    in.increment = c.increment;
    in.max_time_step = c.step;
    const Tran_Prepared p = Prepare_Transient(in);
    ASSERT_FALSE(p.refusal) << p.refusal->Message;
    EXPECT_EQ(p.args.Display_Increment, c.want_increment) << c.increment;
    EXPECT_FLOAT_EQ(p.args.Max_Time_Step, c.want_step) << c.step;
  }
}

TEST(PipeTranCalc, UnitsConvertTimesLengthsFlowsAndPressure) {
  Tran_Screen_Input in = One_Mile();
  in.time_unit = std::string("Minutes");
  in.duration = std::string("10");
  in.profile = {{"0", "10"}, {"1", "20"}};
  in.flow_unit = std::string("MMcfd");
  in.length_unit = std::string("Miles");
  in.segments[0][1] = std::string("1");
  in.elevation_unit = std::string("Meters");
  in.segments[0][3] = std::string("100");
  in.max_time_step = std::string("2");
  const Tran_Prepared p = Prepare_Transient(in);
  ASSERT_FALSE(p.refusal) << p.refusal->Message;
  EXPECT_FLOAT_EQ(p.args.Time_Duration, 600);
  EXPECT_FLOAT_EQ(p.args.Profile_Times[2], 60);
  EXPECT_FLOAT_EQ(p.args.Max_Time_Step, 2);  // seconds, never scaled
  EXPECT_NEAR(p.args.Profile_Flows[1], 416666.7, 5);  // the unit table's factor of 41,667 cfh
  EXPECT_NEAR(p.args.Seg_Length[1], 5280, 0.01);
  EXPECT_NEAR(p.args.Seg_Outlet_Elev[1], 328.1, 0.01);  // 3.281 ft per meter
  EXPECT_FLOAT_EQ(p.args.Inlet_Pressure, 500);
  EXPECT_NEAR(p.args.Gas_Temp, 519.67, 0.01);
  EXPECT_FLOAT_EQ(p.args.Seg_Inside_Dia[1], 12);

  // The Purge Test's supply column is a pressure in the unit of the supply pressure, whatever
  // flow unit its heading shows: 10 reaches the purge engine as 10 psig (the 10 000 of which it
  // takes a thousandth) under "Mcfh", "Cfh" or "MMcfd" alike, and as 10 kPa in kPa.
  in.supply_psig = true;
  in.gas.Patm_Method = 1;  // the vent needs an atmosphere
  for (const char* flow_unit : {"Mcfh", "Cfh", "MMcfd"})
    for (const auto& [pressure_unit, psig] : {std::pair{"Psig", 10.0}, std::pair{"kPa", 10 / 6.894757}}) {
      in.flow_unit = flow_unit;
      in.pressure_unit = pressure_unit;
      const Tran_Prepared purge = Prepare_Transient(in);
      ASSERT_FALSE(purge.refusal) << purge.refusal->Message;
      EXPECT_NEAR(purge.args.Profile_Flows[1] / 1000, psig, 1e-3) << flow_unit << " " << pressure_unit;
      EXPECT_NEAR(purge.args.Profile_Flows[2] / 1000, 2 * psig, 2e-3) << flow_unit << " " << pressure_unit;
    }
}

TEST(PipeTranCalc, RefusalsNameTheFirstBadCell) {
  {
    Tran_Screen_Input in = One_Mile();
    in.segments.push_back({"Select Size...", "5280", "0", "0", "100", "1"});
    in.segments.push_back({"99 XX", "5280", "0", "0", "100", "1"});
    const Tran_Prepared p = Prepare_Transient(in);
    ASSERT_TRUE(p.refusal);
    EXPECT_EQ(p.refusal->Message,
              "Pipe Size/Type Select Size... Not Found In The Pipe Properties Table. Cannot Calculate...");
    EXPECT_EQ(p.refusal->Grid, Tran_Segment_Grid);
    EXPECT_EQ(p.refusal->Row, 2);
  }
  {
    Tran_Screen_Input in = One_Mile();
    in.gas.Patm_Method = 11;
    const Tran_Prepared p = Prepare_Transient(in);
    ASSERT_TRUE(p.refusal);
    EXPECT_EQ(p.refusal->Message,
              "Entered Atmopsheric Pressure Values Are Not Allowed For This Calculation Routine. Select A Another "
              "Atmospheric Calculation Method And Try Again...");
  }
  {
    // A purge without an atmosphere to vent to; the Pipe Transient Flow screen runs on it.
    Tran_Screen_Input in = One_Mile();
    in.gas.Patm_Method = 0;
    EXPECT_FALSE(Prepare_Transient(in).refusal);
    in.supply_psig = true;
    const Tran_Prepared p = Prepare_Transient(in);
    ASSERT_TRUE(p.refusal);
    EXPECT_EQ(p.refusal->Message, Purge_No_Atmosphere_Message);
    EXPECT_EQ(p.refusal->Grid, -1);
    in.gas.Patm_Method = 1;
    EXPECT_FALSE(Prepare_Transient(in).refusal);
    // The purge takes no maximum time step: one its times could not tell apart is no refusal
    // there, and is one on the Pipe Transient Flow screen.
    in.max_time_step = std::string("0.000001");
    EXPECT_FALSE(Prepare_Transient(in).refusal);
    in.supply_psig = false;
    const Tran_Prepared fine = Prepare_Transient(in);
    ASSERT_TRUE(fine.refusal);
    EXPECT_EQ(fine.refusal->Control + std::to_string(fine.refusal->Index), "DAT_LST0");
  }
  // A length read as 0, a profile not starting at 0, one row only: refused at their cells.
  struct Case {
    void (*change)(Tran_Screen_Input&);
    int grid, row, col;
  };
  for (const Case& c :
       {Case{[](Tran_Screen_Input& in) { in.segments[0][1] = std::string("abc"); }, Tran_Segment_Grid, 1,
             pipe_tran::Length_Column},
        Case{[](Tran_Screen_Input& in) { in.profile[0][0] = std::string("5"); }, Tran_Profile_Grid, 1,
             pipe_tran::Time_Column},
        Case{[](Tran_Screen_Input& in) { in.profile.pop_back(); }, Tran_Profile_Grid, 1, pipe_tran::Time_Column},
        Case{[](Tran_Screen_Input& in) { in.segments[0][5] = std::string("40000"); }, Tran_Segment_Grid, 1,
             pipe_tran::Pieces_Column}}) {
    Tran_Screen_Input in = One_Mile();
    c.change(in);
    const Tran_Prepared p = Prepare_Transient(in);
    ASSERT_TRUE(p.refusal);
    EXPECT_EQ(p.refusal->Grid, c.grid) << p.refusal->Message;
    EXPECT_EQ(p.refusal->Row, c.row) << p.refusal->Message;
    if (c.col != pipe_tran::Pieces_Column) {
      EXPECT_EQ(p.refusal->Col, c.col) << p.refusal->Message;
    }
  }
}

TEST(PipeTranCalc, CodeMessages) {
  EXPECT_EQ(Tran_Code_Message(-1), "Error Calculating Inlet Flow Rate...");
  EXPECT_EQ(Tran_Code_Message(-2), "Error Calculating Outlet Pressure Value...");
  EXPECT_EQ(Tran_Code_Message(-3), "Unknown Calculation Error...");
  EXPECT_EQ(Tran_Code_Message(-4), "Error Calculating Steady State Pressure Values...");
  EXPECT_EQ(Tran_Code_Message(-7), "Calculation Canceled By User...");
  EXPECT_EQ(Tran_Code_Message(-9),
            "The Results Of This Run Have Filled The Results Table (16,777,216 Node Values) - Use A Larger Time Step "
            "Display Increment...");
  EXPECT_EQ(Purge_Test_Code_Message(-9), Tran_Code_Message(-9));
  // The Purge Test names a code without a message of its own by its number.
  EXPECT_EQ(Purge_Test_Code_Message(-1), "Error Calculating Inlet Flow Rate...");
  EXPECT_EQ(Purge_Test_Code_Message(-3), "Unknown Calculation Error...-3");
  EXPECT_EQ(Purge_Test_Code_Message(-7), "Calculation Canceled By User...");
}

// A purge whose line cannot be followed is its supply's: the refusal names the profile's highest
// supply pressure and selects its cell.
TEST(PipeTranCalc, APurgeTheLineCannotFollowIsRefusedOnItsSupply) {
  Tran_Args a;
  a.Profile_Count = 3;
  a.Profile_Flows = {0, 20, 5000, 40};
  const std::optional<Tran_Refusal> r = Purge_Node_Refusal(a);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Message,
            "Unacceptable Supply Pressure Value At Event 2 - The Line Pressures Cannot Be Calculated Through The Purge "
            "From This Supply...");
  EXPECT_EQ(r->Grid, Tran_Profile_Grid);
  EXPECT_EQ(r->Row, 2);
  EXPECT_EQ(r->Col, pipe_tran::Flow_Column);
  a.Profile_Count = 0;
  EXPECT_FALSE(Purge_Node_Refusal(a));
}

// A run that stores nothing names its duration as it was read ("5%" is 0.05), not as typed.
TEST(PipeTranCalc, ARunThatStoresNothingNamesTheDurationRead) {
  Tran_Args a;
  a.Steps_Used = 1;
  a.Display_Increment = 1;
  a.Time_Unit = "Seconds";
  const std::optional<Tran_Refusal> r = Tran_Nothing_Stored(a, 0.05);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Message.rfind("Unacceptable Time Duration Value - A Run Of 0.05 Seconds Takes 1 Time Step", 0), 0u)
      << r->Message;
}

}  // namespace
}  // namespace kx
