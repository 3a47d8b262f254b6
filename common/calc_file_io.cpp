#include "common/calc_file_io.h"
#include "common/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <random>

#include "common/file_utils.h"
#include "common/plain_number.h"
#include "common/text_codec.h"
#include "common/trash.h"

namespace kx {

namespace {

constexpr double Exact_Pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// 10^k for k = -22 to 22, each the double nearest it (exact from 10^0 up).
constexpr double Near_Pow10[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12,
                                 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                                 1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                                 1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,
                                 1e22};

// 5^k for k = 0 to 27, each below 2^63.
constexpr auto Pow5 = [] {
  std::array<std::uint64_t, 28> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 5;
  return p;
}();

// a * b = p + e exactly (Dekker's product: the halves of each factor multiply without rounding),
// for factors and a product well inside the normal range. The same error as fma(a, b, -p),
// without a library call on a target that has no fused multiply-add.
inline void Exact_Product(double a, double b, double& p, double& e) {
  constexpr double split = 134217729.0;  // 2^27 + 1
  p = a * b;
  const double ca = split * a, ah = ca - (ca - a), al = a - ah;
  const double cb = split * b, bh = cb - (cb - b), bl = b - bh;
  e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// The eight digits of v < 10^8 as eight characters in one word, the first in its lowest byte,
// leading zeros included: halves of four, quarters of two and the digits of each worked out side
// by side in lanes of the word (a quotient by a constant as a product and a shift, exact within
// these ranges).
static_assert(std::endian::native == std::endian::little);
__attribute__((always_inline)) inline std::uint64_t Eight_Digits(std::uint32_t v) {
  const std::uint64_t halves = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
  const std::uint64_t high = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;  // / 100 in each
  const std::uint64_t quarters = ((halves - 100 * high) << 16) | high;
  std::uint64_t tens = ((quarters * 103) >> 10) & 0x000F000F000F000FULL;  // / 10 in each
  tens |= (quarters - 10 * tens) << 8;
  return tens | 0x3030303030303030ULL;
}

__extension__ typedef unsigned __int128 Digit_Block;  // 16 characters in a register

// The digits of a rounded number as characters in one register, the first in the lowest byte
// and zero bytes above the last: what the number's text is laid out from, a point put in and
// the whole written in one store of sixteen characters (out has the room). With SSE2 the eight
// halves of four digits, the sixteen quarters of two and the digits of each are worked out side
// by side in the lanes of one register (each quotient a product and a shift, exact within these
// ranges) and stay there until they are stored; otherwise eight at a time in a word.
#if defined(__SSE2__)
class Digit_Text {
 public:
  // The `digits` digits of n < 10^digits (7 or 15), leading zeros included.
  static Digit_Text Of(std::uint64_t n, int digits) {
    if (digits <= 8) return Digit_Text(_mm_cvtsi64_si128(static_cast<long long>(Eight_Digits(static_cast<std::uint32_t>(n)) >> 8)));
    const std::uint64_t high = n / 100000000;
    const __m128i v = _mm_set_epi64x(static_cast<long long>(n - high * 100000000), static_cast<long long>(high));
    // v / 10^4 = (v 3518437209) >> 45 for v < 10^8, in each 64-bit lane.
    const __m128i upper = _mm_srli_epi64(_mm_mul_epu32(v, _mm_set1_epi32(static_cast<int>(3518437209u))), 45);
    const __m128i lower = _mm_sub_epi32(v, _mm_mul_epu32(upper, _mm_set1_epi32(10000)));
    // Four numbers below 10^4 in the 32-bit lanes, in the order of their digits.
    const __m128i fours = _mm_or_si128(upper, _mm_slli_epi64(lower, 32));
    // y / 100 = (y 5243) >> 19 for y < 43699, in the low 16 bits of each 32-bit lane.
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi32(5243)), 3);
    const __m128i rest = _mm_sub_epi16(fours, _mm_mullo_epi16(hundreds, _mm_set1_epi32(100)));
    const __m128i twos = _mm_or_si128(hundreds, _mm_slli_epi32(rest, 16));
    // w / 10 = (w 103) >> 10 for w < 179, in each 16-bit lane.
    const __m128i tens = _mm_srli_epi16(_mm_mullo_epi16(twos, _mm_set1_epi16(103)), 10);
    const __m128i ones = _mm_sub_epi16(twos, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    const __m128i text = _mm_or_si128(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
    // Sixteen digits, the first the leading zero of the eighth: dropped.
    return Digit_Text(_mm_srli_si128(text, 1));
  }
  // The digits up to the last that is not 0, of the first `digits` (the first is not 0).
  int Significant(int digits) const {
    const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v_, _mm_set1_epi8('0'))));
    return 32 - std::countl_zero(~zeros & ((1u << digits) - 1));
  }
  // The digits from `place` (1 to 14) on a place higher, the last of sixteen dropped: the
  // place is left for the point, written after.
  Digit_Text Opened_At(int place) const {
    // A byte of ones below each place.
    static constexpr auto Below = [] {
      std::array<std::array<unsigned char, 16>, 16> b{};
      for (std::size_t p = 0; p < 16; ++p)
        for (std::size_t i = 0; i < p; ++i) b[p][i] = 0xFF;
      return b;
    }();
    const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Below[static_cast<std::size_t>(place)].data()));
    return Digit_Text(_mm_or_si128(_mm_and_si128(keep, v_), _mm_andnot_si128(keep, _mm_slli_si128(v_, 1))));
  }
  void Put(char* at) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v_); }

 private:
  explicit Digit_Text(__m128i v) : v_(v) {}
  __m128i v_;
};
#else
class Digit_Text {
 public:
  static Digit_Text Of(std::uint64_t n, int digits) {
    if (digits <= 8) return Digit_Text(Eight_Digits(static_cast<std::uint32_t>(n)) >> 8);
    const std::uint64_t high = n / 100000000;
    return Digit_Text((Eight_Digits(static_cast<std::uint32_t>(high)) |
                       static_cast<Digit_Block>(Eight_Digits(static_cast<std::uint32_t>(n - high * 100000000))) << 64) >>
                      8);
  }
  int Significant(int digits) const {
    // A byte over each digit; the marks are the digits that are not '0'.
    const Digit_Block places = ~static_cast<Digit_Block>(0) >> (8 * (16 - digits));
    const Digit_Block marks = d_ ^ (places & ((~static_cast<Digit_Block>(0) / 0xFF) * 0x30));
    const auto high = static_cast<std::uint64_t>(marks >> 64), low = static_cast<std::uint64_t>(marks);
    const int zero_bits = high ? std::countl_zero(high) : 64 + std::countl_zero(low);
    return 16 - zero_bits / 8;
  }
  Digit_Text Opened_At(int place) const {
    const Digit_Block below = (static_cast<Digit_Block>(1) << (8 * place)) - 1;
    return Digit_Text((d_ & below) | ((d_ << 8) & ~below));
  }
  void Put(char* at) const { std::memcpy(at, &d_, sizeof d_); }

 private:
  explicit Digit_Text(Digit_Block d) : d_(d) {}
  Digit_Block d_;
};
#endif

// x / 10^-s rounded to a whole number, for a value x of 10^digits and more (s < 0): the
// remainder x - y p of the rounded quotient is a double ((x - hi) is exact, being within a
// factor of two of x, and so is its difference with lo), so that the quotient's fraction is
// known to far better than a thousandth; 0 within that of a halfway point, or for a quotient
// a double cannot count in ones. Apart from the rounding below 10^digits, which is the one a
// detail text takes value after value.
__attribute__((noinline)) std::uint64_t Quotient_Rounded(double x, int s) {
  if (s < -22) return 0;
  const double p = Exact_Pow10[-s];
  const double y = x / p;
  double hi = 0, lo = 0;
  Exact_Product(y, p, hi, lo);
  const double error = ((x - hi) - lo) / p;
  if (!(y < 9.0e15)) return 0;
  const double whole = static_cast<double>(static_cast<std::int64_t>(y));  // y is positive: its floor
  const double fraction = (y - whole) + error;
  if (std::fabs(fraction - 0.5) < 1e-3) return 0;
  return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// The text of "%.*G" (7 or 15 digits, trailing zeros dropped, no zero before the point) for a
// value of about 1E-22 to 1E+22, rounded from the value itself. Below 10^digits the value times
// a power of ten is a whole number of binary places, rounded exactly. Above, the value over a
// power of ten (both exact) has its rounding error recovered exactly, so that the quotient's
// fraction is known to far better than a thousandth; within that of a halfway point the general
// conversion decides (0 is returned), as it does beyond the powers these take. out holds
// Number_Text_Max characters: the parts are copied in blocks of a fixed size, past the text's
// end.
__attribute__((always_inline)) inline std::size_t Rounded_G(char* out, double value, int digits, bool zero_before_point,
                                                       char point) {
  const double x = std::fabs(value);
  if (!(x > 1e-21 && x < 1e21)) return 0;
  // frexp's exponent, read from the bits: x is a normal number here.
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF) - 1022;
  // floor((binary - 1) log10 2) in whole numbers (exact far beyond this range): 10^e <= x
  // < 10^(e + 2); the power between settles which. A value below 1 is held against the double
  // nearest its power: one within that rounding of it is set right by the search below, at the
  // cost of a second step.
  int e = ((binary - 1) * 78913) >> 18;
  if (e >= -23 && e < 22 && x >= Near_Pow10[e + 1 + 22]) ++e;
  const auto top = static_cast<std::uint64_t>(Exact_Pow10[digits]);
  // x = m 2^q exactly.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = static_cast<int>(bits >> 52) - 1075;
  std::uint64_t n = 0;
  for (int attempt = 0;; ++attempt) {
    const int s = digits - 1 - e;
    if (attempt == 3 || s > 27) return 0;
    if (s >= 0) [[likely]] {
      // x 10^s = m 5^s 2^(q + s): a whole number of at most 116 bits shifted right (by 5 to
      // 100 places here, x being below 10^digits), rounded exactly: half a place added, and
      // where that leaves no remainder the value was halfway, rounded to the even neighbour as
      // the general conversion rounds.
      const int shift = -(q + s);
      if (shift < 1 || shift > 127) return 0;
      const Digit_Block sum = static_cast<Digit_Block>(m) * Pow5[s] + (static_cast<Digit_Block>(1) << (shift - 1));
      n = static_cast<std::uint64_t>(sum >> shift);
      if ((sum << (128 - shift)) == 0) n &= ~std::uint64_t{1};
    } else {
      n = Quotient_Rounded(x, s);
      if (n == 0) return 0;
    }
    if (n >= top)
      ++e;
    else if (n < top / 10)
      --e;
    else
      break;
  }
  // n has exactly `digits` digits (7 or 15); the trailing zeros are dropped.
  const Digit_Text d = Digit_Text::Of(n, digits);
  const int k = d.Significant(digits);
  char* at = out;
  if (value < 0) *at++ = '-';
  if (e < -4 || e >= digits) {
    if (k > 1) {
      d.Opened_At(1).Put(at);
      at[1] = point;
      at += k + 1;
    } else {
      d.Put(at);
      ++at;
    }
    *at++ = 'E';
    *at++ = e < 0 ? '-' : '+';
    const int magnitude = e < 0 ? -e : e;
    if (magnitude >= 100) *at++ = static_cast<char>('0' + magnitude / 100);
    *at++ = static_cast<char>('0' + magnitude / 10 % 10);
    *at++ = static_cast<char>('0' + magnitude % 10);
  } else if (e < 0) {
    if (zero_before_point) *at++ = '0';
    *at++ = point;
    std::memcpy(at, "0000", 4);
    at += -e - 1;
    d.Put(at);
    at += k;
  } else if (k <= e + 1) {
    // The digits up to the point, zeros at the end: all of them are in d.
    d.Put(at);
    at += e + 1;
  } else {
    d.Opened_At(e + 1).Put(at);
    at[e + 1] = point;
    at += k + 1;
  }
  return static_cast<std::size_t>(at - out);
}

}  // namespace

namespace {

// Format_Number_To for what the exact rounding leaves: not a number, 0, a whole-number kind and
// a value that rounding does not settle.
__attribute__((noinline)) std::size_t Other_Number_To(char* out, double value, Num_Kind kind, bool zero_before_point,
                                                      char point) {
  auto put = [out](const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return n;
  };
  if (std::isnan(value)) return put("0");
  if (kind == Num_Kind::Integer) {
    double r = std::nearbyint(value);
    // Cut as a 32-character buffer always cut it, so that no value runs past `out`.
    const std::string whole = Plain_Fixed(r == 0 ? 0.0 : r, 0);
    const std::size_t n = std::min<std::size_t>(whole.size(), 31);
    std::memcpy(out, whole.data(), n);
    return n;
  }
  if (value == 0) return put("0");
  const int digits = kind == Num_Kind::Single ? 7 : 15;
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits).ptr;
  for (char* c = buf; c != end; ++c)
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  // No zero before the point, unless asked for.
  const char* begin = buf;
  if (zero_before_point) {
  } else if (end - buf >= 2 && buf[0] == '0' && buf[1] == '.') {
    begin = buf + 1;
  } else if (end - buf >= 3 && buf[0] == '-' && buf[1] == '0' && buf[2] == '.') {
    buf[1] = '-';
    begin = buf + 1;
  }
  const auto n = static_cast<std::size_t>(end - begin);
  std::memcpy(out, begin, n);
  if (char* at = static_cast<char*>(std::memchr(out, '.', n))) *at = point;
  return n;
}

}  // namespace

std::size_t Format_Number_To(char* out, double value, Num_Kind kind, bool zero_before_point, char point) {
  // The text of the C library's "%.*G" form, trailing zeros of the mantissa dropped, without its cost
  // (a vent's history prints a hundred thousand lines of these). A whole number prints as its
  // digits (a stepped time of 10000 s), as the general form prints one of fewer digits than the
  // width carries.
  if (kind != Num_Kind::Integer) [[likely]] {
    if (kind == Num_Kind::Single) value = static_cast<float>(value);
    if (std::fabs(value) < (kind == Num_Kind::Single ? 1e7 : 1e15) &&
        value == static_cast<double>(static_cast<std::int64_t>(value)))
      return static_cast<std::size_t>(std::to_chars(out, out + Number_Text_Max, static_cast<std::int64_t>(value)).ptr - out);
    if (const std::size_t n = Rounded_G(out, value, kind == Num_Kind::Single ? 7 : 15, zero_before_point, point))
      return n;
  }
  return Other_Number_To(out, value, kind, zero_before_point, point);
}

std::string Format_Number(double value, Num_Kind kind) {
  char text[Number_Text_Max];
  return std::string(text, Format_Number_To(text, value, kind));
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

// All of bytes written at `at`, whatever the file offset.
bool Write_At(int fd, std::string_view bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A name for the hidden temporary beside the target: "." + the start of the target's name +
// "." + six random letters + ".kxtmp", no longer than the file system takes a name (255
// bytes), whatever the length of the target's own name, and cut between characters.
constexpr const char* Temp_Suffix = ".kxtmp";
constexpr size_t Max_Name = 255;
constexpr size_t Random_Letters = 6;

std::string Temp_Stem(const std::string& name) {
  const size_t room = Max_Name - 2 - Random_Letters - std::strlen(Temp_Suffix);
  size_t n = std::min(name.size(), room);
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::string stem(1, '.');
  stem.append(name, 0, n);
  stem += '.';
  return stem;
}

// Random per process: a child forked from a process that made one draws its own.
std::string Random_Letters_Text() {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random;
  thread_local pid_t seeded_in = 0;
  if (seeded_in != ::getpid()) {
    seeded_in = ::getpid();
    std::random_device device;
    random.seed((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ static_cast<std::uint64_t>(seeded_in) ^
                static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  std::string text(Random_Letters, 'a');
  for (char& c : text) c = letters[random() % (sizeof letters - 1)];
  return text;
}

bool Ends_With(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A temporary of this target left by a save that was killed part-way goes. Each save holds a
// lock on its own temporary until it has been renamed into place, so that one still locked
// belongs to a save under way (another window, another instance) and stays. The temporaries
// of older versions ("." + name + ".kxtmp", never locked) are stale alike.
void Remove_Stale_Temporaries(const std::string& folder, const std::string& name) {
  const std::string stem = Temp_Stem(name), old_form = "." + name + Temp_Suffix;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const bool ours = entry == old_form || (entry.size() == stem.size() + Random_Letters + std::strlen(Temp_Suffix) &&
                                            entry.compare(0, stem.size(), stem) == 0 && Ends_With(entry, Temp_Suffix));
    if (!ours) continue;
    const std::string temp = folder + entry;
    struct stat st {};
    if (::lstat(temp.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {  // never one of ours: a save makes its temporary a new file
      ::unlink(temp.c_str());
      continue;
    }
    if (!S_ISREG(st.st_mode)) continue;
    const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    // Removed only once locked here, and only while the name still names the file locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
        held.st_ino == st.st_ino && held.st_dev == st.st_dev)
      ::unlink(temp.c_str());
    ::close(fd);
  }
}

// A save's own temporary beside the target (the rename then stays on one file system): a new
// file of a name no other save uses, locked for as long as this save holds it. Its descriptor
// and name; a negative descriptor when none could be made.
struct Own_Temp {
  int fd = -1;
  std::string path;
};

Own_Temp Make_Temporary(const std::string& folder, const std::string& name) {
  const std::string stem = folder + Temp_Stem(name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = stem + Random_Letters_Text() + Temp_Suffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      return {};
    }
    // A cleaner of another save may have taken the new file for a stale one in the moment
    // before the lock: then it is gone from the folder, and the save makes another.
    // (A file system without locks leaves it unlocked; no cleaner can lock it there either.)
    ::flock(fd, LOCK_EX);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return {fd, temp};
    ::close(fd);
  }
  return {};
}

// The new contents go to the save's own temporary, written whole, given the mode of the file
// it replaces and (durable) flushed to the disk before anything else happens. A write that
// fails (a full disk, the process's file-size limit) leaves nothing behind.
Own_Temp Write_Beside(const std::string& path, const std::string& bytes, bool durable) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return {};
  Remove_Stale_Temporaries(folder, name);
  Own_Temp temp = Make_Temporary(folder, name);
  if (temp.fd < 0) return {};
  // (A file system that keeps no modes does not stop the save.)
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(temp.fd, old.st_mode & 0777);
  bool ok = Write_At(temp.fd, bytes, 0);
  ok = ok && (!durable || ::fsync(temp.fd) == 0);
  if (!ok) {
    const int error = errno;  // told as the save's reason
    ::unlink(temp.path.c_str());
    ::close(temp.fd);
    errno = error;
    return {};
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
// file or the new one at every moment. The temporary stays locked until it has its new name.
bool Put_In_Place(const Own_Temp& temp, const std::string& path, bool durable) {
  if (std::rename(temp.path.c_str(), path.c_str()) != 0) {
    ::unlink(temp.path.c_str());
    ::close(temp.fd);
    return false;
  }
  ::close(temp.fd);
  if (durable) Sync_Folder_Of(path);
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

// A file the user made read-only (no write permission for its owner), or one this process
// may not write, is kept as it is: a rename would replace it all the same, and with a
// writable file.
bool Read_Only_File(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

Save_Result Failed(Save_Problem problem) { return {problem}; }

std::string Folder_Of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Where a rename would not keep the file the user has: a file of more than one hard link (the
// other names would keep the older contents), one in a folder this process may not write (no
// temporary can be made beside it), or another user's file in a sticky folder (a shared
// temporary folder, where only its owner may replace it).
bool Needs_Writing_In_Place(const std::string& path) {
  struct stat st {}, folder {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_nlink > 1) return true;
  const std::string dir = Folder_Of(path);
  if (::access(dir.c_str(), W_OK) != 0) return true;
  return ::stat(dir.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 && st.st_uid != ::geteuid() &&
         folder.st_uid != ::geteuid();
}

bool Disk_Full_Error(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Why a write found no room: the process's file-size limit, or the disk (or a quota).
Save_Problem No_Room(int error) { return error == EFBIG ? Save_Problem::Size_Limit : Save_Problem::Disk_Full; }

// The whole contents of an open file, from its start; nullopt when it cannot be read.
std::optional<std::string> Read_Open_File(int fd, off_t size) {
  std::string bytes(static_cast<size_t>(size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// The file written where it is (its links, owner and mode stay), under a lock that another
// save in place and every reader of the program wait for, the older version kept first under
// the same lock (so that the copy is of one whole version). The file is first cut to the part
// the two versions share, and the rest of the new contents written after it: a save killed
// part-way leaves the start of the new file, which its reader finds cut (never an unseen mix
// of the two versions). Room for what the file grows by is taken before anything is written,
// without the length changing (no zeros where a kill would leave them), so that a full disk
// or the file-size limit leaves the file as it was.
Save_Result Write_In_Place(const std::string& path, const std::string& bytes, bool durable,
                           const Keep_Old& keep_old) {
  Let_Waiting_Save_Go_First(path);
  const Held_File held = Lock_For_Save(path);
  if (held.busy) return Failed(Save_Problem::Being_Written);
  const int fd = held.fd;
  if (fd < 0) return Failed(Save_Problem::Other);
  if (!Wait_For_Lock(fd, LOCK_EX)) {  // a reader that does not let go
    ::close(fd);
    return Failed(Save_Problem::Being_Written);
  }
  struct stat st {};
  std::optional<std::string> old;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(old = Read_Open_File(fd, st.st_size))) {
    ::close(fd);
    return Failed(Save_Problem::Other);
  }
  errno = 0;
  if (keep_old && !keep_old(path)) {
    // (A trash on a full disk: the disk is full for the file too.)
    const int error = errno;
    ::close(fd);
    return Failed(Disk_Full_Error(error) ? No_Room(error) : Save_Problem::Old_Not_Kept);
  }
  const size_t shared = static_cast<size_t>(
      std::mismatch(old->begin(), old->begin() + static_cast<long>(std::min(old->size(), bytes.size())), bytes.begin())
          .first -
      old->begin());
  if (bytes.size() > old->size()) {
    const int room = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(old->size()),
                                 static_cast<off_t>(bytes.size() - old->size()));
    if (room != 0 && errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
      const int error = errno;
      // Gives back what was taken beyond its end; the file itself is untouched either way.
      [[maybe_unused]] const int given_back = ::ftruncate(fd, st.st_size);
      ::close(fd);
      return Failed(Disk_Full_Error(error) ? No_Room(error) : Save_Problem::Other);
    }
  }
  bool ok = ::ftruncate(fd, static_cast<off_t>(shared)) == 0 &&
            Write_At(fd, std::string_view(bytes).substr(shared), static_cast<off_t>(shared));
  const int error = errno;
  ok = ok && (!durable || ::fsync(fd) == 0);
  if (!ok) {
    // What cannot be written (the room taken by another in the meantime, a failing disk): the
    // older version again, in the room it had.
    if (::ftruncate(fd, static_cast<off_t>(shared)) == 0)
      Write_At(fd, std::string_view(*old).substr(shared), static_cast<off_t>(shared));
    ::fsync(fd);
    ::close(fd);
    return Failed(Disk_Full_Error(error) ? No_Room(error) : Save_Problem::Other);
  }
  Note_Kept_Waiting(fd, path);
  return ::close(fd) == 0 ? Save_Result{} : Failed(Save_Problem::Other);
}

std::vector<std::filesystem::path>& Unwritten_Folders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

// The path with its links and "..", as far as it exists, resolved.
std::filesystem::path Resolved(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? std::filesystem::path(path).lexically_normal() : p;
}

Save_Result Write_Whole(const std::string& given, const std::string& bytes, const Keep_Old& keep_old, bool durable) {
  const std::optional<std::string> target = Link_Target(given);
  if (!target) return Failed(Save_Problem::Other);
  const std::string& path = *target;
  if (In_Unwritten_Folder(path)) return Failed(Save_Problem::Folder_Not_Writable);
  if (Read_Only_File(path)) return Failed(Save_Problem::Read_Only);
  // The older version is kept first, or the file is not written.
  if (Needs_Writing_In_Place(path)) return Write_In_Place(path, bytes, durable, keep_old);
  Let_Waiting_Save_Go_First(path);
  const Held_File held = Lock_For_Save(path);
  if (held.busy) return Failed(Save_Problem::Being_Written);
  errno = 0;
  const Own_Temp temp = Write_Beside(path, bytes, durable);
  if (temp.fd < 0) {
    const int error = errno;
    if (held.fd >= 0) ::close(held.fd);
    if (Disk_Full_Error(error)) return Failed(No_Room(error));
    struct stat st {};
    const std::string dir = Folder_Of(path);
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(dir.c_str(), W_OK) != 0)
      return Failed(Save_Problem::Folder_Not_Writable);
    return Failed(Save_Problem::Other);
  }
  std::error_code ec;
  Save_Result written;
  if (keep_old && std::filesystem::is_regular_file(path, ec) && !keep_old(path)) written.old_not_kept = true;
  const bool placed = Put_In_Place(temp, path, durable);
  Note_Kept_Waiting(held.fd, path);
  if (held.fd >= 0) ::close(held.fd);
  return placed ? written : Failed(Save_Problem::Other);
}

}  // namespace

void Set_Unwritten_Folders(std::vector<std::string> folders) {
  auto& kept = Unwritten_Folders();
  kept.clear();
  for (const std::string& f : folders)
    if (!f.empty()) kept.push_back(Resolved(f));
}

bool In_Unwritten_Folder(const std::string& path) {
  const auto& folders = Unwritten_Folders();
  if (folders.empty() || path.empty()) return false;
  const std::filesystem::path p = Resolved(path);
  for (const std::filesystem::path& folder : folders) {
    auto [f, q] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
    // "a/b/" ends in an empty element: the folder's every named element is the path's.
    if (f == folder.end() || (std::next(f) == folder.end() && f->empty())) return true;
  }
  return false;
}

Save_Result Write_File_Safely(const std::string& path, const std::string& bytes, const Keep_Old& keep_old) {
  return Write_Whole(path, bytes, keep_old, true);
}

Save_Result Write_Scratch_File(const std::string& path, const std::string& bytes) {
  return Write_Whole(path, bytes, {}, false);
}

Save_Result Replace_Keeping_Old(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  if (path.empty() || std::filesystem::is_directory(path, ec)) return Failed(Save_Problem::Other);
  if (File_Exists(path, 0) != 0 && File_Exists(path, 1) != 1) return Failed(Save_Problem::Read_Only);
  return Write_File_Safely(path, bytes, [](const std::string& old) { return Trash_Copy(old); });
}

void Let_Writes_Fail_At_Size_Limit() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {


}  // namespace

Whole_File Read_Whole_File(const std::string& path, std::size_t max_bytes) {
  // Opened without waiting, so that a FIFO named as a file does not block; only a regular
  // file is read, and never more than the length it had when opened (a device or a file
  // that grows while it is read cannot make the reader grow without bound).
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {};
  }
  // A file being written where it is (by a save in place of this program, in any instance)
  // is read once written, at the length it has then: the reader waits a moment for it, then
  // leaves it unread.
  if (!Wait_For_Lock(fd, LOCK_SH)) {
    ::close(fd);
    return {std::nullopt, true};
  }
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return {};
  }
  // A file shortened while being read is read as far as it goes.
  Whole_File read{Read_Open_File(fd, static_cast<off_t>(std::min(static_cast<size_t>(st.st_size), max_bytes)))};
  ::close(fd);
  return read;
}

std::optional<std::string> Read_File(const std::string& path, std::size_t max_bytes) {
  return Read_Whole_File(path, max_bytes).bytes;
}

std::vector<std::string> Read_Remembered_Choices(const std::string& path, std::size_t count) {
  std::vector<std::string> lines;
  if (auto reader = Calc_Reader::Open(path)) {
    std::string line;
    while (lines.size() < count && reader->Line(line)) lines.push_back(line);
  }
  lines.resize(count);
  return lines;
}

std::string Remembered_Choices_Bytes(const std::vector<std::string>& texts) {
  Calc_Writer w;
  for (const std::string& text : texts) w.Line(text);
  return w.Bytes();
}

Calc_Reader::Calc_Reader(std::string_view bytes) : text_(Cp1252_To_Utf8(bytes)) {}

std::optional<Calc_Reader> Calc_Reader::Open(const std::string& path, std::size_t max_bytes) {
  const bool bounded = max_bytes < SIZE_MAX;
  auto bytes = Read_File(path, bounded ? max_bytes + 1 : max_bytes);
  if (!bytes) return std::nullopt;
  if (bounded && bytes->size() > max_bytes) {
    bytes->resize(max_bytes);
    Calc_Reader cut(*bytes);
    cut.Mark_Damaged();
    cut.past_bound_ = true;
    return cut;
  }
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

std::optional<double> Parse_File_Number(std::string_view item) { return Plain_Value(item); }

std::string Item_Of(std::string_view line) {
  // The line is text the reader already gave: read as it stands, not decoded from the code
  // page a second time (a "°" or an "é" would become two characters of mojibake).
  Calc_Reader r(Calc_Reader::Utf8_Text{}, line);
  std::string out;
  r.Item(out);
  return out;
}

bool Spells_No_Double(std::string_view text) {
  const std::string_view whole = text;
  while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (p != text.data() + text.size()) return false;
  // The largest Double as the file writes it is a number the program reads back.
  return (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v))) && !Plain_Value(whole);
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
