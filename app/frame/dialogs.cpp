/*
 * Shows two modal dialogs, one for the calculation notes and one for the number of decimals. Each
 * constructor reads its starting values from shared state, so that state must be filled before the
 * dialog is built. The buttons write the results back there and set Dialog_Flag, which the calling
 * function reads after the modal run. The flag's meaning differs: for the notes -1 is saved and 0
 * cancelled, for the decimals 0 is applied and -1 cancelled.
 */
#include "app/frame/dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/file_utils.h"
#include "common/messenger.h"
#include "common/number_entry.h"

namespace kx {

namespace {

constexpr int Notes_Form = 29;
constexpr int Decimals_Form = 45;

// Works on the widgets' own copies of the texts; Notes_Exchange changes only when Close is
// pressed.
class Notes_Dialog : public QDialog {
 public:
  Notes_Dialog() : QDialog(Main_Window_Widget()) {
    setObjectName(QStringLiteral("CalcNotes"));
    setWindowTitle(QStringLiteral("Calculation Notes..."));
    auto* grid = new QGridLayout;
    const char* captions[] = {"Title:", "Project ID:", "Prepared By:", "Reviewed By:"};
    const Notes_Texts& x = Notes_Exchange();
    // The order must match the captions and the `out` array of the Close handler, because one
    // index ties caption, field and text together. The control indexes also count up from
    // calcnotes::Calc_Title in this order.
    const std::string* values[] = {&x.Calc_Title, &x.Project_ID, &x.Prepared_By, &x.Reviewed_By};
    for (int i = 0; i < 4; ++i) {
      grid->addWidget(new QLabel(QString::fromLatin1(captions[i])), i, 0);
      fields_[i] = new QLineEdit(QString::fromStdString(*values[i]));
      Tag_Control(fields_[i], Role::DAT, calcnotes::Calc_Title + i);
      fields_[i]->setToolTip(QStringLiteral("Enter Information"));
      Enter_Moves_Focus(fields_[i]);
      grid->addWidget(fields_[i], i, 1);
    }
    notes_ = new QPlainTextEdit(QString::fromStdString(x.Notes_Text));
    notes_->setObjectName(QStringLiteral("NOTES"));
    notes_->setToolTip(QStringLiteral("Calculation Notes - Enter Information Using Standard Text Editing Commands"));
    auto* close = Button(calcnotes::Close, "&Close", "Click To Exit & Save Changes");
    auto* cancel = Button(calcnotes::Cancel, "Ca&ncel", "Click To Exit Without Saving Changes");
    auto* clear = Button(calcnotes::Clear, "Clea&r", "Click To Clear All Current Information");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Notes...")));
    layout->addWidget(notes_);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, Guarded_Command([this] {
      Notes_Texts& n = Notes_Exchange();
      std::string* out[] = {&n.Calc_Title, &n.Project_ID, &n.Prepared_By, &n.Reviewed_By};
      for (int i = 0; i < 4; ++i) {
        std::string t = fields_[i]->text().toStdString();
        *out[i] = Trim_Null(t);
      }
      // QPlainTextEdit hands back its line ends as a single "\n", while the stored notes use
      // "\r\n": two lines "a" and "b" are saved as "a\r\nb".
      n.Notes_Text = notes_->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
      // Any value but 0 tells Edit_Notes to take the texts over.
      Dialog_Flag() = -1;
      accept();
    }));
    connect(cancel, &QPushButton::clicked, this, Guarded_Command([this] {
      Dialog_Flag() = 0;
      reject();
    }));
    // Empties only the widgets, so Cancel after Clear still keeps the old notes.
    connect(clear, &QPushButton::clicked, this, Guarded_Command([this] {
      for (auto* f : fields_) f->clear();
      notes_->clear();
    }));
    Set_Dialog_Keys(*this, close, cancel);
    Place_Form(this, Notes_Form, 0.5f, 0.5f, 1);
  }
  // QDialog's accept and reject both end in done, so Close_Form runs here whichever way the dialog
  // is left, the window's close box included.
  void done(int r) override {
    Close_Form(this, Notes_Form, 0, 1);
    QDialog::done(r);
  }

 private:
  QPushButton* Button(int index, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    Tag_Control(b, Role::CMD, index);
    b->setToolTip(QString::fromLatin1(tip));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then press one of them.
    b->setAutoDefault(false);
    return b;
  }
  QLineEdit* fields_[4] = {};
  QPlainTextEdit* notes_ = nullptr;
};

// Edits the count behind Decimals_To_Edit, which is written only by Apply and only with a value
// from 0 to 8.
class Decimals_Dialog : public QDialog {
 public:
  Decimals_Dialog() : QDialog(Main_Window_Widget()) {
    setObjectName(QStringLiteral("SetDecimals"));
    setWindowTitle(QStringLiteral("Number Of Decimals To Display..."));
    list_ = new QComboBox;
    Keep_Typed_Text(list_);  // Enter presses Apply, the default button
    Tag_Control(list_, Role::LST, setdec::Decimals);
    list_->setToolTip(QStringLiteral("Enter Or Select A Value From The List"));
    for (int i = 0; i <= 8; ++i) list_->addItem(QString::number(i), i);
    // Comes after the entries are added, since the first entry added to an empty list becomes the
    // current one and would leave "0" showing.
    list_->setEditText(QString::number(Decimals_To_Edit()));
    auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"));
    Tag_Control(cancel, Role::CMD, setdec::Cancel);
    cancel->setToolTip(QStringLiteral("Click To Exit Without Applying Settings"));
    cancel->setAutoDefault(false);
    auto* apply = new QPushButton(QStringLiteral("&Apply"));
    Tag_Control(apply, Role::CMD, setdec::Apply);
    apply->setToolTip(QStringLiteral("Click To Exit & Apply Settings"));
    apply->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* row = new QHBoxLayout;
    row->addWidget(cancel);
    row->addWidget(apply);
    layout->addLayout(row);
    connect(apply, &QPushButton::clicked, this, Guarded_Command([this] { Apply(); }));
    connect(cancel, &QPushButton::clicked, this, Guarded_Command([this] {
      Dialog_Flag() = -1;
      reject();
    }));
    Set_Dialog_Keys(*this, apply, cancel);
    Place_Form(this, Decimals_Form, 0.5f, 0.5f, 0);
  }
  void done(int r) override {
    Close_Form(this, Decimals_Form, 0, 1);
    QDialog::done(r);
  }
  // QDialog's own handling of Escape would reject without touching the flag; setting -1 first
  // makes the key count as Cancel.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) {
      Dialog_Flag() = -1;
      reject();
      return;
    }
    QDialog::keyPressEvent(e);
  }

 private:
  // Reads the text, not the selected entry, so a typed number counts too. In the default rounding
  // mode a half goes to the even number: 7.5 and 8.5 both give 8 and are accepted.
  void Apply() {
    // The count is a whole number: 8.4 is taken as 8, 8.6 as 9 (refused).
    const double v = std::nearbyint(Text_To_Value(list_->currentText().toStdString()));
    // Checked while still a double, so a huge number is refused before the conversion to int. The
    // dialog stays open for another try.
    if (v > 8) {
      Msg().Error("The Maximum Number Of Decimals Is Eight (8) - Please Try Again...");
      list_->setFocus();
      return;
    }
    // A negative count is no count of decimals: it is taken as 0.
    Decimals_To_Edit() = v < 0 ? 0 : static_cast<int>(v);
    Dialog_Flag() = 0;
    accept();
  }
  QComboBox* list_ = nullptr;
};

}  // namespace

// One set of texts for the whole program, created at the first call and returned by reference, so
// each Edit_Notes call overwrites what the last one left.
Notes_Texts& Notes_Exchange() {
  static Notes_Texts x;
  return x;
}

void Edit_Notes(Notes_Texts& notes) {
  Notes_Exchange() = notes;
  // Cleared beforehand so that closing the window without a button counts as cancelled. The texts
  // are copied in first because the dialog's constructor reads them.
  Dialog_Flag() = 0;
  Notes_Dialog dialog;
  Run_Modal(dialog);
  // On Cancel the caller's notes are not touched.
  if (Dialog_Flag() != 0) notes = Notes_Exchange();
}

int Show_Decimals_Dialog() {
  Decimals_Dialog dialog;
  const int result = Run_Modal(dialog);
  // Closed without Apply or Cancel (the window's close box): the flag stays as it was.
  (void)result;
  // The flag, not the modal result, is the answer: 0 after Apply, -1 after Cancel or Escape.
  return Dialog_Flag();
}

void Install_Decimals_Dialog() { Set_Decimals_Dialog([] { return Show_Decimals_Dialog(); }); }

}  // namespace kx
