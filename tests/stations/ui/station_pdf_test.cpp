// The three station reports of a filled station screen printed to PDF by report style.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "report/qt/qt_surface.h"
#include "report/ui/report_ui_support.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/station_print_data.h"
#include "stations/ui/station_stand_in.h"
#include "stations/engine/station_calc.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

TEST(Station_Pdf, EveryStyleOfAFilledScreen) {
  using namespace regrlf;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Use_Screen_Folders(dir);
  Reset_Form_Registry();
  QPointer<test::Station_Stand_In> s = new test::Station_Stand_In;
  s->Form_Load();
  Show_Child(s);
  QApplication::processEvents();
  s->DAT(Station_Id)->setText("STA-9");
  s->DAT(Max_Inlet_Pressure)->setText("125");
  s->UNIT_LST(Max_Inlet_Pressure)->setCurrentIndex(s->UNIT_LST(Max_Inlet_Pressure)->findText("Psi"));
  s->DAT_LST(Valve_Count)->setCurrentIndex(s->DAT_LST(Valve_Count)->findText("2"));
  s->LST(Style)->setCurrentIndex(0);
  s->COMP(Supply_Piping)->addItem("P: supply pipe");
  s->Item(0, 1, 1)->setText("1000");
  s->Notes = {"Station 9", "P-9", "A. Engineer", "B. Reviewer", "Checked on site."};
  Calc_Print_Data data = Print_Data_Of(*s);
  struct Case {
    int style;
    std::vector<const char*> parts;
  };
  for (const Case& c : {Case{0, {"Standard Report: Station 9", "Station Identification: STA-9", "Schematic...",
                                 "Supply Piping...", "Maximum Inlet Pressure: 125 Psi", "1000/",
                                 "Checked on site."}},
                        Case{2, {"Short Report: Station 9", "P: supply pipe", "Pressure Comparision..."}},
                        Case{1, {"Inspection: Station 9", "(2) Valves", "Field Inspection..."}}}) {
    const std::string pdf = dir.File("style" + std::to_string(c.style) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    data.report_style = c.style;
    {
      Printer_Surface_Scope printer;
      EXPECT_EQ(Print_Report(RegRlf_Spec().report, data), 0);
    }
    const std::string text = test::Pdf_Text(pdf);
    for (const char* part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.style << ": " << part;
  }
  s->Cancel_Pressed = true;
  s->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace kx
