// The report style dialog ("Output Options..."): the screens that print more than one kind of
// report ask with it, after the print settings, which one to print. The last style chosen
// with Continue is remembered, across runs too.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QRadioButton;
class QPushButton;

namespace kx {

// The report kind to print: 0 standard, 1 inspection form, 2 short report.
std::int16_t& Report_Style();

class SetOutput : public QDialog {
  Q_OBJECT
 public:
  explicit SetOutput(QWidget* parent = nullptr);
  std::array<QRadioButton*, 3> OPT{};
  std::array<QPushButton*, 2> CMD{};
  void reject() override;  // Cancel, also by the window's frame

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Unload();
  bool unloaded_ = false;
};

// The print command of a screen with several report kinds: the print settings dialog, then
// the style dialog, both again until the style is chosen with Continue. Returns the style to
// print, or -1 when the print settings dialog was cancelled.
int Choose_Report_Style(QWidget* parent = nullptr);

}  // namespace kx
