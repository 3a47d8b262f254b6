// The Pipe Transient Flow screen as an engineer uses it: the two grids (rows, units, the
// elevation chain, the move pick), a run with only Cancel Calculation live, a cancel and a
// close during the run, both file versions and the report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QChart>
#include <QChartView>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "pipe/screens/calc_pipe_tran.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tran_screen_fixture.h"

namespace kx {
namespace {

using Pipe_Tran_Screen = Tran_Screen_Test;

TEST_F(Pipe_Tran_Screen, AddedRowsCopyTheRowAboveAndExtendTheTimes) {
  CalcPipeTran* s = Open();
  Calc_Grid* seg = s->GRD(Tran_Segment_Grid);
  seg->Add_Record(0);
  EXPECT_EQ(seg->Cells(), (std::vector<std::string>{"Select Size...", "Enter Value...", "0", "0", "100", "1"}));
  seg->Set_Cell(1, 4, "50");
  seg->Add_Record(0);
  EXPECT_EQ(seg->Cell(2, 3), "50");
  EXPECT_EQ(seg->Cell(2, 4), "50");
  EXPECT_EQ(seg->Cell(2, 0), "2");
  EXPECT_EQ(seg->Cell_Colour(2, 3), "yellow");
  EXPECT_EQ(seg->Cell_Colour(1, 3), "");

  struct Case {
    std::vector<std::string> times;
    std::string next;
  };
  for (const Case& c : {Case{{"10"}, "20"}, Case{{"0", "10"}, "20"}, Case{{"0", "30", "20"}, "10"},
                        Case{{"10", "2"}, "2"}, Case{{"0", "0"}, "0"}}) {
    Calc_Grid* pro = s->GRD(Tran_Profile_Grid);
    std::vector<std::string> cells;
    for (const std::string& t : c.times) cells.insert(cells.end(), {t, "7"});
    pro->Set_Rows(cells, 2);
    pro->Add_Record(0);
    EXPECT_EQ(pro->Cell(pro->Data_Rows(), 1), c.next) << c.times.back();
    EXPECT_EQ(pro->Cell(pro->Data_Rows(), 2), "7");
  }
  // Inserting before row 3 of 0, 10, 20 extends rows 1 and 2.
  Calc_Grid* pro = s->GRD(Tran_Profile_Grid);
  pro->Set_Rows({"0", "1", "10", "2", "20", "3"}, 2);
  pro->Set_Current(3, 1);
  pro->Add_Record(1);
  EXPECT_EQ(Column(pro, 1), (std::vector<std::string>{"0", "10", "20", "20"}));
  EXPECT_EQ(Column(pro, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// A click on a size cell opens its list; closed without a choice (a click elsewhere, a row
// command) it leaves a text no entry holds as it was (a number for the pipe's size), where it had
// put the list's first entry in its place, and a run of the line to that pipe failed.
TEST_F(Pipe_Tran_Screen, ASizeListClosedWithoutAChoiceKeepsTheCell) {
  CalcPipeTran* s = Open();
  Calc_Grid* seg = s->GRD(Tran_Segment_Grid);
  seg->Set_Rows({"12", "5", "0", "0", "100", "5", "12", "5", "0", "0", "100", "5"}, 6);
  const auto editor = [seg] {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed editor goes
    return seg->viewport()->findChild<QComboBox*>();
  };
  seg->Set_Current(2, 1);
  QComboBox* list = editor();
  ASSERT_TRUE(list);
  seg->Hide_Edit(true);
  EXPECT_EQ(seg->Cell(2, 1), "12");
  seg->Set_Current(1, 1);
  seg->Del_Record();
  EXPECT_EQ(seg->Cell(1, 1), "12");
}

TEST_F(Pipe_Tran_Screen, MoveIsAPickThatRelinksTheElevations) {
  CalcPipeTran* s = Open();
  Calc_Grid* seg = s->GRD(Tran_Segment_Grid);
  std::vector<std::string> cells;
  const char* const names[] = {"P1", "P2", "P3", "P4", "P5"};
  for (int r = 1; r <= 5; ++r)
    cells.insert(cells.end(), {names[r - 1], "1", std::to_string(r * 10 - 10), std::to_string(r * 10), "100", "1"});
  seg->Set_Rows(cells, 6);
  seg->Set_Current(2, 1);
  seg->Move_Record();
  ASSERT_TRUE(seg->Moving());
  EXPECT_EQ(messenger.Last().text, "Select The New Row Location...");
  EXPECT_EQ(seg->editTriggers(), QAbstractItemView::NoEditTriggers);  // the pick opens no editor
  seg->Set_Current(4, 2);
  EXPECT_FALSE(seg->Moving());
  EXPECT_EQ(Column(seg, 1), (std::vector<std::string>{"P1", "P3", "P4", "P2", "P5"}));
  // The moved row's inlet from row 3, row 5's from the moved row, row 2's from row 1.
  EXPECT_EQ(seg->Cell(4, 3), "40");
  EXPECT_EQ(seg->Cell(5, 3), "20");
  EXPECT_EQ(seg->Cell(2, 3), "10");
  EXPECT_EQ(seg->Cell_Colour(4, 3), "pale yellow");  // highlighted row
  // The first row cannot be moved; deleting re-links the row that follows.
  seg->Set_Current(1, 1);
  seg->Move_Record();
  EXPECT_FALSE(seg->Moving());
  seg->Set_Current(2, 1);
  seg->Del_Record();
  EXPECT_EQ(seg->Data_Rows(), 4);
  EXPECT_EQ(Column(seg, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(seg->Cell(2, 3), "10");
}

TEST_F(Pipe_Tran_Screen, HeaderUnitsChangeCaptionsNeverValues) {
  CalcPipeTran* s = Open();
  Calc_Grid* seg = s->GRD(Tran_Segment_Grid);
  Calc_Grid* pro = s->GRD(Tran_Profile_Grid);
  EXPECT_EQ(seg->horizontalHeaderItem(2)->text(), "Length, Feet");
  seg->Set_Rows({"12", "100", "0", "0", "100", "1"}, 6);
  seg->Open_Unit_List(2);
  ASSERT_TRUE(seg->Unit_List()->isVisible());
  EXPECT_EQ(seg->Unit_List()->currentText(), "Feet");
  seg->Unit_List()->setCurrentIndex(seg->Unit_List()->findText("Meters"));
  emit seg->Unit_List()->activated(seg->Unit_List()->currentIndex());
  EXPECT_EQ(seg->horizontalHeaderItem(2)->text(), "Length, Meters");
  EXPECT_EQ(seg->Cell(1, 2), "100");
  seg->Set_Unit(1, "m");
  EXPECT_EQ(seg->horizontalHeaderItem(3)->text(), "In Elevation, m");
  EXPECT_EQ(seg->horizontalHeaderItem(4)->text(), "Out Elevation, m");
  pro->Set_Unit(0, "Minutes");
  EXPECT_EQ(s->UNITS(pipe_tran::Duration)->text(), "Minutes");
  EXPECT_EQ(pro->horizontalHeaderItem(1)->text(), "Time, Minutes");
}

TEST_F(Pipe_Tran_Screen, RunShowsTheSummaryWithOnlyCancelLive) {
  CalcPipeTran* s = Open();
  EXPECT_EQ(s->CMD(1)->text(), "No&tes...");  // this window's own caption for the frame's Notes
  Fill(s);
  bool checked = false;
  QTimer::singleShot(0, s, [&] {
    checked = true;
    EXPECT_TRUE(s->Running());
    EXPECT_TRUE(s->CMD(pipe_tran::Cancel_Run)->isEnabled());
    for (int i : {0, 2, 4, 6, 7, 8}) EXPECT_FALSE(s->CMD(i)->isEnabled()) << i;
    EXPECT_FALSE(s->GRD(Tran_Segment_Grid)->isEnabled());
    EXPECT_FALSE(s->DAT(pipe_tran::Inlet_Pressure)->isEnabled());
  });
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_TRUE(checked);
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_EQ(s->Last_Code, 0);
  EXPECT_FALSE(s->CMD(pipe_tran::Cancel_Run)->isEnabled());
  EXPECT_TRUE(s->CMD(0)->isEnabled());
  EXPECT_FALSE(s->GRD(Tran_Segment_Grid)->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(s->DAT(pipe_tran::Inlet_Pressure)->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_NE(s->Summary_Box()->toPlainText().toStdString().find("Solution Complete"), std::string::npos);
  // The status box shows the step reached now and then during the run, and how it ended.
  EXPECT_EQ(s->DAT(pipe_tran::Status)->text(), "Solution Complete...");
  EXPECT_EQ(qobject_cast<QTabWidget*>(Find_Control(s, Role::TB, pipe_tran::Tabs))->currentIndex(),
            pipe_tran::Results_Page);
  EXPECT_EQ(s->CMD(0)->text(), "Ca&lculate");
  // Any edit of a cell makes the results stale.
  s->GRD(Tran_Profile_Grid)->Hide_Edit(false);
  s->GRD(Tran_Profile_Grid)->Add_Record(0);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->Summary_Box()->toPlainText().isEmpty());
}

TEST_F(Pipe_Tran_Screen, CancelAndCloseDuringARun) {
  CalcPipeTran* s = Open();
  Fill(s, "3600");
  QTimer::singleShot(0, s, [s] { QTest::mouseClick(s->CMD(pipe_tran::Cancel_Run), Qt::LeftButton); });
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_EQ(s->Last_Code, Tran_Cancelled);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Calculation Canceled By User...");
  EXPECT_FALSE(s->Results_Shown);  // the report says it was not completed
  EXPECT_FALSE(s->Summary_Box()->toPlainText().isEmpty());
  EXPECT_EQ(s->DAT(pipe_tran::Status)->text(), "***Solution Incomplete...");

  // Closing the window while it runs cancels the run, then closes.
  QPointer<CalcPipeTran> p = s;
  QTimer::singleShot(0, s, [s] { Frame_Of(s)->close(); });
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_EQ(s->Last_Code, Tran_Cancelled);
  for (int i = 0; i < 5 && p; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p);
}

// A long run (six million steps of 0.0001 s) keeps the window live: a timer of the window
// fires while it runs, the status box shows the time reached and later times as the run goes
// on, and Cancel Calculation ends it.
TEST_F(Pipe_Tran_Screen, ALongRunShowsTheTimeReachedAndTakesCancel) {
  CalcPipeTran* s = Open();
  Fill(s);
  s->DAT_LST(pipe_tran::Max_Time_Step)->setEditText("0.0001");
  const std::string head = "Calculating For Time = ";
  std::vector<double> times;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, s, [&] {
    // Before the first step the box still holds what it held.
    const std::string text = s->DAT(pipe_tran::Status)->text().toStdString();
    if (text.rfind(head, 0) != 0) return;
    times.push_back(std::stod(text.substr(head.size())));
    if (times.size() == 5) QTest::mouseClick(s->CMD(pipe_tran::Cancel_Run), Qt::LeftButton);
  });
  look.start(30);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  look.stop();
  EXPECT_EQ(s->Last_Code, Tran_Cancelled);
  ASSERT_EQ(times.size(), 5u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i], times[i - 1]) << i;
  EXPECT_GT(times.back(), times.front());
}

TEST_F(Pipe_Tran_Screen, RefusedInputsFocusTheirCell) {
  CalcPipeTran* s = Open();
  Fill(s);
  s->GRD(Tran_Profile_Grid)->Set_Cell(1, 1, "5");  // a profile that does not start at 0
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "The Outlet Flow Profile Must Start At Time 0. Cannot Calculate...");
  EXPECT_EQ(s->GRD(Tran_Profile_Grid)->Current_Row(), 1);
  EXPECT_EQ(s->GRD(Tran_Profile_Grid)->currentColumn(), 1);
  s->GRD(Tran_Profile_Grid)->Set_Cell(1, 1, "0");
  s->GRD(Tran_Segment_Grid)->Set_Cell(2, 1, "12 NONE");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_EQ(messenger.Last().text, "Pipe Size/Type 12 NONE Not Found In The Pipe Properties Table. Cannot Calculate...");
  // A negative duration runs no transient: its field takes the focus.
  s->GRD(Tran_Segment_Grid)->Set_Cell(2, 1, "12");
  s->DAT(pipe_tran::Duration)->setText("-600");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "The Time Duration Cannot Be Negative. Cannot Calculate...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(pipe_tran::Duration));
  // Steps of 0.00001 s over 600 s: the times of the results could not tell them apart.
  s->DAT(pipe_tran::Duration)->setText("600");
  s->DAT_LST(pipe_tran::Max_Time_Step)->setEditText("0.00001");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text.rfind("Unacceptable Maximum Time Step Value - ", 0), 0u) << messenger.Last().text;
  EXPECT_EQ(QApplication::focusWidget(), s->DAT_LST(pipe_tran::Max_Time_Step));
}

// A run that fails, or stores no step after its start, is refused on the field at fault with
// nothing of the run on view: a supply of 0.5 psig that cannot carry the first demand had left
// "***Solution Incomplete..." and part of a summary beside its error with no field focused, and
// a run too short for one display increment had said "Solution Complete..." with nothing to plot.
TEST_F(Pipe_Tran_Screen, AFailedOrEmptyRunIsRefusedOnItsFieldWithNothingOnView) {
  struct Row {
    const char* what;
    const char* inlet;
    const char* duration;
    const char* increment;
    const char* message_start;
    int focus;  // DAT(n), or DAT_LST(n - 1000)
  };
  const Row rows[] = {
      {"a supply that cannot carry the demand", "0.5", "600", "10", "Error Calculating Steady State Pressure Values...", 0},
      {"a run shorter than one display increment", "500", "0.6", "10",
       "Unacceptable Time Step Display Increment Value - A Run Of 0.6 Seconds Takes ", 1004},
      {"an increment beyond the run's steps", "500", "600", "10000",
       "Unacceptable Time Step Display Increment Value - A Run Of 600 Seconds Takes ", 1004},
      {"a run of no time", "500", "0", "1", "Unacceptable Time Duration Value - A Run Of 0 Seconds Takes 0 Time Steps", 3},
  };
  CalcPipeTran* s = Open();
  for (const Row& r : rows) {
    Fill(s);  // a solved run first, whose results must not stay
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    ASSERT_TRUE(s->Results_Shown) << r.what;
    s->DAT(pipe_tran::Inlet_Pressure)->setText(r.inlet);
    s->DAT(pipe_tran::Duration)->setText(r.duration);
    s->DAT_LST(pipe_tran::Display_Increment)->setEditText(r.increment);
    messenger.Clear();
    s->CMD(0)->setFocus();
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    EXPECT_FALSE(s->Results_Shown) << r.what;
    ASSERT_FALSE(messenger.Shown().empty()) << r.what;
    EXPECT_EQ(messenger.Last().text.rfind(r.message_start, 0), 0u) << r.what << ": " << messenger.Last().text;
    QWidget* field = r.focus >= 1000 ? static_cast<QWidget*>(s->DAT_LST(r.focus - 1000)) : s->DAT(r.focus);
    EXPECT_TRUE(field->hasFocus()) << r.what;
    EXPECT_TRUE(s->DAT(pipe_tran::Status)->text().isEmpty())
        << r.what << ": " << s->DAT(pipe_tran::Status)->text().toStdString();
    EXPECT_TRUE(s->Summary_Box()->toPlainText().isEmpty()) << r.what;
  }
}

TEST_F(Pipe_Tran_Screen, FilesKeepTheGridsWholeAndReadTheOlderVersion) {
  CalcPipeTran* s = Open();
  const std::string empty = dir.File("files/empty.ptr");
  ASSERT_TRUE(s->Save_Calc_File(empty));
  const std::string bytes = test::Read_Bytes(empty);
  EXPECT_EQ(bytes.substr(0, 10), "KX51_PTR\r\n");
  // Lines 10 to 12, then both empty grids as counts.
  EXPECT_NE(bytes.find(" 3 \r\n0\r\n0\r\n0\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\r\n 0 \r\n 6 \r\n 0 \r\n 2 \r\n"), std::string::npos) << bytes;

  Fill(s);
  s->DAT(pipe_tran::Inlet_Pressure)->setText("100.12345");
  s->GRD(Tran_Segment_Grid)->Set_Cell(1, 2, "5,5");  // a decimal comma typed into a cell stays one cell
  const std::string path = dir.File("files/line.ptr");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcPipeTran* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT(pipe_tran::Inlet_Pressure)->text(), "100.123");
  EXPECT_EQ(t->GRD(Tran_Segment_Grid)->Cells(), s->GRD(Tran_Segment_Grid)->Cells());
  EXPECT_EQ(t->GRD(Tran_Profile_Grid)->Cells(), s->GRD(Tran_Profile_Grid)->Cells());
  EXPECT_EQ(t->GRD(Tran_Segment_Grid)->Unit(0), "Miles");
  EXPECT_EQ(t->GRD(Tran_Profile_Grid)->Unit(1), "MMcfd");
  EXPECT_EQ(t->GRD(Tran_Segment_Grid)->Cell_Colour(2, 3), "yellow");
  EXPECT_EQ(t->DAT_LST(pipe_tran::Display_Increment)->currentText(), "10");

  // The older version has no maximum time step: one second.
  CalcPipeTran* o = Open();
  o->DAT_LST(pipe_tran::Max_Time_Step)->setEditText("100");
  ASSERT_TRUE(o->Read_Calc_File(Fixture("kx50.ptr")));
  EXPECT_EQ(o->DAT_LST(pipe_tran::Max_Time_Step)->currentText(), "1");
  EXPECT_EQ(o->DAT_LST(pipe_tran::Display_Increment)->currentText(), "10");
  EXPECT_EQ(o->DAT(pipe_tran::Duration)->text(), "3600.00");  // the file's 2 decimals
  EXPECT_EQ(o->GRD(Tran_Segment_Grid)->Data_Rows(), 2);
  EXPECT_EQ(o->GRD(Tran_Segment_Grid)->Cell(2, 4), "300");
  EXPECT_EQ(o->GRD(Tran_Profile_Grid)->Data_Rows(), 3);
  EXPECT_EQ(o->GRD(Tran_Profile_Grid)->Unit(0), "Minutes");
  EXPECT_EQ(o->UNITS(pipe_tran::Duration)->text(), "Minutes");
  EXPECT_EQ(o->LST(pipe_tran::Node_List)->currentText(), "Node 1 - Inlet");
  EXPECT_TRUE(o->CK(pipe_tran::End_At_Steady)->isChecked());
  EXPECT_EQ(o->Notes.Calc_Title, "Ten mile line, older version");
  QTest::mouseClick(o->CMD(0), Qt::LeftButton);
  EXPECT_TRUE(o->Results_Shown) << messenger.Last().text;

  // A short file fills what it holds and never fails.
  const std::string full = test::Read_Bytes(Fixture("kx50.ptr"));
  const std::string short_file = dir.File("files/short.ptr");
  test::Write_Bytes(short_file, full.substr(0, full.find("12\r\n5\r\n0\r\n300")));
  CalcPipeTran* h = Open();
  ASSERT_TRUE(h->Read_Calc_File(short_file));
  EXPECT_EQ(h->GRD(Tran_Segment_Grid)->Data_Rows(), 1);
  EXPECT_EQ(h->GRD(Tran_Profile_Grid)->Data_Rows(), 0);
}

TEST_F(Pipe_Tran_Screen, ReportListsTheGridsAndTheRunStatus) {
  CalcPipeTran* s = Open();
  Fill(s);
  const std::string stale = dir.File("stale.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(stale));
  s->Print_Calc();
  const std::string before = test::Pdf_Text(stale);
  EXPECT_NE(before.find("Calculation Not Completed"), std::string::npos);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown);
  const std::string done = dir.File("done.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(done));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(done);
  for (const char* part : {"Pipe Transient Flow", "Inlet Pressure", "Size/Type", "Out Elevation", "Miles", "MMcfd", "500 Psi",
                           "Solution Complete", "References:"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(text.find("Calculation Not Completed"), std::string::npos);
}

TEST_F(Pipe_Tran_Screen, PlotTabDrawsTheRunAndItsChoicesNeverRecalculate) {
  CalcPipeTran* s = Open();
  Fill(s);
  auto* tb = qobject_cast<QTabWidget*>(Find_Control(s, Role::TB, pipe_tran::Tabs));
  tb->setCurrentIndex(pipe_tran::Plot_Page);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(tb->currentIndex(), pipe_tran::Plot_Page);  // a run started on the plot ends there, drawn
  ASSERT_TRUE(s->Plot_View()->chart());
  EXPECT_FALSE(s->Plot_View()->chart()->series().isEmpty());
  const size_t shown = messenger.Shown().size();
  s->LST(pipe_tran::Plot_Style)
      ->setCurrentIndex(s->LST(pipe_tran::Plot_Style)->findText("Pressure & Flow Rate vs Time"));
  s->LST(pipe_tran::Node_List)->setCurrentIndex(s->LST(pipe_tran::Node_List)->findText("Pipe Segments"));
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(messenger.Shown().size(), shown);
  EXPECT_FALSE(s->Plot_View()->chart()->series().isEmpty());
  // Playback's window state: the commands and the data tabs off, then on again.
  s->Set_Form(0);
  EXPECT_FALSE(s->CMD(0)->isEnabled());
  EXPECT_FALSE(tb->isTabEnabled(pipe_tran::Data_Page));
  EXPECT_TRUE(tb->isTabEnabled(pipe_tran::Plot_Page));
  EXPECT_FALSE(s->LST(pipe_tran::Plot_Style)->isEnabled());
  s->Set_Form(1);
  EXPECT_TRUE(s->CMD(8)->isEnabled());
  EXPECT_TRUE(tb->isTabEnabled(pipe_tran::Results_Page));
}

TEST_F(Pipe_Tran_Screen, CloseBoxAsksBeforeLosingChangesToAFile) {
  CalcPipeTran* s = Open();
  const std::string path = dir.File("files/asked.ptr");
  ASSERT_TRUE(s->Save_Calc_File(path));
  s->Calc_File_Path = path;
  s->DAT(pipe_tran::Inlet_Pressure)->setText("600");
  s->Clear_Form();  // an edit
  QPointer<CalcPipeTran> p = s;
  messenger.Answer(Msg_Answer::Cancel);
  Frame_Of(s)->close();
  QApplication::processEvents();
  ASSERT_TRUE(p);
  EXPECT_EQ(messenger.Last().text, "Save Changes To Calculation File Before Closing...");
  messenger.Answer(Msg_Answer::Yes);
  Frame_Of(s)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p);
  EXPECT_NE(test::Read_Bytes(path).find("\r\n600\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kx
