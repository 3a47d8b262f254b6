// The items the device data view lists for each equipment kind.
#include <gtest/gtest.h>

#include "devices/engine/device_rows.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

using Rows = std::vector<Device_Row>;

// Each test fills the global tables returned by Prop_Tables(), so the fixture exists to undo that.
// A test here can assign just the table it needs and take the others as default.
struct Device_Rows_Test : ::testing::Test {
  // Assigning a fresh state replaces every table at once. Without it, rows left by one test would
  // still be there for the next, and the missing-row cases at the end could find a record.
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }
};

// Builds a regulator whose fields cover the special displays: trailing blanks in the code, a
// negative factor, a table equation for the failed state and a whole number beside fractions.
// Fields not set here, such as the second parameters, show what a default record prints.
Reg_Record Regulator() {
  Reg_Record r;
  // The two trailing blanks must not reach the screen: both the caption and the first row expect
  // "REG-1" alone.
  r.code.Set_Plain("REG-1  ");
  r.manufacturer.Set_Plain("Acme");
  r.model.Set_Plain("R100");
  r.body_size.Set_Plain("2");
  r.orifice_size.Set_Plain("1/2");
  r.outlet_dia = 2.067f;
  // One units text serves two rows, the orifice size and the outlet diameter, so 2.067 is listed
  // as "2.067 Inches".
  r.ds_units.Set_Plain("Inches");
  r.control_eq = 1;
  // A negative factor is listed as "N/A" instead of a number; -1 takes that path here, while the
  // zero parameters still print as "0.000".
  r.valve_factor = -1;
  r.control_p1 = 1.5f;
  r.failed_eq = 9;
  r.failed_table.Set_Plain("wideopen");
  r.wide_open_factor = 40.25f;
  r.min_differential = 5;
  r.max_inlet = 125;
  r.max_control = 60;
  r.min_control = 0.25f;
  r.p_units.Set_Plain("PSIG");
  r.description.Set_Plain("Service regulator");
  r.specification.Set_Plain("r100.pdf");
  return r;
}

TEST_F(Device_Rows_Test, RegulatorListWithCapacityAfterOutletDiameter) {
  // The blank record fills index 0, which is not a selectable row, so the regulator under test is
  // row 1.
  Prop_Tables().regulator = {Reg_Record{}, Regulator()};
  const Device_Data d = Device_Data_Of(Show_Regulator, 1, "1234.5 CFH");
  EXPECT_EQ(d.caption, "Regulator Data - REG-1...");
  // The comparison covers order as well as text, so moving, renaming or reformatting any row fails
  // the test. Empty fields keep their row with an empty value.
  const Rows expected = {
      {"Size/Type", "REG-1"},
      {"Manufacturer", "Acme"},
      {"Model", "R100"},
      {"Body Size", "2"},
      {"Orifice Size", "1/2 Inches"},
      {"Outlet Diameter", "2.067 Inches"},
      {"Maximum Normal Capacity", "1234.5 CFH"},
      {"Equation (Control)", "Rockwell"},
      {"Sizing Table (Control)", ""},
      {"Valve Factor (Control)", "N/A"},
      {"Parameter 1 (Control)", "1.500"},
      {"Parameter 2 (Control)", "0.000"},
      {"Equation (Failed)", "Table"},
      {"Sizing Table (Failed)", "wideopen"},
      {"Wide-Open Factor (Failed)", "40.250"},
      {"Parameter 1 (Failed)", "0.000"},
      {"Parameter 2 (Failed)", "0.000"},
      {"Min Differential", "5.000 PSIG"},
      {"Max Inlet Pressure", "125.000 PSIG"},
      {"Max Outlet Pressure", "60.000 PSIG"},
      {"Min Outlet Pressure", "0.250 PSIG"},
      {"Description", "Service regulator"},
      {"Reference", ""},
      {"Specification", "r100.pdf"},
  };
  EXPECT_EQ(d.rows, expected);
  // Without a capacity text the row is left out; a negative wide-open factor is "N/A".
  Prop_Tables().regulator[1].wide_open_factor = -0.5f;
  // Leaving out the capacity row, index 6, moves each later row up by one: the control equation
  // goes from 7 to 6 and the wide-open factor from 14 to 13.
  const Rows plain = Device_Data_Of(Show_Regulator, 1).rows;
  // The size is asserted, not just expected, because the indexing that follows would read past the
  // end of a shorter list.
  ASSERT_EQ(plain.size(), expected.size() - 1);
  EXPECT_EQ(plain[6].label, "Equation (Control)");
  EXPECT_EQ(plain[13].value, "N/A");
}

TEST_F(Device_Rows_Test, ReliefListWithCapacityAfterOrificeArea) {
  Relief_Record r;
  r.code.Set_Plain("RV-7");
  r.manufacturer.Set_Plain("Acme");
  r.model.Set_Plain("V2");
  r.inlet_dia = 1;
  r.outlet_dia = 2;
  r.orifice_size.Set_Plain("D");
  r.orifice_area = 0.11f;
  r.ads_units.Set_Plain("Inches");
  r.equation = 12;
  r.valve_factor = 0.878f;
  r.p3 = 99;  // never shown
  r.max_set = 100;
  r.reset_differential = 3;
  r.p_units.Set_Plain("PSIG");
  // Only the relief table is filled, again with a blank record at index 0.
  Prop_Tables().relief = {Relief_Record{}, r};
  const Device_Data d = Device_Data_Of(Show_Relief, 1, "50000 SCFH");
  EXPECT_EQ(d.caption, "Relief Valve Data - RV-7...");
  const Rows expected = {
      {"Size/Type", "RV-7"},          {"Manufacturer", "Acme"},         {"Model", "V2"},
      {"Body Size", ""},              {"Diameter, Inlet", "1.000"},     {"Diameter, Outlet", "2.000"},
      {"Orifice Size", "D"},          {"Orifice Area", "0.110 Inches"}, {"Maximum Capacity", "50000 SCFH"},
      {"Equation", "ASME BPV"},       {"Valve Factor", "0.878"},        {"Parameter 1", "0.000"},
      {"Parameter 2", "0.000"},       {"Min Differential", "0.000 PSIG"}, {"Reset Differential", "3.000 PSIG"},
      {"Max Inlet Pressure", "0.000 PSIG"}, {"Max Set Pressure", "100.000 PSIG"}, {"Min Set Pressure", "0.000 PSIG"},
      {"Description", ""},            {"Reference", ""},                {"Specification", ""},
  };
  EXPECT_EQ(d.rows, expected);
  // The capacity argument is optional for relief valves too, and omitting it removes exactly one
  // row.
  EXPECT_EQ(Device_Data_Of(Show_Relief, 1).rows.size(), expected.size() - 1);
}

TEST_F(Device_Rows_Test, PipeListShowsTheGroupAsThePickerDoes) {
  Pipe_Record p;
  p.code.Set_Padded("");
  p.material.Set_Padded("Steel - Carbon");
  p.nominal_size.Set_Padded("4");
  p.od = 4.5f;
  p.wall = 0.237f;
  p.id = 4.026f;
  // Pipe roughness is listed with six decimals, giving "0.001800", where the other lengths have
  // three; at three it would round to 0.002.
  p.roughness = 0.0018f;
  p.efficiency = 95;
  p.drt_units.Set_Plain("Inches");
  p.use_sizing = 0;
  // The stored group counts from zero and the displayed one from one, so 2 becomes "Group - 3".
  p.sizing_group = 2;  // group 3
  p.smys = 35000;
  p.s_units.Set_Padded("psi");
  Prop_Tables().pipe = {Pipe_Record{}, p};
  const Device_Data d = Device_Data_Of(Show_Pipe, 1);
  EXPECT_EQ(d.caption, "Pipe Data - ...");  // an empty code
  const Rows expected = {
      {"Size/Type", ""},
      {"Material", "Steel - Carbon"},
      {"Size", "4"},
      {"Use When Sizing", "No"},
      {"Sizing Group", "Group - 3"},
      {"Outside Diameter", "4.500 Inches"},
      {"Wall Thickness", "0.237 Inches"},
      {"Inside Diameter", "4.026 Inches"},
      {"Roughness", "0.001800 Inches"},
      {"Efficiency", "95.00 %"},
      {"Specified Minimum Yield Strength", "35000.000 psi"},
      {"Description", ""},
      {"Reference", ""},
      {"Specification", ""},
  };
  EXPECT_EQ(d.rows, expected);
}

// Units stored with their trailing blanks are shown with them, while padded texts such as the
// pressure units are shown without. Trimming everything alike would break these expected strings.
TEST_F(Device_Rows_Test, ValveAndFittingUnitsKeepTheirStoredWidth) {
  Valve_Record v;
  v.code.Set_Padded("PLUG 4");
  v.equation = 2;
  v.equiv_dia = 4;
  v.d_units.Set_Raw("Inches    ");  // blank padded, as a plain-text writer leaves it
  v.valve_factor = 2.5f;
  v.pressure_rating = 275;
  v.p_units.Set_Padded("PSIG");
  Prop_Tables().valve = {Valve_Record{}, v};
  const Device_Data vd = Device_Data_Of(Show_Valve, 1);
  EXPECT_EQ(vd.caption, "Valve Data - PLUG 4...");
  const Rows valve = {
      {"Size/Type", "PLUG 4"},          {"Body Size", "4.000 Inches    "},
      {"Sizing Equation", "Rockwell"},  {"Valve Sizing Factor", "2.500"},
      {"Sizing Parameter 1", "0.000"},  {"Max Operating Pressure", "275.000 PSIG"},
      {"Description", ""},              {"Reference", ""},
      {"Specification", ""},
  };
  EXPECT_EQ(vd.rows, valve);

  Fitting_Record f;
  f.code.Set_Padded("ELL 4");
  f.fitting_type.Set_Padded("Elbow");
  f.nominal_size.Set_Padded("4");
  f.equiv_dia = 4.026f;
  // The same 0.0018 that a pipe lists with six decimals is rounded here to "0.002", and the
  // fitting's efficiency has no blank before the percent sign.
  f.roughness = 0.0018f;
  f.efficiency = 95;
  f.equiv_length = 10;
  f.drs_units.Set_Padded("Inches");
  f.l_units.Set_Raw("Feet      ");
  Prop_Tables().fitting = {Fitting_Record{}, f};
  const Rows fitting = {
      {"Size/Type", "ELL 4"},           {"Fitting Type", "Elbow"},
      {"Nominal Size", "4"},            {"Equivalent Diameter", "4.026 Inches"},
      {"Roughness", "0.002 Inches"},    {"Efficiency", "95.00%"},
      {"Equivalent Length", "10.000 Feet      "},
      {"Description", ""},              {"Reference", ""},
      {"Specification", ""},
  };
  EXPECT_EQ(Device_Data_Of(Show_Fitting, 1).rows, fitting);
}

// The code is built from the type, so type 0 becomes "M-0". The two capacities are parameters
// because the rangeability row is worked out from them.
Meter_Record Meter(int type, float min_capacity, float max_capacity) {
  Meter_Record m;
  m.code.Set_Plain("M-" + std::to_string(type));
  m.type = static_cast<std::int16_t>(type);
  m.size.Set_Plain("4");
  m.ds_units.Set_Plain("Inches");
  m.inside_dia = 3.826f;
  m.min_capacity = min_capacity;
  m.max_capacity = max_capacity;
  m.c_units.Set_Plain("ACFH");
  m.dl_units.Set_Plain("InWC");
  m.p_units.Set_Plain("PSIG");
  m.rated_sg = 0.6f;
  m.rated_z = 1;
  return m;
}

// Strips the values so that the set and order of rows can be compared apart from the formatting.
std::vector<std::string> Labels(const Rows& rows) {
  std::vector<std::string> labels;
  for (const auto& r : rows) labels.push_back(r.label);
  return labels;
}

TEST_F(Device_Rows_Test, MeterRowsFollowTheMeterType) {
  // Row numbers and meter types differ: rows 1 to 4 hold types 0, 1, 6 and 3. The last three
  // meters also vary the capacities.
  Prop_Tables().meter = {Meter_Record{}, Meter(0, 10, 1000), Meter(1, 0, 1000), Meter(6, 10, 1000), Meter(3, 5, 0)};
  const Rows diaphragm = Meter_Data_Rows(1);
  const std::vector<std::string> labels = {
      "Size/Type", "Manufacturer", "Model", "Meter Type/Style", "Size", "Minimum Rated Capacity",
      "Maximum Rated Capacity", "Maximum Rated Velocity", "Meter Factor", "Rangeability", "Rated Differential",
      "Frictional Loss", "Maximum Differential", "Rated Inlet Pressure", "Maximum Pressure",
      "Rated Inlet Temperature", "Rated Specific Gravity", "Rated Compressibility Factor",
      "Rated Atmospheric Pressure", "Rated Base Pressure (Pb)", "Rated Base Temperature (Tb)", "Description",
      "Reference", "Specification"};
  EXPECT_EQ(Labels(diaphragm), labels);
  EXPECT_EQ(diaphragm[3].value, "Diaphragm");
  EXPECT_EQ(diaphragm[4].value, "4 Inches");
  EXPECT_EQ(diaphragm[6].value, "1000.000 ACFH      ");  // the stored width of a plain text
  // Rangeability is maximum over minimum capacity: 1000 / 10 = 100.
  EXPECT_EQ(diaphragm[9].value, "100.000 : 1");
  EXPECT_EQ(diaphragm[16].value, "0.6000");
  EXPECT_EQ(diaphragm[17].value, "1.000000");
  EXPECT_EQ(Device_Data_Of(Show_Meter, 1).caption, "Meter Data - M-0...");

  const Rows rotary = Meter_Data_Rows(2);
  EXPECT_EQ(rotary.size(), labels.size() - 2);  // one differential row
  // A minimum capacity of zero gives no ratio, so the row stays in place with a text instead of a
  // division by zero.
  EXPECT_EQ(rotary[9].value, "Not Calculated");
  EXPECT_EQ(rotary[10].label, "Rated Differential");

  const Rows ultrasonic = Meter_Data_Rows(3);
  ASSERT_EQ(ultrasonic[5].label, "Inside Diameter");
  EXPECT_EQ(ultrasonic[5].value, "3.826 Inches");
  // Against the 24 diaphragm labels, this type gains the inside diameter at index 5 and loses
  // three others, which leaves 22.
  EXPECT_EQ(ultrasonic.size(), labels.size() + 1 - 3);
  const Rows pulse = Meter_Data_Rows(4);
  EXPECT_EQ(pulse.size(), labels.size() - 3);
  // Here the maximum is the zero one (5 to 0), and the text is the same as for a zero minimum.
  EXPECT_EQ(pulse[9].value, "Not Calculated");
}

// All four units of this list appear at a stored width of ten characters, so "Feet" is followed by
// six blanks. Decimals differ by row: three for diameter and capacity, two for length and
// pressure.
TEST_F(Device_Rows_Test, ExcessFlowValveList) {
  EFV_Record e;
  e.code.Set_Plain("EFV-1");
  e.manufacturer.Set_Plain("Acme");
  e.model.Set_Plain("E1");
  e.body_size.Set_Plain("3/4");
  e.equiv_dia = 0.75f;
  e.d_units.Set_Plain("Inches");
  e.equiv_length = 1.5f;
  e.l_units.Set_Plain("Feet");
  e.rated_capacity = 500;
  e.q_units.Set_Plain("SCFH");
  e.pressure_rating = 125;
  e.p_units.Set_Plain("PSIG");
  e.data_table.Set_Plain("efv1");
  Prop_Tables().efv = {EFV_Record{}, e};
  const Device_Data d = Device_Data_Of(Show_EFV, 1);
  EXPECT_EQ(d.caption, "Excess Flow Valve Data - EFV-1...");
  const Rows expected = {
      {"Size/Type", "EFV-1"},
      {"Manufacturer", "Acme"},
      {"Model", "E1"},
      {"Body Size", "3/4"},
      {"Equivalent Diameter", "0.750 Inches    "},
      {"Equivalent Length", "1.50 Feet      "},
      {"Rated Capacity", "500.000 SCFH      "},
      {"Pressure Rating", "125.00 PSIG      "},
      {"Data Table", "efv1"},
      {"Description", ""},
      {"Reference", ""},
      {"Specification", ""},
  };
  EXPECT_EQ(d.rows, expected);
}

TEST_F(Device_Rows_Test, UnknownKindOrRowShowsNothing) {
  Prop_Tables().valve = {Valve_Record{}};
  // The pairs cover two unknown kinds, a row past the end of the valve table, the blank row 0, and
  // a pipe table this test never filled. All of them get the general caption and no rows.
  for (auto [kind, row] : {std::pair{4, 1}, {6, 1}, {Show_Valve, 1}, {Show_Valve, 0}, {Show_Pipe, 1}}) {
    const Device_Data d = Device_Data_Of(kind, row);
    EXPECT_EQ(d.caption, "Device/Pipe Data...");
    EXPECT_TRUE(d.rows.empty());
  }
  EXPECT_EQ(Specification_Folder(Show_Relief), "relief/");
  EXPECT_EQ(Specification_Folder(4), "");
}

}  // namespace
}  // namespace kx
