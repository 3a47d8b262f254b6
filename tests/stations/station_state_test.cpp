// The shared check of a station's reached state: what it refuses and what it lets pass.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "stations/engine/station_state.h"

namespace kx {
namespace {

TEST(Station_State_Check, RefusesEachImpossibleState) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(Station_State_Check&)> record;
  } cases[] = {
      {"outlet at the atmosphere", [](auto& c) { c.Gauge("outlet", -14.7, 14.7); }},
      {"below a vacuum", [](auto& c) { c.Pressure("tee", -3); }},
      {"not finite", [&](auto& c) { c.Pressure("tee", nan); }},
      {"regulator outlet above its inlet", [](auto& c) { c.Drop("regulator", 5, 65, 14.7); }},
      {"pipe outlet above its inlet", [](auto& c) { c.Drop("pipe", 100, 100.5); }},
      {"a tee makes flow", [](auto& c) { c.Tee("tee 1", {8671.5}, {1000, 15891.6}); }},
      {"a tee loses flow", [](auto& c) { c.Tee("tee 1", {10000}, {8670, 0}); }},
      {"a relief valve passes more than reaches it", [](auto& c) { c.Passes("relief 1", 143280, 123568); }},
      {"a negative flow", [](auto& c) { c.Flow("outlet", -1); }},
      {"a velocity never calculated", [](auto& c) { c.Velocity("outlet", 0, false); }},
      {"an endless velocity", [&](auto& c) { c.Velocity("outlet", inf); }},
      {"a failed condition", [](auto& c) { c.Require("capacity", false); }},
      {"an outlet faster than sound", [](auto& c) { c.Subsonic("outlet", 2689.2, 1390.4); }},
      {"a velocity never worked out", [](auto& c) { c.Subsonic("outlet", 9999999, 1390.4); }},
      {"a stack cooled below the gas methods", [](auto& c) { c.Temperature("stack", -447.4 + 459.67); }},
      {"a flowing temperature above them", [](auto& c) { c.Temperature("supply", 1000 + 459.67); }},
      // The range is the frame's, 143 K to 673 K: 755 F lies past it.
      {"a flowing temperature just above them", [](auto& c) { c.Temperature("supply", 755 + 459.67); }},
      {"a stack cooled just below them", [](auto& c) { c.Temperature("stack", Lowest_Gas_Temperature_R - 0.01); }},
      {"a delivery below the atmosphere", [](auto& c) { c.Delivery("outlet", -5.365); }},
      {"no capacity", [](auto& c) { c.Capacity("station", 0); }},
      {"a capacity that is no number", [&](auto& c) { c.Capacity("station", nan); }},
  };
  for (const auto& k : cases) {
    Station_State_Check c;
    k.record(c);
    EXPECT_FALSE(c.Possible()) << k.what;
    EXPECT_FALSE(c.Fault().empty()) << k.what;
  }
}

TEST(Station_State_Check, LetsAPossibleStatePassAndKeepsTheFirstFault) {
  Station_State_Check c;
  c.Gauge("supply", 100, 14.7);
  c.Drop("supply pipe", 100, 99.2, 14.7);
  c.Drop("regulator", 99.2, 5.0f, 14.7);  // single-precision values, as the cases keep them
  c.Drop("idle pipe", 5.0f, 5.0);         // no flow: outlet equals inlet
  c.Tee("tee", {1000}, {999.9999f, 0});
  c.Passes("regulator", 1000, 1000);
  c.Velocity("outlet", 12.5);
  c.Subsonic("stack exit", 1390.4, 1390.4);  // a choked exit: at the speed of sound, no faster
  c.Temperature("regulator outlet", 60 - 6 + 459.67);
  c.Temperature("edge of the methods", Lowest_Gas_Temperature_R);
  c.Temperature("other edge of the methods", Highest_Gas_Temperature_R);
  c.Delivery("outlet", 0);
  c.Capacity("station", 0.5);
  EXPECT_TRUE(c.Possible()) << c.Fault();

  c.Pressure("first", 0);
  c.Pressure("second", -1);
  EXPECT_EQ(c.Fault().rfind("first", 0), 0u) << c.Fault();
}

}  // namespace
}  // namespace kx
