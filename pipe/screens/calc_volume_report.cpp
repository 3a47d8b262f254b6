// The reports of Pipe Volume and Container Volume: the inputs, the compressibilities of the
// last run, the volumes, the gas properties, the status line, the references and the notes.
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/volume_calc.h"
#include "pipe/screens/small_pipe_reports.h"
#include "report/engine/report.h"

namespace kx {

namespace {

// A compressibility of the last run (1 before any).
Row_Text Run_Z(float Volume_Run::*z) {
  // The member pointer picks which compressibility to read, so one helper serves both the base and
  // the flowing value. The lambda holds z by value and takes the run from the data passed to it,
  // so nothing is read while the report is being declared.
  return Kept_Compressibility([z](const Calc_Print_Data& s) { return s.Last_Run<Volume_Run>().*z; });
}

}  // namespace

// Declares the report without reading the screen: fixed rows name their controls by role and
// index, and rows that depend on the record or the last run are callbacks given the print data
// later.
Report_Spec Pipe_Volume_Report() {
  using namespace pipe_volume;
  Report_Spec r;
  r.kind = "Pipe Volume Calculation";
  r.prompt = Prompt_Unknown_Error;
  // The units are optional because the equivalent pipe has none to show; the other callers pass a
  // unit reference.
  auto field = [](std::string label, int dat, std::optional<Control_Ref> units = {}) {
    return Report_Field(std::move(label), {Role::DAT, dat}, units);
  };
  // A value's unit list usually has the value's own index. Filled volume borrows the list of the
  // empty volume, so the two share one unit, and physical volume takes its unit from a UNITS
  // control instead.
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // of the last run (1 before any), and the record's method
  Report_Row compressibility = Report_Expanded([](const Calc_Print_Data& s) {
    // The two factors come from the last run but the method name comes from the gas record.
    return std::vector<Report_Row>{
        Report_Field("Compressibility Factor At Base Conditions", Run_Z(&Volume_Run::Base_Compressibility)),
        Report_Field("Compressibility Factor At Filled Pressure", Run_Z(&Volume_Run::Flowing_Compressibility)),
        Report_Value("Compressibility Factor Method", Get_ZF_Method_Name(s.gas.ZF_Method))};
  });
  Report_Row gas = Report_Gas_Block({});
  // Eight members of the gas block are set here, against four in Container_Report. They have to be
  // set before the row list below is built, since that list takes a copy of the row.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity = 1;
  gas.gas.Specific_Heat_Ratio = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  r.rows = {
      Report_Component_List(Segments),
      Report_Blank(),
      field("Average Pressure", Pressure, unit(Pressure)),
      field("Average Elevation", Elevation, unit(Elevation)),  // also when it holds the atmospheric pressure
      field("Average Temperature", Temperature, unit(Temperature)),
      Report_Blank(),
      compressibility,
      Report_Blank(),
      field("Total Empty Volume", Empty_Volume, unit(Empty_Volume)),
      field("Total Filled Volume", Filled_Volume, unit(Empty_Volume)),
      field("Physical Volume", Physical_Volume, Control_Ref{Role::UNITS, Physical_Volume}),
      Report_Blank(),
      field("Equivalent Volume Pipe (Pipe Equivalent)", Pipe_Equivalent),
      gas,
  };
  r.notes_blank_with_results = false;
  r.references = {"Calculation Method - Gas Processors Suppliers Association, Engineering Data Book, 1998."};
  // Expanded from the data because the wording follows the two method codes in the gas record,
  // unlike the fixed reference above.
  Report_Row methods = Report_Expanded([](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1),
        Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1)};
  });
  r.reference_rows = {methods};
  return r;
}

Report_Spec Container_Report() {
  Report_Spec r;
  using namespace container;
  r.kind = "Container Volume Calculation";
  r.prompt = Prompt_Unknown_Error;
  // Value and unit indices are separate arguments here, both required. Content volume has no unit
  // reference, so it calls Report_Field directly.
  auto field = [](std::string label, int dat, int units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, units});
  };
  // the shape and the dimensions it takes
  Report_Row dimensions = Report_Expanded([](const Calc_Print_Data& s) {
    auto text = [&s](int dat) { return s.Dat(dat); };
    auto unit = [&s](int i) { return s.Unit(i); };
    // One list control holds the first dimension for all the shapes: the pipe size, the inside
    // diameter or the width of a box. It is read as text and trimmed, as the cases below join it
    // to a unit or hand it to the pipe printer.
    const std::string size = Trimmed_Text(s.Text(Role::DAT_LST, Size));
    const int shape = s.Code(Role::LST, Shape);
    std::vector<Report_Row> rows;
    // A negative code means no shape to name. With -1 the title and blank are skipped, the switch
    // falls to default, and the section comes out with no rows.
    if (shape >= 0) {
      rows.push_back(Report_Value("Geometeric Shape", s.Text(Role::LST, Shape)));
      rows.push_back(Report_Blank());
    }
    switch (shape) {
      case Shape_Pipe: {
        // This callback outlives the present call, so it copies size and uses the screen data it
        // is handed. Capturing s, or the text and unit helpers that refer to it, could leave a
        // dangling reference.
        Report_Row pipe = Report_Custom([size](const Calc_Print_Data& screen, std::int16_t& page) {
          std::string diameter_label;
          Print_Pipe_Size(size, "Pipe Size/Type", diameter_label, screen.Unit(Size),
                          0, 0, Trim_Caption(screen.Text(Role::LBL, Size)), page);
        });
        rows.push_back(pipe);
        rows.push_back(Report_Value("Pipe Length", Value_With_Unit(text(Length), unit(Length))));
        break;
      }
      case Shape_Spherical_Ends:
      case Shape_Flat_Ends:
        rows.push_back(Report_Value("Inside Diameter", size + " " + unit(Size)));
        rows.push_back(Report_Value("Cylinderical Length", Value_With_Unit(text(Length), unit(Length))));
        break;
      case Shape_Sphere: rows.push_back(Report_Value("Inside Diameter", size + " " + unit(Size))); break;
      // For a box the Length control holds the height, and the depth is shown in the unit of
      // Length, so height and depth share one unit.
      case Shape_Box:
        rows.push_back(Report_Value("Width", size + " " + unit(Size)));
        rows.push_back(Report_Value("Height", Value_With_Unit(text(Length), unit(Length))));
        rows.push_back(Report_Value("Depth", Value_With_Unit(text(Depth), unit(Length))));
        break;
      default: break;
    }
    return rows;
  });
  // entered with the entered method, else those of the last run
  Report_Row compressibility = Report_Expanded([](const Calc_Print_Data& s) {
    const int zf = s.gas.ZF_Method;
    // Entered factors are taken from their input fields, so they show what was typed. With another
    // method the fields are bypassed and Run_Z supplies the values of the last run.
    const bool entered = zf == ZF_Entered;
    return std::vector<Report_Row>{
        Report_Field("Compressibility Factor (Base Conditions)",
                     entered ? Row_Text(Control_Ref{Role::DAT, Z_Base}) : Run_Z(&Volume_Run::Base_Compressibility)),
        Report_Field("Compressibility Factor (Flowing Conditions)",
                     entered ? Row_Text(Control_Ref{Role::DAT, Z_Filled}) : Run_Z(&Volume_Run::Flowing_Compressibility)),
        Report_Value("Compressibility Calculation Method", Get_ZF_Method_Name(zf))};
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  r.rows = {
      dimensions,
      Report_Elevation(Elevation),
      Report_Blank(),
      compressibility,
      Report_Blank(),
      field("Filled Pressure", Pressure, Pressure),
      field("Filled Temperature", Temperature, Temperature),
      Report_Blank(),
      field("Physical (Empty) Volume", Physical_Volume, Physical_Volume),
      Report_Field("Content (Filled) Volume", {Role::DAT, Content_Volume}),
      gas,
  };
  r.references = {"Calculation Method - CRC Press, Standard Mathematical Tables, 24th Ed, 1976"};
  return r;
}

}  // namespace kx
