// The report engine every printed report is drawn with: the page layer (page set-up from the
// print settings, title, footer, page breaks, status and the error prompt), the line and
// column procedures and the ready-made blocks. It draws on the current Report_Surface and
// asks kxprnt for the printer's resolution and physical offsets.
//
// All positions are inches from the sheet's top-left edge. The page number belongs to the
// report and is passed by reference to every procedure that may start a new page.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/notices.h"
#include "report/engine/report_surface.h"

namespace kx {

struct Page_Geometry_Set {
  float Margin_Top = 0, Margin_Bottom = 0, Margin_Left = 0, Margin_Right = 0;
  float Print_Height = 0, Print_Width = 0;
  float Col_Half = 0, Indent_1_X = 0, Indent_2_X = 0;
  float Col_Third_1 = 0, Col_Third_2 = 0;
  float Col_Quarter_1 = 0, Col_Quarter_2 = 0, Col_Quarter_3 = 0;
  float Right_X = 0, Page_Bottom_Y = 0;
};
// Computed by every Begin_Print; nothing outside the engine writes it.
const Page_Geometry_Set& Page_Geometry();

// 1 for the inspection forms: page footers leave out the date.
std::int16_t& Footer_No_Date();

// Report_Status codes.
inline constexpr int Status_Printed = 0;
inline constexpr int Status_Not_Set_Up = -1;
inline constexpr int Status_Canceled = -2;
inline constexpr int Status_Prompt_Canceled = -3;

// The two texts of the error prompt; each report uses one.
inline const std::string Prompt_Unknown_Error = "Unknown Printing Error...";
inline const std::string Prompt_Check_Printer =
    "Error Printing - Check Printer And Connections, And Try Again...";

// What the engine needs of the windowing layer. Without hooks the engine runs alone (tests):
// the pointer is not changed, no events run, a local dialog flag is used, the date is the
// C library's short date, and every box takes its default button unseen.
struct Report_Hooks {
  std::function<void(int)> set_pointer;          // -1 hourglass, 0 normal
  std::function<void()> process_events;          // let pending window events run once
  std::function<void()> unload_print_dialog;     // unload the print settings dialog
  std::function<std::string()> date_text;        // today in the short date form
  std::function<int&()> dialog_flag;             // the program's Dialog_Flag
  // The gas-property texts of the open base-conditions dialog; nullopt when it is not open.
  std::function<std::optional<struct Gas_Block_Texts>()> open_base_cond_texts;
  // Shows a box of the run (a printing error, the Retry/Cancel prompt, a question) and gives
  // the answer.
  std::function<Msg_Answer(const Msg_Request&)> show_box;
};
Report_Hooks& Hooks();
// A box of the run, through the hook (its default answer without one).
Msg_Answer Report_Box(const Msg_Request& request);
// The notices a step of the run found, shown in order through the hook.
void Report_Notices(Notices& found);
int& Report_Dialog_Flag();
// Today in the short date form (the hook's, else the C library's).
std::string Today_Text();

// ---- page layer
// -1 when the printer is set up, 0 when a printer step failed.
std::int16_t Begin_Print();
void Print_Title(const std::string& kind, const std::string& title, std::int16_t page);
void Print_Footer(std::int16_t page);
void Print_New_Page(std::int16_t& page);
void Print_Error(int status);
void Get_Page_Layout(float& left, float& right, float& top, float& bottom, float& width,
                     float& height);
// The print position on the title's last line (the first, unless a long title wrapped).
void Set_Print_Top();
void Print_Below_Title();
// The footer's right-hand text for a page number (exposed for the grid pages and tests).
std::string Footer_Page_Text(std::int16_t page);

// A printed value and its unit, a blank between them; nothing for a value that is empty or
// blank, since a unit alone reads as a value lost ("Hoop Stress: Psi").
std::string Value_With_Unit(const std::string& value, const std::string& unit);

// ---- lines and columns
// One empty line.
void Print_Empty_Line();
// The text from x_from, cut to end before x_to (noted in Printed_Short when it is cut).
void Print_In_Column(double x_from, double x_to, const std::string& text, int stay,
                     std::int16_t& page);
// One line of texts in columns from these left edges (columns 2 on), each cut to its column:
// the primitive under the column procedures and the tables, which lay their texts out to fit.
void Print_Columns_At(const std::vector<std::string>& texts, const std::vector<double>& edges,
                      std::int16_t& page);
// The field and column procedures keep every text whole (report_table.h): a line too long for
// the page wraps at its blanks, a column text too long for its column takes room from the
// others or wraps inside its column, and two pairs too long for one line take a line each.
void Print_Field(const std::string& label, const std::string& value, std::int16_t& page,
                 int fill = 0);
void Print_Two_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                      const std::string& v2, std::int16_t& page);
void Print_Two_Fields_Wide(const std::string& l1, const std::string& v1, const std::string& l2,
                           const std::string& v2, std::int16_t& page);
void Print_Three_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                        const std::string& v2, const std::string& l3, const std::string& v3,
                        std::int16_t& page);
void Print_Three_Fields_Wide(const std::string& l1, const std::string& v1,
                             const std::string& l2, const std::string& v2,
                             const std::string& l3, const std::string& v3, std::int16_t& page);
void Print_Four_Fields(const std::string& l1, const std::string& v1, const std::string& l2,
                       const std::string& v2, const std::string& l3, const std::string& v3,
                       const std::string& l4, const std::string& v4, std::int16_t& page);
void Print_Four_Fields_Weighted(const std::string& l1, const std::string& v1,
                                const std::string& l2, const std::string& v2,
                                const std::string& l3, const std::string& v3,
                                const std::string& l4, const std::string& v4,
                                std::int16_t& page, float w1, float w2, float w3, float w4);
void Print_Five_Fields(const std::string (&labels)[5], const std::string (&values)[5],
                       std::int16_t& page, const float (&weights)[5]);
void Print_Six_Fields(const std::string (&labels)[6], const std::string (&values)[6],
                      std::int16_t& page, const float (&weights)[6]);
// Arrays hold n entries (elements 1..n, as the callers lay them out); n is at least 2.
void Print_Field_Row(int n, const std::vector<std::string>& labels,
                     const std::vector<std::string>& values, std::int16_t& page,
                     const std::vector<float>& weights);
// The lines of a text wrapped to `width` inches in the current font: broken after the last blank
// that fits, else after the last hyphen or slash inside a word that fits, else after the last
// character that fits (one character at least a line; noted in Printed_Short).
std::vector<std::string> Wrap_Lines(const std::string& text, double width);
void Print_Heading(const std::string& heading, std::int16_t& page, int blank_lines);
void Print_Wrapped(const std::string& text, double indent, std::int16_t& page);
void Print_Lines(const std::string& text, std::int16_t& page);
std::string Trim_Caption(const std::string& caption);

// ---- blocks
void Print_Project(int top, const std::string& project_id, const std::string& prepared_by,
                   const std::string& reviewed_by, std::int16_t& page, int no_blank = 0);
void Print_Section(int top, std::int16_t& page, const std::string& heading = "");
void Print_Filename(const std::string& path, std::int16_t& page);
void Print_Notes_Heading(std::int16_t& page);

struct Gas_Print_Flags {
  std::int16_t Base_Pressure = 0, Base_Temperature = 0, Viscosity = 0, Specific_Gravity = 0,
               Specific_Heat_Ratio = 0, Heating_Value = 0, Gas_File = 0, Atm_Pressure = 0,
               Atm_Method = 0, Compressibility = 0, Compressibility_Method = 0;
};

// The texts of the gas-property block, already formatted.
struct Gas_Block_Texts {
  std::string Base_Pressure, Base_Temperature, Specific_Gravity, Viscosity, Heating_Value,
      Specific_Heat_Ratio, Gas_File, Atm_Method, ZF_Method;
  std::string Atm_Pressure, Compressibility;  // empty unless taken from a filled record
};
struct Gas_Record;
// The gas-property block of a calculation's record. A filled record (base pressure not 0)
// prints its own values with the given atmospheric pressure (psia) and compressibility; an
// unfilled one the open base-conditions dialog's entries, else the base-conditions file's.
void Print_Gas_Block(const Gas_Record& record, const Gas_Print_Flags& flags, float atm_pressure,
                     float compressibility, std::int16_t& page);
// The texts of a filled record.
Gas_Block_Texts Gas_Texts_Of(const Gas_Record& record, float atm_pressure, float compressibility);
// Prints the gas-property block from its texts; nullopt prints "*** Error Reading Data ***".
void Print_Gas_Texts(const std::optional<Gas_Block_Texts>& texts, const Gas_Print_Flags& flags,
                     std::int16_t& page);

// A pipe row's dimensions in inches, as the property tables give them.
struct Pipe_Dimensions {
  double outside = 0, wall = 0, inside = 0, roughness = 0;
  std::string unit;  // the row's own diameter unit name
};
// The pipe lookup the blocks use (installed by the layer that loads the tables); without one
// no code is found.
using Pipe_Lookup_Fn = std::function<bool(const std::string& code, Pipe_Dimensions& out)>;
void Set_Pipe_Lookup(Pipe_Lookup_Fn lookup);

void Print_Pipe_Size(const std::string& code, const std::string& label,
                     std::string& diameter_label, const std::string& unit, int basis,
                     int roughness_flag, const std::string& not_found_label, std::int16_t& page);
void Print_Component_List(const std::vector<std::string>& entries, const std::string& heading,
                          const std::string& empty_text, int decimals, const std::string& unit,
                          int roughness_flag, std::int16_t& page);
void Print_Elevation_Line(int method_code, const std::string& label, const std::string& value,
                          const std::string& unit, std::int16_t& page);
std::string Valve_Eq_Ref(int code);

// ---- the report template
// One report run: status, page number, the guarded steps and the closing steps, in the order
// every report follows.
class Report_Run {
 public:
  explicit Report_Run(std::string prompt_text, int footer_no_date = 0);
  // Template steps 1 and 2; false when the printer could not be set up (status -1).
  bool Begin();
  // A guarded step. A fault asks Retry/Cancel: Retry runs the step again, Cancel ends the
  // run (status -3). Once the run has ended, further steps are skipped.
  void Step(const std::function<void()>& step);
  bool Running() const { return running_; }
  std::int16_t& Page() { return page_; }
  int Status() const { return status_; }
  // A part that reported its own fault (a drawing that could not be made): the rest prints,
  // and the run ends as a printing error (-1, "Error Printing...") rather than as cancelled.
  void Part_Failed() { part_failed_ = true; }
  // The final footer, the cancel check and the closing steps; returns the status.
  int Finish();

 private:
  std::string prompt_;
  int footer_no_date_;
  int status_ = 0;
  std::int16_t page_ = 1;
  bool running_ = false;
  bool begun_ = false;
  bool part_failed_ = false;
};

}  // namespace kx
