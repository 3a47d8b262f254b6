// Printing a grid (a table shown on screen) as a ruled, paged table: the page set-up with the
// printer's own line height and leading, printed column widths from the on-screen widths, the
// question before a table wider than the page, the ruling, the headings, title and footer.
// The caller maps column groups to pages and prints the table rows itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

// What grid printing reads of a grid on screen.
class Print_Grid_Source {
 public:
  virtual ~Print_Grid_Source() = default;
  virtual double Column_Width_Twips(int column) const = 0;
  virtual double Row_Height_Twips(int row) const = 0;
  virtual std::string Cell_Text(int row, int column) const = 0;
};

struct Grid_Page_State {
  float Grid_Left = 0, Grid_Top = 0, Grid_Width = 0, Grid_Height = 0, Grid_Line_Height = 0;
};
const Grid_Page_State& Grid_State();

inline constexpr float Grid_Cell_Pad = 0.025f;

// Sets the printer's scale and the page state. Printer faults and a missing printer library
// propagate to the caller's print error.
void Begin_Grid_Print(float& cell_pad, float& row_gap, float& line_height, float& left,
                      float& top, float& height, float& width, std::int16_t& rows_per_page);
// The row gap for a font's internal leading (device pixels) and the printer's twips per pixel.
float Grid_Row_Gap(double internal_leading, double twips_per_pixel);
// Printed width over on-screen width: the sample alphabet's width on the printer (inches)
// divided by its width on screen (twips).
float Printer_Font_Ratio(double screen_sample_twips);
// Fills the printed column widths (0 for hidden columns); the total printed width, 0 when the
// user declined a table wider than the page, -1 when the user cancelled.
float Set_Grid_Columns(const std::string& title_word, const Print_Grid_Source& grid,
                       int last_column, std::int16_t rows_in, std::int16_t& rows_out, float ratio,
                       float printable_width, float cell_pad, std::int16_t& two_line_heading,
                       int ask, std::vector<float>& widths);
void Print_Grid_Title(const std::string& title, int blank_lines);
void Draw_Grid_Lines(float row_gap, float line_height, float left, float width, float& y,
                     int rows_per_page, int first_column, int last_column,
                     std::int16_t two_line_heading, float& base_y, std::vector<float>& widths,
                     int include_first_column);
void Print_Grid_Header(const Print_Grid_Source& grid, float y, float line_height, float left,
                       float cell_pad, int last_column, int wrap, const std::vector<float>& widths,
                       int first_column, int row, int include_first_column);
void Print_Grid_Footer(const std::string& page_text);
std::int32_t Round_Up(double value);
std::int16_t Whole_Part(double value);

}  // namespace kx
