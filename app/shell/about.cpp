/*
 * Gathers the revision, the folders, two file dates and the number symbols into one text for a
 * message box, and builds the start-up notice. The text is put together afresh on each call, from
 * Folders() and the files on disk. The notice opens with a blank revision label, which
 * Set_Revision fills in later.
 */
#include "app/shell/about.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/dialog_runner.h"
#include "app/base/drawn_icons.h"
#include "app/shell/shell_services.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {
// The last-modified date and time of a file in the system's general form; empty when it
// cannot be read.
std::string File_Date(const std::string& path) {
  QFileInfo info(QString::fromStdString(path));
  // A folder of that name would pass exists(), so isFile() is asked too. The empty result makes
  // Build_About_Text leave out the whole line, caption included.
  if (!info.exists() || !info.isFile()) return "";
  QDateTime t = info.lastModified();
  if (!t.isValid()) return "";
  QLocale locale = QLocale::system();
  return (locale.toString(t.date(), QLocale::ShortFormat) + " " + locale.toString(t.time(), QLocale::LongFormat))
      .toStdString();
}
}  // namespace

// Two separators in a row leave a blank line between groups. File names are added straight to
// App_Dir, which must therefore end with its own separator: "/opt/kx/" gives "/opt/kx/kx50".
std::string Build_About_Text(int flag) {
  const std::string sep = flag != 0 ? "\r\n" : "\r";
  const auto& f = Folders();
  std::string t;
  t += Revision_Text + sep + sep;
  t += "Application Path: " + f.App_Dir + sep;
  t += "Property Tables Path: " + f.Properties_Dir + sep;
  t += "Specifications Path: " + f.Specifications_Dir + sep;
  t += "Initialization Files Path: " + f.Ini_Dir + sep;
  t += "Default File Path: " + f.Files_Dir + sep + sep;
  t += "Help File Location: " + f.Docs_Dir + sep + sep;
  std::string exe = File_Date(f.App_Dir + "kx50");
  if (!exe.empty()) t += "Mervane EXE Date: " + exe + sep;
  std::string dll = File_Date(f.App_Dir + DLL_PRINT::Library_File);
  if (!dll.empty()) t += "Print DLL Date: " + dll + sep;
  t += "Detected Decimal Symbol: " + Decimal_Symbol_Text() + sep;
  t += "Detected Digit Grouping Symbol: " + Grouping_Symbol_Text() + sep + sep;
  return t;
}

void Show_About() {
  Msg().Show({Build_About_Text(0), "Mervane Details...", Msg_Icon::Information, Msg_Buttons::Ok, 0});
}

Show_Copyright::Show_Copyright(QWidget* parent) : QDialog(parent) {
  setObjectName("ShowCopyright");
  setWindowTitle(QString::fromStdString(Program_Title));
  auto* layout = new QVBoxLayout(this);
  auto* welcome = new QLabel("Welcome To Mervane...", this);
  welcome->setObjectName("LBL_1");
  QFont big = welcome->font();
  // Scaled from the label's own font, so the caption follows the desktop's setting: 10 points
  // become 16.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  welcome->setFont(big);
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1_1");
  picture->setPixmap(Program_Picture(96));
  auto* revision = new QLabel(" ", this);
  revision->setObjectName("LBL_0");
  auto* button = new QPushButton("&Continue...", this);
  button->setObjectName("CMD_0");
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(welcome, 0, Qt::AlignHCenter);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  layout->addWidget(revision, 0, Qt::AlignHCenter);
  layout->addWidget(button, 0, Qt::AlignHCenter);
  // The notice is not resized: its size is its contents', whatever size the window system
  // reports it at on its way to the screen.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Place_Shell_Form(this, 46);
  Keep_Centred_On_Main_Window(this);
}

// The label is found by the object name the constructor gave it; if that name changes there, it
// must change here too, or findChild returns null.
void Show_Copyright::Set_Revision(const std::string& text) {
  findChild<QLabel*>("LBL_0")->setText(QString::fromStdString(text));
}

// The button, Escape and the window's close box all end here, so the form number is closed
// whichever way the user leaves, and before QDialog hides the notice.
void Show_Copyright::done(int result) {
  Close_Shell_Form(this, 46, 0, 0);
  QDialog::done(result);
}

}  // namespace kx
