// The small pipe calculators: Velocity, Reynolds Number, Pipe Hydraulic Diameter and Pipe
// Flow Area. Each is a declared screen whose calculation lies in pipe/engine; what is here
// are the hooks no row can say (the pipe buttons, the method switches, the elevation field,
// the table wall) and the reports.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "pipe/engine/small_pipe_controls.h"
#include "pipe/screens/small_pipe_reports.h"
#include "report/engine/report.h"

namespace kx {

// The share links Velocity and Reynolds Number have alike, in their writing order: the pipe
// size and the flow data, before the velocity values of their own.
std::vector<Share_Link> Flow_Data_Links();

// A text line of these files, whole: a text the writer quoted (for a comma or a leading
// quote) comes back without its enclosing quotes, so that every text reads back as written.
bool Read_Text_Line(Calc_Reader& file, std::string& text);

// A list's text as these files hold it: written bare (quoted for a comma or a leading
// quote), read back whole; an empty text leaves the list without a selection, a text no entry
// has selects the first entry (a code list takes it as typed). `late`: selected once the
// atmospheric-pressure method or the calculation method has refilled the list.
File_Line Saved_Text_Line(Role role, int index, bool late = false);
// The same written in double quotes whatever it holds.
File_Line Quoted_Text_Line(Role role, int index);
// The quantity solved for, padded; an index that names no label leaves none marked, for
// Calculate to refuse.
File_Line Solve_For_Line();

// Selects a unit or list entry read from a file; an empty text leaves the list without a
// selection.
void Select_Saved(QComboBox* list, const std::string& unit);

// The pipe links of Hydraulic Diameter and Flow Area take nothing while the shared code is
// empty, and the shared wall only beside a code that is no table pipe (a table pipe brings
// its own wall, Shared_Taken).
void Take_Pipe_Only_With_Code(std::vector<Share_Link>& links);

// The segment and connection lists of Pipe Volume, Blowdown, Fill and Vent: a list at the
// foot of its frame that keeps room for a few entries, printed under `report_heading`, with
// its Add, Delete, Insert and Clear at these CMD indices.
Component_List_Spec Segment_List(int index, int frame, std::array<int, 4> buttons, std::string report_heading,
                                 int fittings = 0);
// Their lists and buttons come after the last command in the tab order, in the order the
// lists are declared (the screens have always had them there). Call after the lists are declared.
void Component_Lists_Tab_Last(Screen_Spec& s);

// The run record a screen's last calculation kept for its report (Keep_Run); before any, a
// run's defaults.
template <class Run>
const Run& Last_Run_Of(const Calc_Screen& screen) {
  static const Run none;
  const Run* kept = screen.Kept_Run<Run>();
  return kept ? *kept : none;
}

// The pipe-size field shared by the four: DAT_LST(0) with "?" (CMD 14) and "i" (CMD 15).
class Small_Pipe_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  using Calc_Screen::Calc_Screen;

 protected:
  // Connects "?" and "i"; Pipe_Picked runs after a code was applied from the picker.
  void Connect_Pipe_Buttons();
  virtual void Pipe_Picked() {}
  // Adapts DAT(row), LBL(row) and UNIT_LST(row) to an atmospheric-pressure method: disabled
  // for 0, the atmospheric pressure itself for 11 (first in the absolute form of the unit of
  // UNIT_LST(pressure_list)), else the elevation. The unit a file named is selected after
  // it (a late file line).
  void Adapt_Elevation(int code, int row = flow_data::Elevation, int pressure_list = flow_data::Pressure);
  // A pipe code's wall thickness into DAT(1), in the unit of UNIT_LST(0), locked as a table
  // value; a text that is no code unlocks the field. False for no code.
  bool Show_Table_Wall();
  // The same whenever the wall is not the quantity solved for; solving for the pipe frees it.
  void Set_Table_Wall();
  // The method list's change runs the screen's own switch instead of the frame's recalculation.
  void Take_Method_List(std::function<void()> on_change);
};

class CalcVelocity : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcVelocity();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;
  // The method list's switch between "Diameter Based" and "Area Based".
  void Switch_Method();


 protected:
  void Run_Calculation(bool report) override;

 private:
  void Build_Own() override;
  void Apply_Method();
};

class CalcReynolds : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcReynolds();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
};

class CalcPId : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcPId();
  // A change of method: captions, then the pipe refresh.
  void Method_Changed();
  void Pipe_Refresh();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Shared_Taken() override;
  void Solve_For_Changed(int index) override;
  void Pipe_Picked() override;
  void File_Read() override;

 private:
  void Build_Own() override;
  void Set_Method_Captions();
  bool read_file_ = false;
};

class CalcPArea : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcPArea();

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Shared_Taken() override;
  void Solve_For_Changed(int index) override;

 private:
  void Set_Up_Once();
  bool set_up_ = false;
};

QWidget* Create_CalcVelocity();
QWidget* Create_CalcReynolds();
QWidget* Create_CalcPId();
QWidget* Create_CalcPArea();


}  // namespace kx
