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
#include <system_error>
#include <vector>

#include "app/base/app_context.h"
#include "common/dll_print.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace fs = std::filesystem;

namespace {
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
  Dialog_Flag() = 0;
  if (recycle != 0) {
    Recycle_File(target);
  }
  std::error_code ec;
  fs::remove(fs::path(target), ec);
  if (File_Exists(source, 0) == 0) return 0;
  if (fs::file_size(fs::path(source), ec) == 0 || ec) return 0;
  try {
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!in || !out) throw std::runtime_error("open");
    const auto length = static_cast<long>(fs::file_size(fs::path(source)));
    const long blocks = DLL_PRINT::FloorLong(static_cast<float>(length) / static_cast<float>(Block));
    std::vector<char> buffer(Block);
    for (long i = 0; i < blocks; ++i) {
      in.read(buffer.data(), Block);
      out.write(buffer.data(), Block);
    }
    const long rest = length - blocks * Block;
    if (rest > 0) {
      in.read(buffer.data(), rest);
      out.write(buffer.data(), rest);
    }
    out.close();
    if (!out) throw std::runtime_error("write");
    return static_cast<long>(fs::file_size(fs::path(target), ec)) == length && !ec ? 1 : 0;
  } catch (...) {
    Msg().Error("Error Copying " + source + " - Check For Valid Path And Filename...");
    Dialog_Flag() = -1;
    return 0;
  }
}

std::string Sample_Folder() {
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
  for (const auto& entry : fs::directory_iterator(fs::path(folder), ec)) {
    const std::string source = entry.path().string();
    if (File_Exists(source, 0) == 0) continue;
    ++count;
    Copy_File(source, With_Separator(Folders().Files_Dir) + entry.path().filename().string(), 1);
  }
  Set_Busy_Pointer(false);
  Msg().Message("Original Sample Calculation Files Restored - " + std::to_string(count) + " Files Copied...");
  return count;
}

bool Replace_File_Safely(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  const fs::path target(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return false;
  // The temporary file sits beside the target, so the final rename stays on one file system.
  std::string temp_name(1, '.');
  temp_name.append(target.filename().string()).append(".kxtmp");
  const fs::path temp = target.parent_path() / temp_name;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  if (File_Exists(path, 0) != 0) {
    if (File_Exists(path, 1) != 1) {  // read-only or locked: it stays as it is
      fs::remove(temp, ec);
      return false;
    }
    Recycle_File(path);
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace kx
