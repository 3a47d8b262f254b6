#include "app/shell/user_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/shell/shell_paths.h"
#include "common/file_utils.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

constexpr const char* Working_Folders[4] = {"Files", "Ini", "Properties", "Specifications"};

bool Ends_With(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// An XDG base folder: the variable when it holds an absolute path (a relative one is to be
// ignored), else HOME + the fallback.
std::string Base_Folder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return With_Separator(value);
  const char* home = std::getenv("HOME");
  return With_Separator(std::string(home && home[0] ? home : "/") + "/" + fallback);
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
  const std::string package_tail = "/lib/mervane/";
  if (Ends_With(app, package_tail)) {
    const std::string prefix = app.substr(0, app.size() - package_tail.size() + 1);
    const std::string share = prefix + "share/mervane/";
    if (Is_Folder(share)) {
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
    layout.config_dir = Base_Folder("XDG_CONFIG_HOME", ".config") + "mervane/";
    layout.data_dir = Base_Folder("XDG_DATA_HOME", ".local/share") + "mervane/";
  }
  return layout;
}

void Seed_User_Folders(const Program_Layout& layout) {
  if (!layout.per_user) return;
  Make_Folder(layout.config_dir);
  for (const char* kind : Working_Folders) {
    const fs::path target_root = layout.data_dir + kind;
    std::error_code ec;
    fs::create_directories(target_root, ec);
    const fs::path source_root = layout.shipped_root + kind;
    if (!fs::is_directory(source_root, ec)) continue;
    for (fs::recursive_directory_iterator it(source_root, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const fs::path target = target_root / fs::relative(it->path(), source_root, ec);
      if (ec) break;
      // A name the user has (a file, a folder, a link, even a broken one) is theirs.
      if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
      fs::create_directories(target.parent_path(), ec);
      std::error_code copy_ec;
      if (fs::copy_file(it->path(), target, copy_ec))
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, copy_ec);
      ec.clear();
    }
  }
}

}  // namespace kx
