// The Device MatchMaker's listing: the duty checks in order, the rating tests (inclusive for
// regulators, strict for relief valves), the preference that ignores the minimum differential,
// the velocities at an atmospheric pressure of 0 and for a zero outlet, the manufacturer filter,
// and devices the capacity procedures cannot rate left out.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "devices/engine/device_matchmaker.h"
#include "devices/engine/relief_capacity.h"
#include "device_fixture.h"
#include "gas/engine/gas_record.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Reg_Row;
using test::Relief_Row;

// An American-equation regulator (Cg 100) at its own standard conditions and gravity 1, so that
// its capacity at 100 / 80 psia is 100 sqrt(80 x 20) = 4000 scfh: the range 800 to 3200 scfh.
Reg_Record American(const char* code, const char* maker, float min_control, float max_control, float max_inlet) {
  Reg_Record r = Reg_Row(code, 4);
  r.valve_factor = 100;
  r.manufacturer.Set_Plain(maker);
  r.min_control = min_control;
  r.max_control = max_control;
  r.max_inlet = max_inlet;
  r.outlet_dia = 2;
  r.ds_units.Set_Plain("Inches");
  r.description.Set_Plain(std::string("Regulator ") + code);
  return r;
}

Device_Duty Reg_Duty(double q) {
  Device_Duty d;
  d.Q = q;
  d.Patm = 14.7f;
  d.P1_Min = 85.3f;  // 100 psia
  d.P1_Max = 90;
  d.P2 = 65.3f;      // 80 psia
  d.Velocity = 1000;
  d.Pb = 14.7f;
  d.Tb = 520;
  d.SG = 1;
  d.K = 1.3f;
  return d;
}

std::vector<std::string> Codes(const std::vector<Device_Listed>& list) {
  std::vector<std::string> codes;
  for (const Device_Listed& d : list) codes.push_back(d.Code);
  return codes;
}

Gas_Record Usual_Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  return g;
}

TEST(DeviceMatchmaker, DutyChecksInOrder) {
  const Gas_Record gas = Usual_Gas();
  struct Case {
    void (*change)(Device_Duty&);
    bool regulator;
    const char* message;
    int dat;
  } cases[] = {
      // Every field empty: a set pressure of 0 is not below a minimum inlet pressure of 0.
      {[](Device_Duty& d) { d = Device_Duty{}; }, true,
       "Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...", 4},
      {[](Device_Duty& d) { d = Device_Duty{}; }, false, "", -1},
      {[](Device_Duty& d) { d.Q = -1, d.P1_Min = -1; }, true, "Unacceptable Flow Rate Value...", 0},
      {[](Device_Duty& d) { d.P1_Min = -1; }, true, "Unacceptable Minimum Inlet Pressure Value...", 2},
      {[](Device_Duty& d) { d.P1_Max = -1; }, true, "Unacceptable Maximum Inlet Pressure Value...", 3},
      {[](Device_Duty& d) { d.P1_Max = 80; }, true,
       "The Maximum Inlet Pressure Is Less Than The Minimum Inlet Pressure Value...", 2},
      {[](Device_Duty& d) { d.P2 = -1; }, true, "Unacceptable Outlet Pressure Value...", 4},
      {[](Device_Duty& d) { d.P2 = d.P1_Min; }, true,
       "Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...", 4},
      {[](Device_Duty& d) { d.Velocity = -1; }, true, "Unacceptable Outlet Velocity Value...", 5},
      // The hidden regulator fields are not checked for relief valves.
      {[](Device_Duty& d) { d.P1_Min = -1, d.Velocity = -1; }, false, "", -1},
  };
  for (const Case& c : cases) {
    Device_Duty d = Reg_Duty(100);
    c.change(d);
    const Duty_Refusal r = Check_Device_Duty(d, c.regulator, gas);
    EXPECT_EQ(r.Message, c.message);
    EXPECT_EQ(r.Dat, c.dat) << c.message;
  }
  // No gas record: its base temperature is the first value refused.
  const Duty_Refusal none = Check_Device_Duty(Reg_Duty(100), true, Gas_Record{});
  EXPECT_EQ(none.Message.rfind("Unacceptable Base Temperature Value", 0), 0u) << none.Message;
}

TEST(DeviceMatchmaker, RegulatorBoundsAreInclusive) {
  Device_Tables tables;
  Settings().Sizing_Limits[0][0] = 20;
  Settings().Sizing_Limits[0][1] = 80;
  tables.Add(American("REG-A", "Acme", 65.3f, 70, 90));  // set range starts at the set pressure
  tables.Add(American("REG-B", "Acme", 60, 65.3f, 90));  // set range ends at it
  tables.Add(American("REG-C", "Beta", 60, 70, 89.9f));  // rated below the maximum inlet
  Reg_Record hidden = American("REG-H", "Acme", 60, 70, 90);
  hidden.display = 0;
  tables.Add(hidden);
  Reg_Record small = American("REG-D", "Acme", 60, 70, 90);
  small.min_differential = 20.1f;  // more than the 20 psi the duty gives
  tables.Add(small);

  Device_Duty every = Reg_Duty(0);
  every.Style = 1;
  std::vector<Device_Listed> all = Match_Reg(every);
  // REG-D's capacity cannot be worked out with too small a differential: it is not listed.
  EXPECT_EQ(Codes(all), (std::vector<std::string>{"REG-A", "REG-B", "REG-C"}));
  all.clear();
  struct Case {
    double q;
    std::vector<std::string> codes;
  } cases[] = {
      {800, {"REG-A", "REG-B"}},  // the lower end of the range
      {3200, {"REG-A", "REG-B"}},  // the upper end
      {799.9, {}},
      {3200.1, {}},
      {0, {}},  // a target flow of 0 lies below every range
  };
  for (const Case& c : cases) EXPECT_EQ(Codes(Match_Reg(Reg_Duty(c.q))), c.codes) << c.q;

  Device_Duty duty = Reg_Duty(2000);
  const std::vector<Device_Listed> list = Match_Reg(duty);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Index, 1);
  EXPECT_NEAR(list[0].Flow_Min, 800, 0.01);
  EXPECT_NEAR(list[0].Flow_Max, 3200, 0.01);
  EXPECT_FLOAT_EQ(list[0].Velocity, Calc_Gas_Velocity_Limited(2000, 2, 14.7f, 80, 520, 520, 1, 1, 0));
  EXPECT_EQ(list[0].Description, "Regulator REG-A");

  // The outlet velocity limit is inclusive too.
  duty.Velocity = list[0].Velocity;
  EXPECT_EQ(Match_Reg(duty).size(), 2u);
  duty.Velocity = list[0].Velocity * 0.999f;
  EXPECT_TRUE(Match_Reg(duty).empty());

  // With the minimum differential ignored by the run's switch REG-D qualifies.
  Device_Duty ignoring = Reg_Duty(2000);
  ignoring.Switches.ignore_min_differential = true;
  EXPECT_EQ(Codes(Match_Reg(ignoring)), (std::vector<std::string>{"REG-A", "REG-B", "REG-D"}));

  // The manufacturer is compared exactly.
  Device_Duty beta = Reg_Duty(0);
  beta.Style = 1;
  beta.Manufacturer = "Beta";
  EXPECT_EQ(Codes(Match_Reg(beta)), (std::vector<std::string>{"REG-C"}));
  beta.Manufacturer = "beta";
  EXPECT_TRUE(Match_Reg(beta).empty());
}

TEST(DeviceMatchmaker, UnratedDevicesAreLeftOutAndAZeroOutletHasNoVelocity) {
  Device_Tables tables;
  Reg_Record no_factor = American("REG-0", "Acme", 60, 70, 90);
  no_factor.valve_factor = 0;  // the capacity procedure refuses it (-1)
  tables.Add(no_factor);
  Reg_Record no_outlet = American("REG-N", "Acme", 60, 70, 90);
  no_outlet.outlet_dia = 0;
  tables.Add(no_outlet);
  Device_Duty all = Reg_Duty(2000);
  all.Style = 1;
  const std::vector<Device_Listed> list = Match_Reg(all);
  ASSERT_EQ(Codes(list), (std::vector<std::string>{"REG-N"}));
  EXPECT_EQ(list[0].Velocity, 0);
}

// A regulator sized by a table that holds no gas gravity cannot be rated (its procedure faults):
// it is left out, and the devices around it are listed and matched all the same.
TEST(DeviceMatchmaker, ADeviceWhoseTableFaultsIsLeftOutAndTheRestListed) {
  test::Temp_Dir dir;
  const std::string saved = Folders().Properties_Dir;
  Folders().Properties_Dir = dir.Path();
  test::Write_Bytes(dir.File("no_sg.rtb"),
                    "VER\tKX.5.2\r\nDESC\t\r\nREF\t\r\nSG\t0\r\nPB\t14.73\r\nPBUS\tPsi (Abs)\r\nTB\t60\r\n"
                    "TBUS\tF\r\nP1_MIN\t0\r\nP1_MAX\t1000\r\nP2_MIN\t0\r\nP2_MAX\t1000\r\nPUS\tPsi (Abs)\r\n"
                    "QUS\tCFH\r\nDROOP\t0\r\nDRPUS\tPERCENT\r\nP1\tP2\tQ\r\n100\t80\t1000\r\n");
  Device_Tables tables;
  Settings().Sizing_Limits[0][0] = 20;
  Settings().Sizing_Limits[0][1] = 80;
  tables.Add(American("REG-A", "Acme", 60, 70, 90));
  Reg_Record faulty = American("REG-T", "Acme", 60, 70, 90);
  faulty.control_table.Set_Plain("no_sg");
  faulty.failed_table.Set_Plain("no_sg");
  tables.Add(faulty);
  tables.Add(American("REG-B", "Acme", 60, 70, 90));
  Device_Duty all = Reg_Duty(2000);
  all.Style = 1;
  EXPECT_EQ(Codes(Match_Reg(all)), (std::vector<std::string>{"REG-A", "REG-B"}));
  EXPECT_EQ(Codes(Match_Reg(Reg_Duty(2000))), (std::vector<std::string>{"REG-A", "REG-B"}));
  Folders().Properties_Dir = saved;
}

// An ASME relief valve (area 1 square inch) relieving at 100 psia to 14.7 psia.
Relief_Record Asme(const char* code, float min_set, float max_set, float max_inlet) {
  Relief_Record r = Relief_Row(code, 12, 0.9f, 1);
  r.orifice_area = 1;
  r.ads_units.Set_Plain("Inches");
  r.outlet_dia = 2;
  r.min_set = min_set;
  r.max_set = max_set;
  r.max_inlet = max_inlet;
  r.manufacturer.Set_Plain("Acme");
  return r;
}

TEST(DeviceMatchmaker, ReliefBoundsAreStrictAndVelocitiesDischargeToAtmosphere) {
  Device_Tables tables;
  Settings().Sizing_Limits[2][0] = 10;
  Settings().Sizing_Limits[2][1] = 90;
  tables.Add(Asme("RV-IN", 80, 90, 100));
  tables.Add(Asme("RV-LO", 85.3f, 90, 100));   // minimum set equal to the set pressure
  tables.Add(Asme("RV-HI", 80, 85.3f, 100));   // maximum set equal to it
  tables.Add(Asme("RV-PIN", 80, 90, 85.3f));   // maximum inlet equal to it
  Relief_Record diff = Asme("RV-DP", 80, 90, 100);
  diff.min_differential = 85.3f;  // not below the set pressure
  tables.Add(diff);

  Device_Duty duty;
  duty.Patm = 14.7f;
  duty.P2 = 85.3f;
  duty.Pb = 14.7f;
  duty.Tb = 520;
  duty.SG = 1;
  duty.K = 1.4f;
  duty.Style = 1;
  const std::vector<Device_Listed> all = Match_RV(duty);
  ASSERT_EQ(all.size(), 5u);
  // The capacity is the relief procedure's at the set pressure over the atmosphere.
  float area = 1, p1 = 100, p2 = 14.7f, z = 1;
  double capacity = 0;
  int mode = 0;
  ASSERT_GT(Calc_RV_Capacity("Q", 1, area, capacity, p1, p2, 520, 14.7f, 520, 14.7f, 1, 1.4f, z, mode, false), 0);
  EXPECT_NEAR(all[0].Flow_Max, capacity * 0.9, capacity * 1e-6);
  EXPECT_NEAR(all[0].Flow_Min, capacity * 0.1, capacity * 1e-6);
  EXPECT_FLOAT_EQ(all[0].Velocity, Calc_Gas_Velocity_Limited(0, 2, 14.7f, 14.7f, 520, 520, 1, 1, 0));

  duty.Style = 0;
  duty.Q = capacity * 0.5;
  EXPECT_EQ(Codes(Match_RV(duty)), (std::vector<std::string>{"RV-IN"}));
  duty.Switches.ignore_min_differential = true;
  EXPECT_EQ(Codes(Match_RV(duty)), (std::vector<std::string>{"RV-IN", "RV-DP"}));
  duty.Switches.ignore_min_differential = false;
  duty.Q = all[0].Flow_Max;  // the upper end of the range is inclusive
  EXPECT_EQ(Codes(Match_RV(duty)), (std::vector<std::string>{"RV-IN"}));

  // An atmospheric pressure of 0: the velocity procedure's value for no pressure.
  duty.Patm = 0;
  duty.Style = 1;
  const std::vector<Device_Listed> vacuum = Match_RV(duty);
  ASSERT_FALSE(vacuum.empty());
  EXPECT_EQ(vacuum[0].Velocity, 9999999.0f);
  const std::vector<std::string> cells = Device_Grid_Cells(vacuum[0], {1, 1, 1, 2}, {3, 3, 3, 3, 3, 3, 3});
  EXPECT_EQ(cells[3], "4999999.500");
}

TEST(DeviceMatchmaker, GridCellsUseTheirColumnsDecimalsAndUnits) {
  Device_Listed d;
  d.Code = "R";
  d.Description = "Desc";
  d.Flow_Min = 1000;
  d.Flow_Max = 4000;
  d.Velocity = 10;
  d.Max_Inlet = 100;
  d.Set_Min = 5;
  d.Set_Max = 6;
  const std::vector<std::string> cells = Device_Grid_Cells(d, {1000, 2, 1, 1}, {0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(cells, (std::vector<std::string>{"R", "1", "4.0", "10.00000", "50.000", "5.0000", "6.0000", "Desc"}));
}

}  // namespace
}  // namespace kx
