// File procedures of the frame on real folders: copying, sample restore, safe replacement,
// last-inputs lookup and the notes block.
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/base/app_context.h"
#include "app/base/recycle.h"
#include "app/frame/calc_files.h"
#include "common/calc_file_io.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class Files_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sub : {"ini/", "files/", "inst/APP/", "inst/samples/", "trash/"})
      QDir().mkpath(QString::fromStdString(dir.File(sub)));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.File("trash")));
    Folders().Ini_Dir = dir.File("ini/");
    Folders().Files_Dir = dir.File("files/");
    Folders().App_Dir = dir.File("inst/APP/");
    // The printer-support library sits beside the test program.
    DLL_PRINT::Set_Library_Dir(QCoreApplication::applicationDirPath().toStdString() + "/");
  }
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
};

TEST_F(Files_Test, CopyFileByBlocks) {
  for (size_t size : {size_t{60000}, size_t{30001}, size_t{7}}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7);
    test::Write_Bytes(dir.File("src.bin"), bytes);
    EXPECT_EQ(Copy_File(dir.File("src.bin"), dir.File("dst.bin"), 0), 1) << size;
    EXPECT_TRUE(test::Read_Bytes(dir.File("dst.bin")) == bytes);
  }
  // A missing source: 0, the target is gone, no empty file is left and nothing is shown.
  EXPECT_EQ(Copy_File(dir.File("missing.bin"), dir.File("dst.bin"), 0), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("dst.bin"))));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("missing.bin"))));
  // A target that cannot be written is a copy fault.
  EXPECT_EQ(Copy_File(dir.File("src.bin"), dir.File("nowhere/dst.bin"), 0), 0);
  EXPECT_EQ(Dialog_Flag(), -1);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text,
            "Error Copying " + dir.File("src.bin") + " - Check For Valid Path And Filename...");
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
}

TEST_F(Files_Test, RestoreSamples) {
  EXPECT_EQ(Restore_Samples(), 0);
  EXPECT_EQ(messenger.Last().text, "Original Sample Calculation Files Restored - 0 Files Copied...");
  test::Write_Bytes(dir.File("inst/samples/a.tav"), "KX50_TAVE\r\n");
  test::Write_Bytes(dir.File("inst/samples/b.pav"), "KX50_PAVE\r\n");
  test::Write_Bytes(dir.File("files/a.tav"), "mine\r\n");
  EXPECT_EQ(Restore_Samples(), 2);
  EXPECT_EQ(messenger.Last().text, "Original Sample Calculation Files Restored - 2 Files Copied...");
  EXPECT_EQ(messenger.Last().title, "Mervane Message...");
  EXPECT_EQ(test::Read_Bytes(dir.File("files/a.tav")), "KX50_TAVE\r\n");
  // A program folder of another name, or of the name in another case, has no samples folder.
  for (const char* app : {"inst/", "inst/app/"}) {
    Folders().App_Dir = dir.File(app);
    EXPECT_EQ(Restore_Samples(), 0);
    EXPECT_EQ(messenger.Last().text, "Sample Directory -  - Not Found...") << app;
  }
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
}

TEST_F(Files_Test, ReplaceFileSafely) {
  const std::string path = dir.File("files/calc.tav");
  EXPECT_TRUE(Replace_File_Safely(path, "first\r\n"));
  EXPECT_TRUE(Replace_File_Safely(path, "second\r\n"));
  EXPECT_EQ(test::Read_Bytes(path), "second\r\n");
  EXPECT_EQ(QDir(QString::fromStdString(dir.File("trash/Trash/files"))).entryList(QDir::Files).size(), 1);
  chmod(path.c_str(), 0444);
  EXPECT_FALSE(Replace_File_Safely(path, "third\r\n"));
  EXPECT_EQ(test::Read_Bytes(path), "second\r\n");
  chmod(path.c_str(), 0644);
  EXPECT_FALSE(Replace_File_Safely(dir.File("none/calc.tav"), "x"));
  EXPECT_EQ(QDir(QString::fromStdString(dir.File("files"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Files_Test, FindLastInputsLooksInTheIniFolderThenTheProgramFolder) {
  std::string name = "CalcPAve";
  EXPECT_EQ(Find_Last_Inputs(name), "");
  EXPECT_EQ(name, dir.File("ini/CalcPAve.ini"));
  test::Write_Bytes(dir.File("inst/APP/CalcPAve.ini"), "KX50_PAVE\r\nrest\r\n");
  name = "CalcPAve";
  EXPECT_EQ(Find_Last_Inputs(name), "KX50_PAVE");
  EXPECT_EQ(name, dir.File("inst/APP/CalcPAve.ini"));
  test::Write_Bytes(dir.File("ini/CALCPAVE.ini"), "KX51_PAVE\r\n");
  name = "CalcPAve";
  EXPECT_EQ(Find_Last_Inputs(name), "KX51_PAVE");
  EXPECT_EQ(name, dir.File("ini/CALCPAVE.ini"));
}

TEST(Notes_Block, LeadingEmptyLinesAreDroppedTheRestKept) {
  Calc_Reader r("\r\n\r\nFirst  \r\n\r\nlast\r\n");
  EXPECT_EQ(Notes_IO(r), "First  \r\n\r\nlast");
  Calc_Reader empty("\r\n");
  EXPECT_EQ(Notes_IO(empty), "");
}

}  // namespace
}  // namespace kx
