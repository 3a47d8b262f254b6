// The drawing surface every report and grid print draws on: coordinates in inches from the
// sheet's top-left edge, a print position that text advances, the current font and bold
// flag, lines and rectangles, pages and the end of the document.
//
// The surface records what is drawn page by page. The printer surface of the windowing
// layer replays the pages on the real printer only when the document ends as printed, so a
// run that fails or is cancelled never leaves a partial file or job behind; the test surface
// keeps the record for inspection. Metrics (text width, line height, sheet size, the
// printer's device for kxprnt) come from the derived class.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "printlib/kxprnt.h"

namespace kx {

// A fault of the printer while printing: every drawing call may raise it.
class Print_Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Draw_Op {
  enum class Kind { Text, Line, Rect, Transparent, Image };
  Kind kind = Kind::Text;
  double x = 0, y = 0;    // text: left and top of the line; line/rect: first corner
  double x2 = 0, y2 = 0;  // line: end point; rect: opposite corner
  int line_width = 1;
  // A line's colour as a window colour value 0x00BBGGRR (0 black), and whether its width is
  // in the printer's own pixels (a drawing sized by the printer's resolution).
  std::uint32_t color = 0;
  bool device_width = false;
  std::string text;  // an image: its PNG bytes
  std::string font_name;
  double font_size = 0;
  bool bold = false;
};

struct Recorded_Page {
  std::vector<Draw_Op> ops;
};

class Report_Surface {
 public:
  virtual ~Report_Surface() = default;

  // Metrics in the current font (inches). Text_Width of "" is 0.
  virtual double Text_Width(const std::string& text) = 0;
  virtual double Line_Height() = 0;
  // Sheet size in twips (1/1440 inch).
  virtual double Sheet_Width_Twips() = 0;
  virtual double Sheet_Height_Twips() = 0;
  // The printer device handed to kxprnt; nullptr when there is no printer.
  virtual KxPrinterDevice* Device() = 0;
  // Internal leading of the current font in device pixels, and twips per device pixel in y
  // (grid printing).
  virtual double Internal_Leading_Pixels() { return 0; }
  virtual double Twips_Per_Pixel_Y() { return 1440.0 / 600.0; }

  // Font: a name the printer lacks leaves the font as it was (false).
  bool Set_Font(const std::string& name, double size);
  void Set_Bold(bool bold);
  bool Bold() const { return bold_; }
  const std::string& Font_Name() const { return font_name_; }
  double Font_Size() const { return font_size_; }

  // The coordinate of the printable area's top-left corner, so that positions stay measured
  // from the sheet's edge.
  void Set_Scale_Origin(double left, double top);
  double Scale_Left() const { return scale_left_; }
  double Scale_Top() const { return scale_top_; }

  double X = 0;  // print position, inches from the sheet's left edge
  double Y = 0;  // top of the current line

  // Prints at the print position; with stay the position moves behind the text, else to the
  // start of the next line.
  void Print(const std::string& text, bool stay);
  void Empty_Line() { Print("", false); }
  // A line or a rectangle outline; the print position moves to the end point.
  void Draw_Line(double x1, double y1, double x2, double y2, int width = 1);
  // A line in a colour (0x00BBGGRR), its width in the printer's pixels.
  void Draw_Pen_Line(double x1, double y1, double x2, double y2, int pixels, std::uint32_t color);
  void Draw_Rect(double x, double y, double w, double h, int width = 1);
  // A picture (PNG bytes) stretched over the rectangle.
  void Draw_Image(double x, double y, double w, double h, std::string png);
  // Text drawn from here on leaves the background as it is.
  void Set_Transparent();
  void New_Page();
  // Ends the document: printed (keep) or thrown away. Starts a fresh record afterwards.
  void End_Doc(bool keep);

  // The document being drawn, and the last one that End_Doc finished (kept or not).
  const std::vector<Recorded_Page>& Pages() const { return pages_; }
  const std::vector<Recorded_Page>& Last_Document() const { return last_document_; }
  bool Last_Kept() const { return last_kept_; }
  bool Transparent() const { return transparent_; }

 protected:
  // Called before every drawing step: a printer that has failed raises Print_Fault here.
  virtual void Check(const char* step) { (void)step; }
  // Applies a font to the device; false when the device has no such font.
  virtual bool Apply_Font(const std::string& name, double size, bool bold) {
    (void)name, (void)size, (void)bold;
    return true;
  }
  // The finished document, to be sent to the printer; may raise Print_Fault (the pages stay
  // recorded, so the step can be tried again).
  virtual void Emit(const std::vector<Recorded_Page>& pages) { (void)pages; }
  // A document thrown away.
  virtual void Discard() {}

 private:
  Draw_Op Styled(Draw_Op::Kind kind) const;
  std::vector<Recorded_Page> pages_{1};
  std::vector<Recorded_Page> last_document_;
  bool last_kept_ = false;
  std::string font_name_;
  double font_size_ = 10;
  bool bold_ = false;
  bool transparent_ = false;
  double scale_left_ = 0, scale_top_ = 0;
};

// The surface the report procedures draw on (not owned); nullptr when there is no printer.
Report_Surface* Current_Surface();
void Set_Current_Surface(Report_Surface* surface);
// The current surface; raises Print_Fault when there is none.
Report_Surface& Surface();

}  // namespace kx
