/*
 * Keeps the user's list of applications in Shell_State() and starts its entries. Entries are
 * numbered from 1 and lie without gaps in slots 1 to App_Count; the add dialog appends after the
 * last, the delete dialog closes the gap it makes, and the launcher reads a slot by its number.
 * Both dialogs change the list only just before accept(), so an accepted result means a changed
 * list and a cancelled one leaves it untouched.
 */
#include "app/shell/app_menu.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/form_registry.h"
#include "app/shell/desktop.h"
#include "app/shell/help_docs.h"
#include "app/shell/shell_paths.h"
#include "common/ascii_case.h"
#include "common/file_utils.h"
#include "app/shell/shell_services.h"
#include "app/shell/shell_widgets.h"
#include "app/shell/shell_state.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {

// Serves both as the dialog's first filter and as the text the model compares with, so the two
// cannot drift apart. Its pattern lets every name through, which leaves the choice to the model.
const QString Executable_Files_Filter = QStringLiteral("Executable Files (*)");

// A program here is any file with the execute permission, whatever its name; the file
// dialog's patterns cannot say that, so while "Executable Files" is the chosen filter this
// model shows only such files (and the folders to reach them).
class Executable_Files_Model : public QSortFilterProxyModel {
 public:
  explicit Executable_Files_Model(QFileDialog* dialog) : QSortFilterProxyModel(dialog), dialog_(dialog) {
    // A proxy model keeps its earlier answers for the rows, so a change of filter must make it ask
    // again; otherwise the old selection of files would stay on view.
    connect(dialog, &QFileDialog::filterSelected, this, [this] { invalidateFilter(); });
  }

 protected:
  // Rows pass unfiltered when the source is not a file system model or another filter is chosen.
  // The row counts within the source model's parent, so the index is made there and not in the
  // proxy.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || dialog_->selectedNameFilter() != Executable_Files_Filter) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || info.isExecutable();
  }

 private:
  QFileDialog* dialog_;
};

}  // namespace

// Chooses the way to start by extension first and by address second, both in capitals so that
// letter case does not matter. A web address ending in ".html" is thus taken by the document
// branch; it is opened by the same call, and only the error text differs.
void Launch_App_Entry(int n) {
  if (n < 1 || n > App_List_Capacity) return;
  const App_Entry& e = Shell_State().App_List[static_cast<size_t>(n)];
  // An unused slot has an empty description, so choosing it only beeps.
  if (Trim_Blanks(e.description).empty()) {
    Desktop().Beep();
    return;
  }
  const std::string& path = e.path;
  std::string ext = Upper_Case(File_Ext_Of(path));
  std::string upper = Upper_Case(path);
  QString location = QString::fromStdString(path);
  // Programs here usually have no extension, so an empty one counts as a program too.
  if (ext == "EXE" || ext == "BAT" || ext.empty()) {
    // The path is the program itself, started directly: it never passes through a shell.
    if (!Desktop().Start_Program(location, {}))
      Msg().Error("An Error Occurred While Trying To Execute The Selected File (" + path + ")...");
  } else if (ext == "PDF" || ext == "HTM" || ext == "HTML") {
    if (!Desktop().Open_Location(location))
      Msg().Error("An Error Occurred While Trying To Display The Selected File (" + path + ")...");
  } else if (upper.find("HTTP://") != std::string::npos) {
    if (!Desktop().Open_Location(location))
      Msg().Error("An Error Occurred While Trying To Display The Selected Web Location (" + path + ")...");
  } else if (upper.find("FTP://") != std::string::npos) {
    if (!Desktop().Open_Location(location))
      Msg().Error("An Error Occurred While Trying To Display The Selected FTP Site (" + path + ")...");
  }
}

void Start_Calculator() {
  // Tried in this order until one starts. A program that is found but fails to start does not end
  // the search, and the beep comes only after the last name.
  for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    QString program = Desktop().Find_Program(name);
    if (!program.isEmpty() && Desktop().Start_Program(program, {})) return;
  }
  Desktop().Beep();
}

// Without a parent the dialog belongs to the main window. Cancel goes straight to reject(), so
// what was typed is dropped without a check.
App_Add::App_Add(QWidget* parent) : QDialog(parent ? parent : Main_Window_Widget()) {
  setObjectName("App_Add");
  setWindowTitle("Application Properties...");
  auto* grid = new QGridLayout(this);
  const char* labels[2] = {"Description:", "Path && Name:"};
  const char* tips[2] = {"Application Description - Enter Information", "Application Location - Enter Information"};
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(QString(labels[i]).replace("&&", "&"), this);
    dat_[i] = new QLineEdit(this);
    dat_[i]->setObjectName(QString("DAT_%1").arg(i));
    dat_[i]->setToolTip(tips[i]);
    dat_[i]->setMinimumWidth(360);
    label->setBuddy(dat_[i]);
    grid->addWidget(label, i, 0);
    grid->addWidget(dat_[i], i, 1);
    Enter_Moves_Focus(dat_[i]);  // Enter moves on, never presses Close
  }
  auto* select = Shell_Button(this, "CMD_2", "&Select Path && Name", "Click To Select Path & Name");
  auto* close = Shell_Button(this, "CMD_1", "&Close", "Click To Exit & Save Changes");
  auto* cancel = Shell_Button(this, "CMD_0", "Ca&ncel", "Click To Exit Without Saving Changes");
  auto* help = Shell_Button(this, "CMD_10", "&Help", "Click To View Information For This Calculation");
  auto* row = new QHBoxLayout;
  for (auto* b : {select, close, cancel, help}) row->addWidget(b);
  grid->addLayout(row, 2, 0, 1, 2);
  connect(select, &QPushButton::clicked, this, &App_Add::Select_Path);
  connect(close, &QPushButton::clicked, this, &App_Add::Close_Clicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { Show_Help("App_Add"); });
  Set_Dialog_Keys(*this, close, cancel);
  Place_Shell_Form(this, 80);
  Clear_Tooltips(this);
  Enable_Help("App_Add", help);
}

void App_Add::Select_Path() {
  QFileDialog dialog(this, "Application Filename...");
  dialog.setObjectName("Application_Filename");
  // The proxy model works only in Qt's own dialog; a desktop's native one would pass it over and
  // list files that cannot be run.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setProxyModel(new Executable_Files_Model(&dialog));
  dialog.setNameFilters({Executable_Files_Filter, "Portable Document Files (*.pdf)", "Web Pages (*.htm *.html)",
                         "All Files (*)"});
  // Cancelling keeps the path already typed. The description is left for the user to enter.
  if (Run_Modal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    dat_[1]->setText(dialog.selectedFiles().first());
}

// Checks the description, then the path, and puts the focus on the field at fault while the dialog
// stays open. Both are stored without their outer blanks.
void App_Add::Close_Clicked() {
  std::string description = Trim_Blanks(dat_[0]->text().toStdString());
  std::string path = Trim_Blanks(dat_[1]->text().toStdString());
  if (description.empty()) {
    Msg().Error("Unacceptable Description Value...");
    dat_[0]->setFocus();
    return;
  }
  if (path.empty()) {
    Msg().Error("Unacceptable Path & Name Value...");
    dat_[1]->setFocus();
    return;
  }
  // Only the part up to ".exe" is looked for on disk, so words after it do not count as part of
  // the name: in "/opt/tool.exe -a" the match is at 9, n becomes 13 and "/opt/tool.exe" is
  // checked. The whole text is still what gets stored.
  size_t n = path.size();
  if (n > 4) {
    auto exe = path.find(".exe");
    if (exe != std::string::npos) n = exe + 4;
  }
  // A missing file is a question and not an error, since an entry may also be a web or FTP
  // address, which is no file on disk.
  if (!Is_File(path.substr(0, n)) &&
      Msg().Yes_No("The Specified Filename Was Not Found - Continue...", Title_Warning, Msg_Icon::Question) !=
          Msg_Answer::Yes) {
    dat_[1]->setFocus();
    return;
  }
  auto& shell = Shell_State();
  // Tested before the count goes up, as the next slot would lie past the end of a full list. With
  // 3 entries the new one goes into slot 4.
  if (shell.App_Count >= App_List_Capacity) return;
  ++shell.App_Count;
  shell.App_List[static_cast<size_t>(shell.App_Count)] = {description, path};
  accept();
}

void App_Add::done(int result) {
  Close_Shell_Form(this, 80, 0);
  QDialog::done(result);
}

App_Del::App_Del(QWidget* parent) : QDialog(parent ? parent : Main_Window_Widget()) {
  setObjectName("App_Del");
  setWindowTitle("Select Application To Delete...");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Current Applications...", this);
  auto* inner = new QVBoxLayout(frame);
  list_ = new QListWidget(frame);
  list_->setObjectName("LST_0");
  list_->setToolTip("Select An Application To Delete");
  inner->addWidget(list_);
  layout->addWidget(frame);
  auto* del = Shell_Button(this, "CMD_1", "&Delete", "Click To Exit & Delete Selected Application");
  auto* cancel = Shell_Button(this, "CMD_0", "Ca&ncel", "Click To Exit Without Deleting Application");
  auto* help = Shell_Button(this, "CMD_10", "&Help", "Click To View Information For This Calculation");
  auto* row = new QHBoxLayout;
  for (auto* b : {del, cancel, help}) row->addWidget(b);
  layout->addLayout(row);
  const auto& shell = Shell_State();
  // Rows are added in slot order from slot 1, and Delete_Clicked relies on it: row r is entry r +
  // 1. Sorting the list widget would break that.
  for (int i = 1; i <= shell.App_Count; ++i)
    list_->addItem(QString::fromStdString(shell.App_List[static_cast<size_t>(i)].description));
  list_->setCurrentRow(-1);
  connect(del, &QPushButton::clicked, this, &App_Del::Delete_Clicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { Show_Help("App_Del"); });
  Set_Dialog_Keys(*this, del, cancel);
  Place_Shell_Form(this, 81);
  Clear_Tooltips(this);
  Enable_Help("App_Del", help);
}

// Goes by the selected item, not the current row, so nothing can be deleted until an entry is
// highlighted. Answering anything but Yes returns to the list with the entries unchanged.
void App_Del::Delete_Clicked() {
  auto selected = list_->selectedItems();
  if (selected.isEmpty()) {
    Msg().Error("No Application Selected (Highlighted)...");
    list_->setFocus();
    return;
  }
  auto& shell = Shell_State();
  int k = list_->row(selected.first()) + 1;
  if (k < 1 || k > shell.App_Count) return;
  if (Msg().Yes_No("Really Delete The " + shell.App_List[static_cast<size_t>(k)].description + " Application...",
                   Title_Message, Msg_Icon::Question) != Msg_Answer::Yes) {
    list_->setFocus();
    return;
  }
  // The count drops first, so the loop stops at the last slot that has a follower. Deleting entry
  // 2 of 5 makes the count 4 and copies slots 3 to 5 into 2 to 4.
  --shell.App_Count;
  for (int i = k; i <= shell.App_Count; ++i)
    shell.App_List[static_cast<size_t>(i)] = shell.App_List[static_cast<size_t>(i) + 1];
  // Clears the slot left over by the move and those behind it; otherwise the last entry would
  // remain there as a second copy.
  for (int i = shell.App_Count + 1; i <= App_List_Capacity; ++i) shell.App_List[static_cast<size_t>(i)] = {};
  accept();
}

// Delete, Cancel and closing the window all pass through here, so form 81 is closed once for each
// of them.
void App_Del::done(int result) {
  Close_Shell_Form(this, 81, 0);
  QDialog::done(result);
}

// True only after Close_Clicked has stored an entry, as no other path accepts the dialog.
bool Show_App_Add() {
  App_Add dialog;
  return Run_Modal(dialog) == QDialog::Accepted;
}

bool Show_App_Del() {
  App_Del dialog;
  return Run_Modal(dialog) == QDialog::Accepted;
}

}  // namespace kx
