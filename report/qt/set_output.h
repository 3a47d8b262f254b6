// The report style dialog ("Output Options..."): the screens that print more than one kind of
// report ask with it, after the print settings, which one to print. The last style chosen
// with Continue is remembered, across runs too.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/frame/report_styles.h"

class QRadioButton;
class QPushButton;

namespace kx {

// The report kind to print, a style number of the screen's choices (the standard three: 0
// standard, 1 inspection form, 2 short report).
std::int16_t& Report_Style();

namespace setout {
// CMD. OPT holds one option a report style choice, at the choice's place in the list given.
inline constexpr int Continue_Button = 0, Cancel_Button = 1;
inline constexpr int Command_Count = 2;
}  // namespace setout

class SetOutput : public QDialog {
  Q_OBJECT
 public:
  // One option per choice, in their order; it opens on the style chosen last, else the first.
  explicit SetOutput(QWidget* parent = nullptr,
                     std::vector<Report_Style_Choice> choices = Standard_Report_Styles());
  std::vector<QRadioButton*> OPT;
  std::array<QPushButton*, setout::Command_Count> CMD{};
  void reject() override;  // Cancel, also by the window's frame

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Unload();
  std::vector<Report_Style_Choice> choices_;
  bool unloaded_ = false;
};

// The print command of a screen with several report kinds: the print settings dialog, then
// the style dialog, both again until the style is chosen with Continue. Returns the style to
// print, or -1 when the print settings dialog was cancelled. `print_settings` replaces the
// print settings dialog (true: go on to print).
int Choose_Report_Style(QWidget* parent = nullptr,
                        const std::vector<Report_Style_Choice>& choices = Standard_Report_Styles(),
                        const std::function<bool()>& print_settings = {});

}  // namespace kx
