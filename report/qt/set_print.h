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

namespace setprn {
// DAT: the four margins ("Page Layout..."), the font's name and size ("Font Settings...") and
// "Number Of Copies:".
inline constexpr int Top_Margin = 0, Bottom_Margin = 1, Left_Margin = 2, Right_Margin = 3, Font_Name = 4,
                     Font_Size = 5, Copy_Count = 6;
inline constexpr int Field_Count = 7;
// The margin fields in the order of their rows and of their print settings.
inline constexpr std::array<int, 4> Margins{Top_Margin, Bottom_Margin, Left_Margin, Right_Margin};
// UNITS, the unit caption beside each margin field, at that field's number; the top margin has
// the unit list (UNIT_LST_0) instead, which the captions repeat.
inline constexpr int Units_Count = 4;
// CK "Print Border", "Landscape Orientation" and "Collate Pages".
inline constexpr int Print_Border = 0, Landscape_Orientation = 1, Collate_Pages = 2;
inline constexpr int Check_Count = 3;
// CMD
inline constexpr int Cancel_Button = 0, Print_Button = 1, Setup_Button = 2, Close_Button = 3;
inline constexpr int Command_Count = 4;
// FONT_CMD, the "?" beside the font's name and the one beside its size (the font dialog); they
// are CMD 14 and 15 by object name.
inline constexpr int Font_Name_Button = 0, Font_Size_Button = 1;
inline constexpr int Font_Button_Count = 2, Font_Button_Number = 14;
// FRM "Page Layout...", "Font Settings..." and "Other Settings...".
inline constexpr int Page_Frame = 0, Font_Frame = 1, Other_Frame = 3;
}  // namespace setprn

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

  std::array<QLineEdit*, setprn::Field_Count> DAT{};
  std::array<QCheckBox*, setprn::Check_Count> CK{};
  std::array<QPushButton*, setprn::Command_Count> CMD{};
  std::array<QPushButton*, setprn::Font_Button_Count> FONT_CMD{};
  QComboBox* UNIT_LST_0 = nullptr;  // the margins' unit
  QComboBox* LST_0 = nullptr;       // "Printer..."
  std::array<QLabel*, setprn::Units_Count> UNITS{};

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
