// The plot tab of the two transient screens: the chart of the last run for the chosen style
// and node, the click read-out, the copy to the clipboard and the playback of the profile
// plots. What is drawn comes from pipe/engine/transient_plot.h; the playback's course from
// pipe/engine/transient_playback.h, whose waits end on a timer of this window.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/base/drawn_icons.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "pipe/screens/calc_pipe_tran.h"
#include "pipe/screens/view_profile.h"

namespace kx {

namespace {

const QColor Pressure_Colour(255, 0, 0), Flow_Colour(0, 0, 255), Velocity_Colour(0, 255, 0),
    Elevation_Colour(128, 128, 128), Marker_Colour(255, 0, 255);

// Tells a plot along the line, with or without the ground, from a plot over time. Set_Play_Cmd
// goes by it when it sets the playback buttons and when it decides whether to draw at once.
bool Profile_Choice(int node_choice) { return node_choice == Node_Profile || node_choice == Node_Profile_Elevation; }

// Gives -1 for a list that is absent or has nothing selected, which Draw_Plot takes as nothing to
// draw. The number comes from the entry's data, not from its place in the list.
int List_Data(const QComboBox* list) {
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

// Both axes must already belong to the chart, and the series is added before it is attached: Qt
// refuses to attach an axis to a series the chart does not hold. The chart then owns the series,
// so the pointer returned is good for as long as the chart keeps it. An empty point list is
// allowed; the profile plots start that way and get their points from Draw_Frame.
QLineSeries* Curve(QChart* chart, const QColor& colour, const std::string& name, const std::vector<Plot_Point>& points,
                   QAbstractAxis* x, QAbstractAxis* y) {
  auto* series = new QLineSeries;
  series->setName(QString::fromStdString(name));
  series->setPen(QPen(colour, 2));
  // Handed over at once (a point at a time, the series tells the chart of each) and no more of
  // them than the plot can show apart: a long run stores hundreds of thousands of levels.
  const std::vector<Plot_Point> drawn = Drawn_Points(points, Plot_Columns);
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(drawn.size()));
  for (const Plot_Point& p : drawn) list.append(QPointF(p.X, p.Y));
  series->replace(list);
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  return series;
}

// A horizontal axis shows its figures whole: as many of its divisions carry a figure as the
// widest figure leaves room for across the plot (ten, five, two or one), fifty small divisions
// in all; a figure is never cut to "14...".
void Fit_Axis_Figures(QChart* chart, QValueAxis* axis) {
  // With a plot 600 wide, a widest figure of 45 and a gap of 12, ten divisions of 60 fit the 57
  // needed. At 500 wide ten would leave 50, so five divisions of 100 are taken.
  if (!chart || !axis) return;
  axis->setTruncateLabels(false);
  const QFontMetricsF metrics(axis->labelsFont());
  const QString format = axis->labelFormat();
  double widest = 0;
  // The two ends and the middle stand for all the figures, formatted as the axis itself writes
  // them.
  for (double v : {axis->min(), axis->max(), (axis->min() + axis->max()) / 2})
    widest = std::max(widest, metrics.horizontalAdvance(QString::asprintf(format.toLatin1().constData(), v)));
  const double room = chart->plotArea().width();
  const double gap = 2 * metrics.averageCharWidth();
  for (int divisions : {10, 5, 2, 1}) {
    // One division is accepted however narrow the plot is, so the loop always settles on a count.
    if (divisions > 1 && room / divisions < widest + gap) continue;
    // Draw_Plot runs this on each change of the plot area, and new ticks may lay the plot out
    // again. Leaving a count that already fits untouched lets that round come to rest. The small
    // divisions follow from the count: 50 / 10 - 1 = 4 between ten, 50 / 5 - 1 = 9 between five,
    // 24 between two and 49 in one.
    if (axis->tickCount() != divisions + 1) {
      axis->setTickCount(divisions + 1);
      axis->setMinorTickCount(50 / divisions - 1);
    }
    break;
  }
}

// To be called after the series is in the chart, since the legend has no markers for it before
// that.
void Hide_From_Legend(QChart* chart, QAbstractSeries* series) {
  for (QLegendMarker* m : chart->legend()->markers(series)) m->setVisible(false);
}

// A curve's vertical scale: its lower and upper values on the edges of the plot area. The axis
// itself is not drawn; its three labels stand in the curve's label stack (Add_Labels).
QValueAxis* Scale_Axis(QChart* chart, const Profile_Scale& scale) {
  // Each call makes a further axis, so curves of different quantities can fill the same plot
  // height. The axis is added to the chart here because Curve attaches its series to it straight
  // afterwards.
  auto* axis = new QValueAxis;
  axis->setRange(scale.Lo, scale.Hi);
  axis->setTickCount(3);
  axis->setVisible(false);
  chart->addAxis(axis, Qt::AlignLeft);
  return axis;
}

}  // namespace

// Until this has run, Draw_Plot and the playback handlers return at once, as they test for the
// view, the timer or the playback made here. The timer is made before the playback, which lets
// Arm_Play_Timer test the timer alone.
void CalcPipeTran::Set_Up_Plot(QWidget* page) {
  plot_ = new QChartView;
  plot_->setObjectName(QStringLiteral("PICT"));
  plot_->setMinimumSize(480, 300);
  plot_->setRenderHint(QPainter::Antialiasing);
  // A chart view receives mouse presses on its viewport, so the filter sits there; eventFilter
  // compares against the same object.
  plot_->viewport()->installEventFilter(this);
  page->layout()->addWidget(plot_);
  auto* row = new QHBoxLayout;
  auto* copy = new QToolButton;
  copy->setObjectName(QStringLiteral("IMG"));
  copy->setProperty("kxIndex", 4);
  copy->setText(QStringLiteral("Copy"));
  copy->setToolTip(QStringLiteral("Click To Copy Displayed Profile To Clipboard"));
  Show_Picture(copy, Copy_Icon());
  connect(copy, &QToolButton::clicked, this, Guarded_Command([this] {
            if (Calc_Grid* grid = GRD(Tran_Segment_Grid)) grid->Hide_Edit(false);
            Copy_Plot();
          }));
  row->addWidget(copy);
  for (const Play_Button& b : Play_Buttons()) {
    auto* button = new QPushButton(QString::fromLatin1(b.Caption));
    Tag_Control(button, Role::CMD, b.Index);
    button->setMaximumWidth(40);
    // The handler keeps a copy of the number, as the loop's reference b does not outlast its pass.
    const int index = b.Index;
    connect(button, &QPushButton::clicked, this, Guarded_Command([this, index] { Play_Pressed(index); }));
    row->addWidget(button);
  }
  readout_ = new QLabel;
  readout_->setObjectName(QStringLiteral("Plot_Readout"));
  row->addWidget(readout_, 1);
  if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
    box->addLayout(row);
  play_timer_ = new QTimer(this);
  // One start gives one tick. Each further wait has to be armed by Arm_Play_Timer, which Play_Tick
  // does after every step.
  play_timer_->setSingleShot(true);
  connect(play_timer_, &QTimer::timeout, this, Guarded_Command([this] { Play_Tick(); }));
  // Seconds since the tab was set up, taken from nanoseconds: 2500000000 gives 2.5. The lambda
  // shares ownership of the timer, which therefore lives as long as the clock.
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  clock_ = [started] { return static_cast<double>(started->nsecsElapsed()) / 1e9; };
  // The playback asks for clock_ at each reading instead of taking a copy, so a clock put in its
  // place later is followed too.
  playback_ = std::make_unique<Tran_Playback>(*this, [this] { return clock_(); });
}

// Builds a new chart from Tran_Results for the style and node now selected. A plot over time is
// finished on return and plot_busy_ is cleared; a profile plot leaves plot_busy_ set and hands
// over to the playback, and Playback_Ended clears it. Any early return after plot_busy_ is set has
// to clear it, or Play_Pressed would no longer start a plot.
void CalcPipeTran::Draw_Plot(int play_start) {
  if (!plot_ || !playback_) return;
  // A running playback still moves the curves held in frame_, which are about to be replaced, so
  // it is ended first.
  if (playback_->Running()) Stop_Playback();
  if (!Results_Shown) return;
  plot_busy_ = true;
  playback_->Prepare(play_start);
  if (!Has_Plot_Data(Tran_Results)) {
    Msg().Error("No Data To Plot...");  // the picture keeps what it showed
    plot_busy_ = false;
    return;
  }
  const int style = List_Data(LST(pipe_tran::Plot_Style));
  const int choice = List_Data(LST(pipe_tran::Node_List));
  if (style == -1 || choice == -1) {
    plot_busy_ = false;
    return;
  }
  const Calc_Grid* segments = GRD(Tran_Segment_Grid);
  const Calc_Grid* profile = GRD(Tran_Profile_Grid);
  // The units are those the grids show at this moment; the fixed names serve when a grid is not
  // there.
  const std::string time_unit = profile ? profile->Unit(pipe_tran::Time_Unit_Slot) : "Seconds";
  const std::string flow_unit = profile ? profile->Unit(pipe_tran::Flow_Unit_Slot) : "Mcfh";
  const std::string length_unit = segments ? segments->Unit(pipe_tran::Length_Unit_Slot) : "Feet";
  const std::string pressure_unit = Control_Text(UNIT_LST(pipe_tran::Inlet_Pressure));
  const Plot_Header head = Read_Plot_Header(Tran_Results);
  // A result of 0 or more means a plot over time, counted from 0 for the inlet; a negative one
  // leads to a profile plot along the line unless it is Node_Front.
  const int node = Plot_Node(choice, style, Seg_Pieces, head.N, purge_);
  const Plot_Switches sw = Plot_Switches_For(style, choice, purge_);
  const bool time_plot = node >= 0;
  // The state is -1 and not 0 because Set_Play_Cmd answers 0 with a call to Draw_Plot when the
  // choice is no profile, and the two would then call each other without end.
  if (time_plot) Set_Play_Cmd(-1);
  const Plot_Extremes ext = Find_Extremes(Tran_Results, node, sw, length_unit);
  const Plot_Axis axis = Make_Plot_Axis(Tran_Results, time_plot, time_unit, length_unit);

  auto* chart = new QChart;
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  Show_Chart(plot_, chart);
  connect(chart, &QChart::plotAreaChanged, this, [this] { Place_Labels(); });
  // The curves, labels and read-out series remembered so far belong to the chart just replaced.
  // They are forgotten before the first new curve, or Place_Labels and Show_Readout would use them
  // with the wrong chart.
  frame_ = Frame_Curves{};
  labels_.clear();
  label_column_ = 0;
  readout_series_ = nullptr;
  readout_->clear();
  auto* x_axis = new QValueAxis;
  // A run without any span still gets an axis of some length, from 0 to 1.
  x_axis->setRange(0, axis.Span > 0 ? axis.Span : 1);
  x_axis->setTickCount(11);
  x_axis->setMinorTickCount(4);  // fifty divisions
  x_axis->setLabelFormat(QStringLiteral("%.2f"));
  x_axis->setTitleText(QString::fromStdString(axis.Line1[2]));
  chart->addAxis(x_axis, Qt::AlignBottom);
  // The axis is the receiver of this connection, so the connection ends when the axis is deleted.
  connect(chart, &QChart::plotAreaChanged, x_axis, [chart, x_axis] { Fit_Axis_Figures(chart, x_axis); });
  Fit_Axis_Figures(chart, x_axis);
  readout_x_ = axis.Line1[2];
  if (time_plot && head.Levels > 0) {
    auto* steps = new QValueAxis;  // the stored levels under the times
    steps->setRange(0, head.Levels);
    steps->setTickCount(2);
    steps->setLabelFormat(QStringLiteral("%d"));
    steps->setTitleText(QString::fromStdString(axis.Line2[2]));
    steps->setGridLineVisible(false);
    steps->setTruncateLabels(false);
    chart->addAxis(steps, Qt::AlignBottom);
  }
  // Magenta markers over the full height: the moments the profile changes, or the piece
  // boundaries along the line.
  auto* marker_axis = new QValueAxis;
  // In a scale of 0 to 1 a marker from 0 to 1 covers the whole height, whatever the scales of the
  // curves are.
  marker_axis->setRange(0, 1);
  marker_axis->setVisible(false);
  chart->addAxis(marker_axis, Qt::AlignRight);
  const std::vector<double> positions = Node_Positions(Tran_Results, length_unit);
  // Node positions count from 1, so entry 0 belongs to no node and entry 1 is the inlet. Both are
  // skipped: entries 0, 0, 100, 250 give markers at 100 and 250. The min keeps the start within a
  // list shorter than two.
  std::vector<double> marks = time_plot ? Profile_Markers(Profile_Times, Profile_Count, time_unit)
                                        : std::vector<double>(positions.begin() + std::min<size_t>(2, positions.size()),
                                                              positions.end());
  for (double m : marks) {
    QLineSeries* line = Curve(chart, Marker_Colour, "", {{m, 0}, {m, 1}}, x_axis, marker_axis);
    Hide_From_Legend(chart, line);
  }

  // A curve in its own vertical scale, with that scale's label stack.
  auto scaled_curve = [&](const Profile_Scale& scale, const QColor& colour, const std::string& name,
                          const std::vector<Plot_Point>& points) {
    QLineSeries* series = Curve(chart, colour, name, points, x_axis, Scale_Axis(chart, scale));
    Add_Labels(scale, colour, series);
    return series;
  };
  // Each call replaces the one before, so the order of drawing decides which curve a click is read
  // against.
  auto remember = [&](QLineSeries* series, const std::string& name) {
    readout_series_ = series;
    readout_y_ = name;
  };
  // What the time plots and the profile plots need to draw one quantity. The last member points at
  // the place in frame_ where a profile plot stores its curve for Draw_Frame; the time plots leave
  // it alone.
  struct Field_Curve {
    bool shown;
    Plot_Field field;
    const char* name;
    QColor colour;
    Plot_Range range;
    std::string unit;
    QLineSeries** frame;
  };
  const Field_Curve fields[] = {
      {sw.Show_Pressure, Plot_Field::Pressure, "Pressure", Pressure_Colour, ext.Pressure, pressure_unit, &frame_.pressure},
      {sw.Show_Flow, Plot_Field::Flow, "Flow Rate", Flow_Colour, ext.Flow, flow_unit, &frame_.flow},
      {sw.Show_Velocity, Plot_Field::Velocity, "Velocity", Velocity_Colour, ext.Velocity, "Fps", &frame_.velocity}};

  if (node == Node_Front) {
    const Profile_Scale scale = Scale_Profile(ext.Location_Max, 0, length_unit, 0);
    remember(scaled_curve(scale, Pressure_Colour, "Gas Front Location", Front_Series(Tran_Results, time_unit, length_unit)),
             "Gas Front Location, " + length_unit);
  } else if (time_plot) {
    const bool combined = node == Node_Combined;
    if (combined) chart->setTitle(QStringLiteral("I = Inlet Node          O = Outlet Node"));
    for (const Field_Curve& f : fields) {
      if (!f.shown) continue;
      // The flow's labels stand a line off the pressure's at the same levels.
      const int stack = f.field == Plot_Field::Flow && sw.Show_Pressure ? 1 : 0;
      const Profile_Scale scale = Scale_Profile(f.range.Max, f.range.Min, f.unit, stack);
      QValueAxis* y = Scale_Axis(chart, scale);
      // The combined plot takes the first and last node. With five nodes these are 0 and 4, named
      // "Node 1" and "Node 5".
      const std::vector<int> nodes = combined ? std::vector<int>{0, head.N - 1} : std::vector<int>{node};
      for (size_t k = 0; k < nodes.size(); ++k) {
        const std::vector<Plot_Point> points = Node_Series(Tran_Results, nodes[k], f.field, time_unit);
        const std::string name = std::string(f.name) + " - Node " + std::to_string(nodes[k] + 1);
        QLineSeries* series = Curve(chart, f.colour, name, points, x_axis, y);
        // Both nodes' curves share one axis, so one label stack serves the pair.
        if (k == 0) Add_Labels(scale, f.colour, series);
        remember(series, std::string(f.name) + ", " + f.unit);
        if (!combined) continue;
        // "I" along the inlet line, "O" along the outlet line, every 2/50 of the span.
        auto* letters = new QScatterSeries;
        // The marker is kept to a dot because the letter, drawn as the point's label, is what
        // should be seen. The label format holds no placeholder, so every point shows the same
        // letter.
        letters->setMarkerSize(1);
        letters->setColor(f.colour);
        letters->setBorderColor(Qt::transparent);
        letters->setPointLabelsFormat(k == 0 ? QStringLiteral("I") : QStringLiteral("O"));
        letters->setPointLabelsColor(f.colour);
        letters->setPointLabelsVisible(true);
        letters->setPointLabelsClipping(false);
        letters->setName(QString::fromLatin1(k == 0 ? "I" : "O"));
        for (const Plot_Point& p : Letter_Points(points, axis.Span)) letters->append(p.X, p.Y);
        chart->addSeries(letters);
        letters->attachAxis(x_axis);
        letters->attachAxis(y);
        Hide_From_Legend(chart, letters);
      }
    }
  } else {
    // A profile plot: the frame is drawn once, each playback frame only moves its curves.
    frame_.positions = positions;
    frame_.time_unit = time_unit;
    if (sw.Show_Elevation) {
      std::vector<Plot_Point> ground;
      // Results and positions are both indexed by node from 1 here, and the second test stops the
      // loop at the end of the stored records.
      for (int i = 1; i <= head.N && i < static_cast<int>(Tran_Results.size()); ++i)
        ground.push_back({positions[static_cast<size_t>(i)], Tran_Results[static_cast<size_t>(i)].Res_Node_Elevation});
      scaled_curve(Scale_Profile(ext.Elevation.Max, ext.Elevation.Min, "Ft", 0), Elevation_Colour, "Elevation", ground);
    }
    for (const Field_Curve& f : fields) {
      if (!f.shown) continue;
      // The pressure's labels stand a line off the elevation's, the flow's off both.
      int stack = 0;
      // Counts the stacks already standing at the same levels. With elevation, pressure and flow
      // shown they get 0, 1 and 2; without elevation the pressure has 0 and the flow 1.
      if (f.field == Plot_Field::Pressure) stack = sw.Show_Elevation ? 1 : 0;
      if (f.field == Plot_Field::Flow) stack = (sw.Show_Pressure ? 1 : 0) + (sw.Show_Elevation ? 1 : 0);
      *f.frame = scaled_curve(Scale_Profile(f.range.Max, f.range.Min, f.unit, stack), f.colour, f.name, {});
      remember(*f.frame, std::string(f.name) + ", " + f.unit);
    }
    if (sw.Show_Location) {
      frame_.arrived = scaled_curve(Scale_Profile(ext.Location_Max, 0, "", 0), Pressure_Colour, "Gas Front Passed", {});
      remember(frame_.arrived, "Gas Front Passed");
    }
    Set_Form(0);
    // Start draws through Draw_Frame, so the curves, positions and time unit in frame_ have to be
    // complete by now. The timer is armed after it, since the length of the wait is asked of the
    // running playback.
    playback_->Start(head.Levels, play_start);  // draws level 1, then waits
    Arm_Play_Timer();
    return;  // busy until the playback ends
  }
  plot_busy_ = false;
}

// Writes the three labels of one scale and widens the left margin to hold them. The series is kept
// with them because Place_Labels needs its axes to turn a level into a height.
void CalcPipeTran::Add_Labels(const Profile_Scale& scale, const QColor& colour, QLineSeries* series) {
  QChart* chart = plot_ ? plot_->chart() : nullptr;
  if (!chart || !series) return;
  Plot_Labels set{.series = series, .levels = scale.Levels, .items = {}, .stack = scale.Label_Stack};
  const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal);
  const QFont font = horizontal.isEmpty() ? plot_->font() : horizontal.front()->labelsFont();
  // Recovers the widest label so far, so the column can grow but not shrink while one chart is
  // built. A widest label of 50 makes a column of 60; a later stack of 40 starts again from 50 and
  // leaves it at 60.
  double widest = label_column_ / 1.2;
  for (size_t i = 0; i < 3; ++i) {
    // The chart is the parent of the text item, so the item moves with the chart and is deleted
    // with it.
    auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(scale.Labels[i]), chart);
    item->setFont(font);
    item->setBrush(colour);
    item->setZValue(10);
    widest = std::max(widest, item->boundingRect().width());
    set.items[i] = item;
  }
  labels_.push_back(set);
  // The labels' column: a tenth of the widest label before it, a fifth after it.
  label_column_ = 1.2 * widest;
  QMargins margins = chart->margins();
  margins.setLeft(static_cast<int>(std::ceil(label_column_)));
  chart->setMargins(margins);
  // Placed here directly as well, because a stack no wider than those before leaves the margins as
  // they were, and then no change of the plot area calls for it.
  Place_Labels();
}

void CalcPipeTran::Place_Labels() {
  QChart* chart = plot_ ? plot_->chart() : nullptr;
  if (!chart) return;
  const QRectF area = chart->plotArea();
  for (const Plot_Labels& set : labels_)
    for (size_t i = 0; i < 3; ++i) {
      QGraphicsSimpleTextItem* item = set.items[i];
      if (!item) continue;
      const double line = item->boundingRect().height();
      // The lower and middle labels climb a line per unit of the stack, the upper one drops.
      const double shift = (i == 2 ? 1 : -1) * set.stack * line;
      const double centre = chart->mapToPosition(QPointF(0, set.levels[i]), set.series).y() + shift;
      // With a widest label of 50 the column is 60 and the text starts 55 left of the plot area, 5
      // inside the column.
      item->setPos(area.left() - label_column_ / 1.2 * 1.1, centre - line / 2);
    }
}

// Puts new points into the curves Draw_Plot left in frame_; axes, labels, markers and legend stay
// as they are. A quantity the style does not show has a null curve there and is passed over.
void CalcPipeTran::Draw_Frame(int play_step) {
  if (!plot_ || !plot_->chart()) return;
  plot_->chart()->setTitle(QString::fromStdString(Frame_Caption(Tran_Results, play_step, frame_.time_unit)));
  auto replace = [](QLineSeries* series, const std::vector<Plot_Point>& points) {
    if (!series) return;
    QList<QPointF> list;
    for (const Plot_Point& p : points) list.append(QPointF(p.X, p.Y));
    series->replace(list);
  };
  replace(frame_.pressure, Frame_Series(Tran_Results, play_step, Plot_Field::Pressure, frame_.positions));
  replace(frame_.flow, Frame_Series(Tran_Results, play_step, Plot_Field::Flow, frame_.positions));
  replace(frame_.velocity, Frame_Series(Tran_Results, play_step, Plot_Field::Velocity, frame_.positions));
  replace(frame_.arrived, Frame_Arrived(Tran_Results, play_step, frame_.positions));
}

void CalcPipeTran::Set_Play_Cmd(int play_state) {
  const bool profile = Profile_Choice(List_Data(LST(pipe_tran::Node_List)));
  const std::array<bool, 9> on = Play_Buttons_Enabled(play_state, profile);
  for (size_t i = 0; i < on.size(); ++i)
    if (QPushButton* b = CMD(play::First + static_cast<int>(i))) b->setEnabled(on[i]);
  // State 0 with a node chosen that is no profile leaves nothing to play, so the plot over time is
  // drawn instead.
  if (play_state == 0 && !profile) Draw_Plot(0);
}

// Closes what Draw_Plot left open for a profile plot: the armed timer, plot_busy_ and the form
// state set with Set_Form(0).
void CalcPipeTran::Playback_Ended() {
  if (play_timer_) play_timer_->stop();
  plot_busy_ = false;
  Set_Form(1);
}

void CalcPipeTran::Play_Pressed(int button) {
  if (!playback_) return;
  // Press runs first whatever the other conditions say, since the playback must learn of the
  // button even when no new plot follows. A new plot needs shown results and no plot still under
  // way.
  if (playback_->Press(button) && Results_Shown && !plot_busy_) Draw_Plot(1);
  Arm_Play_Timer();
}

void CalcPipeTran::Play_Tick() {
  if (!playback_) return;
  playback_->Tick();
  Arm_Play_Timer();
}

// To be called after anything that may change the wait: a start, a button or a tick. Starting the
// timer again replaces a wait already running, so repeated calls do no harm. A negative remainder
// means there is nothing to wait for.
void CalcPipeTran::Arm_Play_Timer() {
  if (!play_timer_) return;
  const double left = playback_->Wait_Left();
  if (!playback_->Running() || left < 0) {
    play_timer_->stop();
    return;
  }
  // Rounded up to whole milliseconds, so 0.0304 seconds becomes 31 and the rounding does not bring
  // the tick before the wait is over.
  play_timer_->start(static_cast<int>(std::ceil(left * 1000)));
}

// The order matters. Set_Play_Cmd(0) may go on to Draw_Plot, which calls back here while the
// playback still runs and sets plot_busy_ for itself, so the playback is stopped and the flag
// cleared before it.
void CalcPipeTran::Stop_Playback() {
  playback_->Stop();
  Playback_Ended();
  Set_Play_Cmd(0);
}

void CalcPipeTran::Copy_Plot() {
  if (plot_) Copy_Displayed_Profile(plot_->grab());
}

bool CalcPipeTran::eventFilter(QObject* watched, QEvent* event) {
  // The press is looked at and not used up; it still goes to the base class, whose answer is
  // returned.
  if (plot_ && watched == plot_->viewport() && event->type() == QEvent::MouseButtonPress)
    Show_Readout(plot_->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint()));
  return Calc_Screen::eventFilter(watched, event);
}

// The click position on the horizontal axis and in the scale of the curve drawn last; a click
// outside the plot area shows nothing.
void CalcPipeTran::Show_Readout(const QPointF& scene_pos) {
  QChart* chart = plot_ ? plot_->chart() : nullptr;
  if (!chart || !readout_ || !readout_series_) return;
  const QPointF at = chart->mapFromScene(scene_pos);
  if (!chart->plotArea().contains(at)) {
    readout_->clear();
    return;
  }
  // The series names the axes to read against, which matters because every scale has its own
  // vertical axis.
  const QPointF value = chart->mapToValue(at, readout_series_);
  readout_->setText(QString::fromStdString(readout_x_ + ": " + Format_Value(value.x(), 2) + "   " + readout_y_ + ": " +
                                           Format_Value(value.y(), 2)));
}

}  // namespace kx
