// The stored files of the PVT, Average Pressure and Atmospheric Pressure screens: a file of
// every version, opened and saved, gives the bytes stored in tests/gas/fixtures/saved/ (the
// program's revision line left out); so does a filled screen, and the same screen reopened.
// KX_WRITE_SAVED=1 stores the bytes after a deliberate change of a layout.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>
#include <map>

#include "app/frame/calc_screen.h"
#include "common/number_entry.h"
#include "gas_screen_test.h"
#include "support/open_screens.h"

namespace kx {
namespace {

class Gas_Saved_Bytes : public ::testing::TestWithParam<std::pair<std::string, std::vector<std::string>>> {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  Calc_Screen* Open() {
    const Screen_Entry* e = Find_By_Window_Name(GetParam().first);
    auto* s = qobject_cast<Calc_Screen*>(e->create());
    return test::Show_And_Keep(open_, s);
  }
  static std::string Fixtures() {
    return (std::filesystem::path(KX_TEST_DATA).parent_path() / "gas" / "fixtures").string() + "/";
  }
  // Saves the screen and compares the bytes with the stored ones; returns the file saved.
  std::string Check(Calc_Screen* s, const std::string& name) {
    auto without_revision = [](std::string bytes) {
      const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
      return a == std::string::npos || b == std::string::npos ? bytes : bytes.erase(a + 2, b - a);
    };
    const std::string saved = dir.File("files/" + std::to_string(saves_++) + name);
    EXPECT_TRUE(s->Save_Calc_File(saved)) << name;
    const std::string expected = Fixtures() + "saved/" + name;
    if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(expected, without_revision(test::Read_Bytes(saved)));
    EXPECT_EQ(without_revision(test::Read_Bytes(saved)), test::Read_Bytes(expected)) << name;
    return saved;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
  int saves_ = 0;
};

TEST_P(Gas_Saved_Bytes, EveryVersionAndAFilledScreen) {
  for (const std::string& file : GetParam().second) {
    Calc_Screen* s = Open();
    ASSERT_TRUE(s->Read_Calc_File(Fixtures() + file)) << file;
    Check(s, file);
  }
  Calc_Screen* s = Open();
  const Screen_Spec& spec = s->Spec();
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100) continue;
    if (QLineEdit* e = s->DAT(f.dat)) e->setText(QString::fromStdString(Format_Value(1.5 + f.dat, 2)));
    if (QComboBox* u = s->UNIT_LST(f.dat); u && u->count() > 0) u->setCurrentIndex(u->count() - 1);
  }
  for (const List_Spec& l : spec.lists)
    if (QComboBox* c = s->LST(l.index); c && c->count() > 0) c->setCurrentIndex(c->count() - 1);
  if (spec.solve_for.size() > 1) s->Solve_For_Click(spec.solve_for[1]);
  s->Notes = {"A title", "P-1", "A. Engineer", "B. Reviewer", "Two\r\nlines"};
  const std::string filled = "filled." + spec.extension;
  const std::string saved = Check(s, filled);
  Calc_Screen* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(saved));
  Check(t, filled);
  EXPECT_EQ(t->Solve_For_Index, s->Solve_For_Index);
  // An older save wrote the solve-for line bare ("5" for " 5 "): it still opens as it was.
  const std::map<std::string, size_t> solve_line{{"pvt", 29}, {"ptm", 13}};
  if (const auto at = solve_line.find(spec.extension); at != solve_line.end()) {
    std::string bytes = test::Read_Bytes(saved);
    size_t begin = 0;
    for (size_t line = 1; line < at->second; ++line) begin = bytes.find("\r\n", begin) + 2;
    const size_t end = bytes.find("\r\n", begin);
    const std::string padded = " " + std::to_string(s->Solve_For_Index) + " ";
    ASSERT_EQ(bytes.substr(begin, end - begin), padded);
    bytes.replace(begin, end - begin, std::to_string(s->Solve_For_Index));
    const std::string bare = dir.File("bare." + spec.extension);
    test::Write_Bytes(bare, bytes);
    Calc_Screen* u = Open();
    ASSERT_TRUE(u->Read_Calc_File(bare));
    EXPECT_EQ(u->Solve_For_Index, s->Solve_For_Index);
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Gas_Saved_Bytes,
    ::testing::Values(std::pair<std::string, std::vector<std::string>>{"CalcPVT", {"kx50.pvt", "kx40.pvt", "kx20.pvt"}},
                      std::pair<std::string, std::vector<std::string>>{"CalcPAve", {}},
                      std::pair<std::string, std::vector<std::string>>{
                          "CalcAtmoP", {"kx40.ptm", "kx30.ptm", "kx20.ptm"}}),
    [](const auto& p) { return p.param.first; });

}  // namespace
}  // namespace kx
