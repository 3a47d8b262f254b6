// The station MatchMaker's reading of the station files' match block and its listing of a
// folder: the flow referred to 14.7 psia and 520 R, the marker on a whole line only, the
// description read whole, stations that cannot be converted skipped, bounds inclusive, the
// extension without regard to case, and drawing names kept inside the Files folder.
#include <gtest/gtest.h>

#include <fstream>

#include "common/units.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_match.h"
#include "support/test_paths.h"

namespace kx {
namespace {

const std::string Folder = std::string(KX_TEST_DATA) + "/fixtures/match/";

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A block after two header lines, with the marker line as given.
std::string Block(const std::string& marker, int include = 1, const std::string& unit = "Mcfh") {
  return "KX54_RRS\r\nRevision\r\n" + marker + "\r\n " + std::to_string(include) + " \r\n100\r\n200\r\n" + unit +
         "\r\n50\r\n150\r\nPsi\r\n5\r\n20\r\nPsi\r\n 14.7 \r\nPsi (Abs)\r\n 520 \r\nRankine\r\nDesc\r\ndraw.pdf\r\n"
         "[MATCH_VALUES/]\r\nTitle\r\n";
}

TEST(StationMatch, FlowsAreReferredToStandardConditions) {
  const Station_Match_Values north = Get_Sta_Match_Values(Folder + "north.rrs");
  EXPECT_EQ(north.Include, 1);
  // The factor is held to single precision.
  const double factor = 1000 * 14.73 / 14.7 * 520 / 519.67;
  EXPECT_NEAR(north.Flow_Min, 100 * factor, 100 * factor * 1e-7);
  EXPECT_NEAR(north.Flow_Max, 200 * factor, 200 * factor * 1e-7);
  EXPECT_FLOAT_EQ(north.In_Min, 50);
  EXPECT_FLOAT_EQ(north.Out_Max, 20);
  // The description is read whole, and the drawing is its own line.
  EXPECT_EQ(north.Description, "North Gate, Main Street");
  EXPECT_EQ(north.Drawing, "north.pdf");
  // At 14.7 psia and 520 R the factor is the unit's alone; an outlet range in kPa.
  const Station_Match_Values south = Get_Sta_Match_Values(Folder + "south.rrs");
  EXPECT_DOUBLE_EQ(south.Flow_Max, 50000);
  EXPECT_FLOAT_EQ(south.In_Max, 300);
  EXPECT_FLOAT_EQ(south.Out_Min, 20 * Get_Unit_Factor("PUS", "kPa"));
  EXPECT_FLOAT_EQ(south.Out_Max, 100 * Get_Unit_Factor("PUS", "kPa"));
  // Not marked for matching: the values as read.
  const Station_Match_Values west = Get_Sta_Match_Values(Folder + "west.rrs");
  EXPECT_EQ(west.Include, 0);
  EXPECT_DOUBLE_EQ(west.Flow_Max, 200);
  // No base temperature, or a flow beyond any number: not matched, and no fault.
  EXPECT_EQ(Get_Sta_Match_Values(Folder + "broken.rrs").Include, 0);
  EXPECT_EQ(Get_Sta_Match_Values(Folder + "EAST.RRS").Include, 0);
  EXPECT_EQ(Get_Sta_Match_Values(Folder + "missing.rrs").Include, 0);
}

TEST(StationMatch, TheMarkerIsAWholeLineOfItsOwn) {
  test::Temp_Dir dir;
  const std::pair<std::string, int> cases[] = {
      {Block("[/MATCH_VALUES]"), 1},   {Block(" [/MATCH_VALUES]"), 0}, {Block("[/MATCH_VALUES] "), 0},
      {Block("\"[/MATCH_VALUES]\""), 0}, {Block("[/match_values]"), 0},
      {"KX54_RRS\r\nRevision\r\n[/MATCH_VALUES]\r\n", 0},  // the file's last line
      {"[/MATCH_VALUES]\r\n[/MATCH_VALUES]\r\n 1 \r\n", 0},  // the first two lines never count
  };
  for (const auto& [text, include] : cases) {
    Write(dir.File("s.rrs"), text);
    EXPECT_EQ(Get_Sta_Match_Values(dir.File("s.rrs")).Include, include) << text;
  }
  // Empty cells give a range of 0 to 0.
  std::string empty = Block("[/MATCH_VALUES]");
  empty.replace(empty.find("100\r\n200"), 8, "\r\n");
  Write(dir.File("e.rrs"), empty);
  const Station_Match_Values e = Get_Sta_Match_Values(dir.File("e.rrs"));
  EXPECT_EQ(e.Include, 1);
  EXPECT_EQ(e.Flow_Min, 0);
  EXPECT_EQ(e.Flow_Max, 0);
}

std::vector<std::string> Files(const std::vector<Station_Listed>& list) {
  std::vector<std::string> files;
  for (const Station_Listed& s : list) files.push_back(s.File);
  return files;
}

TEST(StationMatch, ListingOfAFolder) {
  Station_Duty duty;
  duty.Extension = "rrs";
  duty.Pb = 14.7f;
  duty.Tb = 520;
  duty.Style = 1;
  // Every station marked for matching, whatever its extension's letter case, those that
  // cannot be converted left out.
  EXPECT_EQ(Files(List_Stations(Folder, duty)), (std::vector<std::string>{"north.rrs", "south.rrs"}));
  duty.Extension = "mon";
  EXPECT_EQ(Files(List_Stations(Folder, duty)), (std::vector<std::string>{"monitor.mon"}));
  duty.Extension = "rrs";
  duty.Style = 0;
  const double low = Get_Sta_Match_Values(Folder + "north.rrs").Flow_Min;
  struct Case {
    double q;
    float p_min, p_max, p_out;
    std::vector<std::string> files;
  } cases[] = {
      {low, 50, 150, 20, {"north.rrs"}},  // every bound of north, inclusive
      {low - 1, 50, 150, 20, {}},
      {low, 49.9f, 150, 20, {}},
      {low, 50, 150.1f, 20, {}},
      {low, 50, 150, 20.1f, {}},
      {30000, 60, 100, 10, {"south.rrs"}},  // 10 psi lies in south's 20 to 100 kPa
  };
  for (const Case& c : cases) {
    duty.Q = c.q;
    duty.P_Min = c.p_min;
    duty.P_Max = c.p_max;
    duty.P_Out = c.p_out;
    EXPECT_EQ(Files(List_Stations(Folder, duty)), c.files) << c.q << " " << c.p_min;
  }
  // A station of 100 to 200 Mcfh saved at 14.73 / 519.67, shown to a 14.7 / 520 duty in Mcfh.
  duty.Style = 1;
  const std::vector<Station_Listed> all = List_Stations(Folder, duty);
  ASSERT_FALSE(all.empty());
  const std::vector<std::string> cells =
      Station_Grid_Cells(all[0], {1000, Standard_Factor(14.7f, 520), 1, 1}, {3, 3, 3, 3, 3, 2, 6});
  EXPECT_EQ(cells[1], "100.268");  // 100 x 14.73 / 14.7 x 520 / 519.67
  EXPECT_EQ(cells[2], "200.535");
  EXPECT_EQ(cells[5], "5.00");  // both outlet pressures with entry 5
  EXPECT_EQ(cells[6], "20.00");
  EXPECT_EQ(cells[7], "north.rrs");
  EXPECT_EQ(cells[8], "north.pdf");
}

TEST(StationMatch, DutyChecksAndDrawingNames) {
  Gas_Record gas;
  gas.Base_Pressure = 14.73f;
  gas.Base_Temperature = 519.67f;
  gas.Viscosity = 0.0000069f;
  gas.Specific_Gravity = 0.6f;
  gas.Specific_Heat_Ratio = 1.3f;
  gas.Heating_Value = 1000;
  Station_Duty d;
  EXPECT_EQ(Check_Station_Duty(d, gas).Message,
            "Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...");
  d.P_Min = d.P_Max = 50;  // a maximum equal to the minimum is accepted
  d.P_Out = 50;            // an outlet equal to the minimum inlet is not
  EXPECT_EQ(Check_Station_Duty(d, gas).Dat, 4);
  d.P_Out = 10;
  EXPECT_EQ(Check_Station_Duty(d, gas).Message, "");
  d.P_Max = 40;
  EXPECT_EQ(Check_Station_Duty(d, gas).Message,
            "The Maximum Inlet Pressure Is Less Than The Minimum Inlet Pressure Value...");
  d.Q = -1;
  EXPECT_EQ(Check_Station_Duty(d, gas).Message, "Unacceptable Maximum Flow Rate Value...");

  EXPECT_EQ(Drawing_Path("/files/", "Plan 4.PDF"), "/files/Plan 4.PDF");
  for (const char* name : {"", "../etc/passwd.pdf", "/etc/plan.pdf", "sub/plan.dwg", "C:plan.dxf", "run.sh", "plan.exe",
                           "plan.pdf.desktop"})
    EXPECT_EQ(Drawing_Path("/files/", name), "") << name;
}

}  // namespace
}  // namespace kx
