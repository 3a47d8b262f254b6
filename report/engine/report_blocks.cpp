// The ready-made blocks most reports share: project, section, file name, notes heading, gas
// properties, pipe size, component list, the atmospheric-pressure input line.
#include <algorithm>
#include <cctype>

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_record.h"
#include "report/engine/report.h"
#include "report/engine/report_values.h"

namespace kx {

namespace {

// Returns a reference, so each use reads the geometry that the latest Begin_Print computed.
const Page_Geometry_Set& G() { return Page_Geometry(); }

// A diameter typed in place of a size code, as its line prints it: a plain decimal in the
// size's three decimals ("4.5" as "4.500"); any other text (a refused "-1e30", a word) as the
// list shows it, for a report line of an input is never a figure the screen did not show.
std::string Typed_Size_Text(const std::string& code) {
  const size_t first = code.find_first_not_of(" \t");
  const std::string typed = code.substr(first, code.find_last_not_of(" \t") - first + 1);
  // A sign counts only as the first character: "-4.5" stays plain, while "4-5", "1e30" and "1/2"
  // stop the loop and are printed as typed.
  bool digit = false, plain = true;
  for (size_t i = 0; i < typed.size() && plain; ++i) {
    const char c = typed[i];
    if (std::isdigit(static_cast<unsigned char>(c)))
      digit = true;
    else
      plain = c == '.' || c == ',' || ((c == '-' || c == '+') && i == 0);
  }
  // The digit test catches texts made of signs and points alone, such as "." or "-", which pass as
  // plain but hold no number.
  if (!plain || !digit) return typed;
  const std::string fixed = Fixed_Text(Typed_Value(typed), 3);
  // A double carries about 15 significant digits, so a longer fixed form would show figures nobody
  // typed. With three decimals, 12 digits before the point still pass (15 in all); 13 make 16 and
  // the typed text is kept.
  const auto digits = std::count_if(fixed.begin(), fixed.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return digits < 16 ? fixed : typed;
}

// Moves the print position back up to the title's last line, then two lines down, so what follows
// starts just under the title wherever printing stood before.
void Restart_At_Top() {
  Set_Print_Top();
  Surface().Empty_Line();
  Surface().Empty_Line();
}

// The position is read only after the heading is printed, so the rule lands under it even when the
// heading went to a new page. Bold is switched off again here, since it would otherwise carry over
// into the text that follows. The rule spans the full print width from the left margin, while the
// heading itself starts at the first indent.
void Bold_Heading_With_Rule(const std::string& heading, std::int16_t& page) {
  Report_Surface& s = Surface();
  s.Set_Bold(true);
  Print_In_Column(G().Indent_1_X, G().Right_X, heading, 0, page);
  s.Set_Bold(false);
  double y = s.Y;
  s.Draw_Line(G().Margin_Left, y, G().Margin_Left + G().Print_Width, y);
}

// The static inside the function is built on first use, so a lookup can be installed during
// start-up whatever the order in which other globals are built. Until then it is empty.
Pipe_Lookup_Fn& Pipe_Lookup() {
  static Pipe_Lookup_Fn lookup;
  return lookup;
}

// The lookup is tested before it is called, because calling an empty std::function throws. Without
// a lookup the answer is false and `out` keeps its values.
bool Find_Pipe(const std::string& code, Pipe_Dimensions& out) {
  return Pipe_Lookup() && Pipe_Lookup()(code, out);
}

}  // namespace

// Replaces any lookup installed earlier; an empty one makes every code count as not found.
void Set_Pipe_Lookup(Pipe_Lookup_Fn lookup) { Pipe_Lookup() = std::move(lookup); }

// A nonzero `top` starts the block under the title again instead of at the current position.
// `no_blank` works the other way round from most flags here: 0 adds the closing empty line.
void Print_Project(int top, const std::string& project_id, const std::string& prepared_by,
                   const std::string& reviewed_by, std::int16_t& page, int no_blank) {
  if (top != 0) Restart_At_Top();
  Print_Field("Project Identification", project_id, page, 0);
  Print_Field("Prepared By", prepared_by, page, 0);
  Print_Field("Reviewed By", reviewed_by, page, 0);
  if (no_blank == 0) Surface().Empty_Line();
}

void Print_Section(int top, std::int16_t& page, const std::string& heading) {
  if (top != 0) Restart_At_Top();
  Bold_Heading_With_Rule(heading.empty() ? "Calculation Data/Results..." : heading, page);
}

void Print_Filename(const std::string& path, std::int16_t& page) {
  // True for an empty path as well, so such a report gets neither the line nor the empty line
  // before it.
  bool blank = std::all_of(path.begin(), path.end(), [](char c) { return c == ' '; });
  if (blank) return;
  Report_Surface& s = Surface();
  s.Empty_Line();
  // The file a report was printed from is printed whole: a path too long for the line goes on
  // in the lines below, each broken after its last folder separator (else where the line ends).
  const std::string text = "Filename: " + path;
  const double x = G().Indent_2_X, right = G().Right_X;
  size_t start = 0;
  while (start < text.size()) {
    // Starts from all the remaining text and drops one character at a time until it ends before
    // the right edge. Stopping at one character keeps `start` moving; a length of 0 would loop
    // forever.
    size_t len = text.size() - start;
    while (len > 1 && !(x + s.Text_Width(text.substr(start, len)) < right)) --len;
    if (start + len < text.size()) {
      // If 18 characters of "Filename: /jobs/north/pipe.kx" fit, the last separator among them is
      // at index 15, so the line becomes "Filename: /jobs/" and the next starts with "north". A
      // separator at the very start of a piece is not used, as it would leave a line holding only
      // "/".
      const size_t slash = text.rfind('/', start + len - 1);
      if (slash != std::string::npos && slash >= start + 1) len = slash - start + 1;
    }
    if (s.Y >= G().Page_Bottom_Y) Print_New_Page(page);
    Print_In_Column(x, right, text.substr(start, len), 0, page);
    start += len;
  }
}

void Print_Notes_Heading(std::int16_t& page) {
  Surface().Empty_Line();
  // Checked before the heading, so that the heading and its rule do not start below the page's
  // bottom limit.
  if (Surface().Y >= G().Page_Bottom_Y) Print_New_Page(page);
  Bold_Heading_With_Rule("Calculation Notes...", page);
}

void Print_Gas_Texts(const std::optional<Gas_Block_Texts>& texts, const Gas_Print_Flags& f,
                     std::int16_t& page) {
  Print_Heading("Gas Properties...", page, 0);
  Report_Surface& s = Surface();
  if (!texts) {
    s.Empty_Line();
    Print_Wrapped("*** Error Reading Data ***", 0, page);
    return;
  }
  const Gas_Block_Texts& t = *texts;
  // Here and in the groups below, a flag of 1 also asks for the empty line that opens its group.
  // Another nonzero value can print its field but does not ask for that line.
  if (f.Base_Pressure == 1 || f.Base_Temperature == 1) s.Empty_Line();
  if (f.Base_Pressure != 0) Print_Field("Base Pressure", t.Base_Pressure, page, 0);
  if (f.Base_Temperature != 0) Print_Field("Base Temperature", t.Base_Temperature, page, 0);

  if (f.Viscosity == 1 || f.Specific_Gravity == 1 || f.Specific_Heat_Ratio == 1 ||
      f.Heating_Value == 1)
    s.Empty_Line();
  if (f.Specific_Gravity != 0) Print_Field("Specific Gravity", t.Specific_Gravity, page, 0);
  if (f.Viscosity != 0) Print_Field("Viscosity", t.Viscosity, page, 0);
  if (f.Specific_Heat_Ratio != 0)
    Print_Field("Ratio Of Specific Heats", t.Specific_Heat_Ratio, page, 0);
  if (f.Heating_Value != 0) Print_Field("Heating Value", t.Heating_Value, page, 0);

  if (f.Gas_File != 0) {
    s.Empty_Line();
    Print_Field("Assigned Gas Properties File", t.Gas_File.empty() ? "None" : t.Gas_File, page,
                0);
  }

  if (f.Atm_Pressure == 1 || f.Atm_Method == 1) s.Empty_Line();
  // An entered atmospheric pressure is printed with the inputs instead; a calculation without an
  // atmosphere ("None") has none to print (its 0 is no pressure).
  if (f.Atm_Pressure != 0 && !t.Atm_Pressure.empty() &&
      Upper_Case(t.Atm_Method).find("ENTERED") == std::string::npos)
    Print_Field("Atmospheric Pressure", t.Atm_Pressure, page, 0);
  if (f.Atm_Method != 0) Print_Field("Atmospheric Pressure Method", t.Atm_Method, page, 0);

  if (f.Compressibility == 1 || f.Compressibility_Method == 1) s.Empty_Line();
  if (f.Compressibility != 0) Print_Field("Compressibility Factor", t.Compressibility, page, 0);
  // A calculation that does not consider compressibility names no method for it: the block says
  // only that it is not considered.
  if (f.Compressibility_Method > 0)
    Print_Field("Compressibility Factor Method", t.ZF_Method, page, 0);
  if (f.Compressibility_Method == -1) Print_Wrapped("Compressibility Not Considered.", 0, page);
}

Gas_Block_Texts Gas_Texts_Of(const Gas_Record& r, float atm_pressure, float compressibility) {
  Gas_Block_Texts t;
  // The record's pressure is divided by the factor of its own display unit: a stored 30 with a
  // factor of 2 prints as "15.000" and the unit. Viscosity and heating value follow the same
  // pattern; temperature needs Convert_Temp, since temperature scales can differ in their zero
  // point too.
  t.Base_Pressure = Fixed_Text(r.Base_Pressure / Get_Unit_Factor("PUS", r.Base_Pressure_Unit), 3) +
                    " " + r.Base_Pressure_Unit;
  t.Base_Temperature =
      Fixed_Text(Convert_Temp("R", r.Base_Temperature_Unit, r.Base_Temperature), 3) + " " +
      r.Base_Temperature_Unit;
  t.Specific_Gravity = General_Text(r.Specific_Gravity);
  if (r.Real_Gas_Flag != 0) t.Specific_Gravity += "   ** Real Gas Value";
  t.Viscosity = General_Text(r.Viscosity / Get_Unit_Factor("VUS", r.Viscosity_Unit)) + " " +
                r.Viscosity_Unit;
  t.Heating_Value = General_Text(r.Heating_Value / Get_Unit_Factor("HVUS", r.Heating_Value_Unit)) +
                    " " + r.Heating_Value_Unit;
  t.Specific_Heat_Ratio = General_Text(r.Specific_Heat_Ratio);
  t.Gas_File = r.Gas_Prop_File_Name;
  t.Atm_Method = Get_Patm_Method_Name(r.Patm_Method);
  t.ZF_Method = Get_ZF_Method_Name(r.ZF_Method);
  // At 0 or below the text stays empty, which makes Print_Gas_Texts leave the line out.
  if (atm_pressure > 0)
    t.Atm_Pressure = Fixed_Text(atm_pressure / Get_Unit_Factor("PUS", r.Base_Pressure_Unit), 3) +
                     " " + r.Base_Pressure_Unit;
  t.Compressibility = General_Text(compressibility);
  return t;
}

void Print_Gas_Block(const Gas_Record& record, const Gas_Print_Flags& flags, float atm_pressure,
                     float compressibility, std::int16_t& page) {
  std::optional<Gas_Block_Texts> texts;
  // The sources are tried in order: the record, the open dialog, then the file. The pressure and
  // compressibility arguments are used only with a filled record.
  if (record.Base_Pressure != 0) {
    texts = Gas_Texts_Of(record, atm_pressure, compressibility);
  } else if (auto open = Hooks().open_base_cond_texts ? Hooks().open_base_cond_texts()
                                                      : std::nullopt) {
    texts = open;
    // The compressibility method still comes from the record, overriding the dialog's text.
    texts->ZF_Method = Get_ZF_Method_Name(record.ZF_Method);
  } else {
    Base_Cond_Texts file;
    Notices found;
    const int read = Get_Base_Cond_Text(file, found);
    // Shown whether or not the read succeeded, and before the block is printed. A failed read
    // leaves `texts` empty, which prints the error line.
    Report_Notices(found);
    if (read) {
      // Filled by position, and every member is a string, so a changed member order in
      // Gas_Block_Texts would still compile but print values under the wrong labels.
      texts = Gas_Block_Texts{file.Pressure,         file.Temperature,      file.Specific_Gravity,
                              file.Viscosity,        file.Heating_Value,    file.Specific_Heat_Ratio,
                              file.Gas_File,         file.Patm_Method_Name, file.ZF_Method_Name,
                              {},                    {}};
    }
  }
  Print_Gas_Texts(texts, flags, page);
}

void Print_Pipe_Size(const std::string& code, const std::string& label,
                     std::string& diameter_label, const std::string& unit, int basis,
                     int roughness_flag, const std::string& not_found_label, std::int16_t& page) {
  double f = Length_To_Inches(unit);
  // Written back through the reference, so the caller also receives the label chosen here, even
  // when the pipe is not found.
  if (diameter_label.empty())
    diameter_label = (basis == 1 || basis == 2 || basis == 3) ? "Inside Diameter"
                                                               : "Outside Diameter";
  Pipe_Dimensions pipe;
  if (Find_Pipe(code, pipe)) {
    double d = pipe.outside;
    // The typed value is turned into inches like the table's dimensions, because the line below
    // divides by `f` again. With a unit of 12 inches, a table diameter of 6 prints as "0.500".
    if (basis == 1) d = pipe.inside;
    else if (basis == 2) d = f * Typed_Value(code);
    else if (basis == 3) d = pipe.outside - pipe.wall;
    Print_Two_Fields(label, code, diameter_label, Fixed_Text(d / f, 3) + " " + unit, page);
    // The empty first pair keeps the roughness in the second pair's place, under the diameter.
    if (roughness_flag != 0)
      Print_Two_Fields("", "", "Inside Wall Roughness",
                       Fixed_Text(pipe.roughness / f, 6) + " " + unit, page);
    return;
  }
  // A size left empty (no pipe given, or the diameter not yet solved) prints its label alone:
  // it is no pipe of 0 inches, and a unit with no number beside it reads as a value lost.
  const bool empty = std::all_of(code.begin(), code.end(), [](char c) { return c == ' '; });
  const std::string size = empty ? std::string() : Typed_Size_Text(code) + " " + unit;
  Print_Field(not_found_label.empty() ? label : not_found_label, size, page, 0);
  if (roughness_flag != 0)
    Print_Two_Fields("", "", "Inside Wall Roughness", "Not Entered " + unit, page);
}

void Print_Component_List(const std::vector<std::string>& entries, const std::string& heading,
                          const std::string& empty_text, int decimals, const std::string& unit,
                          int roughness_flag, std::int16_t& page) {
  if (entries.empty()) {
    Print_Wrapped(empty_text, 0, page);
    return;
  }
  Print_Wrapped(heading, 0, page);
  int number = 0;
  for (const std::string& entry : entries) {
    std::string line = std::to_string(++number) + ") " + entry;
    if (!entry.empty() && Ascii_Upper(entry[0]) == 'P') {
      // The code runs from the fourth character up to the length mark: "P: 4 STD  L: 100" has the
      // mark at index 8, so five characters from index 3 give "4 STD". Without a mark the rest of
      // the entry is the code.
      size_t length_at = entry.find("  L: ");
      std::string code = entry.size() > 3 ? entry.substr(3, length_at == std::string::npos
                                                                ? std::string::npos
                                                                : length_at - 3)
                                          : std::string();
      Pipe_Dimensions pipe;
      // A pipe the lookup does not know is still listed, just without its dimensions.
      if (Find_Pipe(code, pipe)) {
        // With no unit given, the pipe row's own unit applies with 3 and 6 decimals. Otherwise
        // roughness gets twice the diameter's decimals, so 2 gives 4, as it is a much smaller
        // figure.
        bool given = !unit.empty();
        double f = given ? Length_To_Inches(unit) : Length_To_Inches(pipe.unit);
        int d_decimals = given ? decimals : 3;
        int r_decimals = given ? 2 * decimals : 6;
        line += "  -  Inside Diameter = " + Fixed_Text(pipe.inside / f, d_decimals);
        if (roughness_flag != 0)
          line += ", Wall Roughness = " + Fixed_Text(pipe.roughness / f, r_decimals);
        line += " " + (given ? unit : pipe.unit);
      }
    }
    Print_Wrapped(line, 0.1, page);
  }
}

void Print_Elevation_Line(int method_code, const std::string& label, const std::string& value,
                          const std::string& unit, std::int16_t& page) {
  // Method 0 prints nothing at all, not even the label.
  if (method_code == 0) return;
  // An elevation (or pressure) left empty prints its label alone.
  if (Patm_Is_Entered(method_code)) {
    // For an entered pressure the caller's `label` is not used; the value is the pressure itself
    // rather than an elevation.
    Print_Field("Atmospheric Pressure", Value_With_Unit(value, unit), page, 0);
    return;
  }
  Print_Field(label, Value_With_Unit(value, unit), page, 0);
}

std::string Valve_Eq_Ref(int code) {
  if (code == 1)
    return "Crane Co, Tech Pub No 410, Flow of Fluids Through Valves, Fittings, and Pipe";
  if (code == 2)
    return "Rockwell International, V-117-R3, Flow Characteristics of Rockwell Plug Valves";
  // Any other code still gets a printable sentence, so the result is never empty.
  return "No Reference Available.";
}

}  // namespace kx
