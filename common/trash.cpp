#include "common/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

namespace kx {

namespace fs = std::filesystem;

namespace {

std::string Home_Trash() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return "";
  return std::string(home) + "/.local/share/Trash";
}

// The device of the path, or of its nearest existing folder when it does not exist yet.
bool Device_Of(fs::path p, dev_t& device) {
  for (;;) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) {
      device = st.st_dev;
      return true;
    }
    if (p == p.root_path() || p.empty()) return false;
    p = p.parent_path();
  }
}

// The top folder of the mount that holds the file: the highest folder on the file's device.
fs::path Mount_Top(const fs::path& file, dev_t device) {
  fs::path top = file.parent_path();
  while (top != top.root_path()) {
    struct stat st {};
    const fs::path up = top.parent_path();
    if (::stat(up.c_str(), &st) != 0 || st.st_dev != device) break;
    top = up;
  }
  return top;
}

// A folder that is there as a folder (never a link to one), made when missing.
bool Have_Folder(const std::string& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  if (::mkdir(dir.c_str(), 0700) == 0) return true;
  return errno == EEXIST && ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path as the info file keeps it: a URI path, every byte but the unreserved ones and
// the separators percent-encoded.
std::string Uri_Path(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Deletion_Date() {
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

bool Write_All(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A number for a trashed name past the first few: random, so that finding a free name costs
// the same however many copies of one name the trash already holds.
unsigned long Random_Number() {
  thread_local std::mt19937_64 random;
  thread_local pid_t seeded_in = 0;
  if (seeded_in != ::getpid()) {
    seeded_in = ::getpid();
    std::random_device device;
    random.seed((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ static_cast<std::uint64_t>(seeded_in));
  }
  return static_cast<unsigned long>(100 + random() % 999999900);
}

// Claims a free name in the trash by creating its info file exclusively: "name", then
// "stem.2.ext" to "stem.9.ext", then "stem.N.ext" for a random N. Empty when no name could be
// claimed.
std::string Claim_Name(const std::string& trash, const std::string& file_name, const std::string& original) {
  const size_t dot = file_name.rfind('.');
  const bool has_ext = dot != std::string::npos && dot > 0;
  const std::string stem = has_ext ? file_name.substr(0, dot) : file_name;
  const std::string ext = has_ext ? file_name.substr(dot) : std::string();
  const std::string info = "[Trash Info]\nPath=" + Uri_Path(original) + "\nDeletionDate=" + Deletion_Date() + "\n";
  constexpr int Numbered = 9, Attempts = 100;
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    const unsigned long n = attempt <= Numbered ? static_cast<unsigned long>(attempt) : Random_Number();
    const std::string name = n == 1 ? file_name : stem + "." + std::to_string(n) + ext;
    const std::string info_path = trash + "/info/" + name + ".trashinfo";
    const int fd = ::open(info_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return "";
    }
    struct stat st {};
    const bool taken = ::lstat((trash + "/files/" + name).c_str(), &st) == 0;
    const bool written = !taken && Write_All(fd, info.data(), info.size());
    ::close(fd);
    if (written) return name;
    ::unlink(info_path.c_str());
    if (!taken) return "";
  }
  return "";
}

bool Copy_Bytes(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!Write_All(out, buffer, static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  return ok;
}

// A copy, never a link: a file kept by a link would change with the file when it is written
// where it is, and its second link would make the next save take the file for one the user
// linked.
bool Put_In(const std::string& trash, const std::string& file) {
  std::error_code ec;
  fs::create_directories(fs::path(trash).parent_path(), ec);  // a fresh home's data folder
  if (!Have_Folder(trash) || !Have_Folder(trash + "/files") || !Have_Folder(trash + "/info")) return false;
  const std::string name = Claim_Name(trash, fs::path(file).filename().string(), file);
  if (name.empty()) return false;
  const std::string target = trash + "/files/" + name;
  if (Copy_Bytes(file, target)) return true;
  ::unlink(target.c_str());
  ::unlink((trash + "/info/" + name + ".trashinfo").c_str());
  return false;
}

}  // namespace

bool Trash_Copy(const std::string& path) {
  std::error_code ec;
  const fs::path file = fs::absolute(fs::path(path), ec).lexically_normal();
  struct stat st {};
  if (ec || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // Without a home there is no trash of the user's to find (nor to tell a file's mount from).
  const std::string home = Home_Trash();
  if (home.empty()) return false;
  dev_t home_device = 0;
  const bool home_here = Device_Of(home, home_device) && home_device == st.st_dev;
  if (home_here && Put_In(home, file.string())) return true;
  if (!home_here) {
    // The trash of the file's own mount: a shared ".Trash" (a sticky folder, not a link)
    // with a folder per user, else the user's own ".Trash-uid".
    const fs::path top = Mount_Top(file, st.st_dev);
    const std::string uid = std::to_string(::getuid());
    struct stat shared {};
    const std::string shared_trash = (top / ".Trash").string();
    if (::lstat(shared_trash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX) != 0 &&
        Put_In(shared_trash + "/" + uid, file.string()))
      return true;
    if (Put_In((top / (".Trash-" + uid)).string(), file.string())) return true;
  }
  // Where the file's own mount has no trash to be had, the home trash.
  return !home_here && Put_In(home, file.string());
}

}  // namespace kx
