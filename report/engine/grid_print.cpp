/*
 * Lays out and prints a grid as a ruled table on the current report surface, measured in inches.
 * Begin_Grid_Print must come first: it measures the page and stores the result in the file's one
 * state, from which title and footer take their places. Set_Grid_Columns turns screen widths into
 * printed ones with the ratio from Printer_Font_Ratio. Draw_Grid_Lines may shorten a width at the
 * margin, so Print_Grid_Header has to follow it to cut its text to the ruled columns.
 */
#include "report/engine/grid_print.h"

#include <cmath>

#include "common/ascii_case.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/engine/report_surface.h"

namespace kx {

namespace {
Grid_Page_State state;

std::intptr_t Handle(Report_Surface& s) { return reinterpret_cast<std::intptr_t>(s.Device()); }
}  // namespace

const Grid_Page_State& Grid_State() { return state; }

// Above 5 the gap shrinks by half a pixel per pixel of leading and is negative past 10. At 15
// twips a pixel, a leading of 2 gives 75 / 1440 = 0.052 and one of 8 gives 15 / 1440 = 0.010.
float Grid_Row_Gap(double leading, double twips_per_pixel) {
  if (leading < 5) return static_cast<float>(twips_per_pixel * 5 / 1440);
  if (leading == 5) return 0;
  return static_cast<float>(twips_per_pixel * (5 - leading / 2) / 1440);
}

void Begin_Grid_Print(float& cell_pad, float& row_gap, float& line_height, float& left,
                      float& top, float& height, float& width, std::int16_t& rows_per_page) {
  Report_Surface& s = Surface();
  cell_pad = Grid_Cell_Pad;
  double f = Margin_Unit_Factor(Setting_Text(8));
  state.Grid_Left = static_cast<float>(f * Setting_Number(4));
  state.Grid_Top = static_cast<float>(f * Setting_Number(2));
  s.Empty_Line();
  // The line height is the advance of Y over one empty line, so it follows the font set on the
  // surface.
  double first = s.Y;
  s.Empty_Line();
  state.Grid_Line_Height = static_cast<float>(s.Y - first);
  row_gap = Grid_Row_Gap(s.Internal_Leading_Pixels(), s.Twips_Per_Pixel_Y());
  std::int32_t dpi_x = 0, dpi_y = 0, off_x = 0, off_y = 0;
  DLL_PRINT::GetPlotMetrics(Handle(s), dpi_x, dpi_y, off_x, off_y);
  if (dpi_x == 0 || dpi_y == 0) throw Print_Fault("The printer gives no resolution");
  // The offsets are in device dots: 150 dots at 600 dpi are 0.25 inches. A zero resolution has to
  // be stopped before this division.
  s.Set_Scale_Origin(static_cast<float>(static_cast<double>(off_x) / dpi_x),
                     static_cast<float>(static_cast<double>(off_y) / dpi_y));
  state.Grid_Height = static_cast<float>(s.Sheet_Height_Twips() / 1440 - f * Setting_Number(3) -
                                         state.Grid_Top);
  state.Grid_Width = static_cast<float>(s.Sheet_Width_Twips() / 1440 - f * Setting_Number(5) -
                                        state.Grid_Left);
  if (state.Grid_Line_Height <= 0) throw Print_Fault("The printer gives no line height");
  // Five line heights stay free of rows: 9 inches at 0.2 a line give 45 - 5 = 40. Whole_Part
  // rounds to a tenth before it cuts, so a float result of 39.98 still gives 40 rows.
  rows_per_page = Whole_Part(state.Grid_Height / state.Grid_Line_Height - 5);
  line_height = state.Grid_Line_Height;
  left = state.Grid_Left;
  top = state.Grid_Top;
  height = state.Grid_Height;
  width = state.Grid_Width;
}

// The ratio carries the change of unit as well as of font: a sample 3 inches wide on paper and
// 3600 twips on screen makes a column of 1200 twips 1 inch wide, before padding.
float Printer_Font_Ratio(double screen_sample_twips) {
  if (screen_sample_twips <= 0) throw Print_Fault("Division by zero");
  return static_cast<float>(Surface().Text_Width(Width_Sample_Text) / screen_sample_twips);
}

// Returns the total width, 0 when the user answers No, or -1 on Cancel. With Yes, or with ask = 0,
// a grid that is too wide passes with its full total. Entries of widths past last_column keep
// their old values.
float Set_Grid_Columns(const std::string& title_word, const Print_Grid_Source& grid,
                       int last_column, std::int16_t rows_in, std::int16_t& rows_out, float ratio,
                       float printable_width, float cell_pad, std::int16_t& two_line_heading,
                       int ask, std::vector<float>& widths) {
  if (static_cast<int>(widths.size()) < last_column + 1)
    widths.resize(static_cast<size_t>(last_column + 1));
  float total = 0;
  for (int c = 0; c <= last_column; ++c) {
    double screen = grid.Column_Width_Twips(c);
    // A column under 120 twips counts as hidden; its width of exactly 0 is the mark by which the
    // later steps skip it.
    float w = screen < 120 ? 0.0f : static_cast<float>(ratio * screen + cell_pad + 0.014);
    widths[static_cast<size_t>(c)] = w;
    total += w;
  }
  float result = total;
  if (total > printable_width && ask != 0) {
    std::string unit_name = Setting_Text(8);
    char letter = unit_name.empty()
                      ? ' '
                      : Ascii_Upper(unit_name[0]);
    std::string unit = "in";
    double factor = 1.0;
    int decimals = 2;
    if (letter == 'C') unit = "cm", factor = 2.54, decimals = 1;
    if (letter == 'M') unit = "mm", factor = 25.4, decimals = 0;
    std::string text = "The " + title_word + " Report Is Wider (" +
                       Format_Value(total * factor, decimals) + " " + unit +
                       ") Than Available Page Width (" +
                       Format_Value(printable_width * factor, decimals) + " " + unit +
                       ") - Continue Printing?";
    const Msg_Answer answer = Report_Box({text, Title_Error, Msg_Icon::Question, Msg_Buttons::YesNoCancel, 0});
    if (answer == Msg_Answer::No) result = 0;
    if (answer == Msg_Answer::Cancel) result = -1;
  }
  // A heading taller than row 1 takes a second printed line, which costs the page one row.
  if (grid.Row_Height_Twips(0) > grid.Row_Height_Twips(1)) {
    two_line_heading = -1;
    rows_out = static_cast<std::int16_t>(rows_in - 1);
  } else {
    two_line_heading = 0;
    rows_out = rows_in;
  }
  return result;
}

void Print_Grid_Title(const std::string& title, int blank_lines) {
  Report_Surface& s = Surface();
  s.X = state.Grid_Left;
  s.Y = state.Grid_Top;
  s.Set_Bold(true);
  s.Print(title, false);
  s.Set_Bold(false);
  for (int i = 0; i < blank_lines; ++i) s.Empty_Line();
}

// On return y has moved down by row_gap, and base_y equals it or, with a two-line heading, lies
// one line lower.
void Draw_Grid_Lines(float row_gap, float h, float L, float W, float& y, int rows_per_page,
                     int first_column, int last_column, std::int16_t two_line_heading,
                     float& base_y, std::vector<float>& widths, int include_first_column) {
  Report_Surface& s = Surface();
  if (static_cast<int>(widths.size()) < last_column + 1)
    widths.resize(static_cast<size_t>(last_column + 1));
  s.Draw_Line(L, y, L + W, y);
  if (two_line_heading != -1) s.Draw_Line(L, y + h, L + W, y + h);
  for (int i = 2; i <= rows_per_page + 1; ++i) s.Draw_Line(L, y + i * h, L + W, y + i * h);
  const float H = static_cast<float>(rows_per_page + 1) * h;
  const float R = L + W;
  float x = L;
  // Column 0 is ruled ahead of the range, so first_column must then be past it, or its width would
  // count twice.
  if (include_first_column != 0 && widths[0] != 0) {
    x = L + widths[0];
    if (x <= R) s.Draw_Line(x, y, x, y + H);
  }
  for (int c = first_column; c <= last_column; ++c) {
    float& w = widths[static_cast<size_t>(c)];
    if (w == 0) continue;
    x += w;
    // With the margin at 7.5, a column of 1.2 that would end at 7.9 is cut to 0.8, and the caller
    // sees this in widths.
    if (x > R) {
      // The column runs past the margin: rule it up to the margin and print no further.
      w -= x - R;
      x = R;
      break;
    }
    s.Draw_Line(x, y, x, y + H);
  }
  s.Draw_Line(L, y, L, y + H);
  s.Draw_Line(x, y, x, y + H);
  s.Draw_Line(L + W, y, L + W, y + H);
  y += row_gap;
  base_y = two_line_heading != 0 ? y + h : y;
  // Text with an opaque background would blot out the rules just drawn, so this precedes the
  // printing of cells.
  DLL_PRINT::PrinterTransparent(Handle(s));
  s.Set_Transparent();
}

namespace {

// The longest prefix of a text that fits the room, cut from the right.
std::string Cut_To_Fit(Report_Surface& s, std::string text, double room) {
  while (!text.empty() && s.Text_Width(text) > room) text.pop_back();
  return text;
}

}  // namespace

void Print_Grid_Header(const Print_Grid_Source& grid, float y, float h, float L, float pad,
                       int last_column, int wrap, const std::vector<float>& widths,
                       int first_column, int row, int include_first_column) {
  Report_Surface& s = Surface();
  s.Set_Bold(true);
  float x = L;
  std::vector<int> cells;
  auto width_of = [&](int c) {
    return c < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(c)] : 0.0f;
  };
  if (include_first_column != 0 && width_of(0) != 0) cells.push_back(0);
  for (int c = first_column; c <= last_column; ++c)
    if (width_of(c) != 0) cells.push_back(c);
  for (int c : cells) {
    const float w = width_of(c);
    const double room = w - pad;
    std::string text = grid.Cell_Text(row, c);
    if (wrap == 0 || s.Text_Width(text) <= room) {
      s.X = x + pad;
      s.Y = y;
      s.Print(Cut_To_Fit(s, text, room), false);
    } else {
      // Two lines: as many leading words as fit on the first, never the last word.
      size_t split = 0;
      // For "Pipe Inside Diameter" with room for two words, the blanks at 4 and 11 both pass,
      // split ends at 12 and "Diameter" goes below.
      for (size_t blank = text.find(' '); blank != std::string::npos;
           blank = text.find(' ', blank + 1)) {
        // Only blanks follow here, and a split would leave the second line empty.
        if (text.find_first_not_of(' ', blank) == std::string::npos) break;
        if (s.Text_Width(text.substr(0, blank)) <= room) split = blank + 1;
        else break;
      }
      s.X = x + pad;
      s.Y = y;
      if (split == 0) {
        s.Print(Cut_To_Fit(s, text, room), false);
      } else {
        s.Print(text.substr(0, split), false);
        s.X = x + pad;
        s.Y = y + h;
        s.Print(Cut_To_Fit(s, text.substr(split), room), false);
      }
    }
    x += w;
  }
  s.Set_Bold(false);
}

void Print_Grid_Footer(const std::string& page_text) {
  Report_Surface& s = Surface();
  s.Y = state.Grid_Top + state.Grid_Height - state.Grid_Line_Height;
  s.X = state.Grid_Left;
  s.Print(Title_Revision, true);
  s.X = state.Grid_Left + state.Grid_Width - s.Text_Width(page_text);
  s.Print(page_text, false);
}

// Both take the whole part of the value rounded to two (one) decimals, as a number written
// with those decimals and cut at its decimal symbol reads.
std::int32_t Round_Up(double value) {
  // 2.004 rounds to 2.00 and, being above 2, gives 3. 2.996 rounds to 3.00 and is not above it, so
  // it gives 3 as well, not 4.
  const double n = std::trunc(std::round(value * 100) / 100);
  return static_cast<std::int32_t>(value > n ? n + 1 : n);
}

std::int16_t Whole_Part(double value) { return static_cast<std::int16_t>(std::trunc(std::round(value * 10) / 10)); }

}  // namespace kx
