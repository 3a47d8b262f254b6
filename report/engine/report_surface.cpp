#include "report/engine/report_surface.h"

namespace kx {

namespace {
Report_Surface* current_surface = nullptr;
}  // namespace

Report_Surface* Current_Surface() { return current_surface; }
void Set_Current_Surface(Report_Surface* surface) { current_surface = surface; }

Report_Surface& Surface() {
  if (!current_surface) throw Print_Fault("No printer");
  return *current_surface;
}

bool Report_Surface::Set_Font(const std::string& name, double size) {
  if (!Apply_Font(name, size, bold_)) return false;
  font_name_ = name;
  font_size_ = size;
  return true;
}

void Report_Surface::Set_Bold(bool bold) {
  bold_ = bold;
  Apply_Font(font_name_, font_size_, bold_);
}

void Report_Surface::Set_Scale_Origin(double left, double top) {
  Check("scale");
  scale_left_ = left;
  scale_top_ = top;
  X = left;
  Y = top;
}

Draw_Op Report_Surface::Styled(Draw_Op::Kind kind) const {
  Draw_Op op;
  op.kind = kind;
  op.font_name = font_name_;
  op.font_size = font_size_;
  op.bold = bold_;
  return op;
}

void Report_Surface::Print(const std::string& text, bool stay) {
  Check("print");
  if (!text.empty()) {
    Draw_Op op = Styled(Draw_Op::Kind::Text);
    op.x = X;
    op.y = Y;
    op.text = text;
    pages_.back().ops.push_back(std::move(op));
  }
  if (stay) {
    X += Text_Width(text);
  } else {
    X = scale_left_;
    Y += Line_Height();
  }
}

void Report_Surface::Draw_Line(double x1, double y1, double x2, double y2, int width) {
  Check("line");
  Draw_Op op = Styled(Draw_Op::Kind::Line);
  op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.line_width = width;
  pages_.back().ops.push_back(std::move(op));
  X = x2;
  Y = y2;
}

void Report_Surface::Draw_Pen_Line(double x1, double y1, double x2, double y2, int pixels, std::uint32_t color) {
  Check("line");
  Draw_Op op = Styled(Draw_Op::Kind::Line);
  op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.line_width = pixels;
  op.color = color;
  op.device_width = true;
  pages_.back().ops.push_back(std::move(op));
  X = x2;
  Y = y2;
}

void Report_Surface::Draw_Rect(double x, double y, double w, double h, int width) {
  Check("rectangle");
  Draw_Op op = Styled(Draw_Op::Kind::Rect);
  op.x = x, op.y = y, op.x2 = x + w, op.y2 = y + h, op.line_width = width;
  pages_.back().ops.push_back(std::move(op));
  X = x + w;
  Y = y + h;
}

void Report_Surface::Draw_Image(double x, double y, double w, double h, std::string png) {
  Draw_Op op = Styled(Draw_Op::Kind::Image);
  op.x = x, op.y = y, op.x2 = x + w, op.y2 = y + h;
  op.text = std::move(png);
  pages_.back().ops.push_back(std::move(op));
}

void Report_Surface::Set_Transparent() {
  transparent_ = true;
  pages_.back().ops.push_back(Styled(Draw_Op::Kind::Transparent));
}

void Report_Surface::New_Page() {
  Check("new page");
  pages_.emplace_back();
  X = scale_left_;
  Y = scale_top_;
}

void Report_Surface::End_Doc(bool keep) {
  if (keep) {
    Check("end of document");
    Emit(pages_);
  } else {
    Discard();
  }
  last_document_ = std::move(pages_);
  last_kept_ = keep;
  pages_.assign(1, Recorded_Page{});
  transparent_ = false;
  X = scale_left_;
  Y = scale_top_;
}

}  // namespace kx
