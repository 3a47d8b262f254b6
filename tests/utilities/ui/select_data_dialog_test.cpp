// The reference data picker window driven offscreen as a calling screen opens it: the grid
// and its highlight, Apply, double-click, Cancel and the close box, the locked unit list, the
// temperature adjustment button, the layout, the clipboard and the printed table.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "report/engine/print_settings.h"
#include "report/qt/printers.h"
#include "report/qt/set_print.h"
#include "report/ui/report_ui_support.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/screens/select_data.h"

namespace kx {
namespace {

class Select_Data_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Read_Number_Symbols(".", ",");
    Set_PE_Adjust_Window(nullptr);
  }
  void TearDown() override {
    Set_PE_Adjust_Window(nullptr);
    Read_Number_Symbols(".", ",");
  }

  // The next picker is answered by fn, shown and painted first as a person would see it.
  void Answer(std::function<int(SelectData&)> fn) {
    dialogs.Answer([fn](QDialog& d) {
      d.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
      QApplication::processEvents();
      return fn(static_cast<SelectData&>(d));
    });
  }
  static void Click_Row(SelectData& p, int row) {  // row 1 and up, as the grid counts them
    QTableWidget* g = p.GRD();
    g->scrollToItem(g->item(row - 1, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row - 1, 0)).center());
  }
  static bool Highlighted(SelectData& p, int row) {
    return p.GRD()->item(row - 1, 0)->background().color() == QColor(0xDF, 0xDF, 0xFF) &&
           p.GRD()->item(row - 1, 3)->background().color() == QColor(0xDF, 0xDF, 0xFF);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Scripted_Dialogs dialogs;
};

TEST_F(Select_Data_Window, OpensOnTheCallersRowAndApplies) {
  Answer([](SelectData& p) {
    EXPECT_EQ(p.windowTitle(), "Specified Minimum Yield Strength...");
    EXPECT_EQ(p.GRD()->rowCount(), 43);
    EXPECT_EQ(p.GRD()->horizontalHeaderItem(1)->text(), "SMYS, Psi");
    EXPECT_TRUE(Highlighted(p, 6));  // "API 5L (B)", the first row of 35000
    EXPECT_FALSE(Highlighted(p, 17));
    EXPECT_EQ(p.GRD()->currentRow(), 5);
    EXPECT_EQ(p.DAT()->text(), "35000");
    EXPECT_TRUE(p.DAT()->isReadOnly());
    EXPECT_EQ(p.UNIT_LST()->currentText(), "Psi");
    EXPECT_FALSE(p.CMD(sdata::Adjust_Button)->isVisible());
    EXPECT_FALSE(p.CMD(sdata::Help_Button)->isEnabled());  // no help document
    p.UNIT_LST()->setCurrentText("MPa");  // painted: the value box follows the unit
    EXPECT_EQ(p.DAT()->text(), "241.3165");
    p.CMD(sdata::Apply_Button)->click();
    return p.result();
  });
  const auto picked = Pick_Reference_Data(2, "35000.000", "Psi");
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->value, "241.3165");
  EXPECT_EQ(picked->unit, "MPa");
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"SelectData"});
}

TEST_F(Select_Data_Window, DoubleClickAppliesTheRow) {
  Answer([](SelectData& p) {
    QTableWidget* g = p.GRD();
    g->scrollToItem(g->item(8, 0));
    const QPoint at = g->visualItemRect(g->item(8, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(p.isVisible());
    return p.result();
  });
  const auto picked = Pick_Reference_Data(2, "36000", "Psi");
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->value, "52000");  // "API 5L (X52)"
  EXPECT_EQ(picked->unit, "Psi");
}

TEST_F(Select_Data_Window, CancelAndTheCloseBoxLeaveTheCallersValue) {
  for (int way = 0; way < 3; ++way) {
    Answer([way](SelectData& p) {
      Click_Row(p, 9);  // a pick not applied
      if (way == 0) p.CMD(sdata::Cancel_Button)->click();
      if (way == 1) p.close();
      if (way == 2) QTest::keyClick(&p, Qt::Key_Escape);
      return p.result();
    });
    Dialog_Flag() = 0;
    EXPECT_FALSE(Pick_Reference_Data(2, "35000", "Psi")) << way;
    EXPECT_EQ(Dialog_Flag(), -1) << way;
    EXPECT_EQ(Selected_Data_Value(), "35000");
    EXPECT_EQ(Selected_Data_Unit(), "Psi");
  }
  // A field keeps its text too.
  QLineEdit field("0.017");
  Answer([](SelectData& p) {
    p.close();
    return p.result();
  });
  EXPECT_FALSE(Pick_Reference_Field(14, &field, 3, "Btu/hr-ft-F"));
  EXPECT_EQ(field.text(), "0.017");
}

TEST_F(Select_Data_Window, LockedUnitListReturnsTheCallersUnit) {
  Answer([](SelectData& p) {
    EXPECT_FALSE(p.UNIT_LST()->isEnabled());
    EXPECT_EQ(p.DAT()->text(), "35");
    Click_Row(p, 7);  // "API 5L (X42)"
    EXPECT_EQ(p.DAT()->text(), "42");
    p.CMD(sdata::Apply_Button)->click();
    return p.result();
  });
  QLineEdit field("35");
  QComboBox units;
  units.addItems({"Psi", "Ksi"});
  units.setCurrentIndex(1);
  ASSERT_TRUE(Pick_Reference_Field(2, &field, 2, "Ksi", &units, true));
  EXPECT_EQ(field.text(), "42.00");  // with the field's decimals
  EXPECT_EQ(units.currentText(), "Ksi");
}

TEST_F(Select_Data_Window, AdjustButtonFollowsTheRowAndHandsTheValueOver) {
  // Without the adjustment window the button is there but cannot be used.
  Answer([](SelectData& p) {
    EXPECT_TRUE(p.CMD(sdata::Adjust_Button)->isVisible());
    Click_Row(p, 2);
    EXPECT_FALSE(p.CMD(sdata::Adjust_Button)->isEnabled());
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(11, "", "Psi");

  int shown = 0;
  Set_PE_Adjust_Window([&shown] {
    ++shown;
    EXPECT_EQ(PE_Adj_Value(), "1.6");
    EXPECT_EQ(PE_Adj_Unit(), "Ksi");
    EXPECT_EQ(PE_Adj_Temp(), "73");
    EXPECT_EQ(PE_Adj_Temp_Unit(), "Fahrenheit");
    EXPECT_EQ(PE_Adj_Value2(), "1000");
    EXPECT_EQ(PE_Adj_Temp2(), "140");
    EXPECT_EQ(PE_Adj_Method(), 1);
    PE_Adj_Value() = "1.2";
    Dialog_Flag() = 0;
  });
  Answer([](SelectData& p) {
    EXPECT_TRUE(Highlighted(p, 2));
    EXPECT_TRUE(p.CMD(sdata::Adjust_Button)->isEnabled());
    Click_Row(p, 1);  // "Polyamide (PA-11)"
    EXPECT_FALSE(p.CMD(sdata::Adjust_Button)->isEnabled());
    Click_Row(p, 4);  // no rating at 140 F
    EXPECT_FALSE(p.CMD(sdata::Adjust_Button)->isEnabled());
    Click_Row(p, 2);
    EXPECT_TRUE(p.CMD(sdata::Adjust_Button)->isEnabled());
    p.CMD(sdata::Adjust_Button)->click();
    EXPECT_EQ(p.DAT()->text(), "1.2");
    p.CMD(sdata::Apply_Button)->click();
    return p.result();
  });
  const auto picked = Pick_Reference_Data(11, "1.6", "Ksi");
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->value, "1.2");

  Answer([](SelectData& p) {
    EXPECT_FALSE(p.CMD(sdata::Adjust_Button)->isVisible());
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(8, "800", "Psi");
}

// Enter moves from the table to the unit list and from there to Apply, past the commands that
// would print or copy the table, and the next Enter applies.
TEST_F(Select_Data_Window, EnterMovesOn) {
  Answer([](SelectData& p) {
    p.GRD()->setFocus();
    QTest::keyClick(p.GRD(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.UNIT_LST());
    QTest::keyClick(p.UNIT_LST(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.CMD(sdata::Apply_Button));
    EXPECT_TRUE(p.isVisible());
    QTest::keyClick(p.CMD(sdata::Apply_Button), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(p.isVisible());
    return p.result();
  });
  const auto picked = Pick_Reference_Data(0, "16000", "Lbf");
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->value, "16000");
  EXPECT_EQ(picked->unit, "Lbf");
}

TEST_F(Select_Data_Window, ResizeFollowsTheLayoutInTwips) {
  Answer([](SelectData& p) {
    p.Form_Resize(10000, 6000);
    const double tx = Twips_Per_Pixel_X(&p), ty = Twips_Per_Pixel_Y(&p);
    auto px = [](double twips, double per) { return static_cast<int>(std::lround(twips / per)); };
    EXPECT_EQ(p.FRM()->geometry(), QRect(px(120, tx), px(60, ty), px(9640, tx), px(4230, ty)));
    EXPECT_EQ(p.GRD()->geometry(), QRect(px(180, tx), px(240, ty), px(9280, tx), px(3345, ty)));
    for (int b : {sdata::Print_Button, sdata::Copy_Button}) {
      EXPECT_EQ(p.CMD(b)->y(), px(4410, ty));
      EXPECT_EQ(p.CMD(b)->width(), px(4820, tx));
    }
    for (int b : {sdata::Cancel_Button, sdata::Help_Button, sdata::Apply_Button}) {
      EXPECT_EQ(p.CMD(b)->y(), px(4830, ty));
      EXPECT_EQ(p.CMD(b)->width(), px(9640.0 / 3, tx));
    }
    EXPECT_EQ(p.CMD(sdata::Apply_Button)->x(), px(120 + 9640 - 9640.0 / 3, tx));
    p.resize(20, 20);  // far too small: nothing breaks
    QApplication::processEvents();
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(2, "", "Psi");
}

TEST_F(Select_Data_Window, CopyPutsTheTableOnTheClipboard) {
  Answer([](SelectData& p) {
    p.CMD(sdata::Copy_Button)->click();
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(1, "", "Lbf");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Vehicle Type/Rating\tWheel Load, Lbf\tNotes\tReference\r\nCooper E-80\t320000\t40 Ton\t\r\n");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Last().text, "Contents Copied To Clipboard...");
  EXPECT_EQ(messages.Last().title, "Mervane Message...");
  EXPECT_EQ(messages.Last().icon, Msg_Icon::Information);
}

TEST_F(Select_Data_Window, CommaLocale) {
  Read_Number_Symbols(",", ".");
  Answer([](SelectData& p) {
    EXPECT_TRUE(Highlighted(p, 2));
    EXPECT_EQ(p.GRD()->item(1, 1)->text(), "449,6");
    EXPECT_EQ(p.DAT()->text(), "449,6");
    p.CMD(sdata::Apply_Button)->click();
    return p.result();
  });
  QLineEdit field("449,6");
  ASSERT_TRUE(Pick_Reference_Field(5, &field, 2, "Lbf/cf"));
  EXPECT_EQ(field.text(), "449,60");
}

class Select_Data_Print : public Select_Data_Window {
 protected:
  void SetUp() override {
    Select_Data_Window::SetUp();
    Print_Settings().fill(std::monostate{});
    Settings().Printer_Name = Pdf_Printer_Name;
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
  }
  // Print, answered with the settings dialog's Print (the installed font, the top margin
  // given in inches) and the PDF file.
  void Print_To(const std::string& pdf, const char* top_margin, const char* font_size = "10") {
    dialogs.Answer([this, pdf, top_margin, font_size](QDialog& d) {
      dialogs.Answer([pdf](QDialog& f) {
        static_cast<QFileDialog&>(f).selectFile(QString::fromStdString(pdf));
        return int(QDialog::Accepted);
      });
      auto& settings = static_cast<SetPrint&>(d);
      settings.DAT[setprn::Font_Name]->setText(QStringLiteral("DejaVu Sans"));
      settings.DAT[setprn::Font_Size]->setText(QString::fromLatin1(font_size));
      settings.DAT[setprn::Top_Margin]->setText(QString::fromLatin1(top_margin));
      settings.CMD[setprn::Print_Button]->click();
      return d.result();
    });
  }
};

TEST_F(Select_Data_Print, PrintsFourColumnsAcrossPages) {
  const std::string pdf = dir.File("smys.pdf");
  Answer([&](SelectData& p) {
    Print_To(pdf, "5");  // a short page: the table runs onto a second
    p.CMD(sdata::Print_Button)->click();
    EXPECT_TRUE(p.isVisible());  // the picker stays open
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(2, "35000", "Psi");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(messages.Shown().empty());
  const std::string text = test::Pdf_Text(pdf);
  for (const char* expected : {"Representative Values - Specified Minimum Yield Strength:", "Table Values...",
                               "Material/Spec", "Reference", "API 5L (B)", "35000", "ASTM A381",
                               "Page No 1,", "Report: Continued...", "(Last)"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("(Only)"), std::string::npos);
}

// At a large font every value still prints whole: its column takes the room it needs from
// the texts beside it.
TEST_F(Select_Data_Print, ValuesPrintWholeAtALargeFont) {
  const std::string pdf = dir.File("large.pdf");
  Answer([&](SelectData& p) {
    Print_To(pdf, "1", "16");
    p.CMD(sdata::Print_Button)->click();
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(2, "35000", "Psi");
  EXPECT_TRUE(messages.Shown().empty());
  const std::string text = test::Pdf_Text(pdf, true);
  for (const char* value : {"35000", "42000", "52000"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(Select_Data_Print, TwoPointTablesPrintWithoutTheReferenceColumn) {
  const std::string pdf = dir.File("hdb.pdf");
  Answer([&](SelectData& p) {
    Print_To(pdf, "1");
    p.CMD(sdata::Print_Button)->click();
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(12, "", "Psi");
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Representative Values - Long Term Hydrostatic Strength:"), std::string::npos) << text;
  EXPECT_NE(text.find("HDB, Psi @ 140F"), std::string::npos) << text;
  EXPECT_NE(text.find("Yellowstripe 8300"), std::string::npos) << text;
  EXPECT_EQ(text.find("Performance Pipe"), std::string::npos) << text;
  EXPECT_NE(text.find("(Only)"), std::string::npos) << text;
}

TEST_F(Select_Data_Print, CancelledSettingsPrintNothing) {
  Answer([this](SelectData& p) {
    dialogs.Answer([](QDialog& d) {
      static_cast<SetPrint&>(d).CMD[setprn::Cancel_Button]->click();
      return d.result();
    });
    p.CMD(sdata::Print_Button)->click();
    EXPECT_TRUE(p.isVisible());
    return int(QDialog::Rejected);
  });
  Pick_Reference_Data(0, "", "Lbf");
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"SelectData", "SetPrint"}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Select_Data_Window, CatalogueCreatesThePickerWithItsHelp) {
  const Screen_Entry* e = Find_By_Form_Number(21);
  ASSERT_TRUE(e && e->create);
  test::Write_Bytes(Folders().Docs_Dir + "SelectData.pdf", "%PDF-1.4\n");  // its help document
  Selected_Data_Kind() = 6;
  Selected_Data_Value() = "135";
  Selected_Data_Unit() = "Lbf/cf";
  std::unique_ptr<QWidget> w(e->create());
  auto* picker = qobject_cast<SelectData*>(w.get());
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->windowTitle(), "Backfill Material Weight Density...");
  EXPECT_EQ(picker->Model().Highlighted_Row(), 1);
  EXPECT_TRUE(picker->CMD(sdata::Help_Button)->isEnabled());
}

}  // namespace
}  // namespace kx
