// The Purge Test as an engineer uses it: one window from the Pipe menu, a run on the purge
// engine with the supply column read as a pressure, the summary from the result file, the front
// plot and the arrived flags of "Location vs Time", files shared with Pipe Transient Flow,
// the code messages, and a window that starts afresh after each closing.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

#include <fstream>

#include "app/shell/main_window.h"
#include "pipe/engine/pipe_tran_calc.h"
#include "pipe/engine/purge_transient.h"
#include "pipe/screens/calc_purge_test.h"
#include "tran_screen_fixture.h"

namespace kx {
namespace {

class Purge_Test_Screen : public Tran_Screen_Test {
 protected:
  CalcPipeTran* Open_Purge() { return Open("CalcPurgeTest"); }
  // A mile of 12 in line in ten pieces purged from a 10 psig supply; the supply column's
  // caption names a flow unit, which the purge does not read.
  // The supply column in "Mcfh": its thousandth is the supply in psig, 10 for 10.
  static void Fill_Purge(CalcPipeTran* s, const char* flow_unit = "Mcfh") {
    Gas(s);
    s->Screen_Gas_Record.Patm_Method = 1;  // the atmosphere by elevation: the vent has somewhere to go
    Select_Combo_Text(s->UNIT_LST(pipe_tran::Inlet_Pressure), "Psi");
    Select_Combo_Text(s->UNIT_LST(pipe_tran::Temperature), "Fahrenheit");
    s->DAT(pipe_tran::Inlet_Pressure)->setText("10");
    s->DAT(pipe_tran::Temperature)->setText("60");
    s->DAT(pipe_tran::Duration)->setText("3600");
    s->DAT_LST(pipe_tran::Display_Increment)->setEditText("10");
    s->GRD(Tran_Segment_Grid)->Set_Unit(0, "Miles");
    s->GRD(Tran_Segment_Grid)->Set_Rows({"12", "1", "0", "0", "100", "10"}, 6);
    s->GRD(Tran_Profile_Grid)->Set_Unit(1, flow_unit);
    s->GRD(Tran_Profile_Grid)->Set_Rows({"0", "10", "60", "10"}, 2);
  }
  static QLineSeries* Series(CalcPipeTran* s, const QString& name) {
    for (QAbstractSeries* a : s->Plot_View()->chart()->series())
      if (a->name() == name) return qobject_cast<QLineSeries*>(a);
    return nullptr;
  }
};

// A purge whose engine ends with an interior node that did not converge.
class Failing_Purge : public CalcPurgeTest {
 protected:
  int Run_Engine(Tran_Args& args) override {
    args.Purge_Text = "Node 4 Did Not Converge\n\r\n";
    args.Tran_Summary = "working text";
    return Tran_Node_Failed;
  }
};

TEST_F(Purge_Test_Screen, PipeMenuShowsOneWindowNotReopenedAtStartUp) {
  Main_Window w;
  w.show();
  w.Run_Command("mnuP", 3);
  w.Run_Command("mnuP", 3);
  ASSERT_EQ(w.Mdi()->subWindowList().size(), 1);
  w.Run_Command("mnuP", 4);
  w.Run_Command("mnuP", 4);
  EXPECT_EQ(w.Mdi()->subWindowList().size(), 3);  // Pipe Transient Flow opens a new one each time
  // Open at shut-down, it does not come back at the next start-up.
  Open_Form_By_Number(107);
  EXPECT_EQ(w.Mdi()->subWindowList().size(), 3);
  Open_Form_By_Number(55);
  EXPECT_EQ(w.Mdi()->subWindowList().size(), 4);
  for (QMdiSubWindow* sub : w.Mdi()->subWindowList())
    for (auto* s : sub->findChildren<Calc_Screen*>()) s->Cancel_Pressed = true;
  w.Mdi()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Purge_Test_Screen, RunReadsTheSupplyAsPsigAndShowsTheResultFile) {
  CalcPipeTran* s = Open_Purge();
  std::vector<std::string> styles;
  for (int i = 0; i < s->LST(pipe_tran::Plot_Style)->count(); ++i)
    styles.push_back(s->LST(pipe_tran::Plot_Style)->itemText(i).toStdString());
  EXPECT_EQ(styles, (std::vector<std::string>{"Flow Rate vs Time", "Location vs Time", "Pressure vs Time",
                                              "Velocity vs Time", "Pressure & Flow Rate vs Time"}));
  Fill_Purge(s);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_TRUE(messenger.Shown().empty());  // no result-file path box
  // The supply of 10 psig at node 1 of the first block.
  ASSERT_GT(s->Tran_Results.size(), 11u);
  EXPECT_NEAR(s->Tran_Results[1].Res_Pressure, 10, 1e-3);
  // The summary box holds the result file's first line: the whole text.
  std::ifstream file(Purge_Result_Path(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(s->Summary_Box()->toPlainText().toStdString(), bytes.substr(0, bytes.size() - 2));

  // The summary box shows what the engine left when the file cannot be read.
  std::filesystem::remove(Purge_Result_Path());
  std::filesystem::create_directory(Purge_Result_Path());  // in the file's place
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_FALSE(s->Summary_Box()->toPlainText().isEmpty());
  EXPECT_TRUE(s->Results_Shown);
  std::filesystem::remove(Purge_Result_Path());
}

// A Pipe Transient Flow file at 500 psig opened here: its first step starts from the 500 psig,
// the initial table holds the supply's first row at the inlet and the line at the atmosphere,
// and every later table the run along the line, the inlet following the profile to its last
// row's 20 psig. Without an atmosphere to vent to the run is refused before it starts.
TEST_F(Purge_Test_Screen, AFileAt500PsigShowsTheRunAlongTheLine) {
  CalcPipeTran* tran = Open();
  Fill(tran);  // two 5 mile segments of five pieces, supply 10 then 20 from 60 s
  tran->Screen_Gas_Record.Patm_Method = 1;
  const std::string path = dir.File("files/demand.ptr");
  ASSERT_TRUE(tran->Save_Calc_File(path));
  CalcPipeTran* s = Open_Purge();
  ASSERT_TRUE(s->Read_Calc_File(path));
  s->GRD(Tran_Profile_Grid)->Set_Unit(1, "Mcfh");  // the column's thousandths as psig: 10 and 20
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_TRUE(messenger.Shown().empty());
  const std::string text = s->Summary_Box()->toPlainText().toStdString();
  EXPECT_NE(text.find("Starting Supply/Inlet Pressure = 500.00 Psi\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nSolution Complete - "), std::string::npos) << text;

  const int nodes = static_cast<int>(s->Tran_Results[0].Res_Time);
  const int blocks = static_cast<int>(s->Tran_Results[0].Res_Flow);
  ASSERT_EQ(nodes, 11);
  ASSERT_GT(blocks, 3);
  auto at = [&](int block, int node) { return s->Tran_Results[static_cast<size_t>(block * nodes + node)]; };
  EXPECT_FLOAT_EQ(at(0, 1).Res_Pressure, 10);
  for (int node = 2; node <= nodes; ++node) EXPECT_FLOAT_EQ(at(0, node).Res_Pressure, 0) << node;
  for (int block = 1; block < blocks; ++block) {
    EXPECT_GE(at(block, 1).Res_Pressure, 10 - 1e-3) << block;
    EXPECT_LE(at(block, 1).Res_Pressure, 20 + 1e-3) << block;
    for (int node = 2; node < nodes; ++node) EXPECT_GT(at(block, node).Res_Pressure, 0) << block << " " << node;
  }
  EXPECT_NEAR(at(blocks - 1, 1).Res_Pressure, 20, 1e-3);
  // The last table as the box shows it: the inlet at the profile's last supply, the line
  // falling towards the vent.
  const size_t last = text.rfind("Time Step = " + std::to_string(blocks - 1) + ", ");
  ASSERT_NE(last, std::string::npos) << text;
  EXPECT_NE(text.find("\t   1\t\t20.00\t\t", last), std::string::npos) << text.substr(last);
  EXPECT_LT(at(blocks - 1, nodes - 1).Res_Pressure, at(blocks - 1, 2).Res_Pressure);

  s->Screen_Gas_Record.Patm_Method = 0;
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, Purge_No_Atmosphere_Message);
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Purge_Test_Screen, LocationVsTimeFollowsTheFront) {
  CalcPipeTran* s = Open_Purge();
  Fill_Purge(s, "Mcfh");
  qobject_cast<QTabWidget*>(Find_Control(s, Role::TB, pipe_tran::Tabs))->setCurrentIndex(pipe_tran::Plot_Page);
  Select_Combo_Text(s->LST(pipe_tran::Plot_Style), "Location vs Time");
  Select_Combo_Text(s->LST(pipe_tran::Node_List), "Combined In/Out Nodes");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  // Every node entry draws the one front plot, in the length unit, with no letters.
  for (const char* node : {"Combined In/Out Nodes", "Node 1 - Inlet", "Node 2 - Outlet"}) {
    ASSERT_TRUE(Select_Combo_Text(s->LST(pipe_tran::Node_List), node));
    QChart* chart = s->Plot_View()->chart();
    EXPECT_TRUE(chart->title().isEmpty()) << node;
    QLineSeries* front = Series(s, "Gas Front Location");
    ASSERT_TRUE(front) << node;
    EXPECT_EQ(front->points().front().y(), 0);
    double top = 0;
    for (const QPointF& p : front->points()) top = std::max(top, p.y());
    EXPECT_GT(top, 0.5) << node;  // miles
    EXPECT_LT(top, 1) << node;    // never beyond the last node but one
    QValueAxis* y = nullptr;
    for (QAbstractAxis* a : front->attachedAxes())
      if (a->orientation() == Qt::Vertical) y = qobject_cast<QValueAxis*>(a);
    ASSERT_TRUE(y);
    EXPECT_FLOAT_EQ(static_cast<float>(y->max()), 1);
    bool labelled = false;
    for (const CalcPipeTran::Plot_Labels& set : s->Plot_Label_Stacks())
      if (set.series == front) {
        labelled = true;
        EXPECT_EQ(set.items[2]->text(), "1.00 Miles");
      }
    EXPECT_TRUE(labelled) << node;
    for (int i = 100; i <= 108; ++i) EXPECT_FALSE(s->CMD(i)->isEnabled());
  }
  // Along the line each frame shows which nodes the front has passed, 0 to 1 unit-free.
  Select_Combo_Text(s->LST(pipe_tran::Node_List), "Pipe Segments With Elevation");
  QLineSeries* passed = Series(s, "Gas Front Passed");
  ASSERT_TRUE(passed);
  ASSERT_TRUE(Series(s, "Elevation"));
  s->CMD(play::Last)->click();  // ">|": the last stored level
  s->Play_Tick();
  QTest::qWait(600);
  ASSERT_EQ(passed->count(), 11);
  EXPECT_EQ(passed->points().front().y(), 1);
  EXPECT_EQ(passed->points().back().y(), 0);  // the last node never arrives
  s->CMD(play::Pause)->click();
  QTest::qWait(600);
  EXPECT_FALSE(s->Plot_Busy());
}

TEST_F(Purge_Test_Screen, FilesOpenOnEitherScreen) {
  CalcPipeTran* purge = Open_Purge();
  Fill_Purge(purge);
  Select_Combo_Text(purge->LST(pipe_tran::Plot_Style), "Location vs Time");
  const std::string path = dir.File("files/purge.ptr");
  ASSERT_TRUE(purge->Save_Calc_File(path));
  EXPECT_EQ(test::Read_Bytes(path).substr(0, 10), "KX51_PTR\r\n");
  CalcPipeTran* tran = Open();
  ASSERT_TRUE(tran->Read_Calc_File(path));
  EXPECT_EQ(tran->GRD(Tran_Segment_Grid)->Cells(), purge->GRD(Tran_Segment_Grid)->Cells());
  EXPECT_EQ(tran->LST(pipe_tran::Plot_Style)->currentText(),
            "Flow Rate vs Time");  // its list has no "Location vs Time"
  CalcPipeTran* again = Open_Purge();
  ASSERT_TRUE(again->Read_Calc_File(Fixture("kx50.ptr")));
  EXPECT_EQ(again->GRD(Tran_Segment_Grid)->Data_Rows(), 2);
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(Purge_Test_Screen, ALineThatCannotBeFollowedIsRefusedOnItsSupply) {
  auto* s = Keep(qobject_cast<CalcPipeTran*>(Create_Screen<Failing_Purge>()));
  Fill_Purge(s);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text.rfind("Unacceptable Supply Pressure Value At Event ", 0), 0u) << messenger.Last().text;
  EXPECT_TRUE(s->GRD(Tran_Profile_Grid)->hasFocus());
  EXPECT_TRUE(s->Summary_Box()->toPlainText().isEmpty());
  EXPECT_TRUE(s->DAT(pipe_tran::Status)->text().isEmpty()) << s->DAT(pipe_tran::Status)->text().toStdString();
  EXPECT_FALSE(s->Results_Shown);
}

// A purge too short for one display increment, or an increment beyond its steps, stores nothing
// after its start: refused on the increment with nothing of the run on view, never "Solution
// Complete..." beside "No Data To Plot...".
TEST_F(Purge_Test_Screen, ARunThatStoresNothingIsRefusedOnItsIncrement) {
  CalcPipeTran* s = Open_Purge();
  for (const auto& [duration, increment] : {std::pair{"0.6", "10"}, std::pair{"3600", "30000"}}) {
    Fill_Purge(s);
    s->DAT(pipe_tran::Duration)->setText(duration);
    s->DAT_LST(pipe_tran::Display_Increment)->setEditText(increment);
    messenger.Clear();
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    EXPECT_FALSE(s->Results_Shown) << duration;
    ASSERT_FALSE(messenger.Shown().empty()) << duration;
    EXPECT_EQ(messenger.Last().text.rfind("Unacceptable Time Step Display Increment Value - A Run Of ", 0), 0u)
        << messenger.Last().text;
    EXPECT_TRUE(s->DAT_LST(pipe_tran::Display_Increment)->hasFocus()) << duration;
    EXPECT_TRUE(s->DAT(pipe_tran::Status)->text().isEmpty()) << s->DAT(pipe_tran::Status)->text().toStdString();
    EXPECT_TRUE(s->Summary_Box()->toPlainText().isEmpty()) << duration;
  }
}

TEST_F(Purge_Test_Screen, EachOpeningStartsAfresh) {
  // Left with Cancel: nothing is kept; the next opening's close box keeps its inputs.
  CalcPipeTran* s = Open_Purge();
  const std::string last_inputs = s->Work_Folder + "CalcPurgeTest.ini";
  s->DAT(pipe_tran::Inlet_Pressure)->setText("77");
  s->CMD(7)->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(std::filesystem::exists(last_inputs));
  s = Open_Purge();
  s->DAT(pipe_tran::Inlet_Pressure)->setText("88");
  Frame_Of(s)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(std::filesystem::exists(last_inputs));
  EXPECT_NE(test::Read_Bytes(last_inputs).find("\r\n88\r\n"), std::string::npos);

  // A file opened before closing is not the reopened window's: Close asks nothing.
  s = Open_Purge();
  const std::string path = dir.File("files/old.ptr");
  ASSERT_TRUE(s->Save_Calc_File(path));
  ASSERT_TRUE(s->Read_Calc_File(path));
  s->Calc_File_Path = path;
  s->Cancel_Pressed = false;
  Frame_Of(s)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s = Open_Purge();
  EXPECT_TRUE(s->Calc_File_Path.empty());
  s->DAT(pipe_tran::Inlet_Pressure)->setText("99");
  s->Clear_Form();
  const size_t shown = messenger.Shown().size();
  QPointer<CalcPipeTran> p = s;
  Frame_Of(s)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p);
  EXPECT_EQ(messenger.Shown().size(), shown);
}

}  // namespace
}  // namespace kx
