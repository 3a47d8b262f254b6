// Rules of the sources themselves, read from the files: no product file reads a preference
// switch by its number outside the shell and the frame (an engine takes what it reads from its
// run's snapshot or from its caller, a screen asks the frame by name), and no product file grows
// past 1,000 lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/run_switches.h"
#include "support/program_sources.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

bool Starts(const std::string& name, const char* folder) { return name.rfind(folder, 0) == 0; }

// The program's sources without its benchmarks and fuzz targets.
std::vector<std::string> Product_Sources(const fs::path& root) {
  std::vector<std::string> names = test::Program_Sources(root);
  std::erase_if(names, [](const std::string& n) { return Starts(n, "bench/") || Starts(n, "fuzz/"); });
  return names;
}

std::string Text_Of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Source_Rules, OnlyTheShellAndTheFrameReadThePreferenceSwitches) {
  const fs::path root = KX_SOURCE_DIR;
  // The switches' store, and the one place that names what an engine reads of them.
  const std::set<std::string> store = {"common/globals.h", "common/globals.cpp"};
  const std::vector<std::string> sources = Product_Sources(root);
  ASSERT_NE(std::find(sources.begin(), sources.end(), "common/globals.cpp"), sources.end());
  std::vector<std::string> offenders;
  for (const std::string& name : sources) {
    if (Starts(name, "app/shell/") || Starts(name, "app/frame/") || store.count(name)) continue;
    if (Text_Of(root / name).find("Pref_Option") != std::string::npos) offenders.push_back(name);
  }
  EXPECT_TRUE(offenders.empty()) << "reads a preference by its number: " << ::testing::PrintToString(offenders);
}

TEST(Source_Rules, NoProductFileIsOverAThousandLines) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  for (const std::string& name : Product_Sources(root)) {
    const std::string text = Text_Of(root / name);
    const auto lines = std::count(text.begin(), text.end(), '\n');
    if (lines > 1000) offenders.push_back(name + ": " + std::to_string(lines));
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// The switches a run is given, by name, from the preferences as the initialization file
// numbers them; an index the array lacks is off.
TEST(Source_Rules, RunSwitchesByNameFromTheNumberedPreferences) {
  std::vector<int> options(21, 0);
  EXPECT_EQ(Run_Switches_Of(options), Run_Switches{});
  const struct {
    int index;
    bool Run_Switches::*field;
  } named[] = {{1, &Run_Switches::sonic_limit},
               {7, &Run_Switches::update_gas_properties},
               {9, &Run_Switches::apply_base_conditions},
               {11, &Run_Switches::ignore_min_differential},
               {12, &Run_Switches::allow_empty_lists},
               {13, &Run_Switches::ignore_device_temperature}};
  for (const auto& n : named) {
    std::vector<int> one(21, 0);
    one[static_cast<size_t>(n.index)] = 1;
    Run_Switches expected;
    expected.*n.field = true;
    EXPECT_EQ(Run_Switches_Of(one), expected) << n.index;
  }
  EXPECT_EQ(Run_Switches_Of(std::vector<int>(5, 1)), (Run_Switches{.sonic_limit = true}));
}

}  // namespace
}  // namespace kx
