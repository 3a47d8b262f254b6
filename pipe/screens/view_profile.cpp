/*
 * Builds a plot window from the bytes of a run's history and draws it again from those bytes when
 * it is shown or resized. Draw_Profile parses the history into a Profile_Plot, gives all six views
 * new charts, then puts every curve on tab 0 and curve k alone on tab k + 1. Read-outs work on
 * these charts, while printing and copying take a picture of the shown view and so give what was
 * last drawn. Show_View_Profile closes the earlier window before it makes the next, and open_plot
 * tracks the current one.
 */
#include "pipe/screens/view_profile.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cstdio>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/command_guard.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "report/engine/report.h"
#include "report/engine/report_surface.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_print.h"

namespace kx {

// The earlier chart is fetched before setChart, which makes the view forget it. The comparison
// keeps a chart that is passed in again from being deleted while shown.
void Show_Chart(QChartView* view, QChart* chart) {
  QChart* shown = view->chart();
  view->setChart(chart);
  if (shown != chart) delete shown;
}

namespace {

constexpr int View_Profile_Form = 95;
// Turns null by itself when the window is destroyed, so a window closed by the user leaves no
// dangling pointer.
QPointer<ViewProfile> open_plot;

// Counts the characters after the first point: a pattern of "0.00" gives "%.2f", one without a
// point "%.0f".
QString Axis_Format(const std::string& pattern) {
  const size_t dot = pattern.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
  return QStringLiteral("%.%1f").arg(decimals);
}

// A value axis over a curve's fitted range, with the headroom of 5 % above it.
QValueAxis* Value_Axis(const Profile_Curve& c, bool coloured) {
  auto* axis = new QValueAxis;
  const double r = c.top - c.bottom;
  // Bottom 20, top 120 and factor 1 give 20 to 125. A negative factor makes lo the greater end:
  // the range is still set in ascending order, and reversing the axis keeps the curve's bottom low
  // in the picture.
  const double lo = c.bottom * c.factor, hi = (c.bottom + 1.05 * r) * c.factor;
  axis->setRange(std::min(lo, hi), std::max(lo, hi));
  axis->setReverse(hi < lo);
  axis->setTickCount(3);
  axis->setLabelFormat(Axis_Format(c.pattern));
  axis->setTitleText(QString::fromStdString(c.unit));
  if (coloured) {
    const QColor colour(QRgb(c.rgb));
    axis->setLabelsColor(colour);
    axis->setTitleBrush(colour);
  }
  return axis;
}

// Must scale by the same time_factor as Series_Of, or curve and axis would not match. The ticks
// include both ends: a span of 120 with factor 1/60 is labelled 0.0, 0.5, 1.0, 1.5 and 2.0.
QValueAxis* Time_Axis(const Profile_Plot& p) {
  auto* axis = new QValueAxis;
  axis->setRange(0, p.span * p.time_factor);
  axis->setTickCount(5);
  axis->setLabelFormat(QStringLiteral("%.1f"));
  axis->setTitleText(QString::fromStdString(p.time_unit));
  axis->setGridLineColor(QColor(128, 128, 128));
  return axis;
}

// Makes a new series at every call, since a chart owns its series and each curve is needed on two
// charts.
QLineSeries* Series_Of(const Profile_Curve& c, const Profile_Plot& p) {
  auto* s = new QLineSeries;
  s->setName(QString::fromStdString(c.caption));
  QPen pen(QColor(QRgb(c.rgb)));
  pen.setWidth(3);
  s->setPen(pen);
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(c.points.size()));
  for (const auto& [t, y] : c.points) points.append(QPointF(t * p.time_factor, y * c.factor));
  s->replace(points);
  return s;
}

std::string General(float v) {
  return (v < 0 ? "" : " ") + Shown_Number(Plain_General(v, 6));
}

}  // namespace

// Lays out the window only; the curves are drawn from showEvent on. The six views stay for the
// window's life and later drawings change just their charts. The window deletes itself on closing,
// so it must be made with new.
ViewProfile::ViewProfile(std::string history, Profile_Kind kind) : history_(std::move(history)), kind_(kind) {
  setObjectName(QStringLiteral("ViewProfile"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calculation Results..."));
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  auto tool = [&](const char* caption, const char* tip, auto action) {
    auto* b = new QToolButton;
    b->setText(QString::fromLatin1(caption));
    b->setToolTip(QString::fromLatin1(tip));
    connect(b, &QToolButton::clicked, this, Guarded_Command(action));
    tools->addWidget(b);
  };
  tool("Max", "Click To Maximize Window Size", [this] { showMaximized(); });
  tool("Reset", "Click To Reset Window Size", [this] { showNormal(); });
  tool("Print", "Click To Print Displayed Profile", [this] {
    // Cleared first, so that a value left by an earlier dialog cannot stop this print.
    Dialog_Flag() = 0;
    if (Show_Print_Settings(this) && Dialog_Flag() == 0) Print_Data();
  });
  tool("Copy", "Click To Copy Displayed Profile To Clipboard", [this] { Copy_Profile(); });
  tools->addStretch();
  layout->addLayout(tools);
  tabs_ = new QTabWidget;
  tabs_->setToolTip(QStringLiteral("Click Tab Heading To View A Profile"));
  for (int i = 0; i < 6; ++i) {
    auto* view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    // A chart view is a scroll area whose mouse events arrive at its viewport, so a filter on the
    // view itself would miss the clicks.
    view->viewport()->installEventFilter(this);
    views_[static_cast<size_t>(i)] = view;
    tabs_->addTab(view, i == 0 ? QStringLiteral("Combination") : QString());
  }
  layout->addWidget(tabs_);
  auto* close = new QPushButton(QStringLiteral("&Close"));
  close->setToolTip(QStringLiteral("Click To Exit"));
  connect(close, &QPushButton::clicked, this, Guarded_Command([this] { this->close(); }));
  layout->addWidget(close);
  resize(720, 520);
  Place_Form(this, View_Profile_Form, 0.5f, 0.5f, 1);
}

// Replaces the plot and all charts, so pointers to charts or series of an earlier drawing are dead
// afterwards. Tab i belongs to curve i - 1, which limits a plot to five curves; with three, tabs 4
// and 5 lose their captions and are disabled.
void ViewProfile::Draw_Profile() {
  plot_ = Build_Profile(Read_Profile_Text(history_, kind_), kind_);
  setWindowTitle(QString::fromStdString(plot_.caption));
  for (int i = 1; i < 6; ++i) {
    const bool used = static_cast<size_t>(i) <= plot_.curves.size();
    Set_Tab_Text(tabs_, i, used ? QString::fromStdString(plot_.curves[static_cast<size_t>(i - 1)].caption) : QString());
    tabs_->setTabEnabled(i, used);
  }
  if (!tabs_->isTabEnabled(tabs_->currentIndex())) tabs_->setCurrentIndex(plot_.Empty() ? 0 : 1);
  // A fresh chart on every tab: an empty history gives empty pictures.
  for (int i = 0; i < 6; ++i) {
    auto* chart = new QChart;
    chart->legend()->setVisible(i == 0 && !plot_.Empty());
    chart->setBackgroundBrush(Qt::white);
    Show_Chart(views_[static_cast<size_t>(i)], chart);
  }
  if (plot_.Empty()) return;
  QChart* combination = views_[0]->chart();
  QValueAxis* combined_time = Time_Axis(plot_);
  combination->addAxis(combined_time, Qt::AlignBottom);
  for (size_t k = 0; k < plot_.curves.size(); ++k) {
    const Profile_Curve& c = plot_.curves[k];
    QChart* chart = views_[k + 1]->chart();
    QLineSeries* own = Series_Of(c, plot_);
    chart->addSeries(own);
    QValueAxis* time = Time_Axis(plot_);
    QValueAxis* value = Value_Axis(c, false);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    // A series and an axis can be joined only once both are in the same chart, so the adding comes
    // first.
    own->attachAxis(time);
    own->attachAxis(value);
    chart->legend()->setVisible(false);
    chart->setTitle(QString::fromStdString(c.caption));
    // On the combination every curve has its own value axis, fitted to its own range.
    QLineSeries* shared = Series_Of(c, plot_);
    combination->addSeries(shared);
    QValueAxis* axis = Value_Axis(c, true);
    combination->addAxis(axis, k % 2 == 0 ? Qt::AlignLeft : Qt::AlignRight);
    shared->attachAxis(combined_time);
    shared->attachAxis(axis);
  }
}

// Empty for a tab without series. On the combination a height means something different for each
// curve, and y is read on the axis of the last one added.
std::string ViewProfile::Read_Out(int tab, QPointF position) const {
  QChart* chart = View(tab)->chart();
  if (!chart || chart->series().isEmpty()) return {};
  QAbstractSeries* last = chart->series().back();
  const QPointF value = chart->mapToValue(position, last);
  return General(static_cast<float>(value.x())) + General(static_cast<float>(value.y()));
}

void ViewProfile::Print_Data() {
  const int tab = tabs_->currentIndex();
  const QPixmap picture = View(tab)->grab();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  const std::string bytes(png.constData(), static_cast<size_t>(png.size()));
  const std::string kind = Profile_Report_Kind(kind_);
  const std::string title = "Results Plot - " + tabs_->tabText(tab).toStdString() + " Profile...";
  Printer_Surface_Scope printer;
  Report_Run run("Print Error...");
  if (run.Begin()) {
    run.Step([&] { Print_Title(kind, title, run.Page()); });
    run.Step([&] {
      Report_Surface& s = Surface();
      float left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
      Get_Page_Layout(left, right, top, bottom, width, height);
      s.Empty_Line();
      s.Empty_Line();
      const double room_top = s.Y, room_height = std::max(0.1, top + height - s.Y);
      // Fitted into both dimensions of the room under the title, and centred in it.
      const double pw = std::max(1, picture.width()), ph = std::max(1, picture.height());
      // The width is tried first: a 700 by 500 picture on a width of 7.01 gets w = 7 and h = 5.
      // With only 4 left under the title, h becomes 4 and w 5.6, and the picture moves in by (7.01
      // - 5.6) / 2 = 0.705.
      double w = width - 0.01, h = w * ph / pw;
      if (h > room_height) {
        h = room_height;
        w = h * pw / ph;
      }
      s.Draw_Image(left + (width - w) / 2, room_top + (room_height - h) / 2, w, h, bytes);
    });
  }
  run.Finish();
}

void ViewProfile::Copy_Profile() { Copy_Displayed_Profile(View(tabs_->currentIndex())->grab()); }

namespace {

std::function<bool(const QPixmap&)>& Picture_Clipboard() {
  static std::function<bool(const QPixmap&)> clipboard;
  return clipboard;
}

// Clearing first gives the read-back its meaning: a picture left from before could otherwise pass
// for this one. A null picture is refused earlier, which leaves the old content in place.
bool System_Clipboard_Takes(const QPixmap& picture) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard || picture.isNull()) return false;
  clipboard->clear();
  clipboard->setPixmap(picture);
  return !clipboard->pixmap().isNull();
}

}  // namespace

void Set_Picture_Clipboard(std::function<bool(const QPixmap&)> clipboard) { Picture_Clipboard() = std::move(clipboard); }

void Copy_Displayed_Profile(const QPixmap& picture) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool taken = Picture_Clipboard() ? Picture_Clipboard()(picture) : System_Clipboard_Takes(picture);
  // Restored before the message, so that no wait cursor stands over a box waiting for the user.
  QApplication::restoreOverrideCursor();
  // Another program holding the clipboard, or no picture, is no success to report.
  if (taken)
    Msg().Message("Displayed Profile Saved To Clipboard...");
  else
    Msg().Error("The Displayed Profile Could Not Be Saved To The Clipboard...");
}

void ViewProfile::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Draw_Profile();
}

void ViewProfile::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible() && !isMinimized()) Draw_Profile();
}

void ViewProfile::closeEvent(QCloseEvent* event) {
  Close_Form(this, View_Profile_Form, tabs_->currentIndex(), 1);
  QWidget::closeEvent(event);
}

// A release of any mouse button over a chart is consumed, even where there is nothing to read. The
// cast to a mouse event relies on the type check before it.
bool ViewProfile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (int i = 0; i < 6; ++i)
      if (watched == views_[static_cast<size_t>(i)]->viewport()) {
        const std::string text = Read_Out(i, static_cast<QMouseEvent*>(event)->position());
        if (!text.empty()) Msg().Show({text, Program_Title, Msg_Icon::None});
        return true;
      }
  return QWidget::eventFilter(watched, event);
}

ViewProfile* Show_View_Profile(const std::string& history, Profile_Kind kind) {
  Close_View_Profile();
  open_plot = new ViewProfile(history, kind);
  Show_Child(open_plot);
  open_plot->raise();
  return open_plot;
}

ViewProfile* Open_View_Profile() { return open_plot; }

void Close_View_Profile() {
  // Closing destroys the window only later, from the event loop, so the pointer is cleared by
  // hand; otherwise Open_View_Profile could still return the closed window.
  if (open_plot) open_plot->close();
  open_plot = nullptr;
}

}  // namespace kx
