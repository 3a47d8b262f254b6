// Pipe Fill Time and Pipe Vent Time: filling a pipe section from a supply, or venting it
// through identical vent connections, stepped in time by pipe/engine/fill_vent. Both have the
// segments and the connection as component lists, an equation list, two check boxes that fix
// a pressure, and "Plot Res&ults" for the history of an elapsed-time run.
#pragma once

#include "pipe/engine/fill_vent.h"
#include "pipe/screens/small_pipe_screens.h"

class QListWidget;

namespace kx {

struct Fill_Vent_Run;

class Fill_Vent_Screen : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  using Small_Pipe_Screen::Small_Pipe_Screen;
  // The last run's record, for the report (or one of no run: no atmosphere).
  const Fill_Vent_Run& Last_Run() const;
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  // The history an elapsed-time run of this kind writes, in the Ini folder.
  virtual std::string History_Path() const = 0;
  // Shows the results plot of the history, replacing an open one; this screen owns it.
  void Plot_Results();
  void Set_Patm(int code) override;

 protected:
  void Build_Own() override;
  void Results_Cleared() override;
  void closeEvent(QCloseEvent* event) override;
  // After a calculation: the plot command follows the history of an elapsed-time run (which
  // the screen keeps from the log, the plot drawing this run's own), and a run that found no
  // answer empties the field solved for.
  void After_Run(bool history, bool failed, File_History_Log& log);
  // A check box that fixes a pressure field at a value: locked and filled, or free again.
  void Fix_Field(int dat, bool fixed, const std::string& value);
  virtual void Check_Clicked(int ck) = 0;
  // Runs a calculation that may take long: the hourglass, the window painted and the time
  // reached in its caption now and then, and a close asked meanwhile done once it has ended.
  template <class Run>
  void Run_Long(Run run);
  int pressure_list_ = 0;  // the unit list of the pressures
  std::string history_;    // the last elapsed-time run's history, as written to its file
  bool running_ = false;
  bool close_after_run_ = false;
};

class CalcPipeFill : public Fill_Vent_Screen {
  Q_OBJECT

 public:
  CalcPipeFill();
  std::string History_Path() const override;

 protected:
  void Set_Up() override;
  void Run_Calculation(bool report) override;
  void Solve_For_Changed(int index) override;
  void Check_Clicked(int ck) override;
};

class CalcPipeVent : public Fill_Vent_Screen {
  Q_OBJECT

 public:
  CalcPipeVent();
  std::string History_Path() const override;

 protected:
  void Run_Calculation(bool report) override;
  void Solve_For_Changed(int index) override;
  void Check_Clicked(int ck) override;
};

QWidget* Create_CalcPipeFill();
QWidget* Create_CalcPipeVent();

// The window a results plot was opened from and its form number (60 fill, 69 vent): the
// plot reads that kind's history, and that screen's Close closes it.
int& Profile_Source_Form();
QWidget*& Profile_Owner_Window();

}  // namespace kx
