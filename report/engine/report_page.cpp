// The page layer of the report engine: page set-up, title, footer, page breaks, status
// messages and the run template with its error prompt.
#include <ctime>
#include <exception>

#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"

namespace kx {

namespace {
Page_Geometry_Set geometry;
}  // namespace

const Page_Geometry_Set& Page_Geometry() { return geometry; }

std::int16_t& Footer_No_Date() {
  static std::int16_t flag = 0;
  return flag;
}

Report_Hooks& Hooks() {
  static Report_Hooks hooks;
  return hooks;
}

Msg_Answer Report_Box(const Msg_Request& request) {
  return Hooks().show_box ? Hooks().show_box(request) : Default_Answer(request);
}

void Report_Notices(Notices& found) {
  std::vector<Msg_Request> list = std::move(found.list);
  found.list.clear();
  for (const Msg_Request& r : list) Report_Box(r);
}

int& Report_Dialog_Flag() {
  static int local_flag = 0;
  if (Hooks().dialog_flag) return Hooks().dialog_flag();
  return local_flag;
}

namespace {

void Set_Pointer(int code) {
  if (Hooks().set_pointer) Hooks().set_pointer(code);
}

}  // namespace

std::string Today_Text() {
  if (Hooks().date_text) return Hooks().date_text();
  std::time_t now = std::time(nullptr);
  char buf[64] = {};
  std::strftime(buf, sizeof buf, "%x", std::localtime(&now));
  return buf;
}

std::int16_t Begin_Print() {
  Set_Pointer(-1);
  double factor = Margin_Unit_Factor(Setting_Text(8));
  Page_Geometry_Set g;
  g.Margin_Top = static_cast<float>(Setting_Number(2) * factor);
  g.Margin_Bottom = static_cast<float>(Setting_Number(3) * factor);
  g.Margin_Left = static_cast<float>(Setting_Number(4) * factor);
  g.Margin_Right = static_cast<float>(Setting_Number(5) * factor);

  Report_Surface* surface = Current_Surface();
  if (!surface) return 0;
  // A font the printer lacks leaves the printer's font as it is.
  surface->Set_Font(Setting_Text(0), Setting_Number(1));
  try {
    KxPrinterDevice* device = surface->Device();
    if (!device) return 0;
    std::int32_t dpi_x = 0, dpi_y = 0, off_x = 0, off_y = 0;
    DLL_PRINT::GetPlotMetrics(reinterpret_cast<std::intptr_t>(device), dpi_x, dpi_y, off_x,
                              off_y);
    if (dpi_x == 0 || dpi_y == 0) return 0;  // an invalid device answers 0 for everything
    surface->Set_Scale_Origin(static_cast<float>(static_cast<double>(off_x) / dpi_x),
                              static_cast<float>(static_cast<double>(off_y) / dpi_y));
    float sheet_w = static_cast<float>(surface->Sheet_Width_Twips() / 1440.0);
    float sheet_h = static_cast<float>(surface->Sheet_Height_Twips() / 1440.0);
    g.Print_Height = sheet_h - g.Margin_Bottom - g.Margin_Top;
    g.Print_Width = sheet_w - g.Margin_Right - g.Margin_Left;
    const float L = g.Margin_Left, W = g.Print_Width;
    g.Col_Half = L + W / 2;
    g.Indent_1_X = L + 0.1f;
    g.Indent_2_X = L + 0.2f;
    g.Col_Third_1 = L + W / 3;
    g.Col_Third_2 = L + 2 * W / 3;
    g.Col_Quarter_1 = L + W / 4;
    g.Col_Quarter_2 = L + W / 2;
    g.Col_Quarter_3 = L + 3 * W / 4;
    surface->Set_Transparent();
    double y0 = surface->Y;
    surface->Empty_Line();
    float line_height = static_cast<float>(surface->Y - y0);
    g.Page_Bottom_Y = g.Margin_Top + g.Print_Height - 2 * line_height;
    g.Right_X = g.Print_Width + g.Margin_Left - 0.1f;
  } catch (const std::exception&) {
    return 0;
  }
  geometry = g;
  return -1;
}

namespace {
// How far the title's last line stands below its first: a title too long for one line wraps
// onto further lines, and what prints "below the title" starts below them.
double title_extra_height = 0;
}  // namespace

void Print_Title(const std::string& kind, const std::string& title, std::int16_t page) {
  Report_Surface& s = Surface();
  const auto& g = geometry;
  s.Y = g.Margin_Top;
  title_extra_height = 0;
  s.Set_Bold(true);
  // The title wraps at word breaks to stay inside the right text limit; a word longer than a
  // whole line is cut there.
  std::string rest = kind + ": " + title;
  while (true) {
    const double y = s.Y;
    size_t take = rest.size();
    if (g.Margin_Left + s.Text_Width(rest) > g.Right_X) {
      take = 0;
      for (size_t len = rest.size(); len-- > 1;)
        if (rest[len] == ' ' && g.Margin_Left + s.Text_Width(rest.substr(0, len)) <= g.Right_X) {
          take = len;
          break;
        }
    }
    if (take == 0) take = rest.size();
    Print_In_Column(g.Margin_Left, g.Right_X, rest.substr(0, take), 0, page);
    title_extra_height = y - g.Margin_Top;
    size_t next = take;
    while (next < rest.size() && rest[next] == ' ') ++next;
    if (next >= rest.size()) break;
    rest.erase(0, next);
  }
  s.Set_Bold(false);
  if (Setting_Number(6) == 1) {
    // The border starts below the title's last line and ends where a one-line title's does.
    const double y = s.Y;
    s.Draw_Rect(g.Margin_Left, y, g.Print_Width, g.Print_Height - title_extra_height, 3);
    s.Y = y;
  }
}

std::string Footer_Page_Text(std::int16_t page) {
  std::string text;
  if (page < 0) {
    text = "Page No " + std::to_string(-static_cast<int>(page)) +
           (page == -1 ? " (Only)" : " (Last)");
  } else if (page > 0) {
    text = "Page No " + std::to_string(page);
  }
  if (!Footer_No_Date()) text += ",  Date: " + Today_Text();
  return text;
}

void Print_Footer(std::int16_t page) {
  Report_Surface& s = Surface();
  const auto& g = geometry;
  s.Y = g.Margin_Top + g.Print_Height;
  Print_In_Column(g.Indent_1_X, g.Right_X, Program_Title + " " + Revision_Text, 1, page);
  std::string right = Footer_Page_Text(page);
  s.X = (g.Print_Width + g.Margin_Left - 0.1f) - s.Text_Width(right);
  s.Print(right, false);
}

void Print_New_Page(std::int16_t& page) {
  Print_Footer(page);
  Surface().New_Page();
  Print_Title("Report", "Continued...", page);
  ++page;
  Surface().Y = geometry.Margin_Top;
  Surface().Empty_Line();
  Surface().Empty_Line();
}

void Print_Error(int status) {
  if (status == Status_Not_Set_Up) Report_Box(Error_Request("Error Printing..."));
  if (status == Status_Canceled) Report_Box(Error_Request("Printing Canceled By User..."));
}

void Get_Page_Layout(float& left, float& right, float& top, float& bottom, float& width,
                     float& height) {
  left = geometry.Margin_Left;
  right = geometry.Margin_Right;
  top = geometry.Margin_Top;
  bottom = geometry.Margin_Bottom;
  width = geometry.Print_Width;
  height = geometry.Print_Height;
}

void Set_Print_Top() { Surface().Y = geometry.Margin_Top + title_extra_height; }

void Print_Below_Title() {
  Set_Print_Top();
  Surface().Empty_Line();
}

// ---- the run template

Report_Run::Report_Run(std::string prompt_text, int footer_no_date)
    : prompt_(std::move(prompt_text)), footer_no_date_(footer_no_date) {}

bool Report_Run::Begin() {
  Report_Dialog_Flag() = 0;
  status_ = Status_Printed;
  page_ = 1;
  Footer_No_Date() = static_cast<std::int16_t>(footer_no_date_);
  Printed_Short().clear();
  begun_ = true;
  if (Begin_Print() != -1) {
    status_ = Status_Not_Set_Up;
    running_ = false;
    return false;
  }
  running_ = true;
  return true;
}

void Report_Run::Step(const std::function<void()>& step) {
  while (running_) {
    try {
      step();
      return;
    } catch (const std::exception&) {
      if (Report_Box({prompt_, Title_Error, Msg_Icon::Warning, Msg_Buttons::RetryCancel, 0}) != Msg_Answer::Retry) {
        Report_Dialog_Flag() = -1;
        status_ = Status_Prompt_Canceled;
        running_ = false;
      }
    }
  }
}

int Report_Run::Finish() {
  if (running_) {
    Step([this] { Print_Footer(static_cast<std::int16_t>(-page_)); });
    if (running_) {
      if (Hooks().process_events) Hooks().process_events();
      if (Report_Dialog_Flag() == -1) status_ = part_failed_ ? Status_Not_Set_Up : Status_Canceled;
    }
  }
  // A run whose failed part said so itself keeps what it printed.
  const bool printed = status_ == Status_Printed || (part_failed_ && status_ == Status_Not_Set_Up);
  // Closing steps. A document is handed to the printer only when it was printed whole; a
  // run that failed or was cancelled throws its pages away, so nothing half-made is left
  // behind as if printed.
  Report_Surface* surface = Current_Surface();
  if (surface && begun_ && !printed) {
    // A run that ended early (the printer not set up, a cancel) only gives its pages up: a
    // fault there is tried once more, and a second one ends the run as a printing error
    // rather than asking again and again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
      try {
        surface->End_Doc(false);
        break;
      } catch (const std::exception&) {
        if (attempt == 2) status_ = Status_Not_Set_Up;
      }
    }
  } else if (surface && begun_) {
    bool keep = printed;
    bool closing = true;
    while (closing) {
      try {
        surface->End_Doc(keep);
        closing = false;
      } catch (const std::exception&) {
        if (Report_Box({prompt_, Title_Error, Msg_Icon::Warning, Msg_Buttons::RetryCancel, 0}) != Msg_Answer::Retry) {
          // Cancel while closing: give the document up without asking again.
          Report_Dialog_Flag() = -1;
          status_ = Status_Prompt_Canceled;
          keep = false;
          try {
            surface->End_Doc(false);
          } catch (const std::exception&) {
          }
          closing = false;
        }
      }
    }
  }
  running_ = false;
  if (Hooks().unload_print_dialog) Hooks().unload_print_dialog();
  Set_Pointer(0);
  Print_Error(status_);
  return status_;
}

}  // namespace kx
