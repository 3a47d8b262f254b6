// The results plot window of the fill and vent screens ("Calculation Results...", form 95,
// one modeless instance): the history of the last elapsed-time run drawn on six tabs with Qt
// Charts, a "Combination" of every curve with one value axis each, and the shown tab printed
// on one page or copied to the clipboard.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "pipe/engine/profile_plot.h"

class QChart;
class QChartView;
class QTabWidget;

namespace kx {

// Shows chart in view, which takes it, and deletes the chart the view showed before: a chart
// view lets go of its earlier chart without deleting it, so that every drawing of a plot (each
// step of a transient's playback) would otherwise keep one more chart with all its curves.
void Show_Chart(QChartView* view, QChart* chart);

class ViewProfile : public QWidget {
  Q_OBJECT

 public:
  ViewProfile(std::string history, Profile_Kind kind);
  // Reads the history (its bytes, as the run wrote them) and draws every tab.
  void Draw_Profile();
  // The shown tab on one page under its title line.
  void Print_Data();
  // The shown tab's picture on the clipboard.
  void Copy_Profile();
  QTabWidget* Tabs() const { return tabs_; }
  QChartView* View(int tab) const { return views_[static_cast<size_t>(tab)]; }
  const Profile_Plot& Plot() const { return plot_; }
  // The read-out of a point of a tab's picture: time and value, as the message shows them.
  std::string Read_Out(int tab, QPointF position) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string history_;
  Profile_Kind kind_;
  Profile_Plot plot_;
  QTabWidget* tabs_ = nullptr;
  std::array<QChartView*, 6> views_{};
};

// Shows the plot of a history's bytes, replacing an open plot window.
ViewProfile* Show_View_Profile(const std::string& history, Profile_Kind kind);
// The open plot window, nullptr when there is none.
ViewProfile* Open_View_Profile();
void Close_View_Profile();

// The copy command of the plots (results plot, transient plot): puts the picture on the
// clipboard and says "Displayed Profile Saved To Clipboard..." only when the clipboard took
// it, an error otherwise. The clipboard is the system's unless a test installs its own (true
// when it took the picture).
void Copy_Displayed_Profile(const QPixmap& picture);
void Set_Picture_Clipboard(std::function<bool(const QPixmap&)> clipboard);

}  // namespace kx
