// The curve files shipped for the default EFV table's example valves: every valve that names
// a curve has one, it reads, its rows ascend in pressure, and a service can use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pipe/engine/efv_curve.h"

namespace kx {
namespace {

const std::filesystem::path Shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "tables";

std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string c; std::getline(in, c, ',');) out.push_back(c);
  return out;
}

TEST(EFV_Example_Curves, EveryExampleValveHasAReadableCurve) {
  std::ifstream table(Shipped / "efv.csv");
  ASSERT_TRUE(table) << "the default EFV table's source";
  std::string line;
  std::getline(table, line);
  const std::vector<std::string> heads = Columns(line);
  const auto at = std::find(heads.begin(), heads.end(), "Data Table") - heads.begin();
  ASSERT_LT(static_cast<size_t>(at), heads.size());
  int valves = 0;
  while (std::getline(table, line)) {
    const std::vector<std::string> row = Columns(line);
    ASSERT_GT(row.size(), static_cast<size_t>(at)) << line;
    const std::string& name = row[static_cast<size_t>(at)];
    ASSERT_FALSE(name.empty()) << row[1] << " names no curve";
    const auto curve = Read_EFV_Curve((Shipped / (name + ".efv")).string());
    ASSERT_TRUE(curve.has_value()) << name;
    ASSERT_GE(curve->Rows.size(), 2u) << name;
    for (size_t i = 1; i < curve->Rows.size(); ++i) {
      EXPECT_GT(curve->Rows[i].Pressure, curve->Rows[i - 1].Pressure) << name;
      EXPECT_LT(curve->Rows[i].Q_Min, curve->Rows[i].Q_Max) << name;
    }
    // At the files' own base the trip points are the table's; the by-pass refills a service.
    const float q_min = Get_EFV_Value(*curve, "QMIN", 60, 14.73f, 519.67f);
    EXPECT_GT(q_min, 0) << name;
    EXPECT_GT(Get_EFV_Value(*curve, "QMAX", 60, 14.73f, 519.67f), q_min) << name;
    const float bypass = Get_EFV_Value(*curve, "BYPASS", 60, 14.73f, 519.67f);
    EXPECT_GT(Calc_EFV_Check(bypass, 60, 519.67f, 0.5f, 14.7f, 14.73f, 519.67f, 0.6f, 1.3f), 0) << name;
    ++valves;
  }
  EXPECT_GT(valves, 0);
}

}  // namespace
}  // namespace kx
