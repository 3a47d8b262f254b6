// The gas record block: its number forms, a round trip, and a block that ends early.
#include <gtest/gtest.h>

#include "gas/engine/gas_record.h"
#include "support/comma_locale.h"

namespace kx {
namespace {

Gas_Record Sample_Record() {
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  r.Base_Pressure_Unit = "mBar (Abs)";
  r.Base_Pressure_Factor = 0.01450377f;
  r.Base_Temperature = 519.67f;
  r.Base_Temperature_Unit = "Fahrenheit";
  r.Viscosity = 0.000007f;
  r.Viscosity_Unit = "Centipoise";
  r.Specific_Gravity = 0.6f;
  r.Real_Gas_Flag = 1;
  r.Specific_Heat_Ratio = 1.3f;
  r.Heating_Value = 1000;
  r.Heating_Value_Unit = "Btu/cf";
  r.Gas_Prop_File_Name = "pipeline.prp";
  r.Patm_Method = 1;
  r.ZF_Method = 11;
  return r;
}

// The block is the same under a desktop locale that writes a decimal comma (" 14.73 " was once
// saved there as " 1,.473 ", and the file no longer opened).
TEST(GasRecord, PrintFormOfTheBlock) {
  test::Under_C_And_Comma_Locales([] {
    struct Case {
      double value;
      const char* text;
    } cases[] = {{14.73, " 14.73 "},           {0.000007, " 0.000007 "}, {0.01450377, " 1.450377E-02 "},
                 {-5, "-5 "},                  {0, " 0 "},               {11, " 11 "},
                 {0.5, " 0.5 "},               {1234567, " 1234567 "},   {12345678, " 1.234568E+07 "},
                 {519.67, " 519.67 "},         {1e-8, " 1E-08 "},        {0.58, " 0.58 "}};
    for (const auto& c : cases) EXPECT_EQ(Gas_Print_Form(c.value), c.text) << c.value;
    EXPECT_EQ(Gas_Bare_Form(0.6), ".6");
    EXPECT_EQ(Gas_Bare_Form(0.000007), ".000007");
    EXPECT_EQ(Gas_Bare_Form(14.73), "14.73");
    EXPECT_EQ(Gas_Bare_Form(0.6f), ".6");
  });
}

TEST(GasRecord, BlockHoldsInternalValuesAndReadsBack) {
  test::Under_C_And_Comma_Locales([] {
    Gas_Record r = Sample_Record();
    Calc_Writer w;
    Write_Gas_Record(w, r);
    EXPECT_EQ(w.Bytes(),
              " 14.73 \r\nmBar (Abs)\r\n 1.450377E-02 \r\n 519.67 \r\nFahrenheit\r\n 0.000007 \r\nCentipoise\r\n"
              " 0.6 \r\n 1 \r\n 1.3 \r\n 1000 \r\nBtu/cf\r\npipeline.prp\r\n 1 \r\n 11 \r\n");
    Calc_Reader rd(w.Bytes());
    Gas_Record back;
    EXPECT_TRUE(Read_Gas_Record(rd, back, {}));
    EXPECT_EQ(back, r);
  });
}

TEST(GasRecord, BlockEndingAfterLineTenKeepsTheRest) {
  Gas_Record r = Sample_Record();
  Calc_Writer w;
  Write_Gas_Record(w, r);
  std::string bytes = w.Bytes();
  size_t cut = 0;
  for (int i = 0; i < 10; ++i) cut = bytes.find("\r\n", cut) + 2;
  Gas_Record before;
  before.Heating_Value = 42;
  before.Gas_Prop_File_Name = "kept.prp";
  before.ZF_Method = 3;
  Gas_Record target = before;
  Calc_Reader rd(bytes.substr(0, cut));
  EXPECT_FALSE(Read_Gas_Record(rd, target, {}));
  EXPECT_FLOAT_EQ(target.Base_Pressure, 14.73f);
  EXPECT_FLOAT_EQ(target.Specific_Heat_Ratio, 1.3f);
  EXPECT_EQ(target.Heating_Value, 42);
  EXPECT_EQ(target.Gas_Prop_File_Name, "kept.prp");
  EXPECT_EQ(target.ZF_Method, 3);
  EXPECT_TRUE(rd.Damaged());
}

// A unit is one its field's lists hold: an older version's spelling is read as today's name,
// an empty one (a record never filled) as it is, any other text stops the block there.
TEST(GasRecord, UnitsAreTheirListsOwn) {
  Calc_Writer w;
  Write_Gas_Record(w, Sample_Record());
  const std::string bytes = w.Bytes();
  auto with_unit = [&bytes](const std::string& unit) {
    std::string b = bytes;
    b.replace(b.find("mBar (Abs)"), std::string("mBar (Abs)").size(), unit);
    return b;
  };
  struct Case {
    std::string unit;
    bool read;
    std::string held;
  };
  for (const Case& c : {Case{"mbar (abs)", true, "mbar (abs)"}, Case{"Psia", true, "Psi (Abs)"}, Case{"", true, ""},
                        Case{"Psi", true, "Psi"}, Case{"519.67", false, "before"}, Case{"Millibars", false, "before"}}) {
    SCOPED_TRACE(c.unit);
    Calc_Reader rd(with_unit(c.unit));
    Gas_Record target;
    target.Base_Pressure_Unit = "before";
    target.ZF_Method = 3;
    EXPECT_EQ(Read_Gas_Record(rd, target, {}), c.read);
    EXPECT_EQ(rd.Damaged(), !c.read);
    EXPECT_EQ(target.Base_Pressure_Unit, c.held);
    EXPECT_EQ(target.ZF_Method, c.read ? 11 : 3);
  }
}

}  // namespace
}  // namespace kx
