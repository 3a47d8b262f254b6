// A desktop whose locale writes a decimal comma (German, French, Russian, Brazilian): the
// program's files keep its own notation ("." decimals, no grouping) whatever the locale, while
// what the user types and sees takes the locale's symbols. Each sample a new install carries,
// opened, calculated, saved and closed under a German, a Turkish (no "I" for "i") and a French
// (a narrow no-break space for grouping) desktop, is the sample's own bytes and leaves the last
// inputs the C locale leaves; the files written under it read under C as their own, and so do
// the settings and the property tables.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/shell/ini_file.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "support/catalogue_cases.h"
#include "support/catalogue_screens.h"
#include "support/comma_locale.h"
#include "support/new_install_screens.h"
#include "support/no_painting.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"
#include "tables/engine/table_files.h"

namespace kx {
namespace {

const std::filesystem::path Samples_Dir{KX_SAMPLES_DIR};
const std::filesystem::path Shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";

// The locale's name as a test's name may carry it ("de_DE").
std::string Short_Name(const test::Desktop_Locale_Name& locale) {
  const std::string name = locale.name;
  return name.substr(0, name.find('.'));
}

class Comma_Locale_Sample : public test::New_Install_Screens,
                            public ::testing::TestWithParam<std::tuple<std::string, test::Desktop_Locale_Name>> {
 protected:
  Comma_Locale_Sample() : New_Install_Screens(Shipped, Samples_Dir) {}
  test::No_Painting no_painting_;  // bytes and values are read here, not what the screens draw
  const std::string& Screen() const { return std::get<0>(GetParam()); }
  const test::Desktop_Locale_Name& Locale() const { return std::get<1>(GetParam()); }

  struct Worked {
    std::string saved;        // the file saved after calculating
    std::string last_inputs;  // what closing the screen left
    std::map<int, std::string> results;  // every result shown, its commas read as points
  };

  // The screen opens `file` through Open, calculates it and saves it to `target`, then closes
  // by its Close command, writing its last inputs.
  Worked Work(const std::string& file, const std::string& target) {
    Worked w;
    Calc_Screen* s = Open_Window(Screen());
    EXPECT_TRUE(s);
    if (!s) return w;
    const Screen_Spec& spec = s->Spec();
    dialogs.Answer([file](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file));
      return int(QDialog::Accepted);
    });
    messenger.Clear();
    s->Command_Button(Command::Open)->click();
    QApplication::processEvents();
    EXPECT_EQ(s->Calc_File_Path, file) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    // A number in an editable list (a diameter for a pipe code) shows as the locale writes it,
    // as the user would type it there; saved so, it is the file's number.
    if (Decimal_Symbol() == ",")
      for (QComboBox* list : s->findChildren<QComboBox*>())
        if (const std::string text = list->currentText().toStdString(); list->isEditable() && Whole_Number_Value(text)) {
          EXPECT_EQ(text.find('.'), std::string::npos) << list->objectName().toStdString() << " shows " << text;
        }
    if (!spec.calculation_pending) {
      for (std::size_t i = 0; i < spec.sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
      s->Calculate();
      QApplication::processEvents();
      EXPECT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
      w.results = test::Results_In_Points(*s);
    }
    // What the user sees follows the locale: no number a field shows has a "." under it.
    if (Decimal_Symbol() == ",")
      for (const Field_Spec& f : spec.fields)
        if (QLineEdit* e = s->DAT(f.dat); e && f.number && !f.date && Whole_Number_Value(e->text().toStdString())) {
          EXPECT_FALSE(e->text().contains(QLatin1Char('.'))) << "DAT " << f.dat << " shows " << e->text().toStdString();
        }
    EXPECT_TRUE(s->Save_Calc_File(target));
    w.saved = test::Read_Bytes(target);
    const std::string last_inputs = s->Work_Folder + spec.window_name + ".ini";
    std::filesystem::remove(last_inputs);
    messenger.Clear();
    s->Command_Button(Command::Close)->click();
    QApplication::processEvents();
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    w.last_inputs = test::Read_Bytes(last_inputs);
    return w;
  }
};

TEST_P(Comma_Locale_Sample, WorkedUnderACommaLocaleWritesTheBytesOfTheCLocale) {
  // The sample's name, from a screen closed as Cancel leaves it (no last inputs written).
  std::string extension, title;
  {
    Calc_Screen* probe = Open_Window(Screen());
    ASSERT_TRUE(probe);
    const bool opens = probe->Command_Button(Command::Open) && probe->Command_Button(Command::Close);
    extension = probe->Spec().extension;
    title = probe->Spec().sample.title;
    probe->Cancel_Pressed = true;
    probe->close();
    QApplication::processEvents();
    if (!opens) GTEST_SKIP() << "no Open or Close command";
  }
  const std::filesystem::path sample = Samples_Dir / (title + "." + extension);
  ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
  const std::string bytes = test::Read_Bytes(sample.string());
  const std::string copy = dir.File("files/" + sample.filename().string());
  test::Write_Bytes(copy, bytes);

  Worked comma;
  {
    test::Comma_Locale locale(Locale());
    ASSERT_TRUE(locale.Active());
    comma = Work(copy, dir.File("files/comma." + extension));
  }
  EXPECT_EQ(comma.saved, bytes) << "saved under the comma locale";
  ASSERT_FALSE(comma.last_inputs.empty());

  // Under C, the file saved under the comma locale opens as its own, calculates and saves to
  // the same bytes, and the last inputs are those the comma locale left.
  const Worked c = Work(dir.File("files/comma." + extension), dir.File("files/c." + extension));
  EXPECT_EQ(c.saved, bytes) << "saved under C";
  EXPECT_EQ(c.last_inputs, comma.last_inputs) << "last inputs";
  EXPECT_EQ(comma.results, c.results) << "the results shown under the comma locale are those of C";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Comma_Locale_Sample,
                         ::testing::Combine(::testing::ValuesIn(test::Calculation_Screens()),
                                            ::testing::ValuesIn(test::Comma_Locales)),
                         [](const auto& p) { return std::get<0>(p.param) + "_" + Short_Name(std::get<1>(p.param)); });

// The new install's world outside the screens: its property tables, their exchange lists and
// the settings file.
class Comma_Locale_World : public test::New_Install_Screens, public ::testing::Test {
 protected:
  Comma_Locale_World() : New_Install_Screens(Shipped, Samples_Dir) {}
};

// Each of the nine property tables read, shown and written again, and its exchange list, under
// the comma locale: the bytes of the C locale, while the editor's cells show the comma. The
// tables written from their readable sources under it are the shipped ones too.
TEST_F(Comma_Locale_World, TablesAndTheirListsAreTheBytesOfTheCLocale) {
  struct Written {
    std::string table, list;
    bool comma_shown = false;
  };
  auto write = [](Table_Kind kind) {
    Table_Tab tab;
    Read_Table_File(kind, tab, 1, Prop_Table_Path(kind));
    Written w;
    w.table = Table_File_Bytes(kind, tab, 1, tab.grid.Rows() - 1);
    Exchange_List_Bytes(kind, tab.grid, w.list);
    for (int r = 1; r < tab.grid.Rows(); ++r)
      for (int c = 0; c < tab.grid.Cols(); ++c)
        if (const std::string& cell = tab.grid.Cell(r, c); cell.find(',') != std::string::npos && Whole_Number_Value(cell))
          w.comma_shown = true;
    return w;
  };
  std::vector<Written> c_written;
  std::vector<std::string> shipped;
  for (int k = 0; k < Table_Kind_Count; ++k) {
    c_written.push_back(write(static_cast<Table_Kind>(k)));
    shipped.push_back(test::Read_Bytes(Prop_Table_Path(static_cast<Table_Kind>(k))));
  }
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  const std::string again = dir.File("again");
  std::filesystem::create_directories(again);
  std::string error;
  EXPECT_TRUE(Write_Tables_From_Csv((Shipped / ".." / "tables").string(), again, error)) << error;
  for (int k = 0; k < Table_Kind_Count; ++k) {
    const auto kind = static_cast<Table_Kind>(k);
    const std::string name = Prop_Table_Name(kind);
    const Written w = write(kind);
    EXPECT_EQ(w.table, c_written[k].table) << name;
    EXPECT_EQ(w.list, c_written[k].list) << name;
    EXPECT_TRUE(w.comma_shown || kind == Table_Kind::EFV) << name << " shows no decimal comma";
    EXPECT_EQ(test::Read_Bytes(again + "/" + name + Prop_Table_Path(kind).substr(Prop_Table_Path(kind).rfind('.'))),
              shipped[k])
        << name << " from its source";
  }
}

// KX50.ini written at exit under the comma locale holds the settings in the program's notation
// and reads back under C to the same settings, and a file written under C reads so under it.
TEST_F(Comma_Locale_World, SettingsWrittenUnderACommaLocaleReadUnderC) {
  // Reading the file sets the folders it names: the next test finds its own again.
  struct Kept_Folders {
    Folder_Set folders = Folders();
    ~Kept_Folders() { Folders() = folders; }
  } kept_folders;
  Folders().Ini_File_Dir = Folders().Ini_Dir;
  Settings().Normal_Velocity_Limit = 62.5f;
  Settings().Failed_Velocity_Limit = 0.125f;
  Settings().Sizing_Limits[1][0] = 1.75f;
  const Window_Placement window{0, 10, 20, 300, 400};
  // The settings as a start leaves them, their folders filled in.
  test::Write_Bytes(Ini_File_Path(), Ini_File_Bytes(window));
  Read_Ini_File(window);
  const std::string c_bytes = Ini_File_Bytes(window);
  ASSERT_NE(c_bytes.find("\r\n 62.5 \r\n"), std::string::npos);
  std::string comma_bytes;
  {
    test::Comma_Locale comma;
    ASSERT_TRUE(comma.Active());
    comma_bytes = Ini_File_Bytes(window);
    // A file written under C reads under the comma locale to the same settings.
    test::Write_Bytes(Ini_File_Path(), c_bytes);
    Settings() = Settings_Set{};
    Read_Ini_File(window);
    EXPECT_EQ(Settings().Normal_Velocity_Limit, 62.5f);
    EXPECT_EQ(Ini_File_Bytes(window), c_bytes);
  }
  EXPECT_EQ(comma_bytes, c_bytes);
  test::Write_Bytes(Ini_File_Path(), comma_bytes);
  Settings() = Settings_Set{};
  Read_Ini_File(window);
  EXPECT_EQ(Settings().Failed_Velocity_Limit, 0.125f);
  EXPECT_EQ(Settings().Sizing_Limits[1][0], 1.75f);
  EXPECT_EQ(Ini_File_Bytes(window), c_bytes);
}

}  // namespace
}  // namespace kx
