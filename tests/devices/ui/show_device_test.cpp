// The device data view, opened through Show_Device_Dialog and driven offscreen.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/shell/desktop.h"
#include "common/globals.h"
#include "devices/engine/device_rows.h"
#include "devices/screens/show_device.h"
#include "report/qt/set_print.h"
#include "report/ui/report_ui_support.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

struct Fake_Desktop : Desktop_Services {
  std::vector<std::string> opened;
  bool succeeds = true;
  bool Open_Location(const QString& location) override {
    opened.push_back(location.toStdString());
    return succeeds;
  }
};

struct Show_Device : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  test::Scripted_Dialogs dialogs;
  Fake_Desktop desktop;
  Folder_Set saved = Folders();

  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Folders().Specifications_Dir = dir.File("specs/");
    std::filesystem::create_directories(dir.File("specs/relief"));
    Set_Desktop(&desktop);
    Reset_Form_Registry();
    Install_Device_Dialogs();
    Reg_Record r;
    r.code.Set_Plain("REG-1");
    r.manufacturer.Set_Plain("Acme");
    r.control_table.Set_Plain("acme100");
    r.p_units.Set_Plain("PSIG");
    Relief_Record v;
    v.code.Set_Plain("RV-1");
    Prop_Tables().regulator = {Reg_Record{}, r, Reg_Record{}};
    Prop_Tables().reg_count = 2;
    Prop_Tables().relief = {Relief_Record{}, v, Relief_Record{}};
    Prop_Tables().relief_count = 2;
  }
  void TearDown() override {
    Set_Desktop(nullptr);
    Folders() = saved;
    Prop_Tables() = Prop_Table_State{};
    Size_Table_To_Open().clear();
  }

  // Shows a row through Show_Device_Dialog; `act` drives the view.
  void View(int kind, int row, int select, const std::string& capacity, std::function<void(ShowDevice_Modal&)> act) {
    dialogs.Answer([act](QDialog& d) {
      act(static_cast<ShowDevice_Modal&>(d));
      return d.result();
    });
    Show_Device_Dialog(kind, select, row, "", "", capacity);
  }
  static int Row_Of(const ShowDevice_Modal& d, const std::string& label) {
    for (int r = 0; r < d.GRD()->rowCount(); ++r)
      if (d.GRD()->item(r, 0)->text().toStdString() == label) return r;
    return -1;
  }
  static void Double_Click(ShowDevice_Modal& d, const std::string& label) {
    const int row = Row_Of(d, label);
    ASSERT_GE(row, 1) << label;
    emit d.GRD()->cellDoubleClicked(row, 1);
  }
  static void Set_Value(ShowDevice_Modal& d, const std::string& label, const std::string& value) {
    d.GRD()->item(Row_Of(d, label), 1)->setText(QString::fromStdString(value));
  }
};

TEST_F(Show_Device, ViewingFromAnInfoButtonClosesWithZero) {
  View(Show_Regulator, 1, 0, "", [](ShowDevice_Modal& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Regulator Data - REG-1...");
    EXPECT_FALSE(d.cmd(0)->isEnabled());
    EXPECT_EQ(d.GRD()->item(0, 0)->text().toStdString(), "Item...");
    EXPECT_EQ(d.GRD()->item(0, 1)->text().toStdString(), "Value...");
    EXPECT_EQ(Row_Of(d, "Maximum Normal Capacity"), -1);
    EXPECT_EQ(d.GRD()->rowCount(), 24);  // header and 23 items
    // The label column fits the widest label with its pad.
    const QFontMetrics metrics(d.GRD()->font());
    EXPECT_GE(d.GRD()->columnWidth(0), metrics.horizontalAdvance("Wide-Open Factor (Failed)   ") - 1);
    // Enter in the grid moves on instead of closing the view.
    d.show();
    QApplication::setActiveWindow(&d);
    d.GRD()->setFocus();
    QTest::keyClick(d.GRD(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.cmd(4));
    EXPECT_TRUE(d.isVisible());
    // A print run may leave -1 behind; the close box still counts as Close.
    Dialog_Flag() = -1;
    d.reject();
  });
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"ShowDevice_Modal"});
}

TEST_F(Show_Device, MatchingGridOpensItWithSelectApplyAndTheCapacity) {
  View(Show_Relief, 1, 1, "12,000.0 SCFH", [](ShowDevice_Modal& d) {
    ASSERT_TRUE(d.cmd(0)->isEnabled());
    const int row = Row_Of(d, "Maximum Capacity");
    ASSERT_EQ(row, Row_Of(d, "Orifice Area") + 1);
    EXPECT_EQ(d.GRD()->item(row, 1)->text().toStdString(), "12,000.0 SCFH");
    d.cmd(0)->click();
  });
  EXPECT_EQ(Dialog_Flag(), -1);
  View(Show_Relief, 1, 0, "", [](ShowDevice_Modal& d) {
    EXPECT_FALSE(d.cmd(0)->isEnabled());  // every opening starts from the design state
    d.cmd(1)->click();
  });
  EXPECT_EQ(Dialog_Flag(), 0);
}

TEST_F(Show_Device, CopiesOneLinePerRowWithTheHeader) {
  View(Show_Regulator, 1, 0, "", [this](ShowDevice_Modal& d) {
    d.cmd(4)->click();
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(text.rfind("Item...\tValue...\r\n", 0), 0u);
    size_t lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, static_cast<size_t>(d.GRD()->rowCount()));
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.find("\r\nManufacturer\tAcme\r\n"), std::string::npos);
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Contents Copied To Clipboard..."});
    EXPECT_EQ(msg.Last().title, Title_Message);
    d.cmd(1)->click();
  });
}

TEST_F(Show_Device, SpecificationIsOpenedOnlyWhenItIsADocumentOfTheKindsFolder) {
  const std::string folder = dir.File("specs/relief/");
  test::Write_Bytes(folder + "rv1.pdf", "%PDF");
  test::Write_Bytes(folder + "run.sh", "#!/bin/sh\n");
  test::Write_Bytes(dir.File("specs/x.pdf"), "%PDF");
  View(Show_Relief, 1, 0, "", [&](ShowDevice_Modal& d) {
    Double_Click(d, "Specification");
    Set_Value(d, "Specification", "gone.pdf");
    Double_Click(d, "Specification");
    for (const char* refused : {"../x.pdf", "run.sh", "sub/rv1.pdf", "..\\x.pdf"}) {
      Set_Value(d, "Specification", refused);
      Double_Click(d, "Specification");
    }
    EXPECT_TRUE(desktop.opened.empty());
    Set_Value(d, "Specification", "rv1.pdf");
    Double_Click(d, "Specification");
    desktop.succeeds = false;
    Double_Click(d, "Specification");
    Double_Click(d, "Model");  // any other row does nothing
    d.cmd(1)->click();
  });
  const std::string refused = "An Error Occurred While Trying To Display The Specification (" + folder;
  EXPECT_EQ(msg.Texts(), (std::vector<std::string>{
                             "No Specification Assigned...",
                             "The Specification Named (" + folder + "gone.pdf) Could Not Be Found...",
                             refused + "../x.pdf)...",
                             refused + "run.sh)...",
                             refused + "sub/rv1.pdf)...",
                             refused + "..\\x.pdf)...",
                             refused + "rv1.pdf)...",
                         }));
  EXPECT_EQ(msg.Last().title, Title_Error);
  EXPECT_EQ(desktop.opened, (std::vector<std::string>{folder + "rv1.pdf", folder + "rv1.pdf"}));
}

TEST_F(Show_Device, SizingTableRowNamesTheTableToOpen) {
  QWidget editor;  // an editor that is open already is shown again
  editor.setObjectName(QStringLiteral("Table_Reg"));
  View(Show_Regulator, 1, 0, "", [&](ShowDevice_Modal& d) {
    Double_Click(d, "Sizing Table (Failed)");  // empty: nothing
    EXPECT_EQ(Size_Table_To_Open(), "");
    EXPECT_FALSE(editor.isVisible());
    Double_Click(d, "Sizing Table (Control)");
    EXPECT_EQ(Size_Table_To_Open(), "acme100");
    EXPECT_TRUE(editor.isVisible());
    d.cmd(1)->click();
  });
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Show_Device, PrintsTheListToPdf) {
  const std::string pdf = dir.File("device.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  View(Show_Regulator, 1, 0, "", [](ShowDevice_Modal& d) {
    d.Print_Calc();
    d.cmd(1)->click();
  });
  EXPECT_TRUE(msg.Shown().empty()) << msg.Last().text;
  const std::string text = test::Pdf_Text(pdf, true);
  for (const char* line : {"Regulator Data - REG-1...", "Item...", "Value...", "Manufacturer", "Acme",
                           "Sizing Table (Control)", "acme100", "Specification"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(Show_Device, CancelledPrintSettingsPrintNothing) {
  View(Show_Regulator, 1, 0, "", [this](ShowDevice_Modal& d) {
    dialogs.Reject();  // the print settings dialog
    d.cmd(3)->click();
    EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"ShowDevice_Modal", "SetPrint"}));
    EXPECT_TRUE(msg.Shown().empty());
    d.cmd(1)->click();
  });
  EXPECT_EQ(Dialog_Flag(), 0);
}

}  // namespace
}  // namespace kx
