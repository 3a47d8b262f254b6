#include "tables/screens/prop_print.h"

#include "common/globals.h"
#include "common/messenger.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/engine/report_surface.h"

namespace kx {

namespace {

// Error numbers of the prompt: a fault of the printer, any other fault, and a page with no
// room for a record row.
constexpr int Error_Printer = 482;
constexpr int Error_Other = 5;
constexpr int Error_No_Room = 11;

void Pointer(int code) {
  if (Hooks().set_pointer) Hooks().set_pointer(code);
}

void Let_Events_Run() {
  if (Hooks().process_events) Hooks().process_events();
}

}  // namespace

std::string Print_Error_Text(int error_number) {
  std::string text = "Print Error - Error Code:";
  text += std::to_string(error_number);
  text += "...";
  return text;
}

bool Print_Data(const Table_Print_Job& job, int width_check, int& dialog_flag) {
  bool result = true;
  bool abandoned = false;
  // A failed step is offered again (Retry) or ends the table (Cancel: the job is thrown away).
  auto step = [&](const auto& body) {
    while (!abandoned) {
      try {
        body();
        return;
      } catch (const std::exception& e) {
        int number = dynamic_cast<const Print_Fault*>(&e) ? Error_Printer : Error_Other;
        if (Msg().Retry_Cancel(Print_Error_Text(number), Title_Error, Msg_Icon::Warning) != Msg_Answer::Retry) {
          abandoned = true;
          if (Current_Surface()) Current_Surface()->End_Doc(false);
          Pointer(0);
        }
      }
    }
  };

  Report_Surface* s = Current_Surface();
  if (!s) {
    Msg().Error(Print_Error_Text(Error_Printer));
    return result;
  }
  s->Set_Font(Setting_Text(0), Setting_Number(1));  // a font the printer lacks is ignored

  float pad = 0, gap = 0, lh = 0, left = 0, top = 0, height = 0, width = 0;
  std::int16_t per_page = 0;
  step([&] { Begin_Grid_Print(pad, gap, lh, left, top, height, width, per_page); });
  if (abandoned) return result;

  const int n = job.cols - 1;
  std::vector<float> widths;
  std::int16_t records_per_page = 0, two_line = 0;
  float total = 0;
  dialog_flag = 0;
  step([&] {
    total = Set_Grid_Columns(job.caption, *job.grid, n, per_page, records_per_page,
                             Printer_Font_Ratio(job.screen_sample_twips), width, pad, two_line,
                             width_check, widths);
  });
  if (abandoned) return result;
  if (total <= 0) {
    if (total < 0) dialog_flag = -1;
    s->End_Doc(false);
    return false;
  }

  Pointer(-1);
  const int R = job.rows - 1;
  if (records_per_page <= 0) {
    // A font too large for the page leaves no room for a record row.
    Msg().Error(Print_Error_Text(Error_No_Room));
    s->End_Doc(false);
    Pointer(0);
    return result;
  }
  const int P = static_cast<int>(Round_Up(static_cast<double>(R) / records_per_page));

  // Column bands: column 0 on every band, the others as they fit across the page.
  std::vector<int> band_start{0, 1};
  int J = 1;
  float x = widths[0];
  for (int c = 1; c <= n; ++c) {
    float wc = widths[static_cast<size_t>(c)];
    if (wc == 0) continue;
    if (x + wc > width) {
      ++J;
      band_start.push_back(c);
      x = widths[0];
    }
    x += wc;
  }
  band_start.push_back(n + 1);

  int i = 1;
  for (int p = 1; p <= P && !abandoned; ++p) {
    const int f = i;
    for (int k = 1; k <= J && !abandoned; ++k) {
      const int a = band_start[static_cast<size_t>(k)];
      const int b = band_start[static_cast<size_t>(k) + 1] - 1;
      i = f;
      Let_Events_Run();
      float y0 = 0, base = 0;
      step([&] {
        Print_Grid_Title(job.caption + " Properties File: " + job.file, 1);
        y0 = static_cast<float>(s->Y);
        Draw_Grid_Lines(gap, lh, left, width, y0, per_page, a, b, two_line, base, widths, 1);
        Print_Grid_Header(*job.grid, y0, lh, left, pad, b, two_line != 0 ? 1 : 0, widths, a, 0, 1);
      });
      for (int r = 1; r <= records_per_page && i <= R && !abandoned; ++r) {
        step([&] {
          const double yy = r * lh + base;
          std::string number = std::to_string(i);
          s->X = left + (widths[0] - s->Text_Width(number)) / 2;
          s->Y = yy;
          s->Print(number, false);
          double cx = left + widths[0];
          for (int c = a; c <= b; ++c) {
            const float wc = widths[static_cast<size_t>(c)];
            if (wc == 0) continue;
            std::string text = job.grid->Cell_Text(i, c);
            while (!text.empty() && s->Text_Width(text) > wc - pad) text.pop_back();
            const Cell_Align align = c < static_cast<int>(job.aligns.size()) ? job.aligns[static_cast<size_t>(c)] : Cell_Align::Left;
            const double tw = s->Text_Width(text);
            s->X = align == Cell_Align::Center ? cx + (wc - tw) / 2
                   : align == Cell_Align::Right ? cx + wc - pad - tw
                                                : cx + pad;
            s->Y = yy;
            s->Print(text, false);
            cx += wc;
          }
        });
        ++i;
        Let_Events_Run();
      }
      step([&] {
        std::string page = std::to_string(p);
        if (J > 1) {
          page += '.';
          page += std::to_string(k);
        }
        Print_Grid_Footer(Today_Text() + " - Page " + page);
        if (k < J) s->New_Page();
      });
    }
    step([&] {
      if (p == P) s->End_Doc(true);
      else s->New_Page();
    });
    Let_Events_Run();
  }
  if (P == 0 && !abandoned) s->End_Doc(false);  // no records: nothing to print
  Pointer(0);
  return result;
}

}  // namespace kx
