/*
 * Runs the open, save and drawing file dialogs and turns what they return into paths spelled in
 * the file system's own bytes. A choice passes through Run_File_Dialog, which converts the shown
 * name with Path_Bytes_Of; an open then reads the file's signature before the caller's path is
 * replaced, and a save is refused in the shared samples folder. The outcome is also left in the
 * global Dialog_Flag: 0 for a choice taken, -1 otherwise. Find_Last_Inputs finds a screen's .ini
 * file without a dialog, and small converters serve the readers of older files.
 */
#include "app/frame/calc_files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "app/base/app_context.h"
#include "app/base/dialog_runner.h"
#include "app/base/style_icons.h"
#include "app/catalogue.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {

// Every file dialog asks the style for the same dozen icons: they are made once.
const Service_Registration style_icons(&Keep_Style_Icons);

// Runs a file dialog through the program's dialog runner; the chosen file, or empty.
std::string Run_File_Dialog(QFileDialog& dialog) {
  // Qt's own dialog is needed here: Typed_Name_Dialog overrides accept() and looks up the name box
  // among the dialog's child widgets, and a native dialog has neither.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (Run_Modal(dialog) != QDialog::Accepted) return "";
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return "";
  return Path_Bytes_Of(QDir::toNativeSeparators(files.first()));
}

// Uses lstat, not stat, so that a symbolic link counts as existing even when its target is gone.
// An empty path does not exist.
bool Exists_As_Is(const std::string& bytes) {
  struct stat st {};
  return ::lstat(bytes.c_str(), &st) == 0;
}

// The entry of folder (bytes, ending with "/") that shows as name; empty when none does.
std::string Entry_Shown_As(const std::string& folder, const QString& name) {
  // An empty folder means the first part of a relative path, which is looked up in the current
  // directory.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return "";
  std::string found;
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    // The comparison is made on decoded names, since the shown name may not encode back to the
    // entry's bytes. When two entries show alike, the first one read is taken.
    if (entry != "." && entry != ".." && QFile::decodeName(entry.c_str()) == name) {
      found = entry;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::string Path_Bytes_Of(const QString& shown) {
  const QByteArray direct = QFile::encodeName(shown);
  // The usual case: the shown name encodes to bytes that exist, and no folder has to be scanned.
  if (Exists_As_Is(direct.toStdString())) return direct.toStdString();
  // Part by part: a part the file system holds as it is spelled, else the entry that shows as
  // it, else (a new name) its own bytes.
  const QStringList parts = shown.split(QLatin1Char('/'));
  // The path grows from the left, so each part is looked up in a folder already spelled in real
  // bytes. "/data/x.clc" splits into "", "data" and "x.clc": the empty part adds nothing, and the
  // slash put before "data" restores the root.
  std::string path;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) path += '/';
    const QString& part = parts[i];
    if (part.isEmpty()) continue;
    const std::string own = QFile::encodeName(part).toStdString();
    if (Exists_As_Is(path + own)) {
      path += own;
      continue;
    }
    const std::string entry = Entry_Shown_As(path, part);
    // Below a folder that does not exist, the scan finds nothing and the remaining parts keep
    // their own bytes.
    path += entry.empty() ? own : entry;
  }
  return path;
}

// Decoding can lose bytes that are not valid in the file-name encoding, so keep the byte path for
// file access and use this text for display.
QString Shown_Path(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// Each return of "CANCEL" goes with Dialog_Flag -1 and the path the caller came with. The path
// changes once the choice has passed its checks: a readable first line when opening, a folder
// other than the shared samples when saving.
std::string Calc_File_Dialog(int action, const std::string& extension, std::string& path,
                             const std::string& calc_title, int /*recycle*/) {
  Dialog_Flag() = 0;
  const std::string previous = path;
  Typed_Name_Dialog dialog(Main_Window_Widget());
  dialog.setObjectName(QStringLiteral("Calc_File_Dialog"));
  const QString ext = QString::fromStdString(extension);
  dialog.setWindowTitle(QString::fromStdString(calc_title + " Calculation Filename..."));
  dialog.setNameFilter(QString::fromStdString(calc_title) + " (*." + ext + ")");
  // Completes a name typed without an extension: "run" becomes "run.clc" when the extension is
  // "clc".
  dialog.setDefaultSuffix(ext);
  if (action == 1) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  // The installed package's samples are every user's, one click away beside the user's own.
  if (!Folders().Samples_Dir.empty())
    dialog.setSidebarUrls(dialog.sidebarUrls()
                          << QUrl::fromLocalFile(Shown_Path(Folders().Files_Dir))
                          << QUrl::fromLocalFile(Shown_Path(Folders().Samples_Dir)));
  if (!path.empty()) {
    const QFileInfo info(Shown_Path(path));
    // A shared sample is saved as the user's own copy, in the user's Files folder.
    dialog.setDirectory(action == 2 && In_Shared_Samples(path) ? QString::fromStdString(Folders().Files_Dir)
                                                               : info.absolutePath());
    dialog.selectFile(info.fileName());
  } else {
    dialog.setDirectory(QString::fromStdString(Folders().Files_Dir));
    if (action == 2) dialog.selectFile(QStringLiteral("new_calculation.") + ext);
  }
  const std::string chosen = Run_File_Dialog(dialog);
  if (chosen.empty()) {
    Dialog_Flag() = -1;
    path = previous;
    return "CANCEL";
  }
  if (action == 1) {
    std::string signature;
    // Read before the path is assigned, so that a file that cannot be read does not replace the
    // current one. The message is shown by the callee.
    if (!Read_File_Signature(chosen, signature)) {
      Dialog_Flag() = -1;
      path = previous;
      return "CANCEL";
    }
    path = chosen;
    return signature;
  }
  // Checked again after the dialog, because the user can browse into the samples folder whatever
  // folder the dialog started in.
  if (In_Shared_Samples(chosen)) {
    Msg().Error("The Sample Calculations In " + Folders().Samples_Dir +
                " Are Shared By Every User - Save A Copy In Your Own Files Folder (" + Folders().Files_Dir + ")...");
    Dialog_Flag() = -1;
    path = previous;
    return "CANCEL";
  }
  path = chosen;
  return "";
}

bool Read_File_Signature(const std::string& path, std::string& signature) {
  const Whole_File read = Read_Whole_File(path);
  std::optional<Calc_Reader> reader;
  if (read.bytes) reader.emplace(*read.bytes);
  std::string first;
  // Two failures meet here: no reader means the bytes could not be had, while a reader without a
  // first line means the file is empty. The message below is chosen by that difference, and the
  // signature is left as it was.
  if (!reader || !reader->Line(first)) {
    // Nothing could be read: the screen keeps its current file, and the user is told, who
    // would otherwise take the values still shown for the file's.
    Msg().Error(reader              ? Empty_File_Notice(path)
                : read.being_written ? Being_Written_Notice(path)
                                     : "Error Reading " + path + " - Check For Valid Path And Filename...");
    return false;
  }
  signature = Item_Of(first);
  return true;
}

bool In_Shared_Samples(const std::string& path) {
  const std::string& samples = Folders().Samples_Dir;
  if (samples.empty() || path.empty()) return false;
  std::error_code ec;
  // Both folders are resolved through links and ".." before they are compared, so another spelling
  // of the samples folder is recognised too. It is the file's immediate parent that is compared.
  const auto folder = std::filesystem::weakly_canonical(std::filesystem::path(path).parent_path(), ec);
  const auto shared = std::filesystem::weakly_canonical(std::filesystem::path(samples), ec);
  return !ec && folder == shared;
}

void Typed_Name_Dialog::accept() {
  if (acceptMode() == AcceptSave) {
    // "fileNameEdit" is the object name Qt gives the name box of its own dialog. Without such a
    // box the typed text counts as empty and the quote check passes.
    const QLineEdit* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    const QStringList chosen = selectedFiles();
    const QString name = chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).fileName();
    // Compares the name Qt made of the text with the text itself, with and without the default
    // suffix. Typed "run" in quotes, with suffix clc, resolves to run.clc, which matches neither
    // form, and is refused.
    if (typed.contains(QLatin1Char('"')) && name != typed && name != typed + QLatin1Char('.') + defaultSuffix()) {
      Msg().Error("The Filename " + typed.toStdString() + " Holds A Double Quote (\") - Enter A Name Without Quotes...");
      return;
    }
  }
  QFileDialog::accept();
}

std::string Empty_File_Notice(const std::string& path) {
  return "The File " + path + " Is Empty - Nothing Was Read From It...";
}

std::string Being_Written_Notice(const std::string& path) {
  return "Error Reading " + path + " - The File Is Being Written By Another Save - Try Again In A Moment...";
}

std::string Select_Drawing_File(const std::string& current_name) {
  Dialog_Flag() = 0;
  QFileDialog dialog(Main_Window_Widget());
  dialog.setObjectName(QStringLiteral("Select_Drawing_File"));
  dialog.setWindowTitle(QStringLiteral("Drawing Filename..."));
  dialog.setNameFilters({QStringLiteral("Portable Document Files (*.pdf)"),
                         QStringLiteral("Drawing Files (*.dwg *.dxf *.dgn)")});
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (current_name.empty()) dialog.setDirectory(QString::fromStdString(Folders().Files_Dir));
  const std::string chosen = Run_File_Dialog(dialog);
  if (chosen.empty()) {
    Dialog_Flag() = -1;
    return "";
  }
  return File_Name_Of(chosen);
}

// form_name goes in as the bare form name and comes out as a full path, so pass a copy if the name
// is needed afterwards.
std::string Find_Last_Inputs(std::string& form_name) {
  const std::string name = form_name + ".ini";
  std::string found;
  // A file written by an older installation may differ in letter case only.
  auto find_in = [&](const std::string& folder) -> std::string {
    if (folder.empty()) return "";
    // The exact spelling is tried first; the folder is listed for another letter case if that
    // fails. Folder and name are simply joined, so the folder must end with its separator.
    if (File_Exists(folder + name, 0) != 0) return folder + name;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& entry : dir.entryList(QDir::Files)) {
      if (entry.compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
        return folder + entry.toStdString();
    }
    return "";
  };
  try {
    found = find_in(Folders().Ini_Dir);
    if (found.empty()) found = find_in(Shipped_Inputs_Dir());
  } catch (...) {
    // An exception during the search counts as no file found, so a screen can still start without
    // last inputs.
    found.clear();
  }
  std::string signature;
  if (found.empty()) {
    found = Folders().Ini_Dir + name;
  } else if (auto reader = Calc_Reader::Open(found, Calc_File_Max_Bytes)) {
    // A file that is found but cannot be opened, or has no first item, also gives an empty
    // signature, though form_name then names that file.
    if (!reader->Item(signature)) signature.clear();
  }
  form_name = found;
  return signature;
}

// Changes the caller's line in place and also returns it. Each call appends the quantity again, so
// call it once for a line.
std::string Add_Qty_Suffix(std::string& line) {
  if (!line.empty() && line[0] == 'F') {
    std::string trimmed = line;
    line = Trim_Null(trimmed) + "  Qty: 1";
  }
  return line;
}

// The lookup is case-sensitive after trimming. No entry has code 0, which leaves 0 free to mean an
// unknown name.
int Pipe_Eq_Code(const std::string& name) {
  static const std::map<std::string, int> codes = {
      {"AGA-Full", 10},       {"AGA-Partial", 9},     {"AGA-Turbulent", 8}, {"Colebrook", 14},
      {"Cox", 17},            {"Darcy-Weisbach", 34}, {"IAPMO-LP", 37},     {"IAPMO-HP", 38},
      {"IGE3-General", 31},   {"IGE3-LP", 27},        {"IGE3-MP", 19},      {"IGT-Improved", 1},
      {"IMC-HP", 33},         {"IMC-LP", 32},         {"Mueller-HP", 15},   {"Mueller-LP", 18},
      {"Oliphant", 13},       {"Panhandle-A", 6},     {"Panhandle-B", 7},   {"Pole-LP", 16},
      {"Spitzglass-HP", 3},   {"Spitzglass-LP", 2},   {"Weymouth", 4}};
  std::string n = name;
  const auto it = codes.find(Trim_Null(n));
  return it == codes.end() ? 0 : it->second;
}

std::string Notes_IO(Calc_Reader& reader) { return Read_Notes_Text(reader); }

}  // namespace kx
