#include "pipe/screens/calc_pipe_tran.h"
#include "pipe/screens/calc_pipe_tran_report.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/notices.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_files.h"
#include "pipe/engine/pipe_tran_calc.h"
#include "pipe/engine/tran_summary.h"
#include "pipe/engine/transient_plot.h"
#include "pipe/screens/view_profile.h"

namespace kx {

namespace {

Input_Grid_Spec Tran_Segment_Grid_Spec() {
  using namespace pipe_tran;
  Input_Grid_Spec g;
  g.index = Tran_Segment_Grid;
  g.frame = Segment_Frame;
  g.number_caption = "Segment";
  // A number typed for the size is an inside diameter in inches.
  g.columns = {{.caption = "Size/Type", .editor = Grid_Editor::Code_List, .code_list = "PIPE", .new_text = "Select Size...",
                .kind = Value_Kind::Positive, .unit_text = "Inches"},
               {.caption = "Length, ", .unit = 0, .new_text = "Enter Value..."},
               {.caption = "In Elevation, ", .unit = 1, .new_text = "0"},
               {.caption = "Out Elevation, ", .unit = 1, .new_text = "0"},
               {.caption = "Efficiency, %", .new_text = "100", .kind = Value_Kind::Fraction, .unit_text = "%"},
               {.caption = "Segments", .new_text = "1", .kind = Value_Kind::Not_Negative}};
  g.units = {{"LUS", "Feet"}, {"ZUS", "Feet"}};
  g.chain_out = 4;
  g.chain_in = 3;
  return g;
}

Input_Grid_Spec Tran_Profile_Grid_Spec() {
  using namespace pipe_tran;
  Input_Grid_Spec g;
  g.index = Tran_Profile_Grid;
  g.frame = Profile_Frame;
  g.number_caption = "Event";
  g.columns = {{.caption = "Time, ", .unit = 0, .new_text = "0", .extrapolated = true},
               {.caption = "Flow Rate, ", .unit = 1, .new_text = "Enter Value..."}};
  g.units = {{"TIMESUS", "Seconds", 3}, {"QUS", "Mcfh"}};
  return g;
}

// The hook the engine calls once per time step: the status box, the window's events (the
// Cancel Calculation button is the only live command) and the hourglass. A step of a long run
// takes a microsecond or two: the window's events run at the first step and then every 20 ms
// at the most, and only the step that follows each such pass writes its time into the status
// box, which the next pass paints, so that the window stays live and shows its progress
// without the run spending its time on them. The texts that end a run show at once.
class Screen_Hook : public Tran_Hook {
 public:
  explicit Screen_Hook(QLineEdit* status) : status_(status) {}
  void Set_Status(const std::string& text) override {
    if (text.starts_with("Calculating")) status_due_ = false;
    if (status_) status_->setText(QString::fromStdString(text));
  }
  bool Status_Due() override { return status_due_; }
  void Let_Events_Run() override {
    // While steps come less than a millisecond apart the clock is read only every few of them:
    // a small step takes less than a reading.
    if (ran_ && --countdown_ > 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (ran_) {
      stride_ = now - last_look_ < std::chrono::milliseconds(1) ? std::min(stride_ * 2, Max_Stride) : 1;
      countdown_ = stride_;
      last_look_ = now;
      if (now - last_run_ < Event_Interval) return;
    }
    ran_ = true;
    last_look_ = now;
    last_run_ = now;
    QCoreApplication::processEvents();
    status_due_ = true;
  }
  void Set_Pointer(int code) override { kx::Set_Pointer(code); }
  Calc_Dialogue& Dialogue() override { return boxes_; }

 private:
  static constexpr std::chrono::milliseconds Event_Interval{20};
  static constexpr int Max_Stride = 8;
  int stride_ = 1, countdown_ = 1;
  std::chrono::steady_clock::time_point last_look_;
  QPointer<QLineEdit> status_;
  Messenger_Dialogue boxes_;
  bool status_due_ = true;
  bool ran_ = false;
  std::chrono::steady_clock::time_point last_run_;
};

std::vector<std::vector<std::string>> Rows_Of(const Calc_Grid* grid) {
  std::vector<std::vector<std::string>> rows;
  if (!grid) return rows;
  for (int r = 1; r <= grid->Data_Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 1; c <= grid->Data_Columns(); ++c) row.push_back(grid->Cell(r, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

Screen_Spec Pipe_Tran_Spec(bool purge) {
  using namespace pipe_tran;
  // 55 or 107, both "Pipe Transient Flow...", "ptr", KX51/KX50: a file opens on either screen.
  const char* const name = purge ? "CalcPurgeTest" : "CalcPipeTran";
  Screen_Spec s = Catalogue_Spec(name);
  s.input_decimals_max = 3;  // entry 2 is stored but belongs to no field
  s.result_decimals_max = 100;
  s.tabs = {"&Data Values", "&Calculated Values", "&Plotted Results"};
  s.frames = {{Other_Frame, "Other Data...", Data_Page},
              {Segment_Frame, "Segment Data...", Data_Page},
              {Profile_Frame, "Outlet Flow Profile...", Data_Page},
              {Plot_Frame, "Plot Selection...", Plot_Page}};
  s.headings = {{Conditions_Heading, "Operating Conditions...", Other_Frame, Inlet_Pressure},
                {Settings_Heading, "Calculation Settings...", Other_Frame, Duration}};
  const std::vector<std::string> increments = {"1", "2", "3", "4", "5", "10"};
  const std::vector<std::string> steps = {"1", "2", "3", "4", "5", "10", "100", "1000"};
  s.fields = {
      {.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .unit_list = "PUS", .unit = "Psi", .frame = Other_Frame},
      {.dat = Temperature, .caption = "Temperature:", .unit_list = "TUS", .unit = "Fahrenheit", .frame = Other_Frame},
      {.dat = Duration, .caption = "Time Duration:", .units_of = Duration, .frame = Other_Frame, .kept_by_clear = true},
      {.dat = Display_Increment,
       .caption = "Time Step Display Increment:",
       .frame = Other_Frame,
       .initial = "1",
       .choices = increments,
       .kept_by_clear = true},
      {.dat = Max_Time_Step,
       .caption = "Maximum Time Step:",
       .lbl = Max_Time_Step_Label,
       .frame = Other_Frame,
       .initial = "1",
       .choices = steps,
       .kept_by_clear = true},
      {.dat = Status,
       .caption = "Calculation Status:",
       .frame = Other_Frame,
       .buttons = {{Cancel_Run, "Cancel Calculation", "Click To Cancel Calculation Routine"}}},
  };
  s.checks = {{.index = End_At_Steady,
               .caption = "End Calculation When Steady State",
               .frame = Other_Frame,
               .tooltip = "Check To End The Solution Calculation When Steady State Conditions Have Been Reached",
               .kept_by_clear = true}};
  std::vector<std::pair<std::string, int>> styles;
  for (const Node_List_Entry& e : Plot_Style_List(purge)) styles.emplace_back(e.Text, e.Data);
  s.lists = {{.index = Plot_Style,
              .caption = "Plot Style:",
              .lbl = Plot_Style_Label,
              .entries = styles,
              .frame = Plot_Frame,
              .tooltip = "Select An Option From The List",
              .kept_by_clear = true},
             {.index = Node_List,
              .caption = "Pipe/Node:",
              .lbl = Plot_Node_Label,
              .frame = Plot_Frame,
              .tooltip = "Select An Option From The List",
              .kept_by_clear = true}};
  s.grids = {Tran_Segment_Grid_Spec(), Tran_Profile_Grid_Spec()};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes, "No&tes..."}, {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},           {5, Command::Base_Conditions},
                {6, Command::Open},      {7, Command::Cancel},          {8, Command::Clear},
                {17, Command::Help}};
  using K = File_Line::Kind;
  s.file_lines = {{K::Value_Double, Role::DAT, Inlet_Pressure, -1, true},
                  {K::Value_Double, Role::DAT, Temperature, -1, true},
                  {K::Value_Double, Role::DAT, Duration, -1, true},
                  {K::Text, Role::UNIT_LST, Inlet_Pressure},
                  {K::Text, Role::UNIT_LST, Temperature},
                  {.kind = K::Grid_Unit, .role = Role::GRD, .index = Tran_Segment_Grid, .slot = Length_Unit_Slot},
                  {.kind = K::Grid_Unit, .role = Role::GRD, .index = Tran_Segment_Grid, .slot = Elevation_Unit_Slot},
                  {.kind = K::Grid_Unit, .role = Role::GRD, .index = Tran_Profile_Grid, .slot = Time_Unit_Slot},
                  {.kind = K::Grid_Unit, .role = Role::GRD, .index = Tran_Profile_Grid, .slot = Flow_Unit_Slot},
                  {K::Whole_Line, Role::DAT_LST, Max_Time_Step},
                  {K::Whole_Line, Role::DAT_LST, Display_Increment},
                  {.kind = K::List_Text, .role = Role::LST, .index = Plot_Style, .first_when_missing = true},
                  {.kind = K::List_Text, .role = Role::LST, .index = Node_List, .first_when_missing = true},
                  {.kind = K::Grid_Rows, .role = Role::GRD, .index = Tran_Segment_Grid},
                  {.kind = K::Grid_Rows, .role = Role::GRD, .index = Tran_Profile_Grid},
                  {K::Check, Role::CK, End_At_Steady}};
  // The older version has no maximum time step: one second.
  Calc_File_Layout kx50{"KX50_PTR", s.input_decimals_max, s.result_decimals_max, s.file_lines};
  kx50.lines.erase(kx50.lines.begin() + 9);
  kx50.gas_record = true;
  kx50.fill_in = [](const Calc_Snapshot&, Calc_Snapshot& fill) { fill.Set_Text(Role::DAT_LST, Max_Time_Step, "1"); };
  s.older_layouts = {kx50};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.close_box_asks = true;
  if (const Share_Map_Entry* map = Share_Map(name)) s.share_part = map->part;
  s.share = Share_Links(name, {Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                               Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                               Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
                               Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature})});
  s.report = Pipe_Tran_Report();
  s.sample = {"Demand Step On A Ten Mile Line",
              {{{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, "500"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Duration}, "600"},
               {{Role::DAT_LST, Display_Increment}, "10"},
               {{Role::DAT_LST, Max_Time_Step}, "10"}},
              -1,
              {{Tran_Segment_Grid, {{"12", "5", "0", "0", "100", "5"}, {"12", "5", "0", "0", "100", "5"}}},
               {Tran_Profile_Grid, {{"0", "10"}, {"60", "20"}}}},
              {{Tran_Segment_Grid, {"Miles", "Feet"}}, {Tran_Profile_Grid, {"Seconds", "MMcfd"}}}};
  s.help = {"Unsteady isothermal flow in a line of pipe segments in series: the inlet is held at the supply "
            "pressure while the outlet draws a demand that follows a table of times and flows. The line is "
            "solved for its steady state at the first demand and then stepped through time, node by node.",
            {"Calculation Method - Derived: the method of characteristics in squared pressures on a fixed grid "
             "of nodes, with the wave speed of an isothermal gas and the general flow equation's friction."}};
  if (purge) {
    s.sample.title = "Purge Of A Mile Of 12 Inch Line";
    s.sample.values = {{{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
                       {{Role::DAT, Inlet_Pressure}, "10"},
                       {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
                       {{Role::DAT, Temperature}, "60"},
                       {{Role::DAT, Duration}, "3600"},
                       {{Role::DAT_LST, Display_Increment}, "10"},
                       {{Role::DAT_LST, Max_Time_Step}, "1"}};
    s.sample.grid_rows = {{Tran_Segment_Grid, {{"12", "1", "0", "0", "100", "10"}}}, {Tran_Profile_Grid, {{"0", "10"}, {"60", "10"}}}};
    s.sample.grid_units = {{Tran_Segment_Grid, {"Miles", "Feet"}}, {Tran_Profile_Grid, {"Seconds", "Mcfh"}}};
    // The profile's second column is the supply pressure, read in the supply pressure's unit:
    // its heading says so, in that unit, whatever flow unit the results are shown in (the
    // grid's flow unit, kept in the files the two screens share).
    Input_Grid_Spec& profile = s.grids[Tran_Profile_Grid];
    profile.columns[Flow_Column - 1] = {.caption = "Supply Pressure, ", .unit = 2, .new_text = "Enter Value..."};
    profile.units.push_back({.keyword = "PUS", .default_text = "Psi", .follows_list = 0});
    s.help = {"The purge of a line of pipe segments in series: gas is admitted at the inlet from a supply whose "
              "pressure follows the profile table (its second column read in the supply pressure's unit), the "
              "line's former content leaves through a vent pipe of 7.981 in by 60 ft at the far end, and the front "
              "between the two gases is followed until it reaches the end of the line.",
              {"Calculation Method - Derived: the method of characteristics in squared pressures on a fixed grid "
               "of nodes with the Colebrook friction factor, the vent solved by the general flow equation and "
               "capped at the wave speed."}};
  }
  return s;
}

CalcPipeTran::CalcPipeTran() : CalcPipeTran(false) {}

CalcPipeTran::CalcPipeTran(bool purge) : Calc_Screen(Pipe_Tran_Spec(purge)), purge_(purge) {}

int CalcPipeTran::Run_Engine(Tran_Args& args) { return Calc_Transient(args); }

std::string CalcPipeTran::Code_Message(int code) const { return Tran_Code_Message(code); }

void CalcPipeTran::Set_Up() {
  using namespace pipe_tran;
  // The run takes the current base conditions, whatever record the last inputs held; without
  // a base-conditions file the record stays as the last inputs left it.
  std::string base_cond_path;
  if (!gas::Find_Last_Inputs("setbasecond", base_cond_path).empty()) {
    Notices found;
    Get_Base_Cond(1, Screen_Gas_Record, found);
    Show_Notices(found);
  }
  if (auto* tb = qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, Tabs))) {
    // The summary of a long run at every step holds hundreds of thousands of lines: a view
    // that draws the lines in sight shows it at once.
    rtxt_ = new Text_View;
    rtxt_->setObjectName(QStringLiteral("RTXT"));
    rtxt_->setFont(QFont(QStringLiteral("Monospace")));
    if (auto* page = tb->widget(Results_Page); page && page->layout()) page->layout()->addWidget(rtxt_);
    if (auto* page = tb->widget(Plot_Page); page && page->layout()) Set_Up_Plot(page);
    connect(tb, &QTabWidget::currentChanged, this, Guarded([this](int tab) { Tab_Changed(tab); }));
  }
  if (QPushButton* cancel = CMD(Cancel_Run)) {
    cancel->setEnabled(false);
    connect(cancel, &QPushButton::clicked, this, Guarded([] { Tran_Cancel() = 1; }));
  }
  if (QLineEdit* status = DAT(Status)) status->setToolTip(QStringLiteral("Calculation Status"));
  for (int g : {Tran_Segment_Grid, Tran_Profile_Grid})
    if (Calc_Grid* grid = GRD(g)) {
      grid->Make_Header(false);  // the unit beside Time Duration
      connect(grid, &Calc_Grid::Rows_Changed, this, Guarded([this] { Make_Node_List(); }));
    }
  Make_Node_List();
  // A plot choice redraws the last run; it never recalculates.
  for (int i : {Plot_Style, Node_List})
    if (QComboBox* list = LST(i)) {
      disconnect(list, &QComboBox::currentIndexChanged, this, nullptr);
      connect(list, &QComboBox::currentIndexChanged, this, Guarded([this] { Draw_Plot(0); }));
    }
  Set_Play_Cmd(-1);
}

void CalcPipeTran::Make_Node_List() {
  using namespace pipe_tran;
  QComboBox* nodes = LST(Node_List);
  if (!nodes) return;
  const QString shown = nodes->currentText();
  const QSignalBlocker quiet(nodes);
  nodes->clear();
  const Calc_Grid* segments = GRD(Tran_Segment_Grid);
  for (const Node_List_Entry& e : kx::Make_Node_List(segments ? segments->Data_Rows() : 0))
    nodes->addItem(QString::fromStdString(e.Text), e.Data);
  Select_List_Text(nodes, shown.toStdString());
}

void CalcPipeTran::Tab_Changed(int tab) {
  using namespace pipe_tran;
  for (int f : {Other_Frame, Profile_Frame, Segment_Frame})
    Lock_With_Page(Find_Control(this, Role::FRM, f), tab != Data_Page);
  // The plot was drawn (or its play buttons prepared) when the run ended.
  if (tab == Plot_Page && !Results_Shown) Make_Node_List();
}

void CalcPipeTran::Set_Form(int style) {
  using namespace pipe_tran;
  if (style != 0 && style != 1) return;
  const bool on = style == 1;
  for (int i = 0; i <= 8; ++i)
    if (QPushButton* b = CMD(i)) b->setEnabled(on);
  if (auto* tb = qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, Tabs))) {
    tb->setTabEnabled(Data_Page, on);
    tb->setTabEnabled(Results_Page, on);
  }
  for (int i : {Plot_Style, Node_List})
    if (QComboBox* l = LST(i)) l->setEnabled(on);
  for (int i : {Plot_Style_Label, Plot_Node_Label})
    if (QLabel* l = LBL(i)) l->setEnabled(on);
}

void CalcPipeTran::Results_Cleared() {
  if (rtxt_) rtxt_->clear();
  if (playback_ && playback_->Running()) Stop_Playback();
  if (plot_ && plot_->chart() && !plot_->chart()->series().isEmpty()) Show_Chart(plot_, new QChart);
  frame_ = Frame_Curves{};
  readout_series_ = nullptr;
  if (readout_) readout_->clear();
  Set_Play_Cmd(-1);
}

void CalcPipeTran::File_Read() {
  using namespace pipe_tran;
  if (auto* tb = qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, Tabs))) tb->setCurrentIndex(Data_Page);
  Set_Play_Cmd(-1);
}

void CalcPipeTran::closeEvent(QCloseEvent* event) {
  // A window closed while the engine runs cancels the run first and closes after it.
  if (running_) {
    Tran_Cancel() = 1;
    close_after_run_ = true;
    event->ignore();
    return;
  }
  // A playback waits on a timer of this window: it ends before the window can go.
  if (playback_ && playback_->Running()) Stop_Playback();
  Calc_Screen::closeEvent(event);
}

void CalcPipeTran::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const Tran_Run_Record* run = Kept_Run<Tran_Run_Record>();
  atm_pressure = run ? run->Atm_Pressure : 0;
  compressibility = 1;
}

bool CalcPipeTran::Violation_Accepted() const {
  const Tran_Run_Record* run = Kept_Run<Tran_Run_Record>();
  return run && run->Violation_Ignored != 0;
}

void CalcPipeTran::Run_Calculation(bool report) {
  using namespace pipe_tran;
  // The control a refusal names, its page shown: a grid on its cell when it has one (an empty
  // grid has none to select), else the field or list.
  const auto focus_refusal = [this](const Tran_Refusal& r) {
    if (r.Grid >= 0) {
      if (Calc_Grid* grid = GRD(r.Grid)) {
        Focus_Control(grid);
        if (r.Row >= 1 && r.Row <= grid->Data_Rows()) grid->Set_Current(r.Row, r.Col);
      }
    } else if (r.Control == "DAT_LST") {
      Focus_Control(DAT_LST(r.Index));
    } else if (r.Control == "DAT") {
      Focus_Control(DAT(r.Index));
    }
  };
  // The report's record of the run: a new run accepts no violation until the engine says so,
  // and keeps the last inlet atmosphere until its inputs are taken.
  const Tran_Run_Record* last = Kept_Run<Tran_Run_Record>();
  Tran_Run_Record kept = last ? *last : Tran_Run_Record{};
  kept.Violation_Ignored = 0;
  Keep_Run(kept);
  Tran_Screen_Input in;
  const Calc_Grid* segments = GRD(Tran_Segment_Grid);
  const Calc_Grid* profile = GRD(Tran_Profile_Grid);
  in.segments = Rows_Of(segments);
  in.profile = Rows_Of(profile);
  if (segments) {
    in.length_unit = segments->Unit(pipe_tran::Length_Unit_Slot);
    in.elevation_unit = segments->Unit(pipe_tran::Elevation_Unit_Slot);
  }
  if (profile) {
    in.time_unit = profile->Unit(pipe_tran::Time_Unit_Slot);
    in.flow_unit = profile->Unit(pipe_tran::Flow_Unit_Slot);
  }
  in.pressure = Control_Text(DAT(Inlet_Pressure));
  in.pressure_unit = Control_Text(UNIT_LST(Inlet_Pressure));
  in.temperature = Control_Text(DAT(Temperature));
  in.temperature_unit = Control_Text(UNIT_LST(Temperature));
  in.duration = Control_Text(DAT(Duration));
  in.increment = Control_Text(DAT_LST(Display_Increment));
  in.max_time_step = Control_Text(DAT_LST(Max_Time_Step));
  in.end_at_steady = CK(End_At_Steady) && CK(End_At_Steady)->isChecked();
  in.supply_psig = purge_;
  in.gas = Screen_Gas_Record;
  // A record without base conditions (no base-conditions file) would divide by zero.
  if (const std::string fault = Gas_Record_Fault(Screen_Gas_Record, false); !fault.empty()) {
    if (report) Msg().Error(fault);
    return;
  }
  Tran_Prepared prepared = Prepare_Transient(in);
  Tran_Args& args = prepared.args;
  Profile_Count = args.Profile_Count;
  Profile_Times = args.Profile_Times;
  if (prepared.refusal) {
    const Tran_Refusal& r = *prepared.refusal;
    if (report) Msg().Error(r.Message);
    focus_refusal(r);
    return;
  }
  kept.Atm_Pressure = Calc_Patm(args.Seg_Inlet_Elev[1], args.Seg_Inlet_Elev[1], args.Patm_Method);
  Keep_Run(kept);

  int code = Tran_Ok;
  std::optional<Tran_Refusal> refusal;
  {
    // While the engine runs only Cancel Calculation is live: the commands, grids and inputs
    // would change the arrays it works on.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : findChildren<QWidget*>()) {
      const std::optional<Role> role = Role_Of(w->objectName().toStdString());
      const bool row_button = qobject_cast<QToolButton*>(w) != nullptr;
      const bool control = role && (*role == Role::DAT || *role == Role::DAT_LST || *role == Role::UNIT_LST ||
                                    *role == Role::LST || *role == Role::CK || *role == Role::CMD || *role == Role::GRD);
      if ((control || row_button) && w != CMD(Cancel_Run) && w != DAT(Status) &&
          !w->testAttribute(Qt::WA_ForceDisabled)) {
        w->setEnabled(false);
        disabled.emplace_back(w);
      }
    }
    struct Run_Scope {
      CalcPipeTran& s;
      std::vector<QPointer<QWidget>>& off;
      ~Run_Scope() {
        s.running_ = false;
        if (QPushButton* cancel = s.CMD(Cancel_Run)) cancel->setEnabled(false);
        for (const QPointer<QWidget>& w : off)
          if (w) w->setEnabled(true);
        if (s.close_after_run_) {
          s.close_after_run_ = false;
          QTimer::singleShot(0, &s, [p = QPointer<CalcPipeTran>(&s)] {
            if (p) Frame_Of(p)->close();
          });
        }
      }
    } scope{*this, disabled};
    running_ = true;
    if (QPushButton* cancel = CMD(Cancel_Run)) cancel->setEnabled(true);
    Tran_Cancel() = 0;
    Screen_Hook hook(DAT(Status));
    args.Status_Box = &hook;
    Tran_Results.clear();
    Seg_Pieces = args.Seg_Pieces;
    try {
      code = Run_Engine(args);
    } catch (...) {
      // What the engine wrote before the fault stays readable under the fault's message.
      Last_Code = Tran_Node_Failed;
      Show_Summary(args, args.Tran_Results);
      throw;
    }
    Last_Code = code;
    kept.Violation_Ignored = args.Violation_Ignored;
    Keep_Run(kept);
    // A run that failed for an input, or stored nothing after its start, is a refusal: its
    // message, the field at fault, and nothing of the run on view (no "***Solution
    // Incomplete..." beside it, no part of a summary). A supply that cannot carry the demand is
    // the inlet pressure's, a full table the increment's. A cancelled run shows how far it went,
    // and one whose node did not converge what the engine said of it.
    if (code == Tran_Ok) refusal = Tran_Nothing_Stored(args, Value_Of(Duration));
    if (code == Tran_Node_Failed && purge_) refusal = Purge_Node_Refusal(args);
    if (code == Tran_Inlet_Failed || code == Tran_Outlet_Failed || code == Tran_Steady_Failed)
      refusal = Tran_Refusal{.Message = Code_Message(code), .Control = "DAT", .Index = Inlet_Pressure};
    if (code == Tran_Results_Full)
      refusal = Tran_Refusal{.Message = Code_Message(code), .Control = "DAT_LST", .Index = Display_Increment};
    if (refusal) {
      if (QLineEdit* status = DAT(Status)) status->clear();
      if (rtxt_) rtxt_->clear();
      if (report) Msg().Error(refusal->Message);
    } else {
      Tran_Results = std::move(args.Tran_Results);
      if (code != Tran_Ok && report) Msg().Error(Code_Message(code));
      Show_Summary(args, Tran_Results);
    }
  }
  // The controls are live again before the focus goes to the field at fault and the plot takes
  // the ones a playback leaves on.
  if (refusal) {
    focus_refusal(*refusal);
    return;
  }
  if (code != Tran_Ok) return;  // a cancelled run is no result: the report says it was not completed
  Results_Done();
  auto* tb = qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, Tabs));
  if (tb && tb->currentIndex() == Data_Page) tb->setCurrentIndex(Results_Page);
  // On the plot tab the plot is drawn at once; elsewhere a time plot is drawn for when the
  // tab is turned to and a profile plot waits for ">" or ">>".
  if (tb && tb->currentIndex() == Plot_Page)
    Draw_Plot(0);
  else
    Set_Play_Cmd(0);
}

void CalcPipeTran::Show_Summary(const Tran_Args& args, const Tran_Result_Table& results) {
  if (!rtxt_) return;
  if (args.Tran_Level_Runs.empty()) {
    rtxt_->Set_Text(Run_Text(args));
    return;
  }
  // The stored levels' lines are made as they come in sight.
  auto lines = std::make_shared<const Tran_Summary_Lines>(args, results);
  rtxt_->Set_Lines(lines->Count(), [lines](int i) { return lines->Line(i); }, lines->Widest_Lines());
}

QWidget* Create_CalcPipeTran() { return Create_Screen<CalcPipeTran>(); }

}  // namespace kx
