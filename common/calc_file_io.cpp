#include "common/calc_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <limits>

#include "common/file_utils.h"
#include "common/text_codec.h"
#include "common/trash.h"

namespace kx {

namespace {

// The text std::to_chars gives for a finite non-zero value in the general form with `digits`
// significant digits (its exponent's E in capitals), without its general rounding (the dearest part of writing a file or a
// detail text). The value times the power of ten that brings its digits before the point is
// held exactly as the sum of two doubles (Dekker's product, the power exact up to 1E+22), so
// that the rounding to the nearest integer is decided exactly; a tie, or a value that needs
// another power, gives false and the caller rounds the value itself.
bool General_From_Product(double value, int digits, char* out, char*& end) {
  static constexpr double Ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool negative = value < 0;
  const double v = negative ? -value : value;
  if (!(v >= std::numeric_limits<double>::min())) return false;  // subnormal
  const double low = Ten[digits - 1], high = Ten[digits];
  // The decimal exponent, from the binary one (floor(e2 log10 2) exactly, for |e2| < 1700):
  // at most one too small.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  int exponent = (e2 * 78913) >> 18;
  double whole = 0;
  for (int tries = 0;; ++tries) {
    const int k = digits - 1 - exponent;
    if (k < 0 || k > 22 || tries > 2) return false;
    const double p = Ten[k];
    // hi + lo == v p exactly.
    const double hi = v * p;
#ifdef __FMA__
    const double lo = std::fma(v, p, -hi);
#else
    constexpr double Split = 134217729.0;  // 2^27 + 1
    const double va = v * Split, vh = va - (va - v), vl = v - vh;
    const double pa = p * Split, ph = pa - (pa - p), pl = p - ph;
    const double lo = ((vh * ph - hi) + vh * pl + vl * ph) + vl * pl;
#endif
    if (hi < low || (hi == low && lo < 0)) {
      --exponent;
      continue;
    }
    if (hi >= high) {
      ++exponent;
      continue;
    }
    const double i = static_cast<double>(static_cast<std::int64_t>(hi));  // floor: 0 < hi < 2^53
    // hi - i - 0.5 is exact, and a sum has the sign of its exact value.
    if ((hi - i - 0.5) == -lo) return false;  // a tie
    const double above_half = (hi - i - 0.5) + lo;
    whole = above_half > 0 ? i + 1 : i;
    if (whole >= high) {
      whole = low;
      ++exponent;
    }
    break;
  }
  char d[16];
  // The digits, the last eight and the first ones each in 32 bits.
  const auto w = static_cast<std::uint64_t>(whole);
  auto first = static_cast<std::uint32_t>(w / 100000000), last = static_cast<std::uint32_t>(w % 100000000);
  int at = digits - 1;
  for (int k = 0; k < 8 && at >= 0; ++k, last /= 10) d[at--] = static_cast<char>('0' + last % 10);
  for (; at >= 0; first /= 10) d[at--] = static_cast<char>('0' + first % 10);
  int n = digits;
  while (n > 1 && d[n - 1] == '0') --n;
  char* o = out;
  if (negative) *o++ = '-';
  if (exponent < -4 || exponent >= digits) {
    *o++ = d[0];
    if (n > 1) {
      *o++ = '.';
      for (int i = 1; i < n; ++i) *o++ = d[i];
    }
    *o++ = 'E';
    *o++ = exponent < 0 ? '-' : '+';
    const int e = exponent < 0 ? -exponent : exponent;
    if (e >= 100) *o++ = static_cast<char>('0' + e / 100);
    *o++ = static_cast<char>('0' + e / 10 % 10);
    *o++ = static_cast<char>('0' + e % 10);
  } else if (exponent >= 0) {
    for (int i = 0; i <= exponent; ++i) *o++ = i < n ? d[i] : '0';
    if (n > exponent + 1) {
      *o++ = '.';
      for (int i = exponent + 1; i < n; ++i) *o++ = d[i];
    }
  } else {
    *o++ = '0';
    *o++ = '.';
    for (int i = -1; i > exponent; --i) *o++ = '0';
    for (int i = 0; i < n; ++i) *o++ = d[i];
  }
  end = o;
  return true;
}

}  // namespace

std::string Format_Number(double value, Num_Kind kind) {
  if (std::isnan(value)) return "0";
  if (kind == Num_Kind::Integer) {
    double r = std::nearbyint(value);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
    return buf;
  }
  int digits = kind == Num_Kind::Single ? 7 : 15;
  if (kind == Num_Kind::Single) value = static_cast<float>(value);
  if (value == 0) return "0";
  // The text of printf's "%.*G", trailing zeros of the mantissa dropped, without printf's cost
  // (a vent's history prints a hundred thousand lines of these).
  char buf[64];
  char* end = nullptr;
  if (!std::isfinite(value) || !General_From_Product(value, digits, buf, end)) {
    end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits).ptr;
    for (char* c = buf; c != end; ++c)
      if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  }
  // No zero before the point.
  const char* begin = buf;
  if (end - buf >= 2 && buf[0] == '0' && buf[1] == '.') {
    begin = buf + 1;
  } else if (end - buf >= 3 && buf[0] == '-' && buf[1] == '0' && buf[2] == '.') {
    buf[1] = '-';
    begin = buf + 1;
  }
  return std::string(begin, static_cast<std::size_t>(end - begin));
}

namespace {

void Put_Line(std::string& bytes, std::string_view text) {
  bytes += Utf8_To_Cp1252(text);
  bytes += "\r\n";
}

std::string Print_Form(double value, Num_Kind kind) {
  std::string s = Format_Number(value, kind);
  if (s[0] != '-') s.insert(s.begin(), ' ');
  return s + " ";
}

std::string Quoted(std::string_view text) {
  std::string s = "\"";
  s += text;
  s += '"';
  return s;
}

}  // namespace

void Calc_Writer::Print_Number(double value, Num_Kind kind) { Put_Line(bytes_, Print_Form(value, kind)); }

void Calc_Writer::Print_Text(std::string_view text) {
  bool needs_quotes = text.find(',') != std::string_view::npos || (!text.empty() && text[0] == '"');
  // A text holding a double quote cannot be quoted back faithfully; quotes are its end.
  Put_Line(bytes_, needs_quotes && text.find('"', 1) == std::string_view::npos ? Quoted(text) : std::string(text));
}

void Calc_Writer::Value_Number(double value, Num_Kind kind) { Put_Line(bytes_, Format_Number(value, kind)); }

void Calc_Writer::Value_Text(std::string_view text) { Put_Line(bytes_, Quoted(text)); }

void Calc_Writer::Line(std::string_view text) { Put_Line(bytes_, text); }

namespace {

bool Write_All(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new contents go to a hidden file beside the target (so that the rename stays on one
// file system), written whole and flushed to the disk before anything else happens. Its
// path, or empty after a failure, which leaves nothing behind.
std::string Write_Beside(const std::string& path, const std::string& bytes) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return "";
  const std::string temp = folder + "." + name + ".kxtmp";
  // One left by a save that was killed part-way is stale: it goes, and the new one is made
  // afresh (never written through a link that stands in its place).
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return "";
  bool ok = Write_All(fd, bytes);
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return "";
  }
  return temp;
}

// Makes a rename in the folder last across a power failure; a folder that cannot be
// flushed does not undo the save.
void Sync_Folder_Of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The one step that replaces the file: an atomic rename, so that the path holds the old
// file or the new one at every moment.
bool Put_In_Place(const std::string& temp, const std::string& path) {
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  Sync_Folder_Of(path);
  return true;
}

// The file a path names: a symbolic link is followed to the file it points to (which may not
// exist yet), so that a save through the link writes that file rather than replacing the
// link by a file of its own. A loop of links names no file: nothing, and the save fails with
// the links left as they are.
std::optional<std::string> Link_Target(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p.string();
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return p.string();
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return std::nullopt;
}

}  // namespace

bool Write_File_Safely(const std::string& given, const std::string& bytes,
                       const std::function<void(const std::string& path)>& keep_old) {
  const std::optional<std::string> target = Link_Target(given);
  if (!target) return false;
  const std::string& path = *target;
  const std::string temp = Write_Beside(path, bytes);
  if (temp.empty()) return false;
  std::error_code ec;
  if (keep_old && std::filesystem::is_regular_file(path, ec)) keep_old(path);
  return Put_In_Place(temp, path);
}

bool Replace_Keeping_Old(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  if (path.empty() || std::filesystem::is_directory(path, ec)) return false;
  if (File_Exists(path, 0) != 0 && File_Exists(path, 1) != 1) return false;  // read-only or locked
  // A trash that cannot take the old contents does not stop the save.
  return Write_File_Safely(path, bytes, [](const std::string& old) { Trash_Copy(old); });
}

std::optional<std::string> Read_File(const std::string& path) {
  // Opened without waiting, so that a FIFO named as a file does not block; only a regular
  // file is read, and never more than the length it had when opened (a device or a file
  // that grows while it is read cannot make the reader grow without bound).
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;  // shortened while being read: what is there
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

Calc_Reader::Calc_Reader(std::string_view bytes) : text_(Cp1252_To_Utf8(bytes)) {}

std::optional<Calc_Reader> Calc_Reader::Open(const std::string& path) {
  auto bytes = Read_File(path);
  if (!bytes) return std::nullopt;
  return Calc_Reader(*bytes);
}

namespace {
bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool Calc_Reader::Item(std::string& out) {
  if (At_End()) {
    ++past_end_;
    return false;
  }
  while (pos_ < text_.size() && Is_Blank(text_[pos_])) ++pos_;
  std::string item;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n' && text_[pos_] != '\r')
      item += text_[pos_++];
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    // Skip to the delimiter after the closing quote.
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
      ++pos_;
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
      item += text_[pos_++];
    while (!item.empty() && Is_Blank(item.back())) item.pop_back();
  }
  cut_ = pos_ < text_.size() && text_[pos_] == ',';
  if (cut_) {
    ++pos_;
  } else {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  out = item;
  return true;
}

std::optional<double> Parse_File_Number(std::string_view item) {
  while (!item.empty() && Is_Blank(item.front())) item.remove_prefix(1);
  while (!item.empty() && Is_Blank(item.back())) item.remove_suffix(1);
  if (item.empty()) return std::nullopt;
  std::string s(item);
  if (s[0] == '+') s.erase(0, 1);
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Item_Of(std::string_view line) {
  Calc_Reader r(line);
  std::string out;
  r.Item(out);
  return out;
}

bool Spells_No_Double(std::string_view text) {
  while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (p != text.data() + text.size()) return false;
  return ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v));
}

bool Calc_Reader::Number(double& out) {
  std::string item;
  if (!Item(item)) return false;
  if (cut_) {
    std::string rest;
    Line(rest);
    return false;
  }
  auto v = Parse_File_Number(item);
  if (!v) return false;
  out = *v;
  return true;
}

std::optional<float> To_Single(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

bool Calc_Reader::Number(float& out) {
  double v = 0;
  if (!Number(v)) return false;
  const std::optional<float> single = To_Single(v);
  if (!single) return false;
  out = *single;
  return true;
}

namespace {
// A whole number, as every whole item is written: a number with a fraction in its place is
// a value line out of its place (a base pressure of 14.73 where a flag or an index stands),
// never one to round into a flag or an index.
template <typename T>
bool To_Integer(double v, T& out) {
  const double r = std::nearbyint(v);
  if (r != v) return false;
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(r);
  return true;
}
}  // namespace

bool Calc_Reader::Number(std::int16_t& out) {
  double v = 0;
  return Number(v) && To_Integer(v, out);
}
bool Calc_Reader::Number(std::int32_t& out) {
  double v = 0;
  return Number(v) && To_Integer(v, out);
}
bool Calc_Reader::Line(std::string& out) {
  if (At_End()) {
    ++past_end_;
    return false;
  }
  size_t end = pos_;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  out = text_.substr(pos_, end - pos_);
  pos_ = end;
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return true;
}

void Calc_Reader::Skip(int n) {
  std::string dummy;
  for (int i = 0; i < n; ++i) Item(dummy);
}

}  // namespace kx
