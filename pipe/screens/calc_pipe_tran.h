// Pipe Transient Flow: a line of pipe segments in series fed at a constant pressure, its outlet
// drawing a demand that follows a table of times and flows. The screen holds the line and the
// demand in two grids, runs the transient engine with a Cancel Calculation button live (and
// nothing else), shows the engine's summary, and keeps the run's results for the plot.
//
// The Purge Test (calc_purge_test.h) is this screen with the purge engine behind it: the same
// declaration, files and plot, with a fifth plot style that follows the gas front.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/frame/calc_screen.h"
#include "pipe/engine/transient.h"
#include "pipe/engine/transient_playback.h"
#include "pipe/engine/transient_plot.h"
#include "pipe/screens/text_view.h"

class QChartView;
class QColor;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;
class QTimer;
class QToolButton;

namespace kx {

class CalcPipeTran : public Calc_Screen, public Play_Surface {
  Q_OBJECT

 public:
  CalcPipeTran();

  // 0 disables the commands 0 to 8, the data and summary tabs and the plot lists; 1 enables
  // them again; any other style does nothing.
  void Set_Form(int style);
  bool Running() const { return running_; }
  Text_View* Summary_Box() const { return rtxt_; }
  // The plot of the last run for the chosen style and node (nothing without results). A
  // profile plot starts its playback: play_start 0 waits at the first level for a command,
  // any other value plays forward at once.
  void Draw_Plot(int play_start = 0);
  QChartView* Plot_View() const { return plot_; }
  // The value under the last click on the plot area, empty until a click inside it.
  QLabel* Plot_Readout() const { return readout_; }
  // The vertical scales' labels as drawn, one stack of three (lower, middle, upper) per curve in
  // its colour, all in the column left of the plot area: each curve's label stack moves its
  // lower and middle labels that many text lines up and its upper label as many down, so that
  // the labels of up to three curves stand at their levels without covering each other.
  struct Plot_Labels {
    QLineSeries* series = nullptr;  // the curve whose scale the levels are in
    std::array<double, 3> levels{};
    std::array<QGraphicsSimpleTextItem*, 3> items{};
    int stack = 0;
  };
  const std::vector<Plot_Labels>& Plot_Label_Stacks() const { return labels_; }
  // IMG(4): the chart as shown, onto the clipboard.
  void Copy_Plot();

  // Playback: the play buttons play::First to play::Step_Forward reach it through Play_Pressed; a timer
  // ends its waits. Tests hand it a clock of their own and tick it.
  void Play_Pressed(int button);
  void Play_Tick();
  void Set_Play_Clock(std::function<double()> clock) { clock_ = std::move(clock); }
  const Tran_Playback& Playback() const { return *playback_; }
  bool Plot_Busy() const { return plot_busy_; }
  // Which play buttons are live: 0 the start of a profile plot (">" and ">>"; a time plot
  // is drawn instead), 1 and 2 the end stops, 99 playing, any other none.
  void Set_Play_Cmd(int play_state) override;
  void Draw_Frame(int play_step) override;
  void Playback_Ended() override;

  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  // Whether the last run accepted a violation, for the report.
  bool Violation_Accepted() const;

  // The last run: its code, results and the profile times it was handed (seconds).
  int Last_Code = 0;
  Tran_Result_Table Tran_Results;
  std::vector<float> Profile_Times;
  std::vector<int> Seg_Pieces;
  int Profile_Count = 0;

 protected:
  explicit CalcPipeTran(bool purge);
  // The engine of the screen, its messages and the text the summary box shows after a run
  // (also after a fault, before the fault's message).
  virtual int Run_Engine(Tran_Args& args);
  virtual std::string Code_Message(int code) const;
  virtual std::string Run_Text(const Tran_Args& args) const { return args.Tran_Summary; }

  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Results_Cleared() override;
  void File_Read() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The summary box: the run's text, its stored levels' lines read from `results`.
  void Show_Summary(const Tran_Args& args, const Tran_Result_Table& results);
  void Make_Node_List();
  void Tab_Changed(int tab);
  void Set_Up_Plot(QWidget* page);
  void Arm_Play_Timer();
  void Stop_Playback();
  void Show_Readout(const QPointF& at);
  void Add_Labels(const Profile_Scale& scale, const QColor& colour, QLineSeries* series);
  void Place_Labels();

  const bool purge_;
  Text_View* rtxt_ = nullptr;
  QChartView* plot_ = nullptr;
  QLabel* readout_ = nullptr;
  QTimer* play_timer_ = nullptr;
  std::function<double()> clock_;
  std::unique_ptr<Tran_Playback> playback_;
  bool plot_busy_ = false;
  bool running_ = false;
  bool close_after_run_ = false;
  // What a profile frame redraws: its curves, the node positions and the switches.
  struct Frame_Curves {
    QLineSeries* pressure = nullptr;
    QLineSeries* flow = nullptr;
    QLineSeries* velocity = nullptr;
    QLineSeries* arrived = nullptr;
    std::vector<double> positions;
    std::string time_unit;
  } frame_;
  // The read-out's scale: the horizontal axis title and the curve drawn last.
  QLineSeries* readout_series_ = nullptr;
  std::string readout_x_, readout_y_;
  std::vector<Plot_Labels> labels_;
  double label_column_ = 0;  // the width left of the plot area that the labels stand in
};

Screen_Spec Pipe_Tran_Spec(bool purge = false);
QWidget* Create_CalcPipeTran();

}  // namespace kx
