/*
 * Defines the pipe fill and pipe vent calculation screens, which share a base screen and differ in
 * their specs, their check boxes and the engine function they run. Each spec ties fields, units,
 * file layouts, shared values, a sample and a report to the same control indexes. A calculation
 * goes through Run_Long, which shows progress and holds back a close, then keeps the run, shows
 * its outcome and hands the step history to After_Run. That history enables the plot button, and
 * plotting records the form number and owner window in two process-wide variables. The run has to
 * be kept before its outcome is shown, because the report rows and the gas block read the kept
 * run.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/fill_vent_calc.h"
#include "pipe/screens/fill_vent_screens.h"
#include "pipe/screens/view_profile.h"

namespace kx {

// Returns a reference to a single static, so callers can both read and set it. It is 0 until
// Plot_Results stores the form number of the screen whose results are plotted.
int& Profile_Source_Form() {
  static int form = 0;
  return form;
}

// Holds the screen that last opened the plot, or null. It is a raw pointer that does not notice
// the window's deletion, so closeEvent clears it once the owner's close is accepted.
QWidget*& Profile_Owner_Window() {
  static QWidget* owner = nullptr;
  return owner;
}

namespace {

using K = File_Line::Kind;

// The input lines of both screens' files: values, units (the elevation's after the gas
// block), the equation (as its code, or in older files its short name), the two boxes, both
// component lists and the quantity solved for.
std::vector<File_Line> Fill_Vent_Lines(std::vector<int> values, std::vector<int> units, std::vector<int> checks,
                                       bool code_as_name) {
  using namespace fill_vent;
  // The lines follow the order of the pushes and of the lists passed in, so reordering either one
  // changes the file layout.
  std::vector<File_Line> lines;
  for (int i : values) lines.push_back({K::Value_Double, Role::DAT, i});
  // Only the Elevation unit gets late set, which is what puts it after the gas block although it
  // is listed among the other units here.
  for (int i : units)
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == Elevation});
  File_Line eq{.kind = K::List_Code, .role = Role::DAT_LST, .index = Equation, .no_code = -1};
  // The converter is set only for layouts that store the equation's name. Without it the line is
  // read as a code.
  if (code_as_name) eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
  lines.push_back(eq);
  for (int i : checks) lines.push_back({K::Check, Role::CK, i});
  lines.push_back({K::List_Lines, Role::COMP, Segments});
  lines.push_back({K::List_Lines, Role::COMP, Connection});
  lines.push_back({K::Solve_For});
  return lines;
}

// The value and unit lists differ on purpose. Initial and final pressure have no unit line because
// they use the supply pressure's unit, and Initial_Volume has only a unit line because its value
// is a result.
std::vector<File_Line> Fill_Lines(bool code_as_name) {
  using namespace fill_vent;
  return Fill_Vent_Lines(
      {Supply_Pressure, Elevation, Temperature, Initial_Pressure, Final_Pressure, Efficiency, Elapsed_Time},
      {Supply_Pressure, Elevation, Temperature, Efficiency, Elapsed_Time, Initial_Volume},
      {Initial_At_Atmosphere, Final_At_Supply}, code_as_name);
}
// Here the initial pressure carries the pressure unit for the outlet and final pressures too, and
// Vent_Count has a value but no unit.
std::vector<File_Line> Vent_Lines(bool code_as_name) {
  using namespace fill_vent;
  return Fill_Vent_Lines(
      {Vent_Count, Elevation, Temperature, Outlet_Pressure, Initial_Pressure, Final_Pressure, Efficiency, Elapsed_Time},
      {Elevation, Temperature, Initial_Pressure, Efficiency, Elapsed_Time, Initial_Volume},
      {Outlet_At_Atmosphere, Final_At_Atmosphere}, code_as_name);
}

// The segments to fill or vent and the connection (with the fitting tab), under their report
// headings.
void Common_Rows(Screen_Spec& s, std::string segments_heading, std::string connection_heading) {
  using namespace fill_vent;
  // The order matters: entry 0 is the pipe section and entry 1 the connection. Fill_Spec changes
  // entry 1 by its index after this call.
  s.component_lists = {
      Segment_List(Segments, Segments_Frame, {Add_Segment, Delete_Segment, Insert_Segment, Clear_Segments},
                   std::move(segments_heading)),
      Segment_List(Connection, Connection_Frame,
                   {Add_Connection, Delete_Connection, Insert_Connection, Clear_Connection},
                   std::move(connection_heading), 1)};
  s.input_decimals_max = 8;
  s.result_decimals_max = 102;
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},   {5, Command::Base_Conditions},
                {6, Command::Open},      {11, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  // These are the two quantities that can be the unknown. In both specs their fields name a .calc
  // control where the other fields name a .lbl, so a quantity added here needs the same change in
  // its field.
  s.solve_for = {Final_Pressure, Elapsed_Time};
  s.default_solve_for = Elapsed_Time;
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  Component_Lists_Tab_Last(s);
}

// The report's accepted-violation line follows the last run.
bool Violation_Ignored_Of_Last_Run(const Calc_Print_Data& c) {
  return c.Last_Run<Fill_Vent_Run>().Violation_Ignored != 0;
}

// The connection's equation, last of its rows, and the volumes both screens give as results.
void Add_Equation_And_Volumes(Screen_Spec& s, const char* equation_caption) {
  using namespace fill_vent;
  // The fields are appended, so this must run after the spec has assigned s.fields. An assignment
  // made later would throw these entries away.
  s.fields.push_back(
      {.dat = Equation, .caption = equation_caption, .lbl = Equation, .frame = Connection_Frame, .code_list = "PIPE"});
  // The initial volume owns the volume unit list. The other two volumes point to it through
  // units_of, so one choice of unit covers all three.
  s.fields.push_back({.dat = Initial_Volume,
                      .caption = "Initial Volume:",
                      .lbl = Initial_Volume,
                      .unit_list = "VOLUS",
                      .unit = "Cf",
                      .frame = Results_Frame});
  s.fields.push_back({.dat = Final_Volume,
                      .caption = "Final Volume:",
                      .lbl = Final_Volume_Label,
                      .units_of = Initial_Volume,
                      .frame = Results_Frame});
  s.fields.push_back({.dat = Volume_Change,
                      .caption = "Change In Volume:",
                      .lbl = Volume_Change,
                      .units_of = Initial_Volume,
                      .frame = Results_Frame});
}

Screen_Spec Fill_Spec() {
  using namespace fill_vent;
  // The catalogue entry is the starting point, then Common_Rows sets what both screens share, and
  // the rest of the function adds what is particular to the fill.
  Screen_Spec s = Catalogue_Spec("CalcPipeFill");
  Common_Rows(s, "Segments To Be Filled...", "Fill Connection...");
  s.component_lists[1].report_roughness = 1;
  s.frames = {{Segments_Frame, "Segments To Be Filled..."},
              {Pipe_Frame, "Pipe Data..."},
              {Connection_Frame, "Fill Connection..."},
              {Results_Frame, "Calculated Values..."}};
  // The three pressure fields all have the caption "Pressure:", so these headings are what tells
  // the user which one is which. Each heading names the field it belongs to.
  s.headings = {{Supply_Heading, "Supply Conditions...", Pipe_Frame, Supply_Pressure},
                {Initial_Heading, "Initial Conditions...", Pipe_Frame, Initial_Pressure},
                {Final_Heading, "Final Conditions...", Pipe_Frame, Final_Pressure}};
  // Only the supply pressure has a pressure unit list. The initial and final pressures refer to it
  // through units_of, so the three numbers are always in one unit and can be compared or copied
  // without conversion.
  s.fields = {
      {.dat = Supply_Pressure,
       .caption = "Pressure:",
       .lbl = Supply_Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Supply Pressure Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Pipe_Frame},
      {.dat = Temperature,
       .caption = "Temperature:",
       .lbl = Temperature_Label,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Pipe_Frame},
      {.dat = Initial_Pressure,
       .caption = "Pressure:",
       .lbl = Initial_Pressure,
       .units_of = Supply_Pressure,
       .frame = Pipe_Frame},
      {.dat = Final_Pressure,
       .caption = "Pressure:",
       .calc = Final_Pressure,
       .units_of = Supply_Pressure,
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Final Pressure Value..."},
      {.dat = Elapsed_Time,
       .caption = "Elapsed Time To Fill To Final Pressure:",
       .calc = Elapsed_Time,
       .unit_list = "TIMESUS",
       .unit = "Seconds",
       .frame = Pipe_Frame},
      {.dat = Efficiency,
       .caption = "Efficiency:",
       .lbl = Efficiency,
       .unit_list = "EUS",
       .unit = "Percent",
       .frame = Connection_Frame},
  };
  Add_Equation_And_Volumes(s, "Equation:");
  s.checks = {{Initial_At_Atmosphere, "Equal To Atmospheric Pressure", false, Pipe_Frame},
              {Final_At_Supply, "Equal To Supply Pressure", false, Pipe_Frame}};
  // The current layout stores the equation as its code. The older layout below has the same lines
  // but takes the equation by name, which is the only difference that the true argument makes.
  s.file_lines = Fill_Lines(false);
  s.older_layouts = {{.signature = "KX50_PFL", .input_decimals_max = 8, .result_decimals_max = 102,
                      .lines = Fill_Lines(true), .gas_record = true}};
  // The shared inlet pressure is the supply pressure on this screen, whereas the vent screen links
  // the same name to its initial pressure. The fill's own initial and final pressures are not
  // shared.
  s.share =
      Share_Links("CalcPipeFill",
                  {Share_Code("Flow_Equation", {Role::DAT_LST, Equation}),
                   Share_Value("Inlet_Pressure", {Role::DAT, Supply_Pressure}),
                   Share_Value("Pressure_Units", {Role::UNIT_LST, Supply_Pressure}),
                   Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
                   Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}), Share_Patm("Patm_Method"),
                   Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
                   Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                   Share_Value("Pipe_Efficiency", {Role::DAT, Efficiency}),
                   Share_Value("Efficiency_Units", {Role::UNIT_LST, Efficiency}),
                   Share_Value("Elapsed_Time", {Role::DAT, Elapsed_Time}),
                   Share_Value("Time_Units", {Role::UNIT_LST, Elapsed_Time}),
                   Share_Value("Volume_Units", {Role::UNIT_LST, Initial_Volume}),
                   Share_Components("Component_List(0)", Segments), Share_Components("Component_List(1)", Connection)});
  // The sample solves for the elapsed time, so it gives that field a unit but no value. The
  // initial pressure of 0 and the final pressure of 50 have no unit entries, as both are read in
  // the supply pressure's Psi.
  s.sample = {"Filling A Thousand Feet Of 12 Inch",
              {{{Role::COMP, Segments}, "P: 12 STL STD  L: 1000 Feet"},
               {{Role::COMP, Connection}, "P: 2 STL STD  L: 10 Feet"},
               {{Role::UNIT_LST, Supply_Pressure}, "Psi"},
               {{Role::DAT, Supply_Pressure}, "60"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Initial_Pressure}, "0"},
               {{Role::DAT, Final_Pressure}, "50"},
               {{Role::UNIT_LST, Efficiency}, "Percent"},
               {{Role::DAT, Efficiency}, "100"},
               {{Role::DAT_LST, Equation}, "Weymouth"},
               {{Role::UNIT_LST, Elapsed_Time}, "Seconds"},
               {{Role::UNIT_LST, Initial_Volume}, "Cf"}},
              Elapsed_Time};
  s.help = {"The time a pipe section takes to fill from an initial to a final pressure through a fill "
            "connection from a supply held at a fixed pressure, or the pressure it reaches after a time, with "
            "the gas it holds before and after; an elapsed-time run keeps its history for the results plot.",
            {"Calculation Method - Derived: the steady flow of the fill connection for the pressures of each "
             "one-second step adds to the section's gas content, and the pressure follows the content."}};
  s.report = Pipe_Fill_Report();
  // This has to follow the assignment of the report, which would otherwise replace the condition
  // set here.
  s.report.violation.holds = Violation_Ignored_Of_Last_Run;
  return s;
}

// Follows the same steps as Fill_Spec, but needs no headings because each pressure caption already
// names its pressure. The count of vents is an extra input, and the pressure units hang on the
// initial pressure since there is no supply.
Screen_Spec Vent_Spec() {
  using namespace fill_vent;
  Screen_Spec s = Catalogue_Spec("CalcPipeVent");
  Common_Rows(s, "Segments To Be Vented...", "Vent Connection Segments...");
  s.frames = {{Segments_Frame, "Segments To Be Vented..."},
              {Pipe_Frame, "Pipe Data..."},
              {Connection_Frame, "Vent Connection..."},
              {Results_Frame, "Calculated Values..."}};
  s.fields = {
      {.dat = Vent_Count,
       .caption = "Number Of Vents:",
       .lbl = Vent_Count,
       .frame = Connection_Frame,
       .refusal = "Unacceptable Vent Count Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Pipe_Frame},
      {.dat = Temperature,
       .caption = "Temperature:",
       .lbl = Temperature_Label,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Pipe_Frame},
      {.dat = Initial_Pressure,
       .caption = "Initial Pressure:",
       .lbl = Initial_Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame},
      {.dat = Outlet_Pressure,
       .caption = "Outlet Pressure:",
       .lbl = Outlet_Pressure,
       .units_of = Initial_Pressure,
       .frame = Pipe_Frame},
      {.dat = Final_Pressure,
       .caption = "Final Pressure:",
       .calc = Final_Pressure,
       .units_of = Initial_Pressure,
       .frame = Pipe_Frame},
      {.dat = Elapsed_Time,
       .caption = "Elapsed Time To Vent To Final Pressure:",
       .calc = Elapsed_Time,
       .unit_list = "TIMESUS",
       .unit = "Seconds",
       .frame = Pipe_Frame},
      {.dat = Efficiency,
       .caption = "Vent Efficiency:",
       .lbl = Efficiency,
       .unit_list = "EUS",
       .unit = "Percent",
       .frame = Connection_Frame},
  };
  // Called after s.fields is assigned for the same reason as in the fill, with a caption that
  // names the vent.
  Add_Equation_And_Volumes(s, "Vent Equation:");
  s.checks = {{Outlet_At_Atmosphere, "Atmospheric Pressure", false, Pipe_Frame,
               "Check To Set The Outlet Pressure Equal To The Atmospheric Pressure"},
              {Final_At_Atmosphere, "Equal To Atmospheric Pressure", false, Pipe_Frame,
               "Check To Set The Final Pressure Equal To The Atmospheric Pressure"}};
  s.file_lines = Vent_Lines(false);
  s.older_layouts = {{.signature = "KX50_PVENT", .input_decimals_max = 8, .result_decimals_max = 102,
                      .lines = Vent_Lines(true), .gas_record = true}};
  // The link names are fixed by the shared data, not by this screen's wording: the pipe's initial
  // pressure goes out as the inlet pressure and the vent's efficiency has its own name, unlike the
  // fill's Pipe_Efficiency.
  s.share = Share_Links(
      "CalcPipeVent",
      {Share_Code("Flow_Equation", {Role::DAT_LST, Equation}), Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
       Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}), Share_Patm("Patm_Method"),
       Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
       Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
       Share_Value("Inlet_Pressure", {Role::DAT, Initial_Pressure}),
       Share_Value("Outlet_Pressure", {Role::DAT, Outlet_Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Initial_Pressure}),
       Share_Value("Vent_Efficiency", {Role::DAT, Efficiency}),
       Share_Value("Efficiency_Units", {Role::UNIT_LST, Efficiency}),
       Share_Value("Vent_Count", {Role::DAT, Vent_Count}), Share_Value("Elapsed_Time", {Role::DAT, Elapsed_Time}),
       Share_Value("Time_Units", {Role::UNIT_LST, Elapsed_Time}),
       Share_Value("Volume_Units", {Role::UNIT_LST, Initial_Volume}), Share_Components("Component_List(0)", Segments),
       Share_Components("Component_List(1)", Connection)});
  // As in the fill sample, the elapsed time is the unknown and has only a unit. The section vents
  // from 60 to 1 Psi against an outlet at 0, so the final pressure stays above the outlet
  // pressure.
  s.sample = {"Venting A Thousand Feet Of 12 Inch",
              {{{Role::COMP, Segments}, "P: 12 STL STD  L: 1000 Feet"},
               {{Role::COMP, Connection}, "P: 2 STL STD  L: 10 Feet"},
               {{Role::DAT, Vent_Count}, "1"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Initial_Pressure}, "Psi"},
               {{Role::DAT, Outlet_Pressure}, "0"},
               {{Role::DAT, Initial_Pressure}, "60"},
               {{Role::DAT, Final_Pressure}, "1"},
               {{Role::UNIT_LST, Efficiency}, "Percent"},
               {{Role::DAT, Efficiency}, "100"},
               {{Role::DAT_LST, Equation}, "Weymouth"},
               {{Role::UNIT_LST, Elapsed_Time}, "Seconds"},
               {{Role::UNIT_LST, Initial_Volume}, "Cf"}},
              Elapsed_Time};
  s.help = {"The time a pipe section takes to vent from an initial to a final pressure through one or more "
            "identical vent connections into an outlet pressure, or the pressure it reaches after a time, with "
            "the gas vented; an elapsed-time run keeps its history for the results plot.",
            {"Calculation Method - Derived: the steady flow of each vent connection for the pressures of each "
             "one-second step takes from the section's gas content, and the pressure follows the content."}};
  s.report = Pipe_Vent_Report();
  s.report.violation.holds = Violation_Ignored_Of_Last_Run;
  return s;
}

// Ties the wait cursor to a scope. Qt keeps override cursors on a stack, so every set needs
// exactly one restore, and the destructor gives it even when the run leaves by an exception.
class Wait_Cursor {
 public:
  Wait_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wait_Cursor() { QApplication::restoreOverrideCursor(); }
};

// A long fill or vent (a hundred thousand one-second steps, each with its steady flow and
// compressibility) keeps its window painted: every 20 ms its paint and timer events run, the
// user's input waiting until the run has ended, and the caption shows the time the run has
// reached, as the transient screens show it in their status box. A shorter run leaves the
// window as it was.
class Run_Progress : public Fill_Vent_Progress {
 public:
  // The members are initialised in the order of their declaration, so unit_ must stay declared
  // before factor_. The factor is looked up from unit_ because time_unit has been moved from by
  // then. The clock starts here, so a run that ends within the first 20 ms never touches the
  // caption.
  Run_Progress(QWidget* window, std::string time_unit)
      : window_(window),
        caption_(window->windowTitle()),
        unit_(std::move(time_unit)),
        factor_(Get_Unit_Factor("TIMESUS", unit_)),
        last_(std::chrono::steady_clock::now()) {}
  // Puts the caption back only if it was changed. The window may have been destroyed while events
  // were being processed, in which case the QPointer is null and nothing is done.
  ~Run_Progress() override {
    if (window_ && shown_) window_->setWindowTitle(caption_);
  }
  Run_Progress(const Run_Progress&) = delete;
  Run_Progress& operator=(const Run_Progress&) = delete;
  // Called by the engine with the time reached, and returns at once unless 20 ms have passed since
  // the last update, so calling it on every step costs little. The time is divided by the unit's
  // factor: with a factor of 60, a t of 90 is shown as 1.5 followed by the unit.
  void Reached(double t) override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < Interval || !window_) return;
    last_ = now;
    shown_ = true;
    window_->setWindowTitle(caption_ + QString::fromStdString(" - Calculating For Time = " +
                                                              Format_Value(t / factor_, 1) + " " + unit_));
    // Excluded input is not lost but stays queued until a later event loop pass. Other events are
    // still delivered here, in the middle of the calculation, which is why closeEvent has to check
    // running_.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  static constexpr std::chrono::milliseconds Interval{20};
  QPointer<QWidget> window_;
  QString caption_;
  std::string unit_;
  float factor_;
  std::chrono::steady_clock::time_point last_;
  bool shown_ = false;
};

}  // namespace

// Runs the given callable with a progress object and blocks until it returns. Both Run_Calculation
// methods use it, and a close request that arrives meanwhile is remembered in close_after_run_ and
// carried out afterwards.
template <class Run>
void Fill_Vent_Screen::Run_Long(Run run) {
  using namespace fill_vent;
  {
    // The inner scope ends before the close is considered, so the caption and the cursor are
    // already restored by then. Objects die in reverse order: the progress first, then the cursor.
    Wait_Cursor wait;
    running_ = true;
    Run_Progress progress(this, Control_Text(UNIT_LST(Elapsed_Time)));
    run(progress);
    running_ = false;
  }
  if (close_after_run_) {
    close_after_run_ = false;
    // The close is posted to the event loop instead of being made here, because the calling
    // Run_Calculation goes on using the screen to keep and show the run. The QPointer covers the
    // case that the screen is gone when the timer fires.
    QTimer::singleShot(0, this, [p = QPointer<Fill_Vent_Screen>(this)] {
      if (p) Frame_Of(p)->close();
    });
  }
}

// ---- common to both ----------------------------------------------------------------------

void Fill_Vent_Screen::Build_Own() {
  using namespace fill_vent;
  QComboBox* eq = DAT_LST(Equation);
  eq->clear();
  eq->setEditable(false);
  Fill_Method_List("EQ", eq, true);
  // A file of no equation reads back as the first (the frame's rule for a code no entry
  // has), so a new screen starts there too.
  eq->setCurrentIndex(0);
  auto* plot = new QPushButton(QStringLiteral("Plot Res&ults"));
  Tag_Control(plot, Role::CMD, Plot_Command);
  plot->setToolTip(QStringLiteral("Click To View A Plot Of The Results"));
  plot->setAutoDefault(false);
  // The button stays disabled until After_Run receives a history that is not empty.
  plot->setEnabled(false);
  connect(plot, &QPushButton::clicked, this, Guarded([this] { Plot_Results(); }));
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(plot);
  Body_Layout()->addLayout(row);
  for (int ck : {Initial_At_Atmosphere, Final_At_Supply}) {  // also the vent's two
    // Drops every earlier connection from this box's toggled signal to this screen, so that only
    // the handler below responds. In that handler Check_Clicked comes first, so the field already
    // holds its fixed value when CK_Calc runs. The index is captured by value because the loop
    // variable does not last.
    disconnect(CK(ck), &QCheckBox::toggled, this, nullptr);
    connect(CK(ck), &QCheckBox::toggled, this, Guarded([this, ck] {
      Check_Clicked(ck);
      CK_Calc();
    }));
  }
}

// Never returns null: before a run has been kept, callers get a shared default-constructed run, so
// they can read its members without a test.
const Fill_Vent_Run& Fill_Vent_Screen::Last_Run() const {
  static const Fill_Vent_Run none;
  const Fill_Vent_Run* run = Kept_Run<Fill_Vent_Run>();
  return run ? *run : none;
}

// The atmospheric pressure is the one the last run used, not what the screen shows now. The
// compressibility is always given as 1.
void Fill_Vent_Screen::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  atm_pressure = Last_Run().Atm_Pressure;
  compressibility = 1;
}

// Only disables the button. The history bytes stay in history_ until the next After_Run replaces
// them.
void Fill_Vent_Screen::Results_Cleared() {
  using namespace fill_vent;
  if (QPushButton* plot = CMD(Plot_Command)) plot->setEnabled(false);
}

void Fill_Vent_Screen::Set_Patm(int code) {
  using namespace fill_vent;
  // pressure_list_ is the field whose unit list governs the pressures. Each derived constructor
  // sets it, to the supply pressure for the fill and to the initial pressure for the vent.
  Adapt_Elevation(code, Elevation, pressure_list_);
}

// Fixing a field writes the value, makes it read-only and changes its style. Releasing it ignores
// the value and leaves the text in place, so the user goes on editing from the number that was
// last fixed.
void Fill_Vent_Screen::Fix_Field(int dat, bool fixed, const std::string& value) {
  QLineEdit* field = DAT(dat);
  if (fixed) field->setText(QString::fromStdString(value));
  field->setReadOnly(fixed);
  Set_Input_Style(field, fixed ? 1 : 0);
}

// Ends each calculation. Without a history the stored bytes are emptied, so a plot of an earlier
// run can't be opened beside newer results. A failed run also clears the field being solved for,
// so that no old answer is left standing in it.
void Fill_Vent_Screen::After_Run(bool history, bool failed, File_History_Log& log) {
  using namespace fill_vent;
  history_ = history ? log.Take_Bytes() : std::string();
  CMD(Plot_Command)->setEnabled(!history_.empty());
  if (failed && DAT(Solve_For_Index)) DAT(Solve_For_Index)->clear();
}

void Fill_Vent_Screen::Plot_Results() {
  // The form number and owner are stored before the plot is shown, so they are already in place
  // while it opens. Form number 60 selects the fill plot, and any other number the vent plot.
  Profile_Source_Form() = Spec().form_number;
  Profile_Owner_Window() = this;
  Show_View_Profile(history_, Spec().form_number == 60 ? Profile_Kind::Fill : Profile_Kind::Vent);
}

// Close (not Cancel) takes the plot of this screen's results with it. A close asked while a
// run lets the window paint waits for the run's end.
void Fill_Vent_Screen::closeEvent(QCloseEvent* event) {
  // While a run is going on its stack frames still use this screen, so the close is refused and
  // only noted. Run_Long asks for it again when the run has ended.
  if (running_) {
    close_after_run_ = true;
    event->ignore();
    return;
  }
  Small_Pipe_Screen::closeEvent(event);
  // Nothing is released unless the base class accepted the close, and only the screen that opened
  // the plot may act on it. The owner is forgotten in either case, even when Cancel leaves the
  // plot open.
  if (event->isAccepted() && Profile_Owner_Window() == this) {
    if (!Cancel_Pressed) Close_View_Profile();  // Cancel leaves the plot open
    Profile_Owner_Window() = nullptr;
  }
}

// ---- fill ---------------------------------------------------------------------------------

CalcPipeFill::CalcPipeFill() : Fill_Vent_Screen(Fill_Spec()) {
  using namespace fill_vent;
  pressure_list_ = Supply_Pressure;
}

// The folder and the name are joined as they are, with no separator added between them.
std::string CalcPipeFill::History_Path() const { return Folders().Ini_Dir + Fill_History_Name; }

void CalcPipeFill::Set_Up() {
  using namespace fill_vent;
  // The final pressure equal to the supply pressure follows every change of it.
  connect(DAT(Supply_Pressure), &QLineEdit::textChanged, this, [this] {
    if (CK(Final_At_Supply)->isChecked())
      Fix_Field(Final_Pressure, true, Format_Value(Value_Of(Supply_Pressure), Decimals_Of(Final_Pressure)));
  });
}

// Atmospheric pressure is entered as 0, so the field counts from atmospheric and the same 0 holds
// in whichever pressure unit is chosen. Clearing either box passes false, and Fix_Field then only
// unlocks the field.
void CalcPipeFill::Check_Clicked(int ck) {
  using namespace fill_vent;
  if (ck == Initial_At_Atmosphere)
    Fix_Field(Initial_Pressure, CK(Initial_At_Atmosphere)->isChecked(), Format_Value(0, Decimals_Of(Initial_Pressure)));
  else
    Fix_Field(Final_Pressure, CK(Final_At_Supply)->isChecked(),
              Format_Value(Value_Of(Supply_Pressure), Decimals_Of(Final_Pressure)));
}

void CalcPipeFill::Solve_For_Changed(int index) {
  using namespace fill_vent;
  // The box would fix a value that the run is meant to find, so it can't be used while the final
  // pressure is the unknown.
  CK(Final_At_Supply)->setEnabled(index != Final_Pressure);
  if (index != Final_Pressure && CK(Final_At_Supply)->isChecked())
    Fix_Field(Final_Pressure, true, DAT(Final_Pressure)->text().toStdString());
}

// The log, flow and run are locals captured by reference, which works because Run_Long calls the
// lambda before it returns. The result is copied out through run, as the callable's own return
// value is not used.
void CalcPipeFill::Run_Calculation(bool report) {
  File_History_Log log(History_Path());
  Step_Flow flow;
  Fill_Vent_Run run;
  Run_Long([&](Fill_Vent_Progress& progress) {
    run = Run_Fill(Snapshot(report), Screen_Gas_Record, flow, log, &progress);
  });
  // Keeping the run comes before Show_Outcome because the report's violation line and the gas
  // block read the kept run. The notice is shown only for a report of a finished run, and ahead of
  // the outcome.
  Keep_Run(run);
  if (report && run.Done() && !run.Notice.empty()) Messenger_Dialogue().Tell({run.Notice, Title_Message, Msg_Icon::Information});
  const bool done = Show_Outcome(run, report);
  // The history counts only if the outcome was shown as done and the run says that it has one.
  // Otherwise After_Run empties the stored history.
  After_Run(done && run.History, run.Failed, log);
}

// ---- vent ---------------------------------------------------------------------------------

CalcPipeVent::CalcPipeVent() : Fill_Vent_Screen(Vent_Spec()) {
  using namespace fill_vent;
  pressure_list_ = Initial_Pressure;
}

std::string CalcPipeVent::History_Path() const { return Folders().Ini_Dir + Vent_History_Name; }

void CalcPipeVent::Check_Clicked(int ck) {
  using namespace fill_vent;
  // Both of the vent's boxes mean atmospheric pressure, so they share one path: the box picks the
  // outlet or the final pressure, and the value is 0 for either.
  const int dat = ck == Outlet_At_Atmosphere ? Outlet_Pressure : Final_Pressure;
  Fix_Field(dat, CK(ck)->isChecked(), Format_Value(0, Decimals_Of(dat)));
}

void CalcPipeVent::Solve_For_Changed(int index) {
  using namespace fill_vent;
  // Same rule as in the fill: the final pressure can't be tied to the atmosphere while it is the
  // unknown.
  CK(Final_At_Atmosphere)->setEnabled(index != Final_Pressure);
  if (index != Final_Pressure && CK(Final_At_Atmosphere)->isChecked())
    Fix_Field(Final_Pressure, true, DAT(Final_Pressure)->text().toStdString());
}

// Takes the same steps as the fill, except that the dialogue is handed to Run_Vent, so messages
// belong to the engine's run and no notice is shown afterwards. It is declared outside the lambda
// and so lasts for the whole run.
void CalcPipeVent::Run_Calculation(bool report) {
  File_History_Log log(History_Path());
  Step_Flow flow;
  Messenger_Dialogue dialogue;
  Fill_Vent_Run run;
  Run_Long([&](Fill_Vent_Progress& progress) {
    run = Run_Vent(Snapshot(report), Screen_Gas_Record, flow, log, dialogue, &progress);
  });
  Keep_Run(run);
  const bool done = Show_Outcome(run, report);
  After_Run(done && run.History, run.Failed, log);
}

// Hands the screen out as a plain QWidget, so a caller can create it without knowing its class.
QWidget* Create_CalcPipeFill() { return Create_Screen<CalcPipeFill>(); }
QWidget* Create_CalcPipeVent() { return Create_Screen<CalcPipeVent>(); }

}  // namespace kx
