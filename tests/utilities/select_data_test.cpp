// The reference data picker without its window: its tables, the match of a calling field's
// value, highlighting and unit conversion, the number format and the clipboard text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/number_entry.h"
#include "utilities/engine/select_data.h"

namespace kx {
namespace {

// Every test runs with "." as the decimal symbol unless it says otherwise.
class Picker : public ::testing::Test {
 protected:
  void SetUp() override { Read_Number_Symbols(".", ","); }
  void TearDown() override { Read_Number_Symbols(".", ","); }

  // A picker loaded as a calling screen opens it.
  static Select_Data_Model Open(int kind, const std::string& value, const std::string& unit) {
    Select_Data_Model m;
    m.Load(kind, value, unit);
    return m;
  }
  // Picks a row (1 and up) as a click does.
  static void Click(Select_Data_Model& m, int row) {
    m.Set_Current_Row(row);
    m.Hilit_Row(false);
  }
  static void Choose_Unit(Select_Data_Model& m, const std::string& unit) {
    for (int i = 0; i < m.Units().Count(); ++i)
      if (m.Units().Text_At(i) == unit) return m.Unit_Click(i);
    ADD_FAILURE() << "no unit " << unit;
  }
  static const std::string& Name(const Select_Data_Model& m, int row) { return m.Cells()[static_cast<size_t>(row)][0]; }
};

struct Match_Case {
  int kind;
  const char* value;
  const char* unit;
  int row;  // the highlighted row; 0 for none
  const char* box;
};

TEST_F(Picker, IncomingValueHighlightsTheFirstRowThatHoldsIt) {
  const Match_Case cases[] = {
      {2, "35000", "Psi", 6, "35000"},         // rows 6, 17, 19 ... hold 35000
      {2, "35000.000", "Psi", 6, "35000"},     // a field's three decimals
      {2, "35", "Ksi", 6, "35"},
      {2, "52000", "Psi", 9, "52000"},
      {2, "40000", "Psi", 20, "40000"},
      {2, "75000", "Psi", 33, "75000"},
      {2, "2800.4", "Psi", 1, "2800"},         // matched in whole psi
      {2, "36000", "Psi", 0, "36000"},
      {0, "71.17155", "kNewtons", 3, "71.17155"},  // just under 16000 lbf in single precision
      {0, "8", "kNewtons", 0, "8"},
      {0, "8", "Tons", 3, "8"},
      {0, "16000", "Lbf", 3, "16000"},
      {5, "449.6", "Lbf/cf", 2, "449.6"},      // not row 3, which holds it too
      {5, "7201", "kgf/m3", 2, "7201.236"},    // 449.585 lbf/cf shows as 449.6: the row's 449.6
      {5, "7200", "kgf/m3", 0, "7200"},        // 449.5
      {5, "169", "Lbf/cf", 1, "169"},
      {6, "129.6", "Lbf/cf", 4, "130"},
      {6, "125", "Lbf/cf", 2, "125"},
      {3, "29000", "Ksi", 16, "29000"},
      {3, "28000", "Psi", 9, "28000"},
      {3, "25000000", "Psi", 2, "2.5E+07"},
      {4, "0.0000117", "cm/cm-C", 16, "1.17E-05"},
      {4, "0.00000925", "In/in-F", 18, "9.25E-06"},
      {4, "0.000006496", "In/in-F", 16, "6.5E-06"},
      {11, "1.6", "Ksi", 2, "1.6"},
      {11, "1000", "Psi", 0, "1000"},          // the 140 F column is never compared
      {12, "2500", "Psi", 1, "2500"},
      {8, "630.4", "Psi", 1, "630"},
      {9, "1000", "Psi", 3, "1000"},
      {10, "28000", "Psi", 6, "28000"},
      {13, "48", "Btu/hr-ft-F", 7, "48"},      // not row 9
      {15, "0.033", "Btu/hr-ft-F", 3, "0.033"},
      {15, "0.03", "Btu/hr-ft-F", 0, "0.03"},  // no cell reads 0.0300
      {13, "0", "Btu/hr-ft-F", 0, "0"},
      {14, "", "Btu/hr-ft-F", 0, "0"},
      {16, "82.6", "Cm3-mil/100in2-day-atm", 4, "82.60172"},
      {16, "0.004204", "Ft3-mil/ft2-day-atm", 4, "0.0042"},
      {16, "0.00419", "Ft3-mil/ft2-day-atm", 0, "0.00419"},
      {16, "0.000001", "Ft3-mil/ft2-day-atm", 0, "1E-06"},
  };
  for (const Match_Case& c : cases) {
    Select_Data_Model m = Open(c.kind, c.value, c.unit);
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.value << " " << c.unit);
    EXPECT_EQ(std::max(m.Highlighted_Row(), 0), c.row);
    if (c.row > 0) {
      EXPECT_EQ(m.Top_Row(), c.row);
    }
    EXPECT_EQ(m.Value_Box(), c.box);
  }
}

// A conductivity cell shows its value to two or four decimals; the value a field already holds
// finds its own row and comes back as tabulated, not as the rounded cell text.
TEST_F(Picker, ConductivityRowsDeliverTheirTabulatedValues) {
  const Match_Case cases[] = {
      {14, "0.017", "Btu/hr-ft-F", 3, "0.017"},  // "Air - Hot", not "Air - Warm" (also 0.02)
      {14, "0.013", "Btu/hr-ft-F", 1, "0.013"},  // "Air - Cold" shows 0.01
      {14, "0.02", "Btu/hr-ft-F", 2, "0.015"},   // a rounded value still finds its cell text
      {13, "0.2167", "Btu/hr-ft-F", 10, "0.2167"},
      {13, "0.22", "Btu/hr-ft-F", 10, "0.2167"},
      {14, "0.075", "Btu/hr-ft-F", 14, "0.075"},
  };
  for (const Match_Case& c : cases) {
    Select_Data_Model m = Open(c.kind, c.value, c.unit);
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.value);
    EXPECT_EQ(m.Highlighted_Row(), c.row);
    EXPECT_EQ(m.Value_Box(), c.box);
  }
  Select_Data_Model soil = Open(14, "", "anything");
  EXPECT_EQ(soil.Unit_Text(), "Btu/hr-ft-F");  // the one unit, whatever was handed in
  Click(soil, 14);
  EXPECT_EQ(Name(soil, 14), "Soil - Dry");
  EXPECT_EQ(soil.Cells()[14][1], "0.08");  // the cells keep their texts
  EXPECT_EQ(soil.Value_Box(), "0.075");
  Select_Data_Model pipe = Open(13, "", "Btu/Hr-Ft-F");
  Click(pipe, 6);
  EXPECT_EQ(pipe.Value_Box(), "230");
  Select_Data_Model insulation = Open(15, "", "");
  Click(insulation, 1);
  EXPECT_EQ(insulation.Value_Box(), "1.2");
}

TEST_F(Picker, UnitChangesConvertTheValueBoxOnlyOnceThePickerIsPainted) {
  Select_Data_Model m = Open(0, "8", "kNewtons");
  Choose_Unit(m, "Lbf");
  EXPECT_EQ(m.Value_Box(), "8");  // still loading
  m.Form_Paint();
  Choose_Unit(m, "Lbf");
  const float lbf = static_cast<float>(8.0 * static_cast<float>(1000 / 4.448222));
  EXPECT_EQ(m.Value_Box(), General_Format(lbf));
  Choose_Unit(m, "kNewtons");
  EXPECT_EQ(m.Value_Box(), "8");

  Click(m, 3);  // "Truck AASHTO H-20"
  EXPECT_EQ(m.Value_Box(), "71.17155");
  Choose_Unit(m, "Tons");
  EXPECT_EQ(m.Value_Box(), "8");
  Choose_Unit(m, "Kilograms");
  EXPECT_EQ(m.Value_Box(), General_Format(static_cast<float>(16000 / static_cast<double>(2.2046f))));
  EXPECT_EQ(m.Cells()[3][1], "16000");  // the grid stays in its own unit
}

TEST_F(Picker, HighlightedRowsInOtherUnits) {
  struct Case {
    int kind, row;
    const char* unit;
    const char* box;
  } cases[] = {
      {2, 6, "MPa", "241.3165"},
      {1, 1, "Tons", "160"},
      {4, 6, "mm/mm-C", "1.674E-05"},  // "Copper"
      {4, 6, "In/in-F", "9.3E-06"},
      {3, 16, "Psi", "2.9E+07"},       // "Steel, Structural"
      {3, 12, "Psi", "28000"},
      {16, 4, "Cm3-mil/100in2-day-atm", "82.60172"},
  };
  for (const Case& c : cases) {
    Select_Data_Model m = Open(c.kind, "", "Psi");
    m.Form_Paint();
    Choose_Unit(m, c.unit);
    Click(m, c.row);
    EXPECT_EQ(m.Value_Box(), c.box) << "kind " << c.kind << " row " << c.row << " " << c.unit;
  }
  Select_Data_Model kind5 = Open(5, "", "kgf/m3");
  Click(kind5, 7);  // "Steel, Carbon"
  EXPECT_EQ(kind5.Value_Box(),
            General_Format(static_cast<float>(490.8f / static_cast<double>(static_cast<float>(0.2248 / 35.31 * 9.80665)))));
  Select_Data_Model kind1 = Open(1, "", "kNewtons");
  Click(kind1, 1);
  EXPECT_EQ(kind1.Value_Box(), General_Format(static_cast<float>(320000 / static_cast<double>(static_cast<float>(1000 / 4.448222)))));
}

TEST_F(Picker, UnitNotInTheListSelectsTheFirstAndConvertsByTheNameHandedIn) {
  Select_Data_Model m = Open(3, "29000000", "furlongs");
  EXPECT_EQ(m.Unit_Text(), "atm");
  EXPECT_EQ(m.Highlighted_Row(), 16);  // matched as if in psi (factor 1)
  EXPECT_EQ(m.Value_Box(), General_Format(static_cast<float>(29000000 / 14.7)));
  EXPECT_EQ(Open(4, "", "Lbf").Unit_Text(), "cm/cm-C");
}

TEST_F(Picker, TemperatureAdjustmentSettingsAndRows) {
  PE_Adj_Method() = 0;
  for (int kind : {7, 9, 10, 11, 12}) EXPECT_TRUE(Open(kind, "", "Psi").Adjust_Shown()) << kind;
  for (int kind : {0, 2, 3, 8, 13, 16}) EXPECT_FALSE(Open(kind, "", "Psi").Adjust_Shown()) << kind;

  Select_Data_Model m = Open(11, "", "Psi");
  EXPECT_EQ(PE_Adj_Method(), 1);
  EXPECT_FALSE(m.Adjust_Row_Usable());  // no row to take the second rating from
  Click(m, 1);                          // "Polyamide (PA-11)"
  EXPECT_FALSE(m.Adjust_Row_Usable());
  Click(m, 2);
  EXPECT_TRUE(m.Adjust_Row_Usable());
  EXPECT_EQ(PE_Adj_Value2(), "1000");
  EXPECT_EQ(PE_Adj_Temp2(), "140");
  Click(m, 4);  // no rating at 140 F: nothing to interpolate against
  EXPECT_FALSE(m.Adjust_Row_Usable());
  EXPECT_EQ(PE_Adj_Value2(), "");
  Click(m, 5);
  EXPECT_TRUE(m.Adjust_Row_Usable());
  EXPECT_EQ(PE_Adj_Value2(), "800");

  Open(3, "", "Psi");  // only the polyethylene tables set the method
  EXPECT_EQ(PE_Adj_Method(), 1);
  Select_Data_Model one_point = Open(10, "28000", "Psi");
  EXPECT_EQ(PE_Adj_Method(), 0);
  EXPECT_TRUE(one_point.Adjust_Row_Usable());

  // The adjustment gets the value box, its unit and the rated temperature; an applied result
  // fills the value box, and a later unit change starts from the table again.
  one_point.Form_Paint();
  Choose_Unit(one_point, "Ksi");
  one_point.Adjust_Begin();
  EXPECT_EQ(PE_Adj_Value(), "28");
  EXPECT_EQ(PE_Adj_Unit(), "Ksi");
  EXPECT_EQ(PE_Adj_Temp(), "73");
  EXPECT_EQ(PE_Adj_Temp_Unit(), "Fahrenheit");
  PE_Adj_Value() = "25.1";
  one_point.Adjust_Done(false);
  EXPECT_EQ(one_point.Value_Box(), "28");
  one_point.Adjust_Done(true);
  EXPECT_EQ(one_point.Value_Box(), "25.1");
  Choose_Unit(one_point, "Psi");
  EXPECT_EQ(one_point.Value_Box(), "28000");
}

TEST_F(Picker, GeneralNumberFormat) {
  const std::pair<float, const char*> cases[] = {
      {0, "0"},           {-0.0f, "0"},          {28000, "28000"},        {9999999, "9999999"},
      {1e7f, "1E+07"},    {29000000, "2.9E+07"}, {0.0001f, "0.0001"},     {0.0000093f, "9.3E-06"},
      {-0.5f, "-0.5"},    {241.31653f, "241.3165"}, {1.0f / 3, "0.3333333"}, {123456.7f, "123456.7"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(General_Format(value), text) << value;
  Read_Number_Symbols(",", ".");
  EXPECT_EQ(General_Format(0.5f), "0,5");
  EXPECT_EQ(General_Format(0.0000093f), "9,3E-06");
}

TEST_F(Picker, CommaLocaleReadsWritesAndMatchesWithComma) {
  Read_Number_Symbols(",", ".");
  Select_Data_Model m = Open(5, "449,6", "Lbf/cf");
  EXPECT_EQ(m.Highlighted_Row(), 2);
  EXPECT_EQ(m.Cells()[2][1], "449,6");
  EXPECT_EQ(m.Value_Box(), "449,6");
  EXPECT_EQ(Open(15, "0,033", "").Highlighted_Row(), 3);
  EXPECT_EQ(Open(15, "0,033", "").Cells()[3][1], "0,0330");
}

TEST_F(Picker, ClipboardTextIsTabSeparatedWithCrLfAfterEveryRow) {
  EXPECT_EQ(Open(1, "", "").Copy_Text(),
            "Vehicle Type/Rating\tWheel Load, Lbf\tNotes\tReference\r\n"
            "Cooper E-80\t320000\t40 Ton\t\r\n");
  const std::string hdb = Open(12, "", "").Copy_Text();  // all five columns
  EXPECT_EQ(hdb.substr(0, hdb.find("\r\n")),
            "Material/Specification\tHDB, Psi @ 73F\tHDB, Psi @ 140F\tNotes\tReference");
  EXPECT_NE(hdb.find("\r\nPolyethylene (PE2406)\t1250\t\t\tPerformance Pipe, Bulletin PP300\r\n"), std::string::npos);
}

// The checked-in dump of every table, typed apart from the code: captions, then each row's
// cells as the grid shows them.
TEST_F(Picker, EveryTableMatchesTheGoldenDump) {
  std::ifstream in(KX_TEST_DATA "/fixtures/reference_tables.tsv", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream golden;
  golden << in.rdbuf();
  std::string dump;
  for (int kind = 0; kind < Data_Kind_Count; ++kind) {
    const Select_Data_Model m = Open(kind, "", "");
    dump += "Kind " + std::to_string(kind) + "\t" + m.Caption() + "\n";
    for (char ch : m.Copy_Text())
      if (ch != '\r') dump += ch;
  }
  EXPECT_EQ(dump, golden.str());
}

TEST_F(Picker, TableSettings) {
  struct Case {
    int kind;
    const char* unit_class;
    const char* format;
    size_t units, rows;
  } cases[] = {{0, "WTUS", "0", 8, 3},          {1, "WTUS", "0", 8, 1},        {2, "PUS", "0", 24, 43},
               {3, "PUS", "0", 24, 18},         {4, "XUS", "0.00000000", 3, 19}, {5, "DENSITY_WT", "0.0", 3, 8},
               {6, "DENSITY_WT", "0", 3, 16},   {7, "PUS", "0", 24, 3},        {8, "PUS", "0", 24, 3},
               {9, "PUS", "0", 24, 8},          {10, "PUS", "0", 24, 12},      {11, "PUS", "0", 24, 7},
               {12, "PUS", "0", 24, 7},         {13, "THERM_COND", "0.00", 1, 14}, {14, "THERM_COND", "0.00", 1, 19},
               {15, "THERM_COND", "0.0000", 1, 12}, {16, "PERMUS", "0.00000", 3, 8}};
  for (const Case& c : cases) {
    const Select_Data_Model m = Open(c.kind, "", "");
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(m.Unit_Class(), c.unit_class);
    EXPECT_EQ(m.Value_Format(), c.format);
    EXPECT_EQ(m.Grid_Unit_Factor(), 1.0f);
    EXPECT_EQ(static_cast<size_t>(m.Units().Count()), c.units);
    EXPECT_EQ(static_cast<size_t>(m.Row_Count()), c.rows + 1);
  }
  // A number that names no table builds nothing.
  const Select_Data_Model none = Open(17, "5", "Psi");
  EXPECT_EQ(none.Table(), nullptr);
  EXPECT_EQ(none.Row_Count(), 0);
  EXPECT_EQ(none.Value_Box(), "5");
}

// Published figures the tables hold: API 5L, minimum yield strength of line
// pipe grades B, X42 and X52 (35,000, 42,000 and 52,000 psi); AASHTO standard for highway
// bridges, H trucks: the rear wheel carries 0.4 of the gross weight (H-10 20,000
// lb, H-15 30,000 lb, H-20 40,000 lb).
TEST_F(Picker, PublishedFigures) {
  const Select_Data_Model smys = Open(2, "", "Psi");
  const std::pair<const char*, const char*> grades[] = {
      {"API 5L (B)", "35000"}, {"API 5L (X42)", "42000"}, {"API 5L (X52)", "52000"}};
  for (const auto& [grade, psi] : grades) {
    std::string value = "(none)";
    for (const auto& row : smys.Cells())
      if (row[0] == grade) value = row[1];
    EXPECT_EQ(value, psi) << grade;
  }
  const Select_Data_Model wheels = Open(0, "", "Lbf");
  EXPECT_EQ(wheels.Cells()[1][1], Format_Value(0.4 * 20000, 0));
  EXPECT_EQ(wheels.Cells()[2][1], Format_Value(0.4 * 30000, 0));
  EXPECT_EQ(wheels.Cells()[3][1], Format_Value(0.4 * 40000, 0));
}

TEST_F(Picker, FormatSingleRoundsTheValueAsWritten) {
  EXPECT_EQ(Format_Single(0.015f, "0.00"), "0.02");
  EXPECT_EQ(Format_Single(0.2167f, "0.00"), "0.22");
  EXPECT_EQ(Format_Single(0.0000065f, "0.00000000"), "0.00000650");
  EXPECT_EQ(Format_Single(449.585f, "0.0"), "449.6");
}

TEST_F(Picker, LayoutFollowsTheWindowSize) {
  Picker_Layout layout;
  layout.Form_Resize(10000, 6000);
  using C = Picker_Control;
  EXPECT_EQ(layout[C::FRM], (Twips_Rect{120, 60, 9640, 4230}));
  EXPECT_EQ(layout[C::GRD], (Twips_Rect{180, 240, 9280, 3345}));
  EXPECT_EQ(layout[C::LBL_0].top, 4230 - 435);
  EXPECT_EQ(layout[C::DAT_0].top, 4230 - 525 + 45);
  EXPECT_EQ(layout[C::UNIT_LST_0].top, layout[C::DAT_0].top);
  EXPECT_EQ(layout[C::CMD_2].top, layout[C::DAT_0].top - 45);
  EXPECT_EQ(layout[C::CMD_3], (Twips_Rect{120, 4410, 4820, 375}));
  EXPECT_EQ(layout[C::CMD_4], (Twips_Rect{4940, 4410, 4820, 375}));
  for (C c : {C::CMD_0, C::CMD_5, C::CMD_1}) {
    EXPECT_EQ(layout[c].top, 4830);
    EXPECT_DOUBLE_EQ(layout[c].width, 9640.0 / 3);
  }
  EXPECT_DOUBLE_EQ(layout[C::CMD_5].left, 120 + 9640.0 / 3);
  EXPECT_DOUBLE_EQ(layout[C::CMD_1].left + layout[C::CMD_1].width, 120 + 9640);

  // Too small: the refused sizes are skipped, the positions still follow.
  layout.Form_Resize(300, 1000);
  EXPECT_EQ(layout[C::FRM].width, 9640);
  EXPECT_EQ(layout[C::FRM].height, 4230);
  EXPECT_EQ(layout[C::CMD_3].top, 1000 - 1590);
}

}  // namespace
}  // namespace kx
