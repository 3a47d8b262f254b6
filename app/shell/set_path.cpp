/*
 * Edits the four working folders in four line edits, one per tab, while the shared Folders()
 * record stays untouched until Close. The constructor fills the fields from that record, and
 * Pick_Folder only writes into the field of the current tab. Close_Clicked copies all four fields
 * back and reloads the calculation tables when the property folder changed. Close, Cancel and
 * Escape all end in done(), which closes the form's registration.
 */
#include "app/shell/set_path.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "app/shell/shell_paths.h"
#include "common/file_utils.h"
#include "app/shell/shell_services.h"
#include "app/shell/shell_widgets.h"
#include "common/globals.h"

namespace kx {

Set_Path::Set_Path(QWidget* parent) : QDialog(parent ? parent : Main_Window_Widget()) {
  setObjectName("SetPath");
  setWindowTitle(" Path Settings...");
  auto* layout = new QVBoxLayout(this);
  tb_ = new QTabWidget(this);
  tb_->setObjectName("TB");
  tb_->setToolTip("Click The Desired Tab To Show Associated Data");
  // "&Close" has the C.
  const char* tabs[4] = {"Calculation &Files", "&Initialization Files", "&Property Tables", "&Specifications"};
  const auto& f = Folders();
  // The order must match the captions above and the fixed indices in Close_Clicked: entry 2 is the
  // property folder on tab 2 and is stored from field 2.
  const std::string* folders[4] = {&f.Files_Dir, &f.Ini_Dir, &f.Properties_Dir, &f.Specifications_Dir};
  for (int i = 0; i < 4; ++i) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* txt = new QLineEdit(QString::fromStdString(*folders[i]), page);
    txt->setObjectName(QString("TXT_%1").arg(i));
    txt->setToolTip("Enter A Location Or Use The Controls Below To Select A Location");
    txt->setMinimumWidth(380);
    Enter_Moves_Focus(txt);  // Enter moves on, never presses Close
    row->addWidget(new QLabel("Current Setting: ", page));
    row->addWidget(txt);
    txt_[static_cast<size_t>(i)] = txt;
    tb_->addTab(page, tabs[i]);
  }
  layout->addWidget(tb_);
  auto* frame = new QGroupBox("Select Desired Location...", this);
  frame->setObjectName("FRM_0");
  auto* frame_row = new QHBoxLayout(frame);
  auto* browse = Shell_Button(frame, "DIR_LST", "&Browse...", "Select A Folder - It Is Saved In The Current Setting");
  frame_row->addWidget(browse);
  frame_row->addStretch();
  layout->addWidget(frame);
  auto* row = new QHBoxLayout;
  auto* close = Shell_Button(this, "CMD_0", "&Close", "Click To Exit & Save Changes");
  auto* cancel = Shell_Button(this, "CMD_1", "Ca&ncel", "Click To Exit Without Saving Changes");
  auto* help = Shell_Button(this, "CMD_10", "&Help", "Click To View Information For This Calculation");
  row->addStretch();
  for (auto* b : {close, cancel, help}) row->addWidget(b);
  layout->addLayout(row);
  connect(browse, &QPushButton::clicked, this, &Set_Path::Pick_Folder);
  connect(close, &QPushButton::clicked, this, &Set_Path::Close_Clicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { Show_Help("SetPath"); });
  connect(tb_, &QTabWidget::currentChanged, this, &Set_Path::Tab_Rule);
  Set_Dialog_Keys(*this, close, cancel);
  // The first addTab made tab 0 current before the signal was connected, so the rule has to be
  // applied once by hand.
  Tab_Rule(0);
  Place_Shell_Form(this, 43, 0);
  Clear_Tooltips(this);
  Enable_Help("SetPath", help);
}

void Set_Path::Tab_Rule(int tab) {
  for (int i = 0; i < 4; ++i) txt_[static_cast<size_t>(i)]->setEnabled(i == tab);
}

void Set_Path::Pick_Folder() {
  int tab = tb_->currentIndex();
  QLineEdit* txt = txt_[static_cast<size_t>(tab)];
  QString start = txt->text();
  // A folder that no longer exists cannot be browsed, so the picker starts in the current
  // directory instead.
  if (!QDir(start).exists()) start = QDir::currentPath();
  QFileDialog dialog(this, "Select Desired Location...", start);
  dialog.setObjectName("Select_Location");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // This option works only together with the Directory file mode set below.
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  // Cancelling the picker leaves the field as it was.
  if (Run_Modal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  txt->setText(QString::fromStdString(With_Separator(dialog.selectedFiles().first().toStdString())));
}

void Set_Path::Close_Clicked() {
  auto& f = Folders();
  // A folder setting always ends with "/": file names are appended to it directly.
  auto folder = [this](int i) {
    std::string text = txt_[static_cast<size_t>(i)]->text().toStdString();
    Trim_Null(text);
    return With_Separator(text);
  };
  f.Files_Dir = folder(0);
  f.Ini_Dir = folder(1);
  // The old value is taken before the next line overwrites it. The comparison sees the text with
  // its separator, so typing "/data/props" over a stored "/data/props/" does not count as a change
  // and loads nothing.
  std::string old_properties = f.Properties_Dir;
  f.Properties_Dir = folder(2);
  f.Specifications_Dir = folder(3);
  if (f.Properties_Dir != old_properties) Load_Calc_Tables();
  accept();
}

void Set_Path::done(int result) {
  // QDialog sends accept, reject and the closing of the window through here, so the form is closed
  // in the registry whichever way the user leaves.
  Close_Shell_Form(this, 43, 0, 0);
  QDialog::done(result);
}

void Show_Set_Path(int tab) {
  Set_Path dialog;
  // Selecting tab 0 emits no signal because it is already current; the constructor has enabled its
  // field. Other tabs reach Tab_Rule through currentChanged.
  dialog.TB()->setCurrentIndex(tab);
  Run_Modal(dialog);
}

}  // namespace kx
