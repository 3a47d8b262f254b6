// Saves as a desktop brings them about: a name typed with double quotes in the file dialog, a
// save past the process's file-size limit, and a last-inputs file the user made read-only.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "app/frame/calc_screen.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "support/new_install_screens.h"
#include "support/test_paths.h"

namespace kx {
namespace {

const std::filesystem::path Samples_Dir{KX_SAMPLES_DIR};
const std::filesystem::path Shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";
const std::string Window = "CalcPAve";

class Desktop_Saves : public test::New_Install_Screens, public ::testing::Test {
 protected:
  Desktop_Saves() : New_Install_Screens(Shipped, Samples_Dir) {}
  // Answers the next file dialog as a user does: the name typed in the files folder, Save
  // pressed; the dialog's own answer.
  void Type_Name(const std::string& name) {
    dialogs.Answer([name](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      dialog.setDirectory(QString::fromStdString(Folders().Files_Dir));
      dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(name));
      d.accept();  // Save pressed
      return d.result();
    });
  }
  void Save(Calc_Screen* s) {
    if (s->Spec().save_asks_to_calculate) messenger.Answer(Msg_Answer::No);
    s->Command_Button(Command::Save)->click();
    QApplication::processEvents();
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Folders().Files_Dir)) names.insert(e.path().filename().string());
    return names;
  }
};

// Quotes in a typed name would be read by the dialog as a list of names (it's "quoted".clc
// saved as quoted.clc): the name is refused with a word and nothing is saved; a name without
// them is saved as typed.
TEST_F(Desktop_Saves, ANameTypedWithDoubleQuotesIsRefusedAndOneWithoutIsSavedAsTyped) {
  Calc_Screen* s = Open_Window(Window);
  ASSERT_TRUE(s);
  const std::string ext = "." + s->Spec().extension;
  const std::set<std::string> before = Files();
  for (const std::string& typed : {"it's \"quoted\"" + ext, std::string("\"quoted\""), "a\"b" + ext}) {
    SCOPED_TRACE(typed);
    const size_t shown = messenger.Shown().size();
    Type_Name(typed);
    Save(s);
    ASSERT_EQ(messenger.Shown().size(), shown + 1);
    EXPECT_EQ(messenger.Last().text,
              "The Filename " + typed + " Holds A Double Quote (\") - Enter A Name Without Quotes...");
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(s->Calc_File_Path.empty());
  }
  Type_Name("it's plain");
  Save(s);
  EXPECT_EQ(s->Calc_File_Path, Folders().Files_Dir + "it's plain" + ext);
  EXPECT_TRUE(std::filesystem::exists(s->Calc_File_Path));
}

// A save past ulimit -f, with the signal ignored as the program's start-up ignores it, is a
// failed save like one on a full disk: the user is told and the older file stays whole.
TEST_F(Desktop_Saves, ASavePastTheFileSizeLimitSaysSoAndKeepsTheOlderFile) {
  Let_Writes_Fail_At_Size_Limit();
  Calc_Screen* s = Open_Window(Window);
  ASSERT_TRUE(s);
  const std::string path = Folders().Files_Dir + "limit." + s->Spec().extension;
  ASSERT_TRUE(s->Save_Calc_File(path));
  s->Calc_File_Path = path;
  const std::string older = test::Read_Bytes(path);
  ASSERT_GT(older.size(), 200u);
  s->Notes.Calc_Title = "Changed";
  dialogs.Answer([path](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
    return int(QDialog::Accepted);
  });
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  const rlimit small{100, was.rlim_max};
  const std::string full = "Error Saving " + path +
                           " - The File Would Pass The File Size Limit Set For This Session (ulimit -f) - The File "
                           "Was Left As It Was...";
  ::setrlimit(RLIMIT_FSIZE, &small);
  Save(s);
  ::setrlimit(RLIMIT_FSIZE, &was);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, full);
  EXPECT_EQ(test::Read_Bytes(path), older);
  EXPECT_EQ(Files().count("limit." + s->Spec().extension), 1u);
  // The same for a file of two hard links, which is written where it is.
  const std::string other = Folders().Files_Dir + "linked." + s->Spec().extension;
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  messenger.Clear();
  dialogs.Answer([path](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
    return int(QDialog::Accepted);
  });
  ::setrlimit(RLIMIT_FSIZE, &small);
  Save(s);
  ::setrlimit(RLIMIT_FSIZE, &was);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, full);
  EXPECT_EQ(test::Read_Bytes(other), older);
}

// A name whose bytes are not UTF-8 (a file from an older system or an archive), picked in the
// file dialog as it shows it: Open reads that file, the caption shows it, and Save writes over
// it rather than beside it under another name.
TEST_F(Desktop_Saves, ANameInAnotherEncodingIsOpenedAndSavedOverThroughTheDialog) {
  Calc_Screen* s = Open_Window(Window);
  ASSERT_TRUE(s);
  const std::string name = "caf\xe9 r\xe9sum\xe9." + s->Spec().extension;
  const std::string path = Folders().Files_Dir + name;
  s->Notes.Calc_Title = "Kept in Latin-1";
  ASSERT_TRUE(s->Save_Calc_File(path));
  auto pick = [this, name] {
    dialogs.Answer([name](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      dialog.setDirectory(QString::fromStdString(Folders().Files_Dir));
      dialog.selectFile(QFile::decodeName(name.c_str()));  // the entry as the list shows it
      return int(QDialog::Accepted);
    });
  };
  Calc_Screen* t = Open_Window(Window);
  ASSERT_TRUE(t);
  pick();
  t->Command_Button(Command::Open)->click();
  QApplication::processEvents();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_EQ(t->Calc_File_Path, path);
  EXPECT_EQ(t->Notes.Calc_Title, "Kept in Latin-1");
  EXPECT_TRUE(t->windowTitle().contains(QFile::decodeName(name.c_str())));
  t->Notes.Calc_Title = "Saved over";
  pick();
  Save(t);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_EQ(t->Calc_File_Path, path);
  EXPECT_NE(test::Read_Bytes(path).find("Saved over"), std::string::npos);
  size_t saved = 0;
  for (const std::string& f : Files()) saved += f.rfind("caf", 0) == 0;
  EXPECT_EQ(saved, 1u) << "one file, the one picked";
}

// The last inputs written when the screen closes never replace a file the user made
// read-only.
TEST_F(Desktop_Saves, ClosingKeepsAReadOnlyLastInputsFile) {
  const std::string path = Folders().Ini_Dir + Window + ".ini";
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::string kept = test::Read_Bytes(path);
  ::chmod(path.c_str(), 0444);
  Calc_Screen* s = Open_Window(Window);
  ASSERT_TRUE(s);
  s->Notes.Calc_Title = "Changed";
  s->Command_Button(Command::Close)->click();
  QApplication::processEvents();
  EXPECT_EQ(test::Read_Bytes(path), kept);
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

}  // namespace
}  // namespace kx
