// The report of the two transient screens: the operating conditions and settings, both grids
// as blocks of columns, the run's status and the gas block.
#include "app/shell/literature_refs.h"
#include "pipe/engine/pipe_tran_calc.h"
#include "pipe/screens/calc_pipe_tran_report.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"

namespace kx {

namespace {

// A grid as a block of columns: its captions, then its rows.
Report_Row Grid_Block(int index) {
  // The work waits until the report is printed: the row holds a function with its own copy of the
  // index, and the grid is read from the print record at that time. A grid missing from the record
  // prints nothing.
  Report_Row row = Report_Custom([index](const Calc_Print_Data& s, std::int16_t& page) {
    if (!s.Has(Role::GRD, index)) return;
    const Control_State& grid = s.State(Role::GRD, index);
    const int n = static_cast<int>(grid.headings.size());
    // A caption over two lines: the quantity, then its unit.
    std::vector<std::string> captions, units;
    for (int c = 0; c < n; ++c) {
      const std::string& caption = grid.headings[static_cast<size_t>(c)];
      // "Length, Feet" becomes "Length" over "Feet". A caption without a comma is kept whole and
      // gets an empty unit; with several, the split is at the first and the rest goes to the unit.
      const size_t comma = caption.find(", ");
      captions.push_back(caption.substr(0, comma));
      units.push_back(comma == std::string::npos ? "" : caption.substr(comma + 2));
    }
    Report_Table table;
    table.weights.assign(static_cast<size_t>(n), 1.0f);
    // One weight for each column of the segment grid, so a column added there needs a weight here
    // as well.
    if (index == Tran_Segment_Grid) table.weights = {0.8f, 1.2f, 1.0f, 1.2f, 1.2f, 1.0f, 0.9f};
    table.headings = captions;
    // The units go in as the first row, directly under the captions.
    table.rows.push_back(units);
    // The cells come as one flat list, row after row. With seven columns, 23 cells give three rows
    // and the two left over are not printed. The test of n keeps a grid without headings from
    // looping for ever on a step of 0.
    for (size_t at = 0; n > 0 && at + static_cast<size_t>(n) <= grid.table.size(); at += static_cast<size_t>(n))
      table.rows.emplace_back(grid.table.begin() + static_cast<std::ptrdiff_t>(at),
                              grid.table.begin() + static_cast<std::ptrdiff_t>(at) + n);
    Print_Table(table, page);
  });
  return row;
}

}  // namespace

// Declares the rows without reading any value. The functions given to the expanded rows run later
// against the print record, so one specification serves whatever the record holds.
Report_Spec Pipe_Tran_Report() {
  using namespace pipe_tran;
  Report_Spec r;
  r.kind = "Pipe Transient Flow";
  const auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  // Expanded at print time because these lines are put together from the record: a unit added to
  // the time step, a check box turned into Yes or No.
  Report_Row settings = Report_Expanded([](const Calc_Print_Data& s) {
    const auto text = [&](Role role, int i) { return s.Text(role, i); };
    return std::vector<Report_Row>{
        Report_Value("Time Step Display Increment", text(Role::DAT_LST, Display_Increment)),
        Report_Value("Maximum Time Step", text(Role::DAT_LST, Max_Time_Step) + " Seconds"),
        Report_Value("End Calculation When Steady State",
                     s.Checked(End_At_Steady) ? "Yes" : "No")};
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  // Tied to the results, unlike the settings above, as the status belongs to a run.
  Report_Row status = Report_Expanded(
      [](const Calc_Print_Data& s) {
        return std::vector<Report_Row>{Report_Value("Calculation Status", s.Text(Role::DAT, Status))};
      },
      Report_When::Results);
  r.rows = {Report_Blank(),
            Report_Field("Inlet Pressure", dat(Inlet_Pressure), Control_Ref{Role::UNIT_LST, Inlet_Pressure}),
            Report_Field("Temperature", dat(Temperature), Control_Ref{Role::UNIT_LST, Temperature}),
            Report_Field("Time Duration", dat(Duration), Control_Ref{Role::UNITS, Duration}),
            settings,
            Report_Blank(),
            Report_Text("Segment Data..."),
            Grid_Block(Tran_Segment_Grid),
            Report_Blank(),
            Report_Text("Outlet Flow Profile..."),
            Grid_Block(Tran_Profile_Grid),
            Report_Blank(),
            status,
            gas};
  r.violation = {.holds = Violation_Ignored_Of<Tran_Run_Record>(), .set_off = Violation_Note::Set_Off::None};
  r.references = {"Calculation Method - Derived. See Calculation Reference For Documentation."};
  // The methods are looked up in the gas data of the print record, so the references name those
  // belonging to the printed case.
  Report_Row methods = Report_Expanded([](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0),
        Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method), 0)};
  });
  r.reference_rows = {methods};
  r.prompt = Prompt_Unknown_Error;
  return r;
}


}  // namespace kx
