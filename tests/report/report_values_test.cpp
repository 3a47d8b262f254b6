// The number forms the report blocks print.
#include <gtest/gtest.h>

#include "report/engine/report_values.h"

namespace kx {
namespace {

// Plain decimals are expected all the way from 0.0000069 to 12345678, with no exponent and no
// padding zeros, while 1e20 keeps its exponent as 1e+20. The value streamed after the check names
// the failing row.
TEST(Report_Values, GeneralTextIsTheShortestExactFormWrittenOutInFull) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},         {0.6, "0.6"},           {1.3, "1.3"},           {1000, "1000"},
      {1050, "1050"},   {12345678, "12345678"}, {-2500, "-2500"},       {0.0000069, "0.0000069"},
      {1e20, "1e+20"},  {14.73, "14.73"},      {123456.7, "123456.7"},
      {0.00012345, "0.00012345"}, {-0.00005, "-0.00005"}, {0.25, "0.25"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(General_Text(value), text) << value;
}

}  // namespace
}  // namespace kx
