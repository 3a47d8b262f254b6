// Every screen's report, as an engineer reads it: the shipped sample, opened from its file (the
// declared sample where the screen opens no file), is solved over the last inputs, property
// tables and settings a new install has, the report of each declared style printed to
// PDF and read back as `pdftotext -layout` reads it, and the text compared with a reviewed expected
// text beside the screen's fixtures, tests/<area>/reports/<WindowName>[-<style>].txt. Only the
// date, the file path and the program folder are masked. A screen without its expected text
// fails showing the text it would hold, so none lands without one.
//
// KX_WRITE_GOLDENS=1 writes every expected text anew from what prints (for example
// `KX_WRITE_GOLDENS=1 ctest -R Golden`); read the diff before committing it.
#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <regex>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

#include "report/qt/qt_surface.h"
#include "support/sample_reports.h"

namespace kx {
namespace {

using test::Source_Root;

// The screens whose expected texts were written but not yet read against what their reports
// should say: they are compared once their text is committed, and skipped until then.
const std::set<std::string> Goldens_Still_To_Read = {
};

bool Writing_Goldens() {
  const char* value = std::getenv("KX_WRITE_GOLDENS");
  return value && std::string(value) == "1";
}

// The area whose screens library registers the window ("pipe" for CalcBlowDown).
std::string Area_Of(const std::string& window) {
  const std::string registered = "(\"" + window + "\", &";
  for (const auto& area : std::filesystem::directory_iterator(Source_Root())) {
    const auto screens = area.path() / "screens";
    if (!std::filesystem::is_directory(screens)) continue;
    for (const auto& file : std::filesystem::directory_iterator(screens)) {
      if (file.path().extension() != ".cpp") continue;
      const std::string text = test::Read_Bytes(file.path().string());
      if (text.find("Window_Registration") != std::string::npos && text.find(registered) != std::string::npos)
        return area.path().filename().string();
    }
  }
  return "";
}

void Replace_All(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The report's text with what differs from one run to the next masked, and without the blanks
// that end its lines. The date is the footer's, set right: the blanks before it, which follow its
// length, are masked with it.
std::string Masked(std::string text, const std::string& work_dir) {
  Replace_All(text, work_dir, "<folder>/");
  Replace_All(text, test::Program_Dir(), "<program>/");
  const std::string date =
      "Date: " + QLocale::system().toString(Report_Day(), QLocale::ShortFormat).toStdString();
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (const std::size_t at = line.rfind(date); at != std::string::npos && at + date.size() == line.size()) {
      line.replace(at, date.size(), "Date: <date>");
      // The footer's right-hand text starts after the last wide gap before the date.
      const std::size_t gap = line.rfind("   ", at);
      if (gap != std::string::npos) {
        const std::size_t begin = line.find_last_not_of(' ', gap);
        const std::size_t end = line.find_first_not_of(' ', gap);
        if (begin != std::string::npos) line.replace(begin + 1, end - begin - 1, "    ");
      }
    }
    out += line + "\n";
  }
  return out;
}

class Golden_Reports : public test::Sample_Report_Test {};

TEST_P(Golden_Reports, EachStyleOfTheSolvedSampleReadsAsItsExpectedText) {
  std::string failure;
  Calc_Screen* s = world->Solved_Sample(GetParam(), failure);
  ASSERT_TRUE(s) << failure;
  if (!s->Command_Button(Command::Print)) GTEST_SKIP() << "no Print command";
  test::Scripted_Messenger& messenger = world->messenger;
  const std::string area = Area_Of(GetParam());
  ASSERT_FALSE(area.empty()) << "no screens library registers " << GetParam();
  const std::filesystem::path reports = Source_Root() / "tests" / area / "reports";
  const bool still_to_read = Goldens_Still_To_Read.count(GetParam()) > 0;
  bool unread_missing = false;
  for (const auto& [name, style] : test::Sample_Report_World::Styles(*s, GetParam())) {
    SCOPED_TRACE(name);
    const std::string pdf = world->dir.File(name + ".pdf");
    ASSERT_TRUE(world->Print(*s, style, pdf));
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    std::string text = test::Pdf_Text(pdf, true);
    Replace_All(text, world->opened.Path(), "<folder>/files/");
    text = Masked(text, world->dir.Path());
    ASSERT_FALSE(text.find_first_not_of("\n\f") == std::string::npos) << "the report prints no text";
    // A value prints in the figures of its field, never in a number writer's exponent.
    static const std::regex exponent(R"((^|[^A-Za-z0-9])[0-9]+([.,][0-9]+)?[eE][-+][0-9]+)");
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, exponent)) << "e-notation \"" << found.str() << "\" in " << name;
    const std::filesystem::path golden = reports / name;
    if (Writing_Goldens()) {
      std::filesystem::create_directories(reports);
      test::Write_Bytes(golden.string(), text);
      continue;
    }
    if (!std::filesystem::exists(golden)) {
      if (still_to_read) {
        unread_missing = true;
        continue;
      }
      ADD_FAILURE() << "no expected text " << golden.string() << " (KX_WRITE_GOLDENS=1 writes it); it would hold:\n"
                    << text;
      continue;
    }
    EXPECT_EQ(text, test::Read_Bytes(golden.string())) << golden.string();
  }
  if (unread_missing) GTEST_SKIP() << "expected text still to read";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Golden_Reports, ::testing::ValuesIn(test::Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
