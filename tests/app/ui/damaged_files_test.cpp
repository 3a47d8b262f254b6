// Every shipped sample, damaged as files are damaged on the way to a user: cut short at points
// spread over the file and in its gas block and notes, one line deleted, doubled, or swapped
// with the next, one number line made text, "1,000", "1e400", "nan", "inf" or "-0", a NUL in
// a line, the line ends changed, the file emptied, the body under each older signature its
// screen reads. Each copy either opens with the damaged-file notice, never as the screen's file
// (no name in the caption, Save asks for one), or is refused with a word and the screen keeps
// its own file, or reads whole and saves to the values it holds. Nothing is written unless the
// user saves, and what a damaged copy leaves keeps the decimals table within the layout's bounds.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/calc_grid.h"
#include "app/frame/calc_screen.h"
#include "common/calc_file_io.h"
#include "common/trash.h"
#include "common/calc_file_layout.h"
#include "common/plain_number.h"
#include "gas/engine/gas_record.h"
#include "support/new_install_screens.h"
#include "support/no_painting.h"
#include "support/test_paths.h"

namespace kx {
namespace {

const std::filesystem::path Samples_Dir{KX_SAMPLES_DIR};
const std::filesystem::path Shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";

std::vector<std::string> File_Screens() {
  std::vector<std::string> names;
  for (const Screen_Entry& e : Screen_Catalogue())
    if (e.create && !e.signatures.empty() && !e.extension.empty()) names.push_back(e.window_name);
  return names;
}

// A file's lines, each with its line end.
std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}
std::string Joined(const std::vector<std::string>& lines, size_t from = 0) {
  std::string s;
  for (size_t i = from; i < lines.size(); ++i) s += lines[i];
  return s;
}
bool Number_Line(const std::string& line) {
  std::string item = Item_Of(line);
  return !item.empty() && Parse_File_Number(item).has_value();
}

struct Damaged_Copy {
  std::string what;
  std::string bytes;
};

// A line without its line end.
std::string Bare(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}
// Two lines of the same value: the same text (quoted or not), or the same number in another
// spelling (" 0 " and "0", "-0", ".50"), whatever their line ends.
bool Same_Value(const std::string& a, const std::string& b) {
  if (Unquoted_Line(Bare(a)) == Unquoted_Line(Bare(b))) return true;
  const std::optional<double> x = Parse_File_Number(Item_Of(a)), y = Parse_File_Number(Item_Of(b));
  return x && y && *x == *y;
}
bool Same_Values(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same_Value(a[i], b[i])) return false;
  return true;
}
// Where two files first hold other values, for a failure message.
std::string First_Difference(const std::string& got, const std::string& expected) {
  const std::vector<std::string> a = Lines_Of(got), b = Lines_Of(expected);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
    if (!Same_Value(x, y)) return "line " + std::to_string(i + 1) + " \"" + Bare(x) + "\" for \"" + Bare(y) + "\"";
  }
  return "nowhere";
}

// Where a sample's parts lie, as line numbers from 0: its gas block (empty when it has none)
// and its notes (the title line to the end).
struct Parts {
  size_t gas_first = 0, gas_end = 0, notes_first = 0;
};

Parts Parts_Of(const std::vector<std::string>& lines, const Calc_Screen& s) {
  Parts p;
  Calc_Writer notes;
  Write_Calc_Notes(notes, s.Notes);
  const size_t notes_lines = Lines_Of(notes.Bytes()).size();
  p.notes_first = lines.size() >= notes_lines ? lines.size() - notes_lines : 0;
  if (s.Spec().gas_record) {
    Calc_Writer gas;
    Write_Gas_Record(gas, s.Screen_Gas_Record);
    const std::string block = gas.Bytes(), all = Joined(lines);
    const size_t at = all.rfind(block);
    if (at != std::string::npos) {
      p.gas_first = Lines_Of(all.substr(0, at)).size();
      p.gas_end = p.gas_first + 15;
    }
  }
  return p;
}

// The damaged copies of a sample, at points chosen with a fixed seed.
std::vector<Damaged_Copy> Damaged_Copies(const std::string& bytes, const Parts& parts, const Screen_Spec& spec) {
  const std::vector<std::string> lines = Lines_Of(bytes);
  std::mt19937 rng(0x4B58u + static_cast<unsigned>(bytes.size()));
  auto pick = [&rng](size_t first, size_t end) { return first + rng() % std::max<size_t>(end - first, 1); };
  std::vector<Damaged_Copy> copies;
  const size_t start = lines.front().size();  // never inside the signature
  auto cut_at = [&](const std::string& what, size_t at) {
    if (at > start && at < bytes.size()) copies.push_back({what + " at byte " + std::to_string(at), bytes.substr(0, at)});
  };
  auto line_start = [&](size_t line) { return Joined(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(line))).size(); };
  auto cut_in_line = [&](const std::string& what, size_t line) {
    if (line < lines.size()) cut_at(what, line_start(line) + rng() % lines[line].size());
  };
  constexpr int spread = 6;
  for (int k = 0; k < spread; ++k)
    cut_at("cut", start + (bytes.size() - start) * static_cast<size_t>(k) / spread + rng() % ((bytes.size() - start) / spread));
  if (parts.gas_end > parts.gas_first) {
    cut_in_line("cut in the gas block", pick(parts.gas_first, parts.gas_end));
    cut_at("cut at a line of the gas block", line_start(pick(parts.gas_first + 1, parts.gas_end)));
  }
  cut_in_line("cut in the notes lines", pick(parts.notes_first, std::min(parts.notes_first + 4, lines.size())));
  cut_at("cut before the notes text", line_start(std::min(parts.notes_first + 4, lines.size() - 1)));
  cut_in_line("cut in the notes text", lines.size() - 1);

  auto deleted = [&](const std::string& what, size_t line) {
    if (line < 1 || line >= lines.size()) return;
    std::vector<std::string> d = lines;
    d.erase(d.begin() + static_cast<long>(line));
    copies.push_back({what + " " + std::to_string(line + 1) + " deleted", Joined(d)});
  };
  for (int k = 0; k < 4; ++k) deleted("line", pick(1 + (lines.size() - 1) * k / 4, 1 + (lines.size() - 1) * (k + 1) / 4));
  if (parts.gas_end > parts.gas_first) deleted("gas block line", pick(parts.gas_first, parts.gas_end));
  deleted("notes line", pick(parts.notes_first, std::min(parts.notes_first + 4, lines.size())));

  std::vector<size_t> numbers, gas_numbers;
  for (size_t i = 1; i < parts.notes_first; ++i)
    if (Number_Line(lines[i])) (i >= parts.gas_first && i < parts.gas_end ? gas_numbers : numbers).push_back(i);
  auto made_text = [&](const std::string& what, size_t line) {
    std::vector<std::string> d = lines;
    d[line] = lines[line].front() == '"' ? "\"abc\"\r\n" : "abc\r\n";  // a quoted number stays quoted
    copies.push_back({what + " " + std::to_string(line + 1) + " made text", Joined(d)});
  };
  for (int k = 0; k < 4 && !numbers.empty(); ++k)
    made_text("number line", numbers[pick(numbers.size() * k / 4, numbers.size() * (k + 1) / 4)]);
  if (!gas_numbers.empty()) made_text("gas block number line", gas_numbers[pick(0, gas_numbers.size())]);

  for (const std::string& older : spec.older_signatures)
    copies.push_back({"the body under " + older, older + "\r\n" + Joined(lines, 1)});

  // Line ends changed on the way (a mail program, an editor, a copy between systems).
  auto line_ends = [&](const std::string& what, const std::string& end) {
    std::string d;
    for (const std::string& line : lines) d += line.substr(0, line.size() - 2) + end;
    copies.push_back({"line ends made " + what, d});
  };
  line_ends("LF", "\n");
  line_ends("CR", "\r");
  // A NUL inside a line, one among the inputs and one in the notes.
  auto with_nul = [&](const std::string& what, size_t line) {
    if (line < 1 || line >= lines.size() || lines[line].size() < 3) return;
    std::vector<std::string> d = lines;
    d[line].insert(rng() % (lines[line].size() - 1), 1, '\0');
    copies.push_back({"a NUL in " + what + " " + std::to_string(line + 1), Joined(d)});
  };
  with_nul("line", pick(1, parts.notes_first));
  with_nul("notes line", pick(parts.notes_first, lines.size()));
  // A line doubled, and two lines next to each other swapped, at points spread over the file
  // (a notes line doubled is only more notes).
  for (int k = 0; k < 2; ++k) {
    const size_t line = pick(1 + (parts.notes_first - 1) * k / 2, 1 + (parts.notes_first - 1) * (k + 1) / 2);
    if (line >= parts.notes_first) continue;
    std::vector<std::string> d = lines;
    d.insert(d.begin() + static_cast<long>(line), lines[line]);
    copies.push_back({"line " + std::to_string(line + 1) + " doubled", Joined(d)});
  }
  for (int k = 0; k < 3; ++k) {
    const size_t line = pick(1 + (lines.size() - 2) * k / 3, 1 + (lines.size() - 2) * (k + 1) / 3);
    if (line + 1 >= lines.size() || Item_Of(lines[line]) == Item_Of(lines[line + 1])) continue;  // the same value
    std::vector<std::string> d = lines;
    std::swap(d[line], d[line + 1]);
    copies.push_back({"lines " + std::to_string(line + 1) + " and " + std::to_string(line + 2) + " swapped", Joined(d)});
  }
  // A number line holding what no number of this program's files is, in the line's own form
  // (" x " printed, bare, or quoted): a grouping comma, a number beyond the Double, NaN,
  // infinity, and a minus zero (0 all the same, which may save as the 0 the program writes).
  for (const std::string text : {"1,000", "1e400", "nan", "inf", "-0"}) {
    auto spelled = [&](size_t line, const std::string& number) {
      const std::string& l = lines[line];
      if (l.front() == '"') return "\"" + number + "\"\r\n";
      if (l.size() > 3 && (l.front() == ' ' || l.front() == '-') && l[l.size() - 3] == ' ')
        return (number.front() == '-' ? "" : " ") + number + " \r\n";
      return number + "\r\n";
    };
    auto put = [&](const std::string& what, size_t line) {
      std::vector<std::string> d = lines;
      d[line] = spelled(line, text);
      copies.push_back({"\"" + text + "\" in " + what + " " + std::to_string(line + 1), Joined(d)});
    };
    for (int k = 0; k < 4 && !numbers.empty(); ++k)
      put("number line", numbers[pick(numbers.size() * k / 4, numbers.size() * (k + 1) / 4)]);
    if (!gas_numbers.empty()) put("gas block number line", gas_numbers[pick(0, gas_numbers.size())]);
  }
  copies.push_back({"emptied", ""});
  return copies;
}

// A new install: the shipped last inputs, base conditions, gas-property file, station samples
// and property tables.
class Damaged_World : public test::New_Install_Screens {
 protected:
  Damaged_World() : New_Install_Screens(Shipped, Samples_Dir) {}
  Calc_Screen* Open(const std::string& window) {
    Calc_Screen* s = Open_Window(window);
    EXPECT_TRUE(s) << window;
    return s;
  }
  // The lines of a screen's shipped sample, each with its line end.
  static std::vector<std::string> Sample_Lines(const Calc_Screen& s) {
    return Lines_Of(test::Read_Bytes((Samples_Dir / (s.Spec().sample.title + "." + s.Spec().extension)).string()));
  }
  std::string Written(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = dir.File("files/" + name);
    test::Write_Bytes(path, Joined(lines));
    return path;
  }
  bool Noticed(const std::string& path) const {
    for (const Msg_Request& m : messenger.Shown())
      if (m.text == Damaged_File_Notice(path)) return true;
    return false;
  }
  // The screen's Open command, the file chosen in its dialog.
  void Open_Chosen(Calc_Screen* s, const std::string& path) {
    dialogs.Answer([path](QDialog& dialog) {
      static_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
    s->Command_Button(Command::Open)->click();
    QApplication::processEvents();
  }
  test::No_Painting no_painting_;  // files, notices and values are read here, not what is drawn
};

class Damaged_Sample : public Damaged_World, public ::testing::TestWithParam<std::string> {
 protected:
  Calc_Screen* Open() { return Damaged_World::Open(GetParam()); }
  Calc_Screen* Sample_Opened(std::string& bytes, std::string& good);
  // A copy named in `kept` may read whole with another value: a rule of the screen's own says
  // what the line then shows. Each one named is needed.
  void Judge(Calc_Screen* s, const std::string& bytes, const std::string& good, const std::vector<Damaged_Copy>& copies,
             std::map<std::string, std::string> kept = {});
};

// Each copy opened on the screen as it held the sample (its own file `good`): it opens with the
// notice and not under its name, or is refused with a word, or reads whole and saves to the
// values it holds.
void Damaged_Sample::Judge(Calc_Screen* s, const std::string& bytes, const std::string& good,
                           const std::vector<Damaged_Copy>& copies, std::map<std::string, std::string> kept) {
  const Screen_Spec& spec = s->Spec();
  const size_t decimals_held = s->Field_Decimals.size();
  const std::vector<std::string> sample_lines = Lines_Of(bytes);
  const Parts parts = Parts_Of(sample_lines, *s);
  const bool gas_properties_kept = parts.gas_end > parts.gas_first && Pref_Option(7) != 0;
  int n = 0;
  for (const Damaged_Copy& d : copies) {
    SCOPED_TRACE(d.what);
    const std::string path = dir.File("files/damaged_" + std::to_string(++n) + "." + spec.extension);
    test::Write_Bytes(path, d.bytes);
    // Opened on the screen as it held the sample, its own file: the first copy through the
    // Open command's dialog, the others as the command opens a file once it is chosen.
    ASSERT_TRUE(s->Open_Path(good));
    messenger.Clear();
    bool opened = false;
    if (n == 1 || d.bytes.empty()) {
      Open_Chosen(s, path);
      opened = s->Calc_File_Path == path;
    } else {
      opened = s->Open_Path(path);
    }
    bool noticed = false, other_type = false;
    for (const Msg_Request& m : messenger.Shown()) {
      noticed = noticed || m.text == Damaged_File_Notice(path);
      other_type = other_type || m.text == "Incorrect File Type...";
    }
    if (other_type) {
      // Cut before the lines that tell which screen's file it is: the Open command takes it for
      // another screen's and leaves the screen with its own file.
      EXPECT_EQ(n, 1) << "only the Open command's dialog tells the file's type";
      EXPECT_EQ(s->Calc_File_Path, good);
      EXPECT_EQ(test::Read_Bytes(path), d.bytes);
      continue;
    }
    EXPECT_EQ(test::Read_Bytes(path), d.bytes) << "the damaged file is left as it was";
    EXPECT_LE(s->Field_Decimals.size(), decimals_held) << "no decimals beyond the screen's own";
    if (noticed) {
      EXPECT_FALSE(opened);
      EXPECT_NE(s->Calc_File_Path, path);
      EXPECT_FALSE(s->windowTitle().contains(QString::fromStdString("damaged_")));
      if (n == 1 && s->Command_Button(Command::Save) && s->Calc_File_Path.empty()) {
        // Save asks for a name: its dialog offers a new file, never the damaged one.
        std::string offered;
        dialogs.Answer([&offered](QDialog& dialog) {
          const QStringList files = static_cast<QFileDialog&>(dialog).selectedFiles();
          offered = files.isEmpty() ? "" : files.first().toStdString();
          return int(QDialog::Rejected);
        });
        messenger.Answer(Msg_Answer::No);  // a screen that asks to calculate first
        s->Command_Button(Command::Save)->click();
        QApplication::processEvents();
        EXPECT_NE(offered.find("new_calculation." + spec.extension), std::string::npos) << offered;
        EXPECT_EQ(test::Read_Bytes(path), d.bytes);
      }
      continue;
    }
    if (!opened && !messenger.Shown().empty()) {
      // Refused with a word: the screen keeps its own file and what it showed.
      EXPECT_EQ(s->Calc_File_Path, good);
      EXPECT_EQ(s->File_Bytes(), bytes);
      continue;
    }
    // Read whole: its own file, which saves to its own bytes (the current signature apart).
    EXPECT_TRUE(opened) << "neither opened nor refused with a word";
    EXPECT_EQ(s->Calc_File_Path, path);
    EXPECT_TRUE(s->Reads_Whole(path)) << "a copy that opens whole would not be named as a whole older version";
    // The signature and the revision line are the program's own, and so are the gas
    // properties the preference takes from the gas-property file the block names.
    std::vector<std::string> saved = Lines_Of(s->File_Bytes());
    const std::vector<std::string> held = Lines_Of(d.bytes);
    for (size_t i = 0; i < std::min(saved.size(), held.size()); ++i)
      if (i == 0 || (i == 1 && spec.revision_line) ||
          (gas_properties_kept && held.size() == sample_lines.size() && i >= parts.gas_first + 5 &&
           i <= parts.gas_first + 11))
        saved[i] = held[i];
    if (const auto rule = kept.find(d.what); rule != kept.end() && !Same_Values(saved, held)) {
      kept.erase(rule);
      continue;
    }
    EXPECT_TRUE(Same_Values(saved, held))
        << "opened silently, and Save would write other values: " << First_Difference(Joined(saved), d.bytes);
  }
  for (const auto& [what, rule] : kept) ADD_FAILURE() << what << " is no longer read by its rule: " << rule;
}

// The screen with its sample opened as its own file (`good`, of `bytes`); nullptr for a screen
// without the Open command (skipped) or one whose sample does not open so.
Calc_Screen* Damaged_Sample::Sample_Opened(std::string& bytes, std::string& good) {
  Calc_Screen* s = Open();
  if (!s) return nullptr;
  if (!s->Command_Button(Command::Open)) {
    [] { GTEST_SKIP() << "no Open command"; }();
    return nullptr;
  }
  const Screen_Spec& spec = s->Spec();
  const std::filesystem::path sample = Samples_Dir / (spec.sample.title + "." + spec.extension);
  EXPECT_TRUE(std::filesystem::exists(sample)) << sample;
  bytes = test::Read_Bytes(sample.string());
  good = dir.File("files/good." + spec.extension);
  test::Write_Bytes(good, bytes);
  EXPECT_TRUE(s->Open_Path(good));
  EXPECT_EQ(s->File_Bytes(), bytes);
  EXPECT_TRUE(s->Reads_Whole(good)) << "the sample would not be named as a whole older version";
  const Parts parts = Parts_Of(Lines_Of(bytes), *s);
  EXPECT_GE(parts.notes_first, parts.gas_end);
  return HasFailure() ? nullptr : s;
}

TEST_P(Damaged_Sample, OpensWithTheNoticeAndNotUnderItsNameOrReadsWhole) {
  std::string bytes, good;
  if (Calc_Screen* s = Sample_Opened(bytes, good))
    Judge(s, bytes, good, Damaged_Copies(bytes, Parts_Of(Lines_Of(bytes), *s), s->Spec()));
}

// The copies of the sweep below that read whole and show another value by a rule the screen
// holds for that line, with the rule.
const std::map<std::string, std::map<std::string, std::string>>& Kept_By_Own_Rules() {
  static const std::string first = "a list text that no entry of a list of the property tables holds selects its first entry";
  static const std::string as_was = "a list text that no entry of a list of the property tables holds leaves the list as it was";
  static const std::map<std::string, std::map<std::string, std::string>> kept = {
      {"CalcAtmoP", {{"\"-0\" in line 12", "a method code that no entry carries selects the first method"}}},
      {"CalcUltraSonic", {{"\"-0\" in line 4", "the bore's decimals are the screen's own, whatever the file holds"}}},
      {"CalcFitting",
       {{"lines 17 and 18 swapped", "a Single field holds a Double's 18020.297 as the seven digits 18020.3"}}},
      {"CalcSDesign",
       {{"lines 22 and 23 swapped", first}, {"lines 23 and 24 swapped", first}, {"lines 24 and 25 swapped", first}}},
      {"CalcMAOP", {{"lines 33 and 34 swapped", first}, {"lines 34 and 35 swapped", first}}},
      {"CalcService",
       {{"lines 48 and 49 swapped", as_was}, {"lines 49 and 50 swapped", as_was}}},
  };
  return kept;
}

// Every line of every sample damaged as a line is damaged in the copies above: each pair of
// neighbouring lines swapped, and "-0" in each number line, in the line's own form. An empty
// text in a number or unit line, a number in a unit line, a check box or a grid's column count
// of a number this program never writes, a quantity solved for that names none, a repeated
// line that says other than the line it repeats and a value a check box overrules each
// opened silently with a value the file did not hold; each is damage now.
TEST_P(Damaged_Sample, EveryLineSwappedOrMadeMinusZero) {
  std::string bytes, good;
  Calc_Screen* s = Sample_Opened(bytes, good);
  if (!s) return;
  const std::vector<std::string> lines = Lines_Of(bytes);
  const Parts parts = Parts_Of(lines, *s);
  std::vector<Damaged_Copy> copies{{"unchanged", bytes}};  // the first copy goes through the dialog
  for (size_t line = 1; line + 1 < lines.size(); ++line) {
    if (Item_Of(lines[line]) == Item_Of(lines[line + 1])) continue;  // the same value
    std::vector<std::string> d = lines;
    std::swap(d[line], d[line + 1]);
    copies.push_back({"lines " + std::to_string(line + 1) + " and " + std::to_string(line + 2) + " swapped", Joined(d)});
  }
  for (size_t line = 1; line < parts.notes_first; ++line) {
    if (!Number_Line(lines[line])) continue;
    std::vector<std::string> d = lines;
    const std::string& l = lines[line];
    d[line] = l.front() == '"' ? "\"-0\"\r\n"
              : l.size() > 3 && (l.front() == ' ' || l.front() == '-') && l[l.size() - 3] == ' ' ? "-0 \r\n"
                                                                                                : "-0\r\n";
    copies.push_back({"\"-0\" in line " + std::to_string(line + 1), Joined(d)});
  }
  const auto kept = Kept_By_Own_Rules().find(GetParam());
  Judge(s, bytes, good, copies, kept == Kept_By_Own_Rules().end() ? std::map<std::string, std::string>{} : kept->second);
}

// A number no file holds ("nan", "inf", "1e400"), or a text ("abc"), in the line of a grid cell
// or of an editable list that takes a number, each such line of the sample in turn: the copy opens with the
// damage notice (or is refused with a word), and what it shows of that line never reaches the
// calculation: Calculate refuses it on its cell or list.
TEST_P(Damaged_Sample, ANumberNoFileHoldsInAGridCellOrListNeverReachesCalculate) {
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  const Screen_Spec& spec = s->Spec();
  const std::filesystem::path sample = Samples_Dir / (spec.sample.title + "." + spec.extension);
  if (!std::filesystem::exists(sample) || !s->Command_Button(Command::Calculate)) GTEST_SKIP() << "no sample to calculate";
  const std::string good = dir.File("files/good." + spec.extension);
  test::Write_Bytes(good, test::Read_Bytes(sample.string()));
  // Each door by the control it shows in and the way a marker is put into it.
  struct Door {
    std::string name;
    QWidget* control;
    std::function<void(const std::string&)> put;
    std::function<std::string()> shown;
  };
  std::vector<Door> doors;
  for (const Input_Grid_Spec& g : spec.grids)
    if (Calc_Grid* grid = s->GRD(g.index)) {
      ASSERT_TRUE(s->Open_Path(good));
      for (int row = 1; row <= grid->Data_Rows(); ++row)
        for (int col = 1; col <= grid->Data_Columns(); ++col)
          doors.push_back({"GRD " + std::to_string(g.index) + " row " + std::to_string(row) + " column " +
                               std::to_string(col),
                           grid, [grid, row, col](const std::string& t) { grid->Set_Cell(row, col, t); },
                           [grid, row, col] { return grid->Cell(row, col); }});
    }
  for (const Field_Spec& f : spec.fields)
    if (QComboBox* list = f.dat < 100 && f.number && (!f.code_list.empty() || !f.choices.empty()) ? s->DAT_LST(f.dat)
                                                                                                  : nullptr;
        list && list->isEditable())
      doors.push_back({"DAT_LST " + std::to_string(f.dat), list,
                       [list](const std::string& t) { Set_Control_Text(list, t); },
                       [list] { return list->currentText().toStdString(); }});
  if (doors.empty()) GTEST_SKIP() << "no input grid or editable list";
  const std::string marker = "424242.125";
  int n = 0, held = 0;
  for (const Door& door : doors) {
    ASSERT_TRUE(s->Open_Path(good));
    if (!Shown_As_Input(door.control, s)) continue;
    door.put(marker);
    const std::vector<std::string> lines = Lines_Of(s->File_Bytes());
    std::vector<size_t> at;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(marker) != std::string::npos) at.push_back(i);
    if (at.size() != 1) continue;  // a value the file does not keep as typed
    // A text is damage in a list of numbers only: a list of codes may hold a code of another
    // user's table, a grid's cell a size code.
    auto* list = qobject_cast<QComboBox*>(door.control);
    bool numbers = list && list->count() > 0;
    if (list)
      for (int i = 0; i < list->count(); ++i) numbers = numbers && Plain_Value(list->itemText(i).toStdString());
    for (const std::string bad : {"nan", "inf", "1e400", "abc"}) {
      if (bad == "abc" && !numbers) continue;
      const std::string what = door.name + " as \"" + bad + "\"";
      std::vector<std::string> d = lines;
      d[at[0]].replace(d[at[0]].find(marker), marker.size(), bad);
      const std::string path = dir.File("files/cell_" + std::to_string(++n) + "." + spec.extension);
      test::Write_Bytes(path, Joined(d));
      ASSERT_TRUE(s->Open_Path(good));
      messenger.Clear();
      const bool opened = s->Open_Path(path);
      EXPECT_FALSE(opened && !Noticed(path)) << what << ": opened as the screen's own file";
      if (QString::fromStdString(door.shown()).trimmed().toStdString() != bad) continue;  // not shown: not used
      s->Command_Button(Command::Calculate)->setFocus();
      messenger.Clear();
      s->Calculate();
      ++held;
      EXPECT_FALSE(s->Results_Shown) << what << ": calculated";
      const QWidget* focus = s->focusWidget();
      while (focus && focus != door.control) focus = focus->parentWidget();
      EXPECT_EQ(focus, door.control) << what << ": refused with \""
                                     << (messenger.Shown().empty() ? "" : messenger.Last().text) << "\" off its door";
    }
  }
  if (held == 0) GTEST_SKIP() << "no such line is shown as it was written";
}

// A screen's last inputs damaged on the disk, read by the rules of a saved file of its layout:
// cut in two, a number line made text, the signature made one of no layout. Each is told once,
// naming the file, and the screen shows the inputs shipped with the program (the sample here,
// in the program's folder), exactly as a screen opened on them alone shows them.
TEST_P(Damaged_Sample, DamagedLastInputsAreToldAndTheShippedOnesShown) {
  Calc_Screen* first = Open();
  if (!first) return;
  if (!first->Command_Button(Command::Open)) GTEST_SKIP() << "no files of its own";
  const Screen_Spec spec = first->Spec();
  const std::string bytes = Joined(Sample_Lines(*first));
  first->Cancel_Pressed = true;
  first->close();
  QApplication::processEvents();
  const std::string own = Folders().Ini_Dir + spec.window_name + ".ini";
  const std::string shipped = Folders().App_Dir + spec.window_name + ".ini";
  std::filesystem::create_directories(Folders().App_Dir);
  test::Write_Bytes(shipped, bytes);
  std::filesystem::remove(own);
  Calc_Screen* reference = Open();
  ASSERT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  const std::string shown = reference->File_Bytes();
  reference->Cancel_Pressed = true;
  reference->close();
  QApplication::processEvents();

  const std::vector<std::string> lines = Lines_Of(bytes);
  std::vector<Damaged_Copy> copies{{"cut in two", Joined(std::vector<std::string>(lines.begin(), lines.begin() + lines.size() / 2))},
                                   {"signature of no layout", "KX99_NONE\r\n" + Joined(lines, 1)}};
  // The first number line past the header that, made text, a saved file of the layout is
  // damaged by (an editable list may take a text where the file holds a number).
  for (size_t i = lines.size() / 3; i < lines.size(); ++i) {
    if (!Number_Line(lines[i]) || lines[i].front() == '"') continue;
    std::vector<std::string> d = lines;
    d[i] = "abc\r\n";
    const std::string probe = Written("probe." + spec.extension, d);
    Calc_Screen* p = Open();
    messenger.Clear();
    p->Open_Path(probe);
    const bool damaged = Noticed(probe);
    p->Cancel_Pressed = true;
    p->close();
    QApplication::processEvents();
    if (!damaged) continue;
    copies.push_back({"number line " + std::to_string(i + 1) + " made text", Joined(d)});
    break;
  }
  for (const Damaged_Copy& d : copies) {
    SCOPED_TRACE(d.what);
    test::Write_Bytes(own, d.bytes);
    messenger.Clear();
    Calc_Screen* s = Open();
    ASSERT_TRUE(s);
    ASSERT_EQ(messenger.Shown().size(), 1u);
    EXPECT_EQ(messenger.Last().text,
              "The Last Inputs File " + own + " Is Damaged - The Screen Shows The Inputs Shipped With The Program Instead...");
    EXPECT_EQ(s->File_Bytes(), shown);
    s->Cancel_Pressed = true;
    s->close();
    QApplication::processEvents();
    // Closed even by Cancel, the screen's own last inputs replace the damaged ones.
    EXPECT_EQ(test::Read_Bytes(own), shown);
  }
  {
    // Closed as the user closes it, too, the damaged file is kept in the trash, never
    // written over unkept.
    SCOPED_TRACE("closed by Close");
    const std::string damaged = copies.front().bytes;
    test::Write_Bytes(own, damaged);
    messenger.Clear();
    Calc_Screen* s = Open();
    ASSERT_TRUE(s);
    EXPECT_EQ(messenger.Shown().size(), 1u);
    s->close();
    QApplication::processEvents();
    EXPECT_EQ(test::Read_Bytes(own), shown);
    const std::string kept = Trashed_Copy_Of(own);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(test::Read_Bytes(kept), damaged);
  }
  // A loop of symbolic links where the last inputs are, and one opened as a file: no file is
  // read from either, and the program goes on.
  SCOPED_TRACE("a loop of links");
  std::filesystem::remove(own);
  std::filesystem::create_symlink(own + ".loop", own);
  std::filesystem::create_symlink(own, own + ".loop");
  messenger.Clear();
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  EXPECT_LE(messenger.Shown().size(), 1u);
  EXPECT_EQ(s->File_Bytes(), shown);
  const std::string loop = dir.File("files/loop." + spec.extension);
  std::filesystem::create_symlink("loop." + spec.extension, loop);
  messenger.Clear();
  EXPECT_FALSE(s->Open_Path(loop));
  EXPECT_EQ(s->File_Bytes(), shown);
  s->Cancel_Pressed = true;
  s->close();
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::is_symlink(own));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Damaged_Sample, ::testing::ValuesIn(File_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });


class Damaged_File : public Damaged_World, public ::testing::Test {
 protected:
  static std::string Fixture(const std::string& area_file) {
    return (std::filesystem::path(KX_TEST_DATA) / ".." / area_file).string();
  }
  static std::string Shown_Units(const Calc_Screen& s) {
    std::string all;
    for (const QComboBox* u : s.findChildren<QComboBox*>())
      if (u->objectName().startsWith(QLatin1String("UNIT_LST"))) all += u->currentText().toStdString() + "|";
    return all;
  }
};

// An item that does not read as its kind was dropped without a mark: the monitor station's
// 1000 made text opened as the station's own file, and Save wrote 0 over it.
TEST_F(Damaged_File, AnItemNotOfItsKindIsDamage) {
  Calc_Screen* s = Open("CalcMonitor");
  ASSERT_TRUE(s);
  std::vector<std::string> lines = Sample_Lines(*s);
  ASSERT_EQ(lines[98], "1000\r\n");
  lines[98] = "abc\r\n";
  const std::string path = Written("flow_made_text.mon", lines);
  EXPECT_FALSE(s->Open_Path(path));
  EXPECT_TRUE(Noticed(path));
  EXPECT_EQ(s->Calc_File_Path, "");
  EXPECT_EQ(s->Notes.Calc_Title, s->Spec().sample.title) << "the lines after it are read";
}

// A gas block that fails was ignored and its unread lines read as the notes: Regulator Values
// with the base pressure's factor made text showed the title "519.67". Now it is damage and
// the notes stay as they were; so is a unit no list of the block's field holds.
TEST_F(Damaged_File, AFailedGasBlockIsDamageAndIsNeverReadAsTheNotes) {
  const Notes_Texts held{"Held title", "P-7", "A. Engineer", "B. Reviewer", "Held notes"};
  for (const auto& [line, text] : {std::pair{41, "abc"}, std::pair{40, "Psi (Absolute)"}}) {
    SCOPED_TRACE(text);
    Calc_Screen* s = Open("CalcRegulator");
    ASSERT_TRUE(s);
    std::vector<std::string> lines = Sample_Lines(*s);
    ASSERT_EQ(lines[39], " 14.73 \r\n");  // the block's first line
    lines[static_cast<size_t>(line)] = std::string(text) + "\r\n";
    s->Notes = held;
    const Gas_Record before = s->Screen_Gas_Record;
    const std::string path = Written("gas_block.reg", lines);
    EXPECT_FALSE(s->Open_Path(path));
    EXPECT_TRUE(Noticed(path));
    EXPECT_EQ(s->Notes, held);
    // The items before the damaged one are the file's, the rest as they were.
    EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.73f);
    EXPECT_EQ(s->Screen_Gas_Record.Base_Temperature, before.Base_Temperature);
    EXPECT_EQ(s->Screen_Gas_Record.Heating_Value, before.Heating_Value);
  }
}

// The cut-short test ran before the notes were read: Orifice cut at line 57 of 67, inside its
// gas block, opened as its own file. A cut anywhere up to the first line of the notes text is
// damage; so is a last line cut inside.
TEST_F(Damaged_File, ACutBeforeTheNotesTextIsDamage) {
  Calc_Screen* s = Open("CalcOrifice");
  ASSERT_TRUE(s);
  const std::vector<std::string> lines = Sample_Lines(*s);
  ASSERT_EQ(lines.size(), 67u);
  for (size_t keep : {56u, 62u, 63u, 64u, 66u}) {
    SCOPED_TRACE(keep);
    const std::string path = Written("cut.orf", std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(keep)));
    messenger.Clear();
    EXPECT_FALSE(s->Open_Path(path));
    EXPECT_TRUE(Noticed(path));
    EXPECT_EQ(s->Calc_File_Path, "");
  }
  std::vector<std::string> one_line_short = lines;
  one_line_short.back() = "Notes cut insi";
  const std::string path = Written("cut.orf", one_line_short);
  messenger.Clear();
  EXPECT_FALSE(s->Open_Path(path));
  EXPECT_TRUE(Noticed(path));
}

// A unit text no list holds was taken as the list's first entry without a word: the older Pipe
// Flow and Hoop Stress files' "Psig" opened as "atm", 14.7 times too high. An older spelling
// is the unit it names; any other text no unit list holds is damage.
TEST_F(Damaged_File, UnitTextsNoListHoldsAreDamageAndOlderSpellingsTheirUnits) {
  struct Case {
    const char* window;
    const char* fixture;
    const char* spelling;
  };
  for (const Case& c : {Case{"CalcPipeFlow", "pipe/fixtures/kx30.clc", "Psig"},
                        Case{"CalcPipeFlow", "pipe/fixtures/kx51.clc", "Psig"},
                        Case{"CalcHoopStress", "design/fixtures/kx20.hop", "Psig"},
                        Case{"CalcLoss", "pipe/fixtures/kx50.los", "Sq Inches"}}) {
    SCOPED_TRACE(c.fixture);
    Calc_Screen* s = Open(c.window);
    ASSERT_TRUE(s);
    messenger.Clear();
    ASSERT_TRUE(s->Open_Path(Fixture(c.fixture))) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    EXPECT_EQ(Shown_Units(*s).find("atm|"), std::string::npos) << Shown_Units(*s);
    EXPECT_NE(Shown_Units(*s).find(Unit_Of_Older_Spelling(c.spelling) + "|"), std::string::npos) << Shown_Units(*s);
    // The same file with a unit no list holds.
    std::string bytes = test::Read_Bytes(Fixture(c.fixture));
    const size_t at = bytes.find(std::string("\n") + c.spelling + "\r\n");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at + 1, std::strlen(c.spelling), "Psi (Gauge)");
    const std::string path = dir.File("files/unknown_unit" + std::filesystem::path(c.fixture).extension().string());
    test::Write_Bytes(path, bytes);
    EXPECT_FALSE(s->Open_Path(path));
    EXPECT_TRUE(Noticed(path));
  }
  // A grid's unit is judged by its list as well: Pipe Transient's segment lengths.
  Calc_Screen* s = Open("CalcPipeTran");
  ASSERT_TRUE(s);
  std::vector<std::string> lines = Sample_Lines(*s);
  const auto miles = std::find(lines.begin(), lines.end(), "Miles\r\n");
  ASSERT_NE(miles, lines.end());
  *miles = "Leagues\r\n";
  const std::string path = Written("unknown_grid_unit.ptr", lines);
  EXPECT_FALSE(s->Open_Path(path));
  EXPECT_TRUE(Noticed(path));

  EXPECT_EQ(Unit_Of_Older_Spelling("psig"), "Psi");
  EXPECT_EQ(Unit_Of_Older_Spelling("Psia"), "Psi (Abs)");
  EXPECT_EQ(Unit_Of_Older_Spelling("atm"), "") << "a unit the lists hold is no older spelling";
}

// Damage that opened silently under the file's name with a value it did not hold: a number
// no Double holds taken as the text of a grid cell or of an editable list, "1,000" cut at its
// comma with every later item one place on, an index read from a swapped line's 14.73 or one
// that names no quantity (the mark left where it was), and a gas block that says other than the
// lines repeating it. Each is damage now.
TEST_F(Damaged_File, NumbersNoFileHoldsAndContradictionsAreDamage) {
  struct Case {
    const char* window;
    size_t line;  // from 1
    const char* held;
    const char* damaged;  // "swap": the line and the next change places
    bool in_place = true;  // the lines after it are read in their places (not after a count)
  };
  for (const Case& c : {Case{"CalcPipeTran", 25, "12", "inf"},  // a segment's pipe size
                        Case{"CalcPipeTran", 26, "5", "nan"},   // its length
                        Case{"CalcPipeTran", 42, "20", "1e400"},  // a flow of the profile
                        Case{"CalcMAOP", 24, "12.75", "inf"},  // the outside diameter
                        Case{"CalcMAOP", 24, "12.75", "nan"},
                        Case{"CalcMAOP", 24, "12.75", "1e400"},
                        Case{"CalcRegRlf2Cut", 121, "120", "1,000"},  // the maximum inlet pressure
                        Case{"CalcRegRlf2Cut", 178, " 0 ", " 1,000 ", false},  // a piping list's count
                        Case{"CalcValve", 28, " 1 ", "swap"},  // the index solved for and the base pressure
                        Case{"CalcService", 53, " 12 ", "swap"},  // the two quantities solved for
                        Case{"CalcMonitor", 140, " 14.73 ", "-0 "},  // the gas block's base pressure
                        Case{"CalcRotary", 25, " 3 ", "-0 "},  // an index solved for that names no quantity
                        Case{"CalcRegulator", 38, " 4 ", "-0 "}}) {  // the pressure derived, neither of two
    SCOPED_TRACE(std::string(c.window) + " line " + std::to_string(c.line) + ": " + c.damaged);
    Calc_Screen* s = Open(c.window);
    ASSERT_TRUE(s);
    std::vector<std::string> lines = Sample_Lines(*s);
    ASSERT_GT(lines.size(), c.line);
    ASSERT_EQ(lines[c.line - 1], std::string(c.held) + "\r\n");
    if (std::string(c.damaged) == "swap")
      std::swap(lines[c.line - 1], lines[c.line]);
    else
      lines[c.line - 1] = std::string(c.damaged) + "\r\n";
    const std::string path = Written(std::string("damaged.") + s->Spec().extension, lines);
    messenger.Clear();
    EXPECT_FALSE(s->Open_Path(path));
    EXPECT_TRUE(Noticed(path));
    EXPECT_EQ(s->Calc_File_Path, "");
    if (c.in_place) {
      EXPECT_EQ(s->Notes.Calc_Title, s->Spec().sample.title) << "the lines after it are read in their places";
    }
  }
}

// An emptied file opened through Open said nothing: the screen kept its values and the caption
// of its own file, as though the file had been read. It says so and keeps them.
TEST_F(Damaged_File, AnEmptiedFileSaysSo) {
  Calc_Screen* s = Open("CalcPipeFlow");
  ASSERT_TRUE(s);
  const std::string good = Written("good.clc", Sample_Lines(*s));
  ASSERT_TRUE(s->Open_Path(good));
  const std::string held = s->File_Bytes();
  const std::string path = Written("emptied.clc", {});
  messenger.Clear();
  Open_Chosen(s, path);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, Empty_File_Notice(path));
  EXPECT_EQ(s->Calc_File_Path, good);
  EXPECT_EQ(s->File_Bytes(), held);
  messenger.Clear();
  EXPECT_FALSE(s->Open_Path(path));
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, Empty_File_Notice(path));
  EXPECT_EQ(s->Calc_File_Path, good);
}

// A file that another save was writing in place, chosen in Open or named on the command line,
// was said to be a bad path ("Check For Valid Path And Filename"): its first line is read
// before the file, and that read, too, found it being written. After a moment's wait Open says
// so, and the screen keeps its values and its own file.
TEST_F(Damaged_File, AFileBeingWrittenSaysSo) {
  Calc_Screen* s = Open("CalcPipeFlow");
  ASSERT_TRUE(s);
  const std::string good = Written("good.clc", Sample_Lines(*s));
  ASSERT_TRUE(s->Open_Path(good));
  const std::string held = s->File_Bytes();
  const std::string path = Written("being written.clc", Sample_Lines(*s));
  // The writer's hold, as a save in place of another instance holds it.
  const int writer = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  messenger.Clear();
  Open_Chosen(s, path);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, Being_Written_Notice(path));
  messenger.Clear();
  EXPECT_FALSE(s->Open_Named_File(path));
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, Being_Written_Notice(path));
  EXPECT_EQ(s->Calc_File_Path, good);
  EXPECT_EQ(s->File_Bytes(), held);
  ::close(writer);
}

// Last inputs of a hundred megabytes (no screen's file is that long): told once, as damaged,
// from no more of the file than a screen's file can hold, and replaced at close by the screen's
// own, so that the next opening is silent.
TEST_F(Damaged_File, HugeLastInputsAreToldOnceAndReplacedAtClose) {
  Calc_Screen* s = Open("CalcPAve");
  ASSERT_TRUE(s);
  const std::string own = Folders().Ini_Dir + "CalcPAve.ini";
  const std::string bytes = Joined(Sample_Lines(*s));
  s->close();
  QApplication::processEvents();
  test::Write_Bytes(own, bytes + std::string(100 << 20, '7') + "\r\n");
  messenger.Clear();
  Calc_Screen* t = Open("CalcPAve");
  ASSERT_TRUE(t);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text.rfind("The Last Inputs File " + own + " Is Damaged - The Screen Shows ", 0), 0u)
      << messenger.Last().text;
  t->Cancel_Pressed = true;
  t->close();
  QApplication::processEvents();
  EXPECT_LT(std::filesystem::file_size(own), bytes.size() * 2);
  messenger.Clear();
  Calc_Screen* u = Open("CalcPAve");
  ASSERT_TRUE(u);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// A file of two hard links is saved where it is: a save cut short there leaves the start of
// the new file, whose Open says where its whole older version is kept.
TEST_F(Damaged_File, ACutSaveInPlaceSaysWhereTheOlderVersionIs) {
  Calc_Screen* s = Open("CalcGasProp");
  ASSERT_TRUE(s);
  const std::vector<std::string> lines = Sample_Lines(*s);
  const std::string path = Written("linked.prp", lines), other = dir.File("files/other name.prp");
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  ASSERT_TRUE(s->Open_Path(path));
  ASSERT_TRUE(s->Save_Calc_File(path));
  // What a save killed part-way through its writing leaves: the start of the new contents.
  const std::string saved = test::Read_Bytes(other);
  ASSERT_EQ(std::filesystem::hard_link_count(path), 2u);
  std::filesystem::resize_file(path, saved.size() / 2);
  messenger.Clear();
  EXPECT_FALSE(s->Open_Path(other));
  ASSERT_FALSE(messenger.Shown().empty());
  const std::string kept = Trashed_Copy_Of(other);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(test::Read_Bytes(kept), Joined(lines));
  const std::string notice = "The File " + other +
                             " Is Damaged Or Incomplete - Its Values Were Read As Far As Possible, And It Is Not "
                             "Taken As This Screen's File (Save Asks For A Name) - Its Previous Version Is Kept In "
                             "The Trash As " +
                             kept + "...";
  EXPECT_EQ(messenger.Last().text, notice);
  // Saved again over its own name, the cut file's copy goes to the trash as its newest; cut
  // again, the notice names the whole version before it, not that cut copy.
  ASSERT_TRUE(s->Save_Calc_File(path));
  ASSERT_NE(Trashed_Copy_Of(other), kept);
  std::filesystem::resize_file(path, test::Read_Bytes(path).size() / 2);
  messenger.Clear();
  EXPECT_FALSE(s->Open_Path(other));
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, notice);
}

// A damaged file grew every later file: Physical Properties under another version's signature
// left the decimals table at 1,101 entries, and the last inputs about 1,000 lines longer.
TEST_F(Damaged_File, ADamagedFileLeavesNoDecimalsBeyondTheScreensOwn) {
  Calc_Screen* s = Open("CalcGasProp");
  ASSERT_TRUE(s);
  std::vector<std::string> lines = Sample_Lines(*s);
  const size_t held = s->Field_Decimals.size();
  lines[0] = "KX53_PRP\r\n";
  const std::string path = Written("other_version.prp", lines);
  EXPECT_FALSE(s->Open_Path(path));
  EXPECT_TRUE(Noticed(path));
  EXPECT_EQ(s->Field_Decimals.size(), held);
  s->close();
  QApplication::processEvents();
  EXPECT_EQ(Lines_Of(test::Read_Bytes(dir.File("ini/CalcGasProp.ini"))).size(), lines.size());
}

}  // namespace
}  // namespace kx
