/*
 * Runs one step of a code search and switches grid columns on and off, each through a small dialog
 * that closes itself when one of its buttons is pressed. A search hands its text to FIND_VAL, and
 * Dialog_Flag() tells afterwards whether the dialog was cancelled. Find_Globals() outlives the
 * dialog, so a reopened one starts with the earlier text. The column dialog writes widths straight
 * into the caller's grid, which needs Columns_Caller() to be 40 both at construction and at Apply.
 */
#include "tables/screens/prop_dialogs.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/notices.h"

namespace kx {

int& Columns_Caller() {
  static int caller = 0;
  return caller;
}

namespace {

QPushButton* Button(QDialog* d, int index, const char* text, const char* tip) {
  auto* b = new QPushButton(text, d);
  Tag_Control(b, Role::CMD, index);
  b->setToolTip(tip);
  // With auto-default left on, QDialog would let Enter press whichever button has the focus; the
  // dialog's keys are set by Set_Dialog_Keys() instead.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

FindValue::FindValue(QWidget* editor, std::function<const Table_Grid&(int tab)> grid_of)
    : QDialog(editor), grid_of_(std::move(grid_of)) {
  setObjectName("FindValue");
  setWindowTitle("Find...");
  FRM = new QGroupBox(this);
  Tag_Control(FRM, Role::FRM, findval::Frame);
  TXT = new QLineEdit(" ", FRM);
  Tag_Control(TXT, Role::DAT, findval::Code);
  TXT->setToolTip("Enter A Value To Find");
  (new QVBoxLayout(FRM))->addWidget(TXT);
  using namespace findval;
  CMD[Find_First] = Button(this, Find_First, "&Find First", "Click To Find A Value");
  CMD[Cancel] = Button(this, Cancel, "Ca&ncel", "Click To Exit The Search");
  CMD[Find_Next] = Button(this, Find_Next, "Find Ne&xt", "Click To Find The Next Value");  // "Ca&ncel" has the N
  auto* row = new QHBoxLayout;
  for (int i : {Find_First, Find_Next, Cancel}) row->addWidget(CMD[static_cast<size_t>(i)]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FRM);
  layout->addLayout(row);

  // Find Next continues the last search, so a text that differs from it disables the button: after
  // a search for "6", typing "68" turns it off and deleting the 8 turns it on again. The
  // comparison is case-sensitive.
  connect(TXT, &QLineEdit::textChanged, this, [this](const QString& text) {
    CMD[findval::Find_Next]->setEnabled(text.toStdString() == Find_Globals().Find_Text);
  });
  connect(CMD[Find_First], &QPushButton::clicked, this, [this] { Find(findval::Find_First); });
  connect(CMD[Find_Next], &QPushButton::clicked, this, [this] { Find(findval::Find_Next); });
  // -1 marks a cancel; the constructor and a search set 0.
  connect(CMD[Cancel], &QPushButton::clicked, this, [this] {
    Dialog_Flag() = -1;
    reject();
  });

  TXT->installEventFilter(this);
  Set_Dialog_Keys(*this, CMD[Find_First], CMD[Cancel]);
  Dialog_Flag() = 0;
  if (Find_Globals().Found_Row == 0) CMD[Find_Next]->setEnabled(false);
  if (!Find_Globals().Find_Text.empty()) TXT->setText(QString::fromStdString(Find_Globals().Find_Text));
  Center_Form(this, 41, 0.5f, 0.5f, editor);
}

// The selection is queued because a mouse press that brings the focus places the cursor after this
// event and would clear a selection made at once.
bool FindValue::eventFilter(QObject* watched, QEvent* event) {
  // Entering the box selects its whole text.
  if (watched == TXT && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(TXT, &QLineEdit::selectAll, Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

// The grid is looked up from Find_Tab at the press. The dialog closes whatever the result, so a
// further Find Next is made from a reopened dialog.
void FindValue::Find(int button) {
  Notices found;
  FIND_VAL(grid_of_(Find_Globals().Find_Tab), TXT->text().toStdString(), button, found);
  Show_Notices(found);
  Dialog_Flag() = 0;
  Close_Form(this, 41, 0, 0);
  accept();
}

SetColumns::SetColumns(QWidget* editor, Table_Grid* grid, Table_Kind kind, Text_Width_Fn text_width)
    : QDialog(editor), grid_(grid), kind_(kind), text_width_(std::move(text_width)) {
  setObjectName("SetColumns");
  setWindowTitle("Select Columns To Display...");
  LST = new QListWidget(this);
  Tag_Control(LST, Role::LST, setcols::Columns);
  LST->setToolTip("Check Next To The Columns To Be Displayed");
  CMD[setcols::Apply] = Button(this, setcols::Apply, "&Apply", "Click To Exit & Apply Settings");
  CMD[setcols::Cancel] = Button(this, setcols::Cancel, "Ca&ncel", "Click To Exit Without Applying Settings");
  auto* row = new QHBoxLayout;
  row->addWidget(CMD[setcols::Apply]);
  row->addWidget(CMD[setcols::Cancel]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LST);
  layout->addLayout(row);
  connect(CMD[setcols::Apply], &QPushButton::clicked, this, [this] {
    Apply();
    Close_Form(this, 88, 0, 0);
    accept();
  });
  // Widths are written only in Apply(), so cancelling has nothing to undo.
  connect(CMD[setcols::Cancel], &QPushButton::clicked, this, [this] {
    Close_Form(this, 88, 0, 0);
    reject();
  });

  Set_Dialog_Keys(*this, CMD[setcols::Apply], CMD[setcols::Cancel]);
  if (Columns_Caller() == 40 && grid_) {
    // Column 0, the record number, is not offered, so list row c - 1 stands for grid column c. A
    // width of 2 or less counts as hidden.
    for (int c = 1; c < grid_->Cols(); ++c) {
      auto* item = new QListWidgetItem(QString::fromStdString(grid_->Cell(0, c)), LST);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(grid_->widths[static_cast<size_t>(c)] > 2 ? Qt::Checked : Qt::Unchecked);
    }
  }
  if (LST->count() > 0) LST->scrollToItem(LST->item(0));
  Center_Form(this, 88, 0.5f, 0.5f, editor);
}

// A checked column gets the default width only if it was hidden: 2 becomes the default, while 900
// stays 900.
void SetColumns::Apply() {
  if (Columns_Caller() != 40 || !grid_) return;
  for (int c = 1; c < grid_->Cols() && c - 1 < LST->count(); ++c) {
    int& w = grid_->widths[static_cast<size_t>(c)];
    if (LST->item(c - 1)->checkState() != Qt::Checked) w = 0;
    else if (w <= 2) w = Default_Column_Width(kind_, c, text_width_);
  }
}

}  // namespace kx
