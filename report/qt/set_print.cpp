/*
 * Runs the modal dialog that edits the print settings and picks the printer before a report is
 * printed. Load reads the stored settings into the widgets and Save_Data copies them back and
 * stores them; the printer setup writes part of the settings directly. Print runs a fixed chain:
 * check the fields, save, apply to the current printer, test the margins, ask for a file when the
 * printer is the PDF one, accept. A step that fails leaves the dialog open. The outcome travels by
 * the dialog result together with the shared Dialog_Flag, which Load sets to 0 and the cancelling
 * paths set to -1.
 */
#include "report/qt/set_print.h"

#include <cmath>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "common/notices.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "app/base/combo_lists.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "report/engine/print_settings.h"
#include "report/engine/report_values.h"
#include "report/qt/printers.h"

namespace kx {

namespace {

// Placing, repositioning and closing the form must use the same number, as it is what ties those
// calls to one form.
constexpr int Form_Number = 12;

// The match ignores case and blanks around the given text. A text the list does not have gives
// index -1, which leaves the box with no selection and an empty current text.
void Select_Text(QComboBox* combo, const std::string& text) {
  int index = combo->findText(QString::fromStdString(text).trimmed(), Qt::MatchFixedString);
  combo->setCurrentIndex(index);
}

std::string Text_Of(const QLineEdit* field) { return field->text().toStdString(); }

// Save_Data stores the text of the fields, so the decimals asked for here also decide the
// precision a setting has after the next save.
QString Number_Text(int slot, int decimals) {
  return QString::fromStdString(Format_Value(Setting_Number(slot), decimals));
}

}  // namespace

// "Beam" gives "Beam.pdf" and an empty name gives "Report.pdf".
std::string Default_Pdf_Name(const std::string& window_name) {
  return (window_name.empty() ? std::string("Report") : window_name) + ".pdf";
}

// One string for the whole program. Nothing here clears it after use, so it keeps its value until
// a caller sets another.
std::string& Print_Window_Name() {
  static std::string name;
  return name;
}

// Builds the widgets, connects them, and calls Load last, because Load fills widgets that must
// exist by then and its choice of unit has to reach the connected unit captions.
SetPrint::SetPrint(QWidget* parent) : QDialog(parent) {
  using namespace setprn;
  setObjectName("SetPrint");
  setWindowTitle("Print Specifications");
  for (size_t i = 0; i < DAT.size(); ++i) {
    DAT[i] = new QLineEdit(this);
    DAT[i]->setObjectName(QString("DAT_%1").arg(i));
    DAT[i]->installEventFilter(this);
  }
  UNIT_LST_0 = new QComboBox(this);
  UNIT_LST_0->setObjectName("UNIT_LST_0");
  Fill_Unit_List(UNIT_LST_0, "PRINTUS", true);
  UNIT_LST_0->installEventFilter(this);
  for (int field : Margins) {
    // The top margin's entry in UNITS stays null, so code that walks UNITS has to test for null.
    if (field == Top_Margin) continue;
    UNITS[field] = new QLabel("Units", this);
    UNITS[field]->setObjectName(QString("UNITS_%1").arg(field));
  }
  LST_0 = new QComboBox(this);
  LST_0->setObjectName("LST_0");
  LST_0->installEventFilter(this);
  const char* const check_captions[] = {"Print Border", "Landscape Orientation", "Collate Pages"};
  for (size_t i = 0; i < CK.size(); ++i) {
    CK[i] = new QCheckBox(check_captions[i], this);
    CK[i]->setObjectName(QString("CK_%1").arg(i));
    CK[i]->installEventFilter(this);
  }
  const char* const captions[] = {"Ca&ncel", "&Print", "Printer &Setup", "&Close"};
  for (size_t i = 0; i < CMD.size(); ++i) {
    CMD[i] = new QPushButton(captions[i], this);
    CMD[i]->setObjectName(QString("CMD_%1").arg(i));
    CMD[i]->setAutoDefault(false);
  }
  for (size_t i = 0; i < FONT_CMD.size(); ++i) {
    FONT_CMD[i] = new QPushButton("?", this);
    // The two buttons become CMD_14 and CMD_15 by object name, clear of the numbers CMD_0 to CMD_3
    // of the command row.
    FONT_CMD[i]->setObjectName(QString("CMD_%1").arg(Font_Button_Number + static_cast<int>(i)));
    FONT_CMD[i]->setAutoDefault(false);
    connect(FONT_CMD[i], &QPushButton::clicked, this, [this] { Font_Dialog(); });
  }

  // One access key a command: "&Print" has the P, so Alt+P prints rather than only moving into
  // the page layout.
  auto* page = new QGroupBox("Page &Layout...", this);
  page->setObjectName(QString("FRM_%1").arg(Page_Frame));
  auto* pg = new QGridLayout(page);
  const char* const margin_labels[] = {"Top Margin:", "Bottom Margin:", "Left Margin:",
                                       "Right Margin:"};
  for (int row = 0; row < static_cast<int>(Margins.size()); ++row) {
    const int field = Margins[static_cast<size_t>(row)];
    pg->addWidget(new QLabel(margin_labels[row], page), row, 0);
    pg->addWidget(DAT[field], row, 1);
    if (field == Top_Margin) pg->addWidget(UNIT_LST_0, row, 2);
    else pg->addWidget(UNITS[field], row, 2);
  }
  auto* font = new QGroupBox("&Font Settings...", this);
  font->setObjectName(QString("FRM_%1").arg(Font_Frame));
  auto* fg = new QGridLayout(font);
  fg->addWidget(new QLabel("Name:", font), 0, 0);
  fg->addWidget(DAT[Font_Name], 0, 1);
  fg->addWidget(FONT_CMD[Font_Name_Button], 0, 2);
  fg->addWidget(new QLabel("Size:", font), 1, 0);
  fg->addWidget(DAT[Font_Size], 1, 1);
  fg->addWidget(new QLabel("points", font), 1, 2);
  fg->addWidget(FONT_CMD[Font_Size_Button], 1, 3);
  auto* other = new QGroupBox("Other Settings...", this);
  other->setObjectName(QString("FRM_%1").arg(Other_Frame));
  auto* og = new QGridLayout(other);
  og->addWidget(new QLabel("Printer...", other), 0, 0);
  og->addWidget(LST_0, 0, 1, 1, 2);
  og->addWidget(new QLabel("Number Of Copies:", other), 1, 0);
  og->addWidget(DAT[Copy_Count], 1, 1);
  og->addWidget(CK[Print_Border], 2, 0);
  og->addWidget(CK[Landscape_Orientation], 2, 1);
  og->addWidget(CK[Collate_Pages], 2, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : CMD) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page);
  layout->addWidget(font);
  layout->addWidget(other);
  layout->addLayout(buttons);

  connect(UNIT_LST_0, &QComboBox::currentTextChanged, this, [this](const QString& unit) {
    for (QLabel* caption : UNITS)
      if (caption) caption->setText(unit);
  });
  connect(CMD[Cancel_Button], &QPushButton::clicked, this, [this] { Cancel_Clicked(); });
  connect(CMD[Print_Button], &QPushButton::clicked, this, [this] { Print_Clicked(); });
  connect(CMD[Setup_Button], &QPushButton::clicked, this, [this] { Setup_Clicked(); });
  connect(CMD[Close_Button], &QPushButton::clicked, this, [this] { Close_Clicked(); });
  Set_Dialog_Keys(*this, CMD[Print_Button], CMD[Cancel_Button]);
  // Enter moves from field to field down the dialog, past the check boxes, onto Print, which it
  // then presses; the font pickers and the other commands follow.
  QWidget* order[] = {DAT[Top_Margin],
                      UNIT_LST_0,
                      DAT[Bottom_Margin],
                      DAT[Left_Margin],
                      DAT[Right_Margin],
                      DAT[Font_Name],
                      DAT[Font_Size],
                      LST_0,
                      DAT[Copy_Count],
                      CK[Print_Border],
                      CK[Landscape_Orientation],
                      CK[Collate_Pages],
                      CMD[Print_Button],
                      CMD[Setup_Button],
                      CMD[Close_Button],
                      CMD[Cancel_Button],
                      FONT_CMD[Font_Name_Button],
                      FONT_CMD[Font_Size_Button]};
  // Links the widgets pair by pair into one chain. The Enter handling in eventFilter follows this
  // chain through focusNextChild, so a change of order changes where Enter leads as well as Tab.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  Load();
}

// QDialog's accept and reject both end here, so the form is closed in the registry whichever way
// the dialog is left.
void SetPrint::done(int result) {
  Close_Form(this, Form_Number, 0, 1);
  QDialog::done(result);
}

// Reads the stored settings first, then fills the widgets from them. The slot numbers must agree
// with those in Save_Data.
void SetPrint::Load() {
  using namespace setprn;
  Place_Form(this, Form_Number, 0.5f, 0.5f, 0);
  // Placed again once the layout has its size: a position kept from this run, else centred.
  Place_When_Shown(this, [this] { Reposition_Form(this, Form_Number, 0.5f, 0.5f); });
  Notices found;
  Print_Settings_IO(0, found);
  Show_Notices(found);
  // The margins keep settings 2 to 5, in the order of their rows.
  for (size_t i = 0; i < Margins.size(); ++i) DAT[Margins[i]]->setText(Number_Text(static_cast<int>(i) + 2, 2));
  DAT[Font_Name]->setText(QString::fromStdString(Setting_Text(0)));
  DAT[Font_Size]->setText(Number_Text(1, 1));
  DAT[Copy_Count]->setText(Number_Text(7, 0));
  const struct {
    int box, slot;
  } checks[] = {{Print_Border, 6}, {Landscape_Orientation, 9}, {Collate_Pages, 10}};
  for (const auto& check : checks) {
    double value = Setting_Number(check.slot);
    // A value a check box cannot show leaves it as it was.
    if (value == 0 || value == 1) CK[check.box]->setChecked(value == 1);
  }
  LST_0->clear();
  // The blank entry lets the user name no printer; Save_Data then stores an empty name.
  LST_0->addItem(QString());
  for (const std::string& name : Installed_Printers()) LST_0->addItem(QString::fromStdString(name));
  // The list has to be filled before this. A stored printer that is no longer installed leaves
  // nothing selected.
  Select_Text(LST_0, Settings().Printer_Name);
  Select_Text(UNIT_LST_0, Setting_Text(8));
  // Show_Print_Settings takes 0 as its sign to print, so a -1 left by an earlier cancelled dialog
  // must not survive into this one.
  Dialog_Flag() = 0;
}

// The typed fields go in as text and the check boxes as 1.0 or 0.0. Slots 11 to 14 have no widget
// and are left alone: they hold what Select_Printer last put there or what was loaded.
void SetPrint::Save_Data() {
  using namespace setprn;
  auto& s = Print_Settings();
  s[0] = Text_Of(DAT[Font_Name]);
  s[1] = Text_Of(DAT[Font_Size]);
  s[2] = Text_Of(DAT[Top_Margin]);
  s[3] = Text_Of(DAT[Bottom_Margin]);
  s[4] = Text_Of(DAT[Left_Margin]);
  s[5] = Text_Of(DAT[Right_Margin]);
  s[6] = CK[Print_Border]->isChecked() ? 1.0 : 0.0;
  s[7] = Text_Of(DAT[Copy_Count]);
  s[8] = UNIT_LST_0->currentText().toStdString();
  s[9] = CK[Landscape_Orientation]->isChecked() ? 1.0 : 0.0;
  s[10] = CK[Collate_Pages]->isChecked() ? 1.0 : 0.0;
  Settings().Printer_Name = LST_0->currentText().toStdString();
  Notices found;
  Print_Settings_IO(1, found);
  Show_Notices(found);
}

// The focus moves after the message, so the user comes back to the refused field with its text
// selected and typing replaces it.
void SetPrint::Refuse(const std::string& text, QLineEdit* field) {
  Msg().Error(text);
  field->setFocus();
  field->selectAll();
}

// Reads the widgets rather than the settings, so it can run before anything is saved. It stops at
// the first refusal: one press of Print gives at most one message from here.
bool SetPrint::Check_Fields() {
  using namespace setprn;
  // Each number field in its order on the form: a text that is not wholly one number ("abc",
  // "1,5" where the comma is the grouping symbol) is refused on its field with the field's own
  // words, never printed with the number it starts with or the value it had; then the field's
  // own bound (a margin of at least 0, a size and a count above 0). Top and left margins below
  // the printer's strip are the margin test's.
  const struct {
    int field;
    const char* message;
    int sign;  // -1 no bound, 0 at least 0, 1 above 0
  } checks[] = {
      {Top_Margin, "Unacceptable Top Margin Value - Please Enter An Appropriate...", -1},
      {Bottom_Margin, "Unacceptable Bottom Margin Value - Please Enter An Appropriate...", 0},
      {Left_Margin, "Unacceptable Left Margin Value - Please Enter An Appropriate...", -1},
      {Right_Margin, "Unacceptable Right Margin Value - Please Enter An Appropriate...", 0},
      {Font_Name, "Unacceptable Font Name - Please Enter An Appropriate...", -1},
      {Font_Size, "Unacceptable Font Size Value - Please Enter An Appropriate...", 1},
      {Copy_Count, "Unacceptable Copy Count Value - Please Enter An Appropriate...", 1},
  };
  for (const auto& c : checks) {
    QLineEdit* field = DAT[c.field];
    // The name is not a number, so it is tested for being empty and skips the parsing and the
    // bounds below.
    if (c.field == Font_Name) {
      if (!field->text().isEmpty()) continue;
      Refuse(c.message, field);
      return false;
    }
    const std::string text = Text_Of(field);
    // An empty field reads as 0, as every number field of the program does.
    const std::optional<double> typed = QString::fromStdString(text).trimmed().isEmpty() ? 0.0 : Typed_Number(text);
    // An empty field counts as 0, which passes for the bottom margin (at least 0) but is refused
    // for the font size and the copy count (above 0). The test of typed comes first because the
    // value may be missing.
    const bool usable = typed && std::abs(*typed) <= Largest_Input_Magnitude &&
                        (c.sign < 0 || (c.sign == 0 ? *typed >= 0 : *typed > 0));
    if (usable) continue;
    Refuse(c.message, field);
    return false;
  }
  return true;
}

// Works on the stored settings and the current printer, not on the fields, so Save_Data and
// Apply_Print_Settings must have run before it.
bool SetPrint::Margin_Test() {
  double left = 0, top = 0;
  try {
    Printer_Strip(Current_Printer(), left, top);
  } catch (const std::exception&) {
    // No printer or no printer library: the dialog stays open without a message.
    return false;
  }
  // The factor turns a margin in the chosen unit into the unit of the strip. With a factor of 2
  // and a left strip of 9, a margin of 4 is refused because 9 > 8, and the message names 9 / 2 =
  // 4.50; a margin of exactly 4.5 passes.
  double factor = Margin_Unit_Factor(Setting_Text(8));
  if (left > factor * Setting_Number(4)) {
    Refuse("The Left Margin Is Less Than The Built-in Printer Margin - Please Enter A Value "
           "Greater Than " + Format_Value(left / factor, 2),
           DAT[setprn::Left_Margin]);
    return false;
  }
  // Reached when the left margin has passed, so with both too small the left one is reported
  // first.
  if (top > factor * Setting_Number(2)) {
    Refuse("The Top Margin Is Less Than The Built-in Printer Margin - Please Reset To A Value "
           "Greater Than " + Format_Value(top / factor, 2),
           DAT[setprn::Top_Margin]);
    return false;
  }
  return true;
}

// Pdf_Output_File changes only when a file was chosen; after a cancel it keeps its former value
// and Print_Clicked returns to the open dialog.
bool SetPrint::Choose_Pdf_File() {
  Typed_Name_Dialog dialog(this, "Print To PDF File");
  dialog.setObjectName("PdfFileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter("PDF Files (*.pdf)");
  // A name typed without a suffix gets this one: "beam" becomes "beam.pdf".
  dialog.setDefaultSuffix("pdf");
  QString folder = QString::fromStdString(Folders().Files_Dir);
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  // Comes after setDirectory, so that the proposed name is taken in the folder just set.
  dialog.selectFile(QString::fromStdString(Default_Pdf_Name(Print_Window_Name())));
  if (Run_Modal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  Pdf_Output_File() = dialog.selectedFiles().front().toStdString();
  return true;
}

// The order matters: the margin test needs the saved values and the printer they were applied to.
// Settings are therefore already stored when the margin test or the file choice stops the
// printing.
void SetPrint::Print_Clicked() {
  if (!Check_Fields()) return;
  Save_Data();
  Apply_Print_Settings();
  if (!Margin_Test()) return;
  if (Current_Is_Pdf() && !Choose_Pdf_File()) return;
  QCoreApplication::processEvents();
  accept();
}

// Leaves without copying the fields into the settings.
void SetPrint::Cancel_Clicked() {
  Dialog_Flag() = -1;
  QDialog::reject();
}

// Keeps the entries but does not print: the flag and the rejected result make Show_Print_Settings
// return false, as after a cancel.
void SetPrint::Close_Clicked() {
  Dialog_Flag() = -1;
  Save_Data();
  QDialog::reject();
}

void SetPrint::Setup_Clicked() {
  Select_Printer();
  // The setup may have changed the stored printer name, and Save_Data reads the name back from
  // this list, so the list has to follow.
  Select_Text(LST_0, Settings().Printer_Name);
  QCoreApplication::processEvents();
}

// Runs the system's print dialog on the current printer and takes its choices into the settings in
// memory; writing them to disk is left to Save_Data.
void SetPrint::Select_Printer() {
  // The saved printer when it is still installed, else the current one; a first dialog that
  // is cancelled is shown once more for the current printer.
  bool found = Select_Current_Printer(Settings().Printer_Name);
  for (int pass = 0; pass < 2; ++pass) {
    QPrintDialog dialog(&Current_Printer(), this);
    dialog.setObjectName("PrintSetupDialog");
    if (Run_Modal(dialog) == QDialog::Accepted) {
      // This reference stays with the printer the dialog worked on, even when the selection below
      // makes another one current. It is read after that selection, so the selection must leave
      // the old object alive.
      QPrinter& p = Current_Printer();
      // The chosen device name, read back from a device-name block as the library reads it.
      std::string chosen = p.printerName().toStdString();
      // PDF output is known to the rest of the program by a fixed name, not by a device name.
      if (p.outputFormat() == QPrinter::PdfFormat) chosen = Pdf_Printer_Name;
      // Eight header bytes come first and the name starts right behind them, at the offset stored
      // in byte 2. For "Office" the block is 8 + 6 + 1 = 15 bytes, with the closing zero.
      std::string block(8, '\0');
      block[2] = 8;  // device-name offset
      block += chosen;
      block += '\0';
      try {
        std::string buffer(256, '\0');
        DLL_PRINT::GetPrinterName(block.data(), buffer.data());
        // Cuts the zero-filled buffer at its first zero; otherwise the padding would count as part
        // of the name when it is compared and selected.
        buffer.resize(buffer.find('\0'));
        // Compared without case or outer blanks, so a mere difference in spelling does not select
        // the same printer again.
        if (QString::fromStdString(buffer).trimmed().toUpper() !=
            QString::fromStdString(Current_Printer_Name()).trimmed().toUpper())
          Select_Current_Printer(buffer);
      } catch (const std::exception&) {
        // Without the printer library the printer is not chosen by name; its page settings
        // still count.
      }
      QPrinter& now = Current_Printer();
      // A newly selected printer has not seen the dialog, so the page choices are carried over to
      // it. When it is the same object it already has them.
      if (&now != &p) {
        now.setCopyCount(p.copyCount());
        now.setPageOrientation(p.pageLayout().orientation());
        now.setColorMode(p.colorMode());
        now.setDuplex(p.duplex());
        now.setPageSize(p.pageLayout().pageSize());
      }
      Settings().Printer_Name = Current_Printer_Name();
      auto& s = Print_Settings();
      s[11] = now.colorMode() == QPrinter::Color ? 2.0 : 1.0;
      s[7] = static_cast<double>(now.copyCount());
      // 2 is long-side and 3 short-side duplex; both no duplex and automatic duplex are stored as
      // 1.
      s[12] = now.duplex() == QPrinter::DuplexLongSide    ? 2.0
              : now.duplex() == QPrinter::DuplexShortSide ? 3.0
                                                          : 1.0;
      s[9] = now.pageLayout().orientation() == QPageLayout::Landscape ? 1.0 : 0.0;
      s[13] = static_cast<double>(now.resolution());
      // Stored as the Windows paper number, for example 9 for A4.
      s[14] = static_cast<double>(now.pageLayout().pageSize().windowsId());
      return;
    }
    // With the saved printer found, the first cancel clears the mark and the dialog opens once
    // more, and the second cancel returns here. With it not found, the first cancel already
    // returns.
    if (!found) return;
    found = false;
  }
}

// Starts from the name and size in the fields and writes the choice back to those fields alone;
// the settings change when Save_Data runs.
void SetPrint::Font_Dialog() {
  using namespace setprn;
  DAT[Font_Name]->deselect();
  DAT[Font_Size]->deselect();
  QFont preset(DAT[Font_Name]->text());
  double size = Text_To_Value(Text_Of(DAT[Font_Size]));
  // A point size must be above 0, so for an empty or zero size the font keeps its default one.
  if (size > 0) preset.setPointSizeF(size);
  QFontDialog dialog(preset, this);
  dialog.setObjectName("FontDialog");
  dialog.setOption(QFontDialog::ScalableFonts);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // The flag belongs to this dialog's own outcome. It is put back afterwards, so that nothing done
  // to it while the font dialog runs can turn a later Print into a cancel.
  int flag = Dialog_Flag();
  if (Run_Modal(dialog) == QDialog::Accepted) {
    QFont chosen = dialog.currentFont();
    DAT[Font_Size]->setText(QString::fromStdString(General_Text(chosen.pointSizeF())));
    DAT[Font_Name]->setText(chosen.family());
  }
  Dialog_Flag() = flag;
}

// Watches the text fields, the two lists and the check boxes, not the buttons, so Enter on a
// button is not caught here.
bool SetPrint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Mark_Keyboard_Focus(this);
      focusNextChild();
      // The key is used up here; passed on, it could reach the dialog's own Enter handling and
      // press a button.
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    // The selection is queued because a mouse click gives the focus first and then sets the
    // cursor, which would undo a selection made at once. The event itself still goes on to the
    // base class.
    for (QLineEdit* field : DAT)
      if (watched == field) QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == DAT[setprn::Font_Name] || watched == DAT[setprn::Font_Size])) {
    Font_Dialog();
    // Keeps the field from also treating the double click as the selection of a word.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool Show_Print_Settings(QWidget* parent) {
  SetPrint dialog(parent ? parent : Main_Window_Widget());
  int result = Run_Modal(dialog);
  if (result != QDialog::Accepted) {
    // Covers the ways out that do not pass through Cancel_Clicked or Close_Clicked, so callers
    // that look at the flag see a cancel there too.
    Dialog_Flag() = -1;
    return false;
  }
  // Load set the flag to 0, so an accepted dialog still counts as refused when something set the
  // flag in the meantime.
  return Dialog_Flag() == 0;
}

}  // namespace kx
