// The plot tab of Pipe Transient Flow: the scales and markers of the chart, the node an entry
// plots, the "I" and "O" letters, the click read-out, the copy to the clipboard and the
// playback on its clock, closed in the middle included.
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsScene>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include "common/number_entry.h"
#include "tran_screen_fixture.h"

namespace kx {
namespace {

class Tran_Plot_Screen : public Tran_Screen_Test {
 protected:
  // A run on the plot tab with the style and node chosen first, on a clock the test moves.
  CalcPipeTran* Run_On_Plot_Tab(const char* style, const char* node, const char* time_unit = "Seconds") {
    CalcPipeTran* s = Open();
    const bool minutes = std::string(time_unit) == "Minutes";
    Fill(s, minutes ? "10" : "600");
    s->GRD(Tran_Profile_Grid)->Set_Unit(0, time_unit);
    if (minutes) s->GRD(Tran_Profile_Grid)->Set_Rows({"0", "10", "1", "20"}, 2);
    s->Set_Play_Clock([this] { return now; });
    qobject_cast<QTabWidget*>(Find_Control(s, Role::TB, pipe_tran::Tabs))->setCurrentIndex(pipe_tran::Plot_Page);
    EXPECT_TRUE(Select_Combo_Text(s->LST(pipe_tran::Plot_Style), style));
    EXPECT_TRUE(Select_Combo_Text(s->LST(pipe_tran::Node_List), node));
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    EXPECT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    return s;
  }
  static std::vector<bool> Buttons(CalcPipeTran* s) {
    std::vector<bool> on;
    for (int i = 100; i <= 108; ++i) on.push_back(s->CMD(i)->isEnabled());
    return on;
  }
  static QLineSeries* Series(CalcPipeTran* s, const QString& name) {
    for (QAbstractSeries* a : s->Plot_View()->chart()->series())
      if (a->name() == name) return qobject_cast<QLineSeries*>(a);
    return nullptr;
  }
  // The label texts of a curve's stack (lower, middle, upper) and their colour.
  static std::vector<std::string> Labels_Of(CalcPipeTran* s, const QString& name, QColor* colour = nullptr) {
    for (const CalcPipeTran::Plot_Labels& set : s->Plot_Label_Stacks())
      if (set.series && set.series->name() == name) {
        if (colour) *colour = set.items[0]->brush().color();
        return {set.items[0]->text().toStdString(), set.items[1]->text().toStdString(),
                set.items[2]->text().toStdString()};
      }
    return {};
  }
  static QValueAxis* Axis_Of(QAbstractSeries* series, Qt::Orientation o) {
    for (QAbstractAxis* a : series->attachedAxes())
      if (a->orientation() == o) return qobject_cast<QValueAxis*>(a);
    return nullptr;
  }
  void Wait(CalcPipeTran* s, double seconds) {
    now += seconds;
    s->Play_Tick();
  }
  double now = 0;
};

TEST_F(Tran_Plot_Screen, TimePlotsScaleEachCurveAndConvertTheTimes) {
  // Velocity is never written by the pipe engine: its axis falls back to 0 to 100 "Fps".
  CalcPipeTran* s = Run_On_Plot_Tab("Velocity vs Time", "Node 1 - Inlet", "Minutes");
  QLineSeries* v = Series(s, "Velocity - Node 1");
  ASSERT_TRUE(v);
  QValueAxis* y = Axis_Of(v, Qt::Vertical);
  EXPECT_EQ(y->min(), 0);
  EXPECT_EQ(y->max(), 100);
  EXPECT_EQ(Labels_Of(s, "Velocity - Node 1"), (std::vector<std::string>{"0.00 Fps", "50.00 Fps", "100.00 Fps"}));
  // Times in the time unit: the last stored time ends the axis, the demand step at 1 minute
  // is marked.
  QValueAxis* x = Axis_Of(v, Qt::Horizontal);
  EXPECT_EQ(x->titleText(), "Time, Minutes");
  const Tran_Result_Record& last = s->Tran_Results[static_cast<size_t>(s->Tran_Results[0].Res_Pressure)];
  EXPECT_GT(last.Res_Time, 60);
  EXPECT_NEAR(x->max(), last.Res_Time / 60, 1e-4);
  EXPECT_NEAR(v->points().back().x(), last.Res_Time / 60, 1e-4);
  int markers = 0;
  for (QAbstractSeries* a : s->Plot_View()->chart()->series())
    if (auto* line = qobject_cast<QLineSeries*>(a); line && line->name().isEmpty()) {
      ++markers;
      EXPECT_NEAR(line->points()[0].x(), 1, 1e-6);
      EXPECT_EQ(line->pen().color(), QColor(255, 0, 255));
    }
  EXPECT_EQ(markers, 1);
  for (bool on : Buttons(s)) EXPECT_FALSE(on);  // a time plot plays nothing

  // "Node 2" is the end of segment 1, here node 6 of five pieces a segment; the pressure axis
  // spans the curve's own extremes with the pressure unit.
  Select_Combo_Text(s->LST(pipe_tran::Plot_Style), "Pressure vs Time");
  Select_Combo_Text(s->LST(pipe_tran::Node_List), "Node 2");
  QLineSeries* p = Series(s, "Pressure - Node 6");
  ASSERT_TRUE(p);
  double lo = 1e9, hi = -1e9;
  for (const QPointF& pt : p->points()) lo = std::min(lo, pt.y()), hi = std::max(hi, pt.y());
  EXPECT_LT(lo, hi);
  EXPECT_FLOAT_EQ(Axis_Of(p, Qt::Vertical)->min(), static_cast<float>(lo));
  EXPECT_FLOAT_EQ(Axis_Of(p, Qt::Vertical)->max(), static_cast<float>(hi));
  QColor colour;
  const std::vector<std::string> labels = Labels_Of(s, "Pressure - Node 6", &colour);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0], Format_Value(lo, 2) + " Psi");
  EXPECT_EQ(labels[2], Format_Value(hi, 2) + " Psi");
  EXPECT_EQ(colour, QColor(255, 0, 0));
}

TEST_F(Tran_Plot_Screen, CombinedPlotLettersEachLineEveryTwoFiftiethsOfTheSpan) {
  CalcPipeTran* s = Run_On_Plot_Tab("Pressure & Flow Rate vs Time", "Combined In/Out Nodes");
  QChart* chart = s->Plot_View()->chart();
  EXPECT_EQ(chart->title(), "I = Inlet Node          O = Outlet Node");
  ASSERT_TRUE(Series(s, "Pressure - Node 1"));
  ASSERT_TRUE(Series(s, "Flow Rate - Node 11"));
  const double span = Series(s, "Pressure - Node 1")->points().back().x();
  std::vector<std::string> letters;
  for (QAbstractSeries* a : chart->series())
    if (auto* l = qobject_cast<QScatterSeries*>(a)) {
      letters.push_back(l->pointLabelsFormat().toStdString());
      // The first letter at the first point at or beyond 2/50 of the span, then one each time
      // the line passes a further 2/50.
      ASSERT_GT(l->count(), 5);
      EXPECT_LE(l->count(), 25);
      EXPECT_GE(l->at(0).x(), span * 2 / 50);
      EXPECT_LT(l->at(0).x(), span * 4 / 50);
      for (int i = 1; i < l->count(); ++i) EXPECT_GE(l->at(i).x(), span * 2 * (i + 1) / 50 - 1e-9);
      EXPECT_TRUE(l->pointLabelsVisible());
    }
  EXPECT_EQ(letters, (std::vector<std::string>{"I", "O", "I", "O"}));
  // The flow scale carries the grid's flow unit in blue: one stack for the inlet and outlet
  // lines of each quantity.
  QColor colour;
  const std::vector<std::string> flow = Labels_Of(s, "Flow Rate - Node 1", &colour);
  ASSERT_EQ(flow.size(), 3u);
  EXPECT_NE(flow[2].find(" MMcfd"), std::string::npos) << flow[2];
  EXPECT_EQ(colour, QColor(0, 0, 255));
  EXPECT_EQ(s->Plot_Label_Stacks().size(), 2u);
}

// The labels of every curve stand in one column left of the plot area, at their levels: the
// first curve's centred on them, each further curve's a text line off (lower and middle up,
// upper down), so that none covers another, also after the window is resized.
TEST_F(Tran_Plot_Screen, LabelStacksStandAtTheirLevelsWithoutCoveringEachOther) {
  struct Case {
    const char* style;
    const char* node;
    std::vector<std::pair<const char*, int>> stacks;  // curve and its stack
  };
  const Case cases[] = {
      {"Pressure & Flow Rate vs Time", "Combined In/Out Nodes", {{"Pressure - Node 1", 0}, {"Flow Rate - Node 1", 1}}},
      {"Pressure & Flow Rate vs Time", "Node 1 - Inlet", {{"Pressure - Node 1", 0}, {"Flow Rate - Node 1", 1}}},
      {"Pressure & Flow Rate vs Time",
       "Pipe Segments With Elevation",
       {{"Elevation", 0}, {"Pressure", 1}, {"Flow Rate", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " / " + c.node);
    CalcPipeTran* s = Run_On_Plot_Tab(c.style, c.node);
    for (const QSize size : {QSize(900, 700), QSize(1100, 820)}) {
      Frame_Of(s)->resize(size);
      QApplication::processEvents();
      QChart* chart = s->Plot_View()->chart();
      const QRectF area = chart->plotArea();
      ASSERT_EQ(s->Plot_Label_Stacks().size(), c.stacks.size());
      std::vector<QRectF> placed;
      for (const auto& [name, stack] : c.stacks) {
        const CalcPipeTran::Plot_Labels* set = nullptr;
        for (const CalcPipeTran::Plot_Labels& l : s->Plot_Label_Stacks())
          if (l.series->name() == QLatin1String(name)) set = &l;
        ASSERT_TRUE(set) << name;
        EXPECT_EQ(set->stack, stack) << name;
        for (size_t i = 0; i < 3; ++i) {
          const QRectF box = set->items[i]->sceneBoundingRect();
          const double line = box.height();
          const double level = chart->mapToScene(chart->mapToPosition(QPointF(0, set->levels[i]), set->series)).y();
          EXPECT_NEAR(box.center().y(), level + (i == 2 ? 1 : -1) * stack * line, 1) << name << " label " << i;
          EXPECT_LE(box.right(), chart->mapToScene(area.topLeft()).x()) << name << " left of the plot area";
          EXPECT_GE(box.left(), chart->mapToScene(chart->rect().topLeft()).x()) << name << " inside the chart";
          // Stacked a line apart, two labels touch; a fraction of a pixel is no overlap.
          const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
          for (const QRectF& other : placed) EXPECT_FALSE(inner.intersects(other)) << name << " label " << i;
          placed.push_back(inner);
        }
      }
    }
    test::Cancel_Screens(open_);
    open_.clear();
  }
}

// The time axis shows its figures whole at any size of the window: no figure is cut short
// ("14..."), and the figures shown stand apart.
TEST_F(Tran_Plot_Screen, TheTimeAxisShowsItsFiguresWhole) {
  CalcPipeTran* s = Run_On_Plot_Tab("Pressure & Flow Rate vs Time", "Node 1 - Inlet");
  for (const QSize size : {QSize(560, 480), QSize(700, 560), QSize(1100, 820)}) {
    Frame_Of(s)->resize(size);
    QApplication::processEvents();
    QApplication::processEvents();
    QChart* chart = s->Plot_View()->chart();
    ASSERT_TRUE(chart);
    std::vector<QRectF> figures;
    for (QGraphicsItem* item : chart->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      if (!text || !text->isVisible()) continue;
      const QString shown = text->toPlainText();
      EXPECT_FALSE(shown.contains(QLatin1String("...")) || shown.contains(QChar(0x2026)))
          << "\"" << shown.toStdString() << "\" at " << size.width() << "x" << size.height();
      bool number = false;
      shown.toDouble(&number);
      if (number) figures.push_back(text->sceneBoundingRect());
    }
    EXPECT_GE(figures.size(), 2u);
    for (size_t i = 0; i < figures.size(); ++i)
      for (size_t j = i + 1; j < figures.size(); ++j)
        EXPECT_FALSE(figures[i].adjusted(1, 1, -1, -1).intersects(figures[j].adjusted(1, 1, -1, -1)))
            << "two figures over each other at " << size.width() << "x" << size.height();
  }
}

TEST_F(Tran_Plot_Screen, ClickReadsTheValueUnderThePointerAndCopyTakesTheChart) {
  CalcPipeTran* s = Run_On_Plot_Tab("Pressure vs Time", "Node 1 - Inlet");
  s->resize(900, 700);
  QApplication::processEvents();
  QChart* chart = s->Plot_View()->chart();
  const QPointF centre = chart->plotArea().center();
  const QPoint at = s->Plot_View()->mapFromScene(chart->mapToScene(centre));
  QTest::mouseClick(s->Plot_View()->viewport(), Qt::LeftButton, {}, at);
  const QPointF value = chart->mapToValue(centre, Series(s, "Pressure - Node 1"));
  const std::string text = s->Plot_Readout()->text().toStdString();
  EXPECT_EQ(text.rfind("Time, Seconds: ", 0), 0u) << text;
  EXPECT_NE(text.find("Pressure, Psi: "), std::string::npos) << text;
  EXPECT_NEAR(std::stod(text.substr(15)), value.x(), 3) << text;
  // Outside the plot area nothing is read.
  QTest::mouseClick(s->Plot_View()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_TRUE(s->Plot_Readout()->text().isEmpty());
  EXPECT_TRUE(messenger.Shown().empty());  // no diagnostic boxes

  QToolButton* copy = nullptr;
  for (auto* b : s->findChildren<QToolButton*>("IMG"))
    if (Control_Index(b) == 4) copy = b;
  ASSERT_TRUE(copy);
  QGuiApplication::clipboard()->clear();
  copy->click();
  EXPECT_FALSE(QGuiApplication::clipboard()->pixmap().isNull());
  EXPECT_EQ(messenger.Last().text, "Displayed Profile Saved To Clipboard...");
}

TEST_F(Tran_Plot_Screen, ProfilePlaybackFollowsThePlayButtons) {
  using V = std::vector<bool>;
  const V all(9, true), start = {false, false, false, false, true, true, false, false, false},
                        first = {false, false, false, true, true, true, true, false, true},
                        last = {true, true, true, true, false, false, false, true, false};
  // A run on the plot tab shows level 1 and waits for a command with every button live; one
  // "| |" then ends it.
  CalcPipeTran* s = Run_On_Plot_Tab("Pressure vs Time", "Pipe Segments");
  QChart* chart = s->Plot_View()->chart();
  EXPECT_EQ(chart->title().toStdString().rfind("Time Step 0, 0.00 Seconds", 0), 0u) << chart->title().toStdString();
  EXPECT_EQ(Buttons(s), all);
  EXPECT_TRUE(s->Plot_Busy());
  EXPECT_FALSE(s->LST(pipe_tran::Plot_Style)->isEnabled());
  EXPECT_FALSE(s->CMD(0)->isEnabled());
  QLineSeries* p = Series(s, "Pressure");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->count(), 11);  // every node along the line
  EXPECT_NEAR(p->points().back().x(), 10, 1e-4);  // miles
  Wait(s, 0.5);
  EXPECT_TRUE(s->Plot_Busy());
  s->CMD(play::Pause)->click();
  EXPECT_FALSE(s->Plot_Busy());
  EXPECT_EQ(Buttons(s), start);
  EXPECT_TRUE(s->LST(pipe_tran::Plot_Style)->isEnabled());
  EXPECT_TRUE(s->CMD(0)->isEnabled());

  // ">" plays a level every half second; "| |" pauses, a second "| |" ends.
  s->CMD(play::Forward)->click();
  EXPECT_EQ(s->Playback().Play_Step(), 1);
  Wait(s, 0.4);
  EXPECT_EQ(s->Playback().Play_Step(), 1);
  Wait(s, 0.1);
  EXPECT_EQ(s->Playback().Play_Step(), 2);
  const std::string title = s->Plot_View()->chart()->title().toStdString();  // drawn afresh by ">"
  EXPECT_EQ(title.rfind("Time Step 1, ", 0), 0u) << title;
  s->CMD(play::Fast_Forward)->click();  // ">>": a tenth of a second
  Wait(s, 0.5);
  Wait(s, 0.1);
  EXPECT_EQ(s->Playback().Play_Step(), 4);
  s->CMD(play::Pause)->click();
  Wait(s, 0.1);
  Wait(s, 0.1);
  EXPECT_EQ(s->Playback().Play_Step(), 4);
  EXPECT_TRUE(s->Plot_Busy());
  // "1>" twice within one wait moves two; "<1" one back.
  s->CMD(play::Step_Forward)->click();
  s->CMD(play::Step_Forward)->click();
  Wait(s, 0.5);
  EXPECT_EQ(s->Playback().Play_Step(), 6);
  s->CMD(play::Step_Back)->click();
  Wait(s, 0.5);
  EXPECT_EQ(s->Playback().Play_Step(), 5);
  // ">|" jumps to the last level and stops there with the buttons that lead back.
  s->CMD(play::Last)->click();
  Wait(s, 0.5);
  const int levels = static_cast<int>(s->Tran_Results[0].Res_Flow);
  EXPECT_EQ(s->Playback().Play_Step(), levels);
  EXPECT_EQ(Buttons(s), last);
  s->CMD(play::First)->click();  // "|<"
  Wait(s, 0.5);
  EXPECT_EQ(s->Playback().Play_Step(), 1);
  EXPECT_EQ(Buttons(s), first);
  // At an end stop with a command still set, "| |" ends the playback after the wait.
  s->CMD(play::Pause)->click();
  EXPECT_TRUE(s->Plot_Busy());
  Wait(s, 0.5);
  EXPECT_FALSE(s->Plot_Busy());
  EXPECT_EQ(Buttons(s), start);

  // Closed while it plays: the playback ends with the window, nothing waits on it.
  s->CMD(play::Fast_Forward)->click();
  ASSERT_TRUE(s->Plot_Busy());
  QPointer<CalcPipeTran> alive = s;
  Frame_Of(s)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(alive);
  QTest::qWait(150);
}

// Each level the playback reaches plots that level's profile: node i of level k - 1 at the
// node's place along the line, for every curve the style shows, forward and back.
TEST_F(Tran_Plot_Screen, PlaybackPlotsTheProfileOfTheLevelItShows) {
  struct Case {
    const char* style;
    const char* node;
    std::vector<std::pair<QString, float Tran_Result_Record::*>> curves;
  };
  const Case cases[] = {
      {"Pressure vs Time", "Pipe Segments", {{"Pressure", &Tran_Result_Record::Res_Pressure}}},
      {"Flow Rate vs Time", "Pipe Segments", {{"Flow Rate", &Tran_Result_Record::Res_Flow}}},
      {"Pressure & Flow Rate vs Time",
       "Pipe Segments With Elevation",
       {{"Pressure", &Tran_Result_Record::Res_Pressure}, {"Flow Rate", &Tran_Result_Record::Res_Flow}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " / " + c.node);
    CalcPipeTran* s = Run_On_Plot_Tab(c.style, c.node);
    ASSERT_TRUE(s->Plot_Busy());
    const int n = static_cast<int>(s->Tran_Results[0].Res_Time);
    const int levels = static_cast<int>(s->Tran_Results[0].Res_Flow);
    ASSERT_EQ(n, 11);
    ASSERT_GT(levels, 3);
    std::vector<qreal> along;  // the node places of the first frame
    for (const QPointF& p : Series(s, c.curves[0].first)->points()) along.push_back(p.x());
    ASSERT_EQ(along.size(), static_cast<size_t>(n));
    auto shows_level = [&](int k) {
      for (const auto& [name, field] : c.curves) {
        QLineSeries* curve = Series(s, name);
        ASSERT_TRUE(curve) << name.toStdString();
        const QList<QPointF> points = curve->points();
        ASSERT_EQ(points.size(), n) << name.toStdString() << " at level " << k;
        for (int i = 1; i <= n; ++i) {
          const Tran_Result_Record& r = s->Tran_Results[static_cast<size_t>((k - 1) * n + i)];
          EXPECT_FLOAT_EQ(static_cast<float>(points[i - 1].y()), r.*field)
              << name.toStdString() << " at level " << k << ", node " << i;
          EXPECT_EQ(points[i - 1].x(), along[static_cast<size_t>(i - 1)]);
        }
      }
    };
    shows_level(1);
    // Step by step to the last level: the curves move with the demand step.
    std::vector<qreal> before;
    for (const QPointF& p : Series(s, c.curves[0].first)->points()) before.push_back(p.y());
    int moved = 0;
    for (int k = 2; k <= levels; ++k) {
      s->CMD(play::Step_Forward)->click();  // "1>"
      Wait(s, 0.5);
      ASSERT_EQ(s->Playback().Play_Step(), k);
      shows_level(k);
      std::vector<qreal> now_shown;
      for (const QPointF& p : Series(s, c.curves[0].first)->points()) now_shown.push_back(p.y());
      if (now_shown != before) ++moved;
      before = now_shown;
    }
    EXPECT_GE(moved, levels / 2) << "the plotted values follow the level, not only the title";
    // Played back: "<" draws the levels in turn on its own clock.
    s->CMD(play::Back)->click();
    for (int tick = 0; tick < 3; ++tick) {
      Wait(s, 0.5);
      shows_level(s->Playback().Play_Step());
    }
    EXPECT_LT(s->Playback().Play_Step(), levels - 1);
    s->CMD(play::First)->click();  // "|<"
    Wait(s, 0.5);
    ASSERT_EQ(s->Playback().Play_Step(), 1);
    shows_level(1);
    test::Cancel_Screens(open_);
    open_.clear();
  }
}

TEST_F(Tran_Plot_Screen, ARunOnAnotherTabDrawsATimePlotAndPreparesAProfilePlot) {
  CalcPipeTran* s = Open();
  Fill(s);
  s->Set_Play_Clock([this] { return now; });
  Select_Combo_Text(s->LST(pipe_tran::Plot_Style), "Pressure vs Time");
  Select_Combo_Text(s->LST(pipe_tran::Node_List), "Node 1 - Inlet");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_TRUE(Series(s, "Pressure - Node 1"));  // ready when the plot tab is turned to
  EXPECT_FALSE(s->Plot_Busy());

  Select_Combo_Text(s->LST(pipe_tran::Node_List), "Pipe Segments");  // a choice on the plot tab starts the playback
  EXPECT_TRUE(s->Plot_Busy());
  Wait(s, 0.5);
  s->CMD(play::Pause)->click();
  EXPECT_FALSE(s->Plot_Busy());
  qobject_cast<QTabWidget*>(Find_Control(s, Role::TB, pipe_tran::Tabs))->setCurrentIndex(pipe_tran::Results_Page);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);  // from the summary tab
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_FALSE(s->Plot_Busy());
  EXPECT_EQ(Buttons(s), (std::vector<bool>{false, false, false, false, true, true, false, false, false}));
  s->CMD(play::Forward)->click();  // ">" draws level 1 and plays on
  EXPECT_TRUE(s->Plot_Busy());
  EXPECT_EQ(s->Playback().Play_Step(), 1);
  Wait(s, 0.5);
  EXPECT_EQ(s->Playback().Play_Step(), 2);
}

TEST_F(Tran_Plot_Screen, AnEditEndsThePlaybackAndAStoredSteadyStateHasNothingToPlot) {
  CalcPipeTran* s = Run_On_Plot_Tab("Flow Rate vs Time", "Pipe Segments");
  ASSERT_TRUE(s->Plot_Busy());
  s->Clear_Form();
  EXPECT_FALSE(s->Plot_Busy());
  for (bool on : Buttons(s)) EXPECT_FALSE(on);
  EXPECT_TRUE(s->LST(pipe_tran::Node_List)->isEnabled());

  // Only the steady state stored: the last stored time is 0.
  s->Results_Shown = true;
  s->Tran_Results.assign(3, Tran_Result_Record{});
  s->Tran_Results.Update(0, [](Tran_Result_Record& r) {
    r.Res_Time = 2;
    r.Res_Pressure = 2;
    r.Res_Flow = 1;
  });
  Select_Combo_Text(s->LST(pipe_tran::Node_List), "Node 1 - Inlet");
  EXPECT_EQ(messenger.Last().text, "No Data To Plot...");
}

}  // namespace
}  // namespace kx
