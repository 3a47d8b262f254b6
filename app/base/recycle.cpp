/*
 * Sends files to the trash, copies one file over another, and restores the sample calculations
 * with that copy. Copy_File reads the whole source into memory before it touches the target, so a
 * failed read leaves the target as it was. Restore_Samples takes its source from Sample_Folder and
 * calls Copy_File file by file. Replace_File_Safely hands a save to the file layer, and
 * Save_Error_Message puts a failed one into words.
 */
#include "app/base/recycle.h"

#include <QFile>
#include <QCursor>
#include <QGuiApplication>
#include <QFileInfo>
#include <QString>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#include <vector>

#include "app/base/app_context.h"
#include "common/calc_file_io.h"
#include "common/dll_print.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/trash.h"

namespace kx {

namespace fs = std::filesystem;

namespace {
// Qt keeps override cursors on a stack, so a call with true needs its own call with false, or the
// wait pointer stays.
void Set_Busy_Pointer(bool busy) {
  if (busy)
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QGuiApplication::restoreOverrideCursor();
}
}  // namespace

bool Recycle_File(const std::string& path) {
  if (File_Exists(path, 1) != 1) return false;
  try {
    return QFile::moveToTrash(QString::fromStdString(path));
  } catch (...) {
    return false;
  }
}

int Copy_File(const std::string& source, const std::string& target, int recycle) {
  constexpr long Block = 30000;
  // Cleared first, since a result of 0 has two meanings: the flag stays 0 for an empty source and
  // becomes -1 for a fault.
  Dialog_Flag() = 0;
  std::error_code ec;
  if (File_Exists(source, 0) == 0 || fs::file_size(fs::path(source), ec) == 0 || ec) {
    // Nothing to copy: the target goes all the same.
    if (recycle != 0) Recycle_File(target);
    // Where the trash has already taken the target, this finds nothing to remove, which is no
    // error.
    fs::remove(fs::path(target), ec);
    return 0;
  }
  try {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("open");
    const auto length = static_cast<long>(fs::file_size(fs::path(source), ec));
    if (ec) throw std::runtime_error("size");
    const long blocks = DLL_PRINT::FloorLong(static_cast<float>(length) / static_cast<float>(Block));
    std::string data(static_cast<size_t>(length), '\0');
    for (long i = 0; i < blocks; ++i) in.read(data.data() + i * Block, Block);
    const long rest = length - blocks * Block;
    if (rest > 0) in.read(data.data() + blocks * Block, rest);
    // A source that shrank after its size was taken ends the read early and sets the stream's fail
    // state, so a partial buffer never replaces the target.
    if (!in) throw std::runtime_error("read");
    // The copy takes the target's name in one rename, a copy of the old target already in
    // the trash, so that the target is never missing or half-copied.
    auto keep_old = [](const std::string& old) { return File_Exists(old, 1) != 1 || Trash_Copy(old); };
    if (!Write_File_Safely(target, data, recycle != 0 ? Keep_Old(keep_old) : nullptr))
      throw std::runtime_error("write");
    return static_cast<long>(fs::file_size(fs::path(target), ec)) == length && !ec ? 1 : 0;
  } catch (...) {
    Msg().Error("Error Copying " + source + " - Check For Valid Path And Filename...");
    Dialog_Flag() = -1;
    return 0;
  }
}

std::string Sample_Folder() {
  if (!Folders().Samples_Dir.empty()) return Folders().Samples_Dir;  // the installed package's
  const std::string& app = Folders().App_Dir;
  if (app.size() < 5) return "";
  // The install's program folder is "APP", in that case: the file system tells "app" apart.
  const std::string tail = app.substr(app.size() - 5);
  if (!Is_Path_Separator(tail[0]) || tail.substr(1, 3) != "APP" || !Is_Path_Separator(tail[4])) return "";
  return app.substr(0, app.size() - 5) + "/samples/";
}

int Restore_Samples() {
  const std::string folder = Sample_Folder();
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(fs::path(folder), ec)) {
    Msg().Error("Sample Directory - " + folder + " - Not Found...");
    return 0;
  }
  Set_Busy_Pointer(true);
  int count = 0;
  // With ec, a folder that cannot be listed further ends the loop instead of throwing, so the busy
  // pointer is still taken back below.
  for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const std::string source = entry.path().string();
    if (File_Exists(source, 0) == 0) continue;
    ++count;
    Copy_File(source, With_Separator(Folders().Files_Dir) + entry.path().filename().string(), 1);
  }
  Set_Busy_Pointer(false);
  Msg().Message("Original Sample Calculation Files Restored - " + std::to_string(count) + " Files Copied...");
  return count;
}

// A save that kept no old copy still counts as saved and only warns; a failed save is returned
// without a message, for the caller to report.
Save_Result Replace_File_Safely(const std::string& path, const std::string& bytes) {
  const Save_Result saved = Replace_Keeping_Old(path, bytes);
  if (saved && saved.old_not_kept)
    Msg().Warning("The Previous Version Of " + path + " Could Not Be Kept In The Trash - Only The New Version Remains...");
  return saved;
}

std::string Save_Error_Message(const std::string& path, Save_Problem problem) {
  const std::string start = "Error Saving " + path + " - ";
  switch (problem) {
    case Save_Problem::Read_Only:
      return start + "The File Is Read-Only Or Belongs To Another User...";
    case Save_Problem::Folder_Not_Writable: {
      // The slash stays in the name shown: "/home/a/x.clc" gives "/home/a/", and a bare "x.clc"
      // gives ".".
      const size_t slash = path.rfind('/');
      const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
      return start + "The Folder " + folder + " Cannot Be Written...";
    }
    case Save_Problem::Disk_Full:
      return start + "The Disk Is Full - The File Was Left As It Was...";
    case Save_Problem::Old_Not_Kept:
      return start + "Its Previous Version Could Not Be Kept In The Trash - The File Was Left As It Was...";
    default:
      return start + "Check For Valid Path And Filename...";
  }
}

}  // namespace kx
