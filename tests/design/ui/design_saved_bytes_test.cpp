// The older files of the pipe design and external loading screens: each file, opened on a new
// screen and over one that shows another method, solve-for and notes, saves to the bytes stored
// in tests/design/fixtures/saved/ (the program's revision line left out) and prints the report
// stored beside them (the date left out). KX_WRITE_SAVED=1 stores both after a deliberate change.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDate>
#include <QLocale>
#include <QRadioButton>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/catalogue.h"
#include "design/engine/external_calc.h"
#include "design/screens/calc_external.h"
#include "design/ui/design_screen_fixture.h"
#include "report/qt/qt_surface.h"
#include "report/ui/report_ui_support.h"
#include "support/print_command.h"

namespace kx {
namespace {

std::string Fixtures() {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "design" / "fixtures").string() + "/";
}

std::string Without_Revision(std::string bytes) {
  const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
  return a == std::string::npos || b == std::string::npos ? bytes : bytes.erase(a + 2, b - a);
}

// The report's text without its date and the blanks that end its lines.
std::string Without_Date(const std::string& text) {
  const std::string date = QLocale::system().toString(Report_Day(), QLocale::ShortFormat).toStdString();
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    if (const size_t at = line.find("Date: " + date); at != std::string::npos) line.erase(at);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    out += line + "\n";
  }
  return out;
}

struct Older_Case {
  const char* window;
  std::vector<const char*> files;
  // Another method, quantity solved for and notes than the files hold.
  std::function<void(Calc_Screen*)> other;
  friend void PrintTo(const Older_Case& c, std::ostream* os) { *os << c.window; }
};

const Notes_Texts Held_Notes{"Held title", "P-7", "A. Engineer", "B. Reviewer", "Held notes"};

std::vector<Older_Case> Cases() {
  return {
      {"CalcPDesign",
       {"kx40.ppd", "kx30.ppd", "kx40_table.ppd", "kx30_unknown.ppd"},
       [](Calc_Screen* s) {
         Select_List_Text(s->LST(0), "Plastic Pipe Institute");
         s->Solve_For_Click(0);
         s->Notes = Held_Notes;
       }},
      {"CalcSDesign",
       {"kx40.spd", "kx30.spd", "kx30_dot.spd"},
       [](Calc_Screen* s) {
         Select_List_Text(s->LST(4), "US DOT 192.105 - 2011");
         Select_List_Text(s->LST(0), "Class 4");
         s->Solve_For_Click(0);
         s->Notes = Held_Notes;
       }},
      {"CalcExternal",
       {"kx40.ext", "kx30.ext", "kx40_api.ext", "kx30_damaged.ext"},
       [](Calc_Screen* s) {
         Select_By_Item_Data(s->LST(0), PE_Method_B);
         s->OPT(0)->click();
         s->OPT(3)->click();
         s->Notes = Held_Notes;
       }},
  };
}

class Design_Saved_Bytes : public test::Design_Screen_Test, public ::testing::WithParamInterface<Older_Case> {
 protected:
  Calc_Screen* Open_Window() {
    const Screen_Entry* e = Find_By_Window_Name(GetParam().window);
    auto* s = qobject_cast<Calc_Screen*>(e->create());
    return test::Show_And_Keep(open_, s);
  }
  // Compares `got` with the stored copy `name` (or stores it).
  void Check(const std::string& got, const std::string& name) {
    const std::string expected = Fixtures() + "saved/" + name;
    if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(expected, got);
    EXPECT_EQ(got, test::Read_Bytes(expected)) << name;
  }
  void Open_Save_Print(Calc_Screen* s, const std::string& file, const std::string& name) {
    ASSERT_TRUE(s->Read_Calc_File(Fixtures() + file)) << file;
    const std::string saved = dir.File("files/" + name);
    ASSERT_TRUE(s->Save_Calc_File(saved)) << name;
    Check(Without_Revision(test::Read_Bytes(saved)), name);
    const std::string pdf = dir.File(name + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    test::Print_Command(s);
    Check(Without_Date(test::Pdf_Text(pdf, true)), name + ".txt");
  }
};

TEST_P(Design_Saved_Bytes, EveryOlderFileOnANewScreenAndOverAnother) {
  for (const char* file : GetParam().files) {
    Open_Save_Print(Open_Window(), file, file);
    Calc_Screen* over = Open_Window();
    GetParam().other(over);
    Open_Save_Print(over, file, std::string("over-") + file);
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// An older file cut short opens as far as it goes, says it is damaged and is never taken as
// the screen's file, so that Save cannot write over it unasked.
TEST_P(Design_Saved_Bytes, AnOlderFileCutShortIsNoticedAndNotTaken) {
  for (const char* file : GetParam().files) {
    const std::string bytes = test::Read_Bytes(Fixtures() + file);
    size_t cut = 0;
    for (int line = 0; line < 6; ++line) cut = bytes.find('\n', cut) + 1;
    const std::string path = dir.File(std::string("files/cut-") + file);
    test::Write_Bytes(path, bytes.substr(0, cut));
    Calc_Screen* s = Open_Window();
    messenger.Clear();
    EXPECT_FALSE(s->Open_Path(path)) << file;
    EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path)) << file;
    EXPECT_TRUE(s->Calc_File_Path.empty()) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Design, Design_Saved_Bytes, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Older_Case>& p) { return std::string(p.param.window); });

}  // namespace
}  // namespace kx
