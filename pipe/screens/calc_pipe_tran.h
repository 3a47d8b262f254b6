// Pipe Transient Flow: a line of pipe segments in series fed at a constant pressure, its outlet
// drawing a demand that follows a table of times and flows. The screen holds the line and the
// demand in two grids, runs the transient engine with a Cancel Calculation button live (and
// nothing else), shows the engine's summary, and keeps the run's results for the plot.
#pragma once

#include <QPointer>
#include <vector>

#include "app/frame/calc_screen.h"
#include "pipe/engine/transient.h"

class QTextEdit;
class QChartView;

namespace kx {

class CalcPipeTran : public Calc_Screen {
  Q_OBJECT

 public:
  CalcPipeTran();

  // 0 disables the commands 0 to 8, the data and summary tabs and the plot lists; 1 enables
  // them again; any other style does nothing.
  void Set_Form(int style);
  bool Running() const { return running_; }
  QTextEdit* Summary_Box() const { return rtxt_; }
  // The plot of the last run for the chosen style and node (nothing without results).
  void Draw_Plot();
  QChartView* Plot_View() const { return plot_; }

  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    atm_pressure = Atm_Pressure;
    compressibility = 1;
  }

  // The last run: its code, results and the profile times it was handed (seconds).
  int Last_Code = 0;
  std::vector<Tran_Result_Record> Tran_Results;
  std::vector<float> Profile_Times;
  std::vector<int> Seg_Pieces;
  int Profile_Count = 0;
  std::int16_t Violation_Ignored = 0;
  float Atm_Pressure = 0;  // psia at the inlet node, for the report's gas block

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Results_Cleared() override;
  void File_Read() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Make_Node_List();
  void Tab_Changed(int tab);

  QTextEdit* rtxt_ = nullptr;
  QChartView* plot_ = nullptr;
  bool running_ = false;
  bool close_after_run_ = false;
};

Screen_Spec Pipe_Tran_Spec();
QWidget* Create_CalcPipeTran();

}  // namespace kx
