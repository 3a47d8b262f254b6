// A help document written by the build under SOURCE_DATE_EPOCH is dated by that time, not by
// the clock, in whatever time zone the build runs: one commit builds the same documents. The
// date is rewritten in place, so the document still reads (its cross-reference offsets hold).
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/frame/screen_docs.h"
#include "support/pdf_text.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

namespace kx {
namespace {

const char* const Html = "<h1>Pipe Flow</h1><p>Calculates the flow of a gas pipe.</p>";

std::string Creation_Date(const std::string& pdf) {
  const std::string key = "/CreationDate (";
  const size_t at = pdf.find(key);
  if (at == std::string::npos) return "";
  return pdf.substr(at + key.size(), pdf.find(')', at) - at - key.size());
}

TEST(Help_Pdf, Dated_By_Source_Date_Epoch_In_Every_Time_Zone) {
  test::Temp_Dir dir;
  for (const char* zone : {"UTC", "Asia/Kolkata", "America/St_Johns"}) {
    SCOPED_TRACE(zone);
    test::Scoped_Env env;
    env.Set("TZ", zone);
    tzset();
    env.Set("SOURCE_DATE_EPOCH", "1524484800");  // 23 April 2018, 12:00 UTC
    const std::string path = dir.File(std::string("help-") + (zone[0] == 'U' ? "utc" : zone + 8) + ".pdf");
    ASSERT_TRUE(Write_Html_Pdf("Pipe Flow", Html, path));
    const std::string pdf = test::Read_Bytes(path);
    EXPECT_EQ(Creation_Date(pdf), "D:20180423120000Z");
    EXPECT_NE(test::Pdf_Text(path).find("Calculates the flow of a gas pipe."), std::string::npos);
    // Written again, the same bytes.
    ASSERT_TRUE(Write_Html_Pdf("Pipe Flow", Html, path + ".again"));
    EXPECT_EQ(test::Read_Bytes(path + ".again"), pdf);
  }
  tzset();
}

// Without it (a build outside a package) the clock dates it, in the local time zone: the
// longer date the case above rewrites.
TEST(Help_Pdf, Dated_By_The_Clock_Without_Source_Date_Epoch) {
  test::Temp_Dir dir;
  test::Scoped_Env env;
  env.Set("SOURCE_DATE_EPOCH", "");
  env.Set("TZ", "Asia/Kolkata");
  tzset();
  ASSERT_TRUE(Write_Html_Pdf("Pipe Flow", Html, dir.File("help.pdf")));
  const std::string date = Creation_Date(test::Read_Bytes(dir.File("help.pdf")));
  const std::time_t now = std::time(nullptr);
  char year[8];
  std::strftime(year, sizeof year, "%Y", std::localtime(&now));
  EXPECT_EQ(date.substr(0, 6), std::string("D:") + year);
  EXPECT_EQ(date.substr(date.size() - 7), "+05'30'");
  env.Set("TZ", "");
  tzset();
}

}  // namespace
}  // namespace kx
