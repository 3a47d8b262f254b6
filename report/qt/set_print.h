// The print settings dialog ("Print Specifications"): printer, report font, margins and their
// unit, border, orientation, collation and copies. Every print command shows it first and
// prints only when it was left with Print.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

// Shows the dialog modally (through kx::Run_Modal); true when the user chose Print, which
// leaves Dialog_Flag at 0. The settings are then stored and applied to the current printer.
bool Show_Print_Settings(QWidget* parent = nullptr);

// The fixed name of the file the PDF printer proposes for a report of the given window.
std::string Default_Pdf_Name(const std::string& window_name);
// The window name the next Show_Print_Settings proposes the PDF file for (set by the print
// command of a screen before it shows the dialog).
std::string& Print_Window_Name();

class SetPrint : public QDialog {
  Q_OBJECT
 public:
  explicit SetPrint(QWidget* parent = nullptr);

  // Copies the fields into the print settings and writes printer.ini.
  void Save_Data();
  // The Printer Setup command: the system's print dialog for the chosen printer.
  void Select_Printer();

  std::array<QLineEdit*, 7> DAT{};
  std::array<QCheckBox*, 3> CK{};
  std::array<QPushButton*, 4> CMD{};
  std::array<QPushButton*, 2> FONT_CMD{};  // the two "?" buttons
  QComboBox* UNIT_LST_0 = nullptr;
  QComboBox* LST_0 = nullptr;
  std::array<QLabel*, 4> UNITS{};

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void Print_Clicked();
  void Cancel_Clicked();
  void Close_Clicked();
  void Setup_Clicked();
  void Font_Dialog();
  bool Check_Fields();
  bool Margin_Test();
  bool Choose_Pdf_File();
  void Refuse(const std::string& text, QLineEdit* field);
};

}  // namespace kx
