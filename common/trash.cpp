#include "common/trash.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <functional>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

// The names the trash gives a copy of file_name: "name", then "stem.2.ext" to "stem.9.ext",
// then "stem.N.ext" for a random N.
struct Trash_Names {
  std::string stem, ext, whole;
  explicit Trash_Names(const std::string& file_name) : whole(file_name) {
    const size_t dot = file_name.rfind('.');
    const bool has_ext = dot != std::string::npos && dot > 0;
    stem = has_ext ? file_name.substr(0, dot) : file_name;
    ext = has_ext ? file_name.substr(dot) : std::string();
  }
  std::string Numbered(unsigned long n) const { return n == 1 ? whole : stem + "." + std::to_string(n) + ext; }
  // Whether an entry's name is one of them.
  bool Holds(const std::string& name) const {
    if (name == whole) return true;
    if (name.size() <= stem.size() + 1 + ext.size() || name.compare(0, stem.size() + 1, stem + ".") != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
      return false;
    const std::string n = name.substr(stem.size() + 1, name.size() - stem.size() - 1 - ext.size());
    return n.find_first_not_of("0123456789") == std::string::npos;
  }
};

constexpr const char* Info_Suffix = ".trashinfo";
// A copy on its way into the trash: hidden in files/ until its info file is written.
constexpr const char* Pending_Prefix = ".kxtrash-";

std::string Info_Text(const std::string& original) {
  return "[Trash Info]\nPath=" + Uri_Path(original) + "\nDeletionDate=" + Deletion_Date() + "\n";
}

bool Lstat_Missing(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The file's whole contents: every byte of a file no longer than the trash's info files are.
std::string Small_File(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || text.size() > 65536) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

// The "Path=" line of an info text, empty when it has none.
std::string Info_Path(const std::string& info) {
  const size_t at = info.find("\nPath=");
  if (at == std::string::npos) return "";
  const size_t start = at + 6, end = info.find('\n', start);
  return info.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The entry an info file's name stands for, its name without the suffix; empty for a file of
// info/ that is no info file.
std::string Entry_Of_Info(const std::string& info_name) {
  const size_t suffix = std::char_traits<char>::length(Info_Suffix);
  if (info_name.size() <= suffix || info_name.compare(info_name.size() - suffix, suffix, Info_Suffix) != 0) return "";
  return info_name.substr(0, info_name.size() - suffix);
}

// What a save killed while putting a copy of the file into this trash left: a hidden copy or
// info text that no live save holds (each holds a lock on its own until it has its name), and an info file of
// the file's names with no copy beside it that names this file and that no live save holds.
void Remove_Leftovers(const std::string& trash, const Trash_Names& names, const std::string& original) {
  std::error_code ec;
  for (const char* folder : {"/files/", "/info/"}) {
    for (fs::directory_iterator it(trash + folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.rfind(Pending_Prefix, 0) != 0) continue;
      const std::string path = trash + folder + name;
      const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      struct stat held {}, now {};
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
          ::lstat(path.c_str(), &now) == 0 && now.st_ino == held.st_ino)
        ::unlink(path.c_str());
      ::close(fd);
    }
  }
  const std::string uri = Uri_Path(original);
  for (fs::directory_iterator it(trash + "/info", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string info_name = it->path().filename().string();
    const std::string name = Entry_Of_Info(info_name);
    if (name.empty()) continue;
    if (!names.Holds(name) || !Lstat_Missing(trash + "/files/" + name)) continue;
    const std::string path = trash + "/info/" + info_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
        Lstat_Missing(trash + "/files/" + name) && Info_Path(Small_File(fd)) == uri)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

// A new file of the trash's folder (ending with "/") under a hidden name of its own, locked
// for as long as this save holds it: its descriptor, negative when none could be made, and name.
// One a cleaner took for a leftover between its making and the lock is given up for another.
int Open_Pending(const std::string& folder, std::string& pending) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    pending = folder + Pending_Prefix + std::to_string(::getpid()) + "-" + std::to_string(Random_Number());
    const int fd = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    ::flock(fd, LOCK_EX);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  return -1;
}

// The copy, under a hidden name of its own in files/, written whole and flushed; locked for as
// long as this save holds it. Its descriptor (negative when none could be made) and name.
int Copy_Pending(const std::string& from, const std::string& trash, std::string& pending) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return -1;
  const int out = Open_Pending(trash + "/files/", pending);
  if (out < 0) {
    ::close(in);
    return -1;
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
  ::close(in);
  if (ok && ::fsync(out) == 0) return out;
  const int error = errno;  // the reason the caller may tell (a full disk)
  ::unlink(pending.c_str());
  ::close(out);
  errno = error;
  return -1;
}

// The info text under a hidden name of its own in info/, written whole and flushed, locked
// (its lock goes with the file to the name it is linked to); its descriptor, negative when
// none could be made.
int Info_Pending(const std::string& trash, const std::string& text, std::string& pending) {
  const int fd = Open_Pending(trash + "/info/", pending);
  if (fd < 0) return -1;
  if (Write_All(fd, text.data(), text.size()) && ::fsync(fd) == 0) return fd;
  ::unlink(pending.c_str());
  ::close(fd);
  return -1;
}

// Claims the info name for the text: a hard link to the hidden info file, which fails when the
// name is taken, so that an info file is never seen without its whole text; on a file system
// without hard links, the name made exclusively and written (then held locked by *own_fd).
// 1 claimed, 0 taken, -1 failed.
int Claim_Info(const std::string& pending, const std::string& info_path, const std::string& text, int& own_fd) {
  own_fd = -1;
  if (::link(pending.c_str(), info_path.c_str()) == 0) return 1;
  if (errno == EEXIST) return 0;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return -1;
  const int fd = ::open(info_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? 0 : -1;
  ::flock(fd, LOCK_EX);
  if (Write_All(fd, text.data(), text.size()) && ::fsync(fd) == 0) {
    own_fd = fd;
    return 1;
  }
  ::unlink(info_path.c_str());
  ::close(fd);
  return -1;
}

// Gives the pending copy a free name of the trash: its info file takes the name first (locked
// until the copy has its name, so that no cleaner takes it for a leftover), then the copy,
// never over another file. The name; empty when none could be given.
std::string Name_Copy(const std::string& trash, const std::string& pending, const Trash_Names& names,
                      const std::string& original) {
  const std::string text = Info_Text(original);
  std::string info_pending;
  const int info_fd = Info_Pending(trash, text, info_pending);
  if (info_fd < 0) return "";
  std::string given;
  constexpr int Numbered = 9, Attempts = 100;
  for (int attempt = 1; attempt <= Attempts && given.empty(); ++attempt) {
    const unsigned long n = attempt <= Numbered ? static_cast<unsigned long>(attempt) : Random_Number();
    const std::string name = names.Numbered(n);
    const std::string info_path = trash + "/info/" + name + Info_Suffix;
    const std::string target = trash + "/files/" + name;
    if (!Lstat_Missing(target)) continue;
    int own_fd = -1;
    const int claimed = Claim_Info(info_pending, info_path, text, own_fd);
    if (claimed < 0) break;
    if (claimed == 0) continue;
    bool named = ::renameat2(AT_FDCWD, pending.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
    const bool taken = !named && errno == EEXIST;
    // (A file system that cannot refuse to replace: the name was free a moment ago.)
    if (!named && errno == EINVAL) named = Lstat_Missing(target) && std::rename(pending.c_str(), target.c_str()) == 0;
    if (named) given = name;
    else ::unlink(info_path.c_str());
    if (own_fd >= 0) ::close(own_fd);
    if (!named && !taken) break;
  }
  ::unlink(info_pending.c_str());
  ::close(info_fd);
  return given;
}

// A copy, never a link: a file kept by a link would change with the file when it is written
// where it is, and its second link would make the next save take the file for one the user
// linked. A save killed at any moment leaves a whole entry (the copy and its info) or none
// that a trash lists, and what it left goes at the next save of the file.
bool Put_In(const std::string& trash, const std::string& file) {
  std::error_code ec;
  fs::create_directories(fs::path(trash).parent_path(), ec);  // a fresh home's data folder
  if (!Have_Folder(trash) || !Have_Folder(trash + "/files") || !Have_Folder(trash + "/info")) return false;
  const Trash_Names names(fs::path(file).filename().string());
  Remove_Leftovers(trash, names, file);
  std::string pending;
  const int fd = Copy_Pending(file, trash, pending);
  if (fd < 0) return false;
  const bool named = !Name_Copy(trash, pending, names, file).empty();
  if (!named) ::unlink(pending.c_str());
  ::close(fd);
  return named;
}

// The trashes a copy of the file may go to, in the order they are tried.
std::vector<std::string> Trashes_For(const fs::path& file, const struct stat& st) {
  // Without a home there is no trash of the user's to find (nor to tell a file's mount from).
  const std::string home = Home_Trash();
  if (home.empty()) return {};
  dev_t home_device = 0;
  if (Device_Of(home, home_device) && home_device == st.st_dev) return {home};
  // The trash of the file's own mount: a shared ".Trash" (a sticky folder, not a link) with a
  // folder per user, else the user's own ".Trash-uid"; where the mount has none to be had,
  // the home trash.
  std::vector<std::string> trashes;
  const fs::path top = Mount_Top(file, st.st_dev);
  const std::string uid = std::to_string(::getuid());
  struct stat shared {};
  const std::string shared_trash = (top / ".Trash").string();
  if (::lstat(shared_trash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX) != 0)
    trashes.push_back(shared_trash + "/" + uid);
  trashes.push_back((top / (".Trash-" + uid)).string());
  trashes.push_back(home);
  return trashes;
}

}  // namespace

bool Trash_Copy(const std::string& path) {
  std::error_code ec;
  const fs::path file = fs::absolute(fs::path(path), ec).lexically_normal();
  struct stat st {};
  if (ec || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  for (const std::string& trash : Trashes_For(file, st))
    if (Put_In(trash, file.string())) return true;
  return false;
}

namespace {

// A URI path of an info file as the path it names.
std::string Path_Of_Uri(const std::string& uri) {
  std::string out;
  for (size_t i = 0; i < uri.size(); ++i) {
    unsigned byte = 0;
    if (uri[i] == '%' && i + 2 < uri.size() &&
        std::from_chars(uri.data() + i + 1, uri.data() + i + 3, byte, 16).ptr == uri.data() + i + 3) {
      out += static_cast<char>(byte);
      i += 2;
    } else {
      out += uri[i];
    }
  }
  return out;
}

// The newest entry of a trash whose info file's name (without its suffix) take_name takes,
// whose Path= line names a path take_path takes and whose copy take_copy takes; empty when
// none. An info file without a path (cut short, or written by another program) names no
// file, and so is no file's copy.
std::string Newest_Entry(const std::string& trash, const std::function<bool(const std::string&)>& take_name,
                         const std::function<bool(const std::string&)>& take_path,
                         const std::function<bool(const std::string&)>& take_copy) {
  struct Entry {
    std::string copy, date;
    struct timespec time {};
  };
  std::vector<Entry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(trash + "/info", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string info_name = it->path().filename().string();
    const std::string name = Entry_Of_Info(info_name);
    if (name.empty()) continue;
    const std::string copy = trash + "/files/" + name;
    struct stat kept {};
    if (::lstat(copy.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode) || !take_name(name)) continue;
    const int fd = ::open((trash + "/info/" + info_name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    const std::string text = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? Small_File(fd) : "";
    ::close(fd);
    const std::string original = Path_Of_Uri(Info_Path(text));
    if (original.empty() || !take_path(original)) continue;
    const size_t at = text.find("\nDeletionDate=");
    entries.push_back({copy, at == std::string::npos ? "" : text.substr(at + 14, 19), info.st_mtim});
  }
  // Newest first: by the date the entry names, then by when its info file was written.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.date != b.date) return a.date > b.date;
    if (a.time.tv_sec != b.time.tv_sec) return a.time.tv_sec > b.time.tv_sec;
    return a.time.tv_nsec > b.time.tv_nsec;
  });
  for (const Entry& e : entries)
    if (!take_copy || take_copy(e.copy)) return e.copy;
  return "";
}

}  // namespace

std::string Trashed_Copy_Of(const std::string& path, const std::function<bool(const std::string&)>& whole) {
  std::error_code ec;
  const fs::path file = fs::absolute(fs::path(path), ec).lexically_normal();
  struct stat st {};
  if (ec || ::stat(file.c_str(), &st) != 0) return "";
  const Trash_Names names(file.filename().string());
  for (const std::string& trash : Trashes_For(file, st)) {
    // A copy kept under the file's own path, else (for a file of more than one name) one kept
    // under another of its names.
    const std::string own = Newest_Entry(
        trash, [&](const std::string& name) { return names.Holds(name); },
        [&](const std::string& original) { return original == file.string(); }, whole);
    if (!own.empty()) return own;
    if (st.st_nlink < 2) continue;
    const std::string linked = Newest_Entry(
        trash, [](const std::string&) { return true; },
        [&](const std::string& original) {
          struct stat other {};
          return ::stat(original.c_str(), &other) == 0 && other.st_ino == st.st_ino && other.st_dev == st.st_dev;
        },
        whole);
    if (!linked.empty()) return linked;
  }
  return "";
}

}  // namespace kx
