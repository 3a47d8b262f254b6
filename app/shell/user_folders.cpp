#include "app/shell/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "app/shell/shell_paths.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

// The way from the installed program's folder to the installed data folder, as the build's
// install folders (GNUInstallDirs) lay them out (cmake/install_dirs.cmake).
constexpr const char* Program_To_Data = KX_PROGRAM_TO_DATA;

constexpr const char* Working_Folders[4] = {"Files", "Ini", "Properties", "Specifications"};

// What the last seeding left each working folder's default: the user's own or the shipped one.
std::map<std::string, std::string>& Seeded() {
  static std::map<std::string, std::string> seeded;
  return seeded;
}
std::string& Shipped_Root() {
  static std::string root;
  return root;
}

// The user's home: HOME when it holds an absolute path (a relative one would put the folders
// wherever the program was started), else the one the user database gives; empty without.
std::string Home_Folder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
    return entry->pw_dir;
  return "";
}

// An XDG base folder: the variable when it holds an absolute path (a relative one is to be
// ignored), else the home + the fallback; empty without a home.
std::string Base_Folder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return With_Separator(value);
  const std::string home = Home_Folder();
  return home.empty() ? "" : With_Separator(home) + fallback + "/";
}

std::string Reason_Text(const std::error_code& ec) {
  std::string text = ec ? ec.message() : std::error_code(EIO, std::generic_category()).message();
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string Save_Reason_Text(Save_Problem problem) {
  switch (problem) {
    case Save_Problem::Disk_Full: return Reason_Text(std::error_code(ENOSPC, std::generic_category()));
    case Save_Problem::Size_Limit: return Reason_Text(std::error_code(EFBIG, std::generic_category()));
    case Save_Problem::Being_Written: return Reason_Text(std::error_code(EBUSY, std::generic_category()));
    case Save_Problem::Read_Only:
    case Save_Problem::Folder_Not_Writable: return Reason_Text(std::error_code(EACCES, std::generic_category()));
    default: return Reason_Text({});
  }
}

std::string Folder_Message(const std::string& folder, const std::string& reason) {
  return "The Folder " + folder + " Could Not Be Made Or Written (" + reason +
         ") - Mervane Starts From Its Shipped Defaults And Keeps Nothing There...";
}

// A folder made, or there already, that the user may write.
bool Made(const std::string& folder, std::string& problem) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    if (!ec) ec = std::error_code(ENOTDIR, std::generic_category());
    if (problem.empty()) problem = Folder_Message(folder, Reason_Text(ec));
    return false;
  }
  if (access(folder.c_str(), W_OK) != 0) {
    if (problem.empty()) problem = Folder_Message(folder, Reason_Text(std::error_code(errno, std::generic_category())));
    return false;
  }
  return true;
}

// Copies every shipped file the user's folder lacks; false when one could not be copied.
bool Seed_Folder(const fs::path& source_root, const std::string& target_root, std::string& problem) {
  std::error_code ec;
  if (!fs::is_directory(source_root, ec)) return true;
  bool whole = true;
  for (fs::recursive_directory_iterator it(source_root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path relative = fs::relative(it->path(), source_root, ec);
    if (ec) break;
    const std::string target = (fs::path(target_root) / relative).string();
    // A name the user has (a file, a folder, a link, even a broken one) is theirs.
    if (Name_Taken(target)) continue;
    if (!Made(fs::path(target).parent_path().string(), problem)) {
      whole = false;
      continue;
    }
    // Written under a scratch name and renamed into place, or not at all.
    const auto bytes = Read_File(it->path().string());
    const Save_Result written = bytes ? Write_File_Safely(target, *bytes) : Save_Result{Save_Problem::Other};
    if (!written) {
      whole = false;
      if (problem.empty())
        problem = "The File " + target + " Could Not Be Written (" + Save_Reason_Text(written.problem) +
                  ") - Mervane Uses The Shipped Copy And Copies It Again At The Next Start...";
    }
  }
  return whole;
}

}  // namespace

Program_Layout Find_Layout(const std::string& app_dir) {
  Program_Layout layout;
  const std::string app = With_Separator(app_dir);
  const std::string install = Parent_Folder_Of(app);
  layout.shipped_root = install;
  layout.shipped_inputs = app;
  layout.samples = install + "samples/";
  layout.docs = app + "docs/";
  // The self-contained tree has its samples beside the program's folder; a tree installed by
  // `cmake --install` under a prefix that also holds the package (/usr/local/APP beside
  // /usr/share/mervane) stays itself.
  if (!app.empty() && !Is_Folder(install + "samples/")) {
    const std::string share = With_Separator(fs::path(app + Program_To_Data).lexically_normal().string());
    if (share != app && Is_Folder(share)) {
      layout.per_user = true;
      layout.shipped_root = share;
      layout.shipped_inputs = share + "inputs/";
      layout.samples = share + "samples/";
      layout.docs = share + "docs/";
    }
  }
  // A copy of the self-contained tree that its user may not write (a shared folder, a
  // read-only mount) keeps nothing there either.
  if (!layout.per_user && !app.empty() && access(app.c_str(), W_OK) != 0) layout.per_user = true;
  if (layout.per_user) {
    const std::string config = Base_Folder("XDG_CONFIG_HOME", ".config");
    const std::string data = Base_Folder("XDG_DATA_HOME", ".local/share");
    layout.config_dir = config.empty() ? "" : config + "mervane/";
    layout.data_dir = data.empty() ? "" : data + "mervane/";
  }
  return layout;
}

std::string Seed_User_Folders(const Program_Layout& layout) {
  Seeded().clear();
  Shipped_Root().clear();
  if (!layout.per_user) return "";
  Shipped_Root() = layout.shipped_root;
  std::string problem;
  if (layout.config_dir.empty() || layout.data_dir.empty())
    problem = "No Home Folder Is Set (HOME) - Mervane Starts From Its Shipped Defaults And Keeps No Settings...";
  if (!layout.config_dir.empty()) Made(layout.config_dir, problem);
  for (const char* kind : Working_Folders) {
    const std::string shipped = layout.shipped_root + kind + "/";
    const std::string own = layout.data_dir.empty() ? "" : layout.data_dir + kind + "/";
    const bool whole = !own.empty() && Made(own, problem) && Seed_Folder(shipped, own, problem);
    // Without a home, the shipped folder even where it is missing: never a relative path.
    Seeded()[kind] = whole || (!own.empty() && !Is_Folder(shipped)) ? own : shipped;
  }
  return problem;
}

std::string Seeded_Folder(const std::string& kind) {
  const auto it = Seeded().find(kind);
  return it == Seeded().end() ? "" : it->second;
}

bool Is_Shipped_Folder(const std::string& kind, const std::string& folder) {
  if (Shipped_Root().empty() || folder.empty()) return false;
  return With_Separator(fs::path(folder).lexically_normal().string()) == Shipped_Root() + kind + "/";
}

}  // namespace kx
