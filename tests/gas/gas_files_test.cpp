// Gas-property files of every version, the kept parsed copy, base conditions in their three
// layouts and the two preferences applied when a gas record is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "common/calc_file_io.h"
#include "common/globals.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_record.h"
#include "gas_test_support.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

using Folder_Guard = test::Gas_Folders;

// The Amarillo gas: 24 percentages in screen order and in equation order.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

std::vector<std::string> Amarillo(bool equation_order) {
  Gas_Composition c{};
  for (const auto& [i, v] : test::AGA8_Example_Gas(1)) c[i] = v;
  if (equation_order) c = To_Equation_Order(c);
  std::vector<std::string> out;
  for (float v : c) out.push_back(Gas_Bare_Form(v));
  return out;
}

std::string Old_File(const std::string& version) {
  std::vector<std::string> l{version};
  if (version == "KX40_PRP") {
    l.insert(l.end(), {" 1 ", " 3 ", " 3 ", " 3 ", " 3 "});
  } else if (version == "KX53_PRP") {
    // An unused number, the result decimals' count less one, the composition's decimals.
    l.insert(l.end(), {" 0 ", " 2 ", " 4 ", " 3 ", " 3 ", " 3 "});
  } else {
    l.insert(l.end(), {" 0 ", " 0 ", " 2 ", " 3 ", " 3 ", " 3 "});
  }
  auto comp = Amarillo(version == "KX50_PRP" || version == "KX40_PRP");
  l.insert(l.end(), comp.begin(), comp.end());
  if (version == "KX53_PRP" || version == "KX52_PRP") {
    l.insert(l.end(), {"MJ/m3", "Centipoise", " 4 ", "39", ".012", ".605", "1.3"});
    if (version == "KX53_PRP") l.insert(l.end(), {"0", "0", "0", "0", " 1 "});
  } else {
    l.insert(l.end(), {" 0 ", "MJ/m3", " 0 ", "Centipoise", " 0 ", "skipped", "39", ".012", ".605", "1.3"});
  }
  return Lines(l);
}

TEST(GasPropFile, EveryVersionGivesTheSameGas) {
  test::Temp_Dir dir;
  Folder_Guard folders(dir);
  Gas_Prop_Contents c;
  for (const auto& [i, v] : test::AGA8_Example_Gas(1)) c.Composition[i] = v;
  c.Heating_Value = 39;
  c.Heating_Value_Unit = "MJ/m3";
  c.Viscosity = 0.012f;
  c.Viscosity_Unit = "Centipoise";
  c.Specific_Gravity = 0.605f;
  c.Specific_Heat_Ratio = 1.3f;
  c.Real_Gas_Flag = 1;
  test::Write_Bytes(Folders().Files_Dir + "kx54.prp", Gas_Prop_Bytes(c, Gas_Prop_Header{}));
  for (const char* v : {"KX53_PRP", "KX52_PRP", "KX51_PRP", "KX50_PRP", "KX40_PRP"}) {
    std::string name = v;
    test::Write_Bytes(Folders().Files_Dir + name + ".prp", Old_File(name));
  }
  struct Case {
    const char* name;
    int real_gas;
  } cases[] = {{"kx54.prp", 1}, {"KX53_PRP.prp", 1}, {"KX52_PRP.prp", 0},
               {"KX51_PRP.prp", 0}, {"KX50_PRP.prp", 0}, {"KX40_PRP.prp", 0}};
  for (const auto& cs : cases) {
    float comp[24] = {}, hv = 0, visc = 0, sg = 0, k = 0;
    std::string hvu, vu;
    std::int16_t real = 7;
    ASSERT_EQ(Load_Gas_Prop_File(0, cs.name, comp, hv, hvu, visc, vu, sg, real, k, 1), 1) << cs.name;
    EXPECT_FLOAT_EQ(comp[11], 90.6724f) << cs.name;
    EXPECT_FLOAT_EQ(comp[12], 3.1284f) << cs.name;
    EXPECT_FLOAT_EQ(comp[4], 0.4676f) << cs.name;
    EXPECT_EQ(hv, 39) << cs.name;
    EXPECT_EQ(hvu, "MJ/m3");
    EXPECT_FLOAT_EQ(sg, 0.605f);
    EXPECT_FLOAT_EQ(k, 1.3f);
    EXPECT_EQ(real, cs.real_gas) << cs.name;
    ASSERT_EQ(Load_Gas_Prop_File(1, cs.name, comp, hv, hvu, visc, vu, sg, real, k, 0), 1);
    EXPECT_FLOAT_EQ(comp[0], 90.6724f) << cs.name;
    EXPECT_FLOAT_EQ(comp[21], 3.1284f) << cs.name;
    EXPECT_FLOAT_EQ(comp[17], 0.4676f) << cs.name;
    EXPECT_NEAR(hv, 39 * 26.85, 2) << cs.name;  // MJ/m3 in Btu/cf
    EXPECT_NEAR(visc, 0.012 * 0.000672, 1e-8);
  }
}

// The items the one reader gives a screen from a file's bytes (after the signature line).
Gas_Prop_Items Items_Of(const std::string& bytes) {
  Calc_Reader r(bytes);
  std::string signature;
  r.Item(signature);
  return Read_Gas_Prop_Items(Gas_Prop_Version(signature), r);
}

TEST(GasPropFile, TheOneReaderFollowsTheHeaderOfEachVersion) {
  Gas_Prop_Contents c;
  for (const auto& [i, v] : test::AGA8_Example_Gas(1)) c.Composition[i] = v;
  c.Heating_Value = 39;
  c.Heating_Value_Unit = "MJ/m3";
  c.Viscosity_Unit = "Centipoise";
  Gas_Prop_Header h;
  h.HV_Method = 4;
  h.Override_Flags = {1, 0, 0, 1};
  const std::string current = Gas_Prop_Bytes(c, h);
  Gas_Prop_Items items = Items_Of(current);
  ASSERT_TRUE(items.Complete);
  EXPECT_EQ(items.Result_Max, 104);
  EXPECT_EQ(items.Decimals.size(), 7u);  // entries 0, 1 and 100 to 104
  EXPECT_EQ(items.HV_Method, 4);
  EXPECT_EQ(items.Overrides[3], 1);
  EXPECT_FLOAT_EQ(*items.Composition[SC_Methane], 90.6724f);

  // A header of 103 has four result-decimals lines, one of 110 eleven.
  auto with_bound = [&](const char* bound, int extra_lines) {
    std::string b = current;
    b.replace(b.find(" 104 "), 5, bound);
    const size_t decimals = b.find(" 3 ", b.find(" 1 \r\n") + 3);
    if (extra_lines < 0) b.erase(decimals, 5);
    for (int i = 0; i < extra_lines; ++i) b.insert(decimals, " 2 \r\n");
    return b;
  };
  for (const auto& [bound, lines, max] : {std::tuple{" 103 ", -1, 103}, std::tuple{" 110 ", 6, 110}}) {
    items = Items_Of(with_bound(bound, lines));
    EXPECT_TRUE(items.Complete) << bound;
    EXPECT_EQ(items.Result_Max, max);
    EXPECT_FLOAT_EQ(*items.Composition[SC_Methane], 90.6724f) << bound;
    EXPECT_EQ(items.HV_Method, 4) << bound;
  }

  // "KX53_PRP": an unused number, the count of result decimals less one (4: five lines), then
  // the one count of every composition field (2).
  std::string old = current;
  old.replace(0, 8, "KX53_PRP");
  old.replace(old.find("Mervane"), old.find("\r\n", old.find("Mervane")) - old.find("Mervane"), " 7 ");
  const std::string header = " 104 \r\n 1 \r\n 3 \r\n 3 \r\n";
  old.replace(old.find(header), header.size(), " 4 \r\n 2 \r\n");
  items = Items_Of(old);
  EXPECT_TRUE(items.Complete);
  EXPECT_EQ(items.Result_Max, 104);
  EXPECT_EQ(items.Decimals.front(), (std::pair<int, std::int16_t>{0, 2}));
  EXPECT_FLOAT_EQ(*items.Composition[SC_Methane], 90.6724f);
  EXPECT_EQ(items.Overrides[0], 1);

  // A damaged item is skipped: the screen still gets what follows, a calculation gets no gas.
  std::string damaged = current;
  damaged.replace(damaged.find("90.6724"), 7, "ninety");
  items = Items_Of(damaged);
  EXPECT_FALSE(items.Complete);
  EXPECT_FALSE(items.Composition[SC_Methane]);
  EXPECT_FLOAT_EQ(*items.Composition[SC_Nitrogen], 3.1284f);
  EXPECT_EQ(items.Heating_Value_Unit, "MJ/m3");
  EXPECT_EQ(Parse_Gas_Prop(damaged).Version, -1);
}

// The current layout's items, as every reader of gas-property files knows them: numbers in
// plain digits however small (".00001", never "1E-05"), units whole, the method and the marks
// padded.
TEST(GasPropFile, CurrentItemsSpellNumbersInPlainDigits) {
  Gas_Prop_Contents c;
  c.Composition[SC_Methane] = 99.99999f;
  c.Composition[SC_Helium] = 0.00001f;
  c.Heating_Value_Unit = "Btu/cf";
  c.Viscosity_Unit = "Lbm/ft-s";
  c.Heating_Value = 1010.5f;
  c.Viscosity = 0.0000069f;
  c.Specific_Gravity = 0.5539f;
  c.Specific_Heat_Ratio = 1.31f;
  c.Real_Gas_Flag = 1;
  Gas_Prop_Header h;
  h.HV_Method = -1;  // no method chosen
  h.Override_Flags = {0, 1, 0, 0};
  std::vector<std::string> lines;
  Calc_Reader r(Gas_Prop_Bytes(c, h));
  for (std::string line; r.Line(line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 11u + 36u);  // the header, then the items
  std::vector<std::string> expected{"99.99999"};
  for (int i = 1; i < Gas_Components; ++i) expected.push_back(i == SC_Helium ? ".00001" : "0");
  expected.insert(expected.end(), {"Btu/cf", "Lbm/ft-s", "-1 ", "1010.5", ".0000069", ".5539", "1.31", " 0 ", " 1 ",
                                   " 0 ", " 0 ", " 1 "});
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), expected);
}

TEST(GasPropFile, Version40NamesItsUnitsByPositionAndItsMethodByName) {
  const Gas_Prop_Items items = Items_Of(Old_File("KX40_PRP"));
  ASSERT_TRUE(items.Complete);
  EXPECT_EQ(items.Heating_Value_Unit_Position, 0);
  EXPECT_EQ(items.HV_Method_Name, "skipped");
  // The twelfth composition line is methane's.
  EXPECT_FLOAT_EQ(*items.Composition[SC_Methane], 90.6724f);
  EXPECT_FALSE(items.Real_Gas_Flag);
}

TEST(GasPropFile, NamesThatLoadNothingAndDamagedFiles) {
  test::Temp_Dir dir;
  Folder_Guard folders(dir);
  float comp[24] = {}, hv = 5, visc = 5, sg = 5, k = 5;
  std::string hvu = "kept", vu = "kept";
  std::int16_t real = 1;
  for (const char* name : {"None", "none", "", "missing.prp"})
    EXPECT_EQ(Load_Gas_Prop_File(1, name, comp, hv, hvu, visc, vu, sg, real, k, 0), 0) << name;
  EXPECT_EQ(real, 1);
  // Unknown signature: nothing read, the real-gas flag cleared.
  test::Write_Bytes(Folders().Files_Dir + "odd.prp", "KX99_PRP\r\n1\r\n");
  EXPECT_EQ(Load_Gas_Prop_File(1, "odd.prp", comp, hv, hvu, visc, vu, sg, real, k, 0), 0);
  EXPECT_EQ(real, 0);
  // A truncated file is a failure and leaves every receiver as it was.
  std::string whole = Old_File("KX52_PRP");
  test::Write_Bytes(Folders().Files_Dir + "short.prp", whole.substr(0, whole.size() / 2));
  real = 1;
  EXPECT_EQ(Load_Gas_Prop_File(1, "short.prp", comp, hv, hvu, visc, vu, sg, real, k, 0), 0);
  EXPECT_EQ(comp[0], 0);
  EXPECT_EQ(hv, 5);
  EXPECT_EQ(hvu, "kept");
  EXPECT_EQ(real, 1);
  // A name with its own folder is read where it points.
  std::string elsewhere = test::Write_Prp(dir, "elsewhere.prp", {{SC_Methane, 100}});
  EXPECT_EQ(Load_Gas_Prop_File(0, elsewhere, comp, hv, hvu, visc, vu, sg, real, k, 0), 1);
  EXPECT_EQ(comp[0], 100);
}

TEST(GasPropFile, KeptCopyFollowsAChangedFile) {
  int saved = Gas_Prop_Recheck_Ms();
  Gas_Prop_Recheck_Ms() = 0;  // look at the file on every call
  test::Temp_Dir dir;
  std::string file = test::Write_Prp(dir, "g.prp", {{SC_Methane, 100}});
  auto first = Gas_Prop_Of(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(Gas_Prop_Of(file), first);  // unchanged file: the same parsed copy
  test::Write_Prp(dir, "g.prp", {{SC_Methane, 90}, {SC_Ethane, 10}});
  auto second = Gas_Prop_Of(file);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Composition[SC_Methane], 90);
  std::filesystem::remove(file);
  EXPECT_FALSE(Gas_Prop_Of(file));
  Gas_Prop_Recheck_Ms() = saved;
  // Within the recheck interval a writer's notice makes the new contents count at once.
  test::Write_Prp(dir, "g.prp", {{SC_Methane, 100}});
  ASSERT_TRUE(Gas_Prop_Of(file));
  test::Write_Prp(dir, "g.prp", {{SC_Methane, 80}, {SC_Ethane, 20}});
  Gas_Prop_File_Changed(file);
  EXPECT_EQ(Gas_Prop_Of(file)->Composition[SC_Methane], 80);
}

// A run's held gas is what it held, whatever another writer puts in the file beside it, until
// the hold ends; two holds of one moment are apart.
TEST(GasPropFile, AHeldGasIsTheRunsOwn) {
  test::Temp_Dir dir;
  const std::string file = test::Write_Prp(dir, "gp_temp.prp", {{SC_Methane, 100}});
  std::string name;
  {
    const Held_Gas_Prop mine(test::Read_Bytes(file));
    test::Write_Prp(dir, "gp_temp.prp", {{SC_Methane, 80}, {SC_Ethane, 20}});  // another instance's run
    Gas_Prop_File_Changed(file);
    const Held_Gas_Prop theirs(test::Read_Bytes(file));
    name = mine.Name();
    ASSERT_NE(name, theirs.Name());
    ASSERT_TRUE(Gas_Prop_Of(name));
    EXPECT_EQ(Gas_Prop_Of(name)->Composition[SC_Methane], 100);
    EXPECT_EQ(Gas_Prop_Of(theirs.Name())->Composition[SC_Methane], 80);
  }
  EXPECT_FALSE(Gas_Prop_Of(name));
}

std::string Base_File(const std::string& p, const std::string& p_unit, const std::string& t, const std::string& t_unit,
                      int zf = 1, const std::string& gas = "None") {
  Base_Cond_Data d;
  d.Values = {std::stod(p), std::stod(t), 0.0108, 0.6, 1.3, 1000};
  d.Units = {p_unit, t_unit, "Centipoise", "Btu/cf"};
  d.Gas_File = gas;
  d.Patm_Method = 1;
  d.ZF_Method = zf;
  d.Real_Gas_Flag = 0;
  d.Decimals = {2, 1, 4, 3, 3, 0};
  return Base_Cond_Bytes(d);
}

TEST(BaseConditions, ConversionAndMissingFiles) {
  test::Temp_Dir dir;
  Folder_Guard folders(dir);
  test::Scripted_Messenger msg;
  Gas_Record r;
  r.ZF_Method = 5;
  r.Heating_Value = 9;
  r.Patm_Method = 3;
  EXPECT_FALSE(Get_Base_Cond(1, r, test::Show_Found().notices()));
  EXPECT_EQ(msg.Last().text, "Missing Base Conditions File...");
  EXPECT_EQ(r.Patm_Method, 0);
  EXPECT_EQ(r.Heating_Value, 0);
  EXPECT_EQ(r.ZF_Method, 5);

  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini", Base_File("1016", "mBar (Abs)", "15.6", "Celsius"));
  ASSERT_TRUE(Get_Base_Cond(1, r, test::Show_Found().notices()));
  EXPECT_NEAR(r.Base_Pressure, 14.7358, 1e-3);
  EXPECT_NEAR(r.Base_Pressure_Factor, 0.0145038, 1e-6);
  EXPECT_NEAR(r.Base_Temperature, 519.75, 1e-3);
  EXPECT_NEAR(r.Viscosity, 0.0108 * 0.000672, 1e-9);
  EXPECT_EQ(r.ZF_Method, 1);
  ASSERT_TRUE(Get_Base_Cond(0, r, test::Show_Found().notices()));
  EXPECT_EQ(r.Base_Pressure, 1016);
  EXPECT_FLOAT_EQ(r.Base_Temperature, 15.6f);

  // The previous layout has no heating value and no methods; the oldest is refused here.
  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini",
                    Lines({"KX40_BASE", " 2 ", " 2 ", " 4 ", " 3 ", " 3 ", "14.73", "60", ".0108", ".6", "1.3",
                           "Psi (Abs)", "Fahrenheit", "Centipoise", "None"}));
  r.ZF_Method = 8;
  ASSERT_TRUE(Get_Base_Cond(1, r, test::Show_Found().notices()));
  EXPECT_EQ(r.Heating_Value, 0);
  EXPECT_EQ(r.Patm_Method, 0);
  EXPECT_EQ(r.ZF_Method, 8);
  EXPECT_FLOAT_EQ(r.Base_Pressure, 14.73f);
  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini", Lines({"KX20_BASE", "14.73", "60"}));
  msg.Clear();
  EXPECT_FALSE(Get_Base_Cond(1, r, test::Show_Found().notices()));
  EXPECT_EQ(msg.Last().text, "Incorrect Version Base Conditions File...");
}

TEST(BaseConditions, ReportTextsAndNames) {
  test::Temp_Dir dir;
  Folder_Guard folders(dir);
  test::Write_Bytes(Folders().Ini_Dir + "setbasecond.ini", Base_File("14.73", "Psi (Abs)", "60", "Fahrenheit", 10));
  Base_Cond_Texts t;
  ASSERT_EQ(Get_Base_Cond_Text(t, test::Show_Found().notices()), 1);
  EXPECT_EQ(t.Pressure, "14.73 Psi (Abs)");
  EXPECT_EQ(t.Temperature, "60.0 Fahrenheit");
  EXPECT_EQ(t.Heating_Value, "1000 Btu/cf");
  EXPECT_EQ(t.ZF_Method_Name, "GERG-88");
  EXPECT_EQ(t.Patm_Method_Name, "International School of Hydrocarbon Measurement (ISHM) - Modified");
  EXPECT_EQ(Get_ZF_Method_Name(9), "None");
  EXPECT_EQ(Get_ZF_Method_Name(13), "GPA 2172-09 Rigorous");
  EXPECT_EQ(Get_Patm_Method_Name(8), "");
  EXPECT_EQ(Get_Patm_Method_Name(11), "None - Entered Value");
  EXPECT_EQ(Get_ZF_Method_Code("gpsa"), 0);
  EXPECT_EQ(Get_ZF_Method_Code("GPSA"), 8);
  EXPECT_EQ(Get_ZF_Method_Code("AGA-NX19-Methane/Gravity"), 6);
}

std::string Saved_Block() {
  Gas_Record r;
  r.Base_Pressure = 14.65f;
  r.Base_Pressure_Unit = "Psi (Abs)";
  r.Base_Pressure_Factor = 1;
  r.Base_Temperature = 519.67f;
  r.Base_Temperature_Unit = "Fahrenheit";
  r.Viscosity = 0.000007f;
  r.Viscosity_Unit = "Lbm/ft-sec";
  r.Specific_Gravity = 0.58f;
  r.Specific_Heat_Ratio = 1.27f;
  r.Heating_Value = 1020;
  r.Heating_Value_Unit = "Btu/cf";
  r.Gas_Prop_File_Name = "None";
  r.Patm_Method = 3;
  r.ZF_Method = 8;
  Calc_Writer w;
  Write_Gas_Record(w, r);
  return w.Bytes();
}

TEST(GasRecordPreferences, BaseConditionsOverrideByTheFilesOwnLayout) {
  test::Temp_Dir dir;
  Folder_Guard folders(dir);
  Run_Switches base_conditions;
  base_conditions.apply_base_conditions = true;
  Gas_Record r;
  // No base-conditions file: the block as saved.
  Calc_Reader none(Saved_Block());
  ASSERT_TRUE(Read_Gas_Record(none, r, base_conditions));
  EXPECT_FLOAT_EQ(r.Base_Pressure, 14.65f);

  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini", Base_File("1016", "mBar (Abs)", "15.6", "Celsius", 1));
  Calc_Reader current(Saved_Block());
  ASSERT_TRUE(Read_Gas_Record(current, r, base_conditions));
  EXPECT_NEAR(r.Base_Pressure, 14.7358, 1e-3);
  EXPECT_NEAR(r.Base_Temperature, 519.75, 1e-3);
  EXPECT_EQ(r.ZF_Method, 1);
  EXPECT_EQ(r.Patm_Method, 1);
  EXPECT_FLOAT_EQ(r.Base_Pressure_Factor, 1);  // the block's own factor stays
  EXPECT_NEAR(r.Heating_Value, 1000, 1e-3);

  // The previous layout: its values apply, the block keeps what that layout lacks.
  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini",
                    Lines({"KX40_BASE", " 2 ", " 2 ", " 4 ", " 3 ", " 3 ", "14.73", "60", ".0108", ".6", "1.3",
                           "Psi (Abs)", "Fahrenheit", "Centipoise", "None"}));
  Calc_Reader older(Saved_Block());
  ASSERT_TRUE(Read_Gas_Record(older, r, base_conditions));
  EXPECT_FLOAT_EQ(r.Base_Pressure, 14.73f);
  EXPECT_FLOAT_EQ(r.Specific_Gravity, 0.6f);
  EXPECT_NEAR(r.Viscosity, 0.0108 * 0.000672, 1e-9);
  EXPECT_FLOAT_EQ(r.Heating_Value, 1020);
  EXPECT_EQ(r.ZF_Method, 8);
  EXPECT_EQ(r.Patm_Method, 3);

  // A file of no known layout changes nothing.
  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini", Lines({"KX20_BASE", "14.73", "60"}));
  Calc_Reader oldest(Saved_Block());
  ASSERT_TRUE(Read_Gas_Record(oldest, r, base_conditions));
  EXPECT_FLOAT_EQ(r.Base_Pressure, 14.65f);
  EXPECT_EQ(r.ZF_Method, 8);
}

TEST(GasRecordPreferences, GasFileRefreshConvertsOnce) {
  test::Temp_Dir dir;
  Folder_Guard folders(dir);
  Run_Switches both;
  both.apply_base_conditions = both.update_gas_properties = true;
  std::string prp = Folders().Files_Dir + "gas.prp";
  Gas_Prop_Contents c;
  c.Composition[SC_Methane] = 100;
  c.Heating_Value = 39;
  c.Heating_Value_Unit = "MJ/m3";
  c.Viscosity = 0.011f;
  c.Viscosity_Unit = "Centipoise";
  c.Specific_Gravity = 0.57f;
  c.Specific_Heat_Ratio = 1.31f;
  test::Write_Bytes(prp, Gas_Prop_Bytes(c, Gas_Prop_Header{}));
  test::Write_Bytes(Folders().Ini_Dir + "SetBaseCond.ini",
                    Base_File("1016", "mBar (Abs)", "15.6", "Celsius", 1, "gas.prp"));
  Gas_Record r;
  Calc_Reader block(Saved_Block());
  ASSERT_TRUE(Read_Gas_Record(block, r, both));
  EXPECT_EQ(r.Gas_Prop_File_Name, "gas.prp");
  EXPECT_NEAR(r.Heating_Value, 39 * 26.85, 2);
  EXPECT_NEAR(r.Viscosity, 0.011 * 0.000672, 1e-9);
  EXPECT_FLOAT_EQ(r.Specific_Gravity, 0.57f);
  EXPECT_NEAR(r.Base_Pressure, 14.7358, 1e-3);
}

TEST(BaseConditions, ValueBeyondSingleRangeIsUnreadable) {
  // A base pressure of 1E+300 would be an infinity in the record: it is left as it was.
  Base_Cond_Data d = Parse_Base_Cond(Base_File("1E+300", "Psi (Abs)", "1E+39", "Fahrenheit"));
  EXPECT_FALSE(d.Values[bsc::Pressure]);
  EXPECT_FALSE(d.Values[bsc::Temperature]);
  ASSERT_TRUE(d.Values[bsc::Specific_Gravity]);
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  Apply_Base_Cond(d, r);
  EXPECT_EQ(r.Base_Pressure, 14.73f);
  EXPECT_FLOAT_EQ(r.Specific_Gravity, 0.6f);
}

}  // namespace
}  // namespace kx
