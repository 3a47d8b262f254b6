/*
 * Checks how drop-down lists are filled from keywords and how an entry is then selected by its
 * text. A test fills a local Engine_List through one of the Fill functions and compares the texts,
 * their order and the integer codes that go with them. The last flag of a fill clears the list
 * first when true and appends when false, which several tests use to join two lists. Some fills
 * also read process-wide settings, folders or the installed equipment source, so tests that change
 * these put the earlier value back as their last step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/equip_source.h"
#include "common/globals.h"
#include "common/lists.h"
#include "common/units.h"
#include "support/test_paths.h"

namespace {

using kx::Engine_List;

// Drops the codes, so a comparison through it checks only spelling and order.
std::vector<std::string> Texts(const Engine_List& list) {
  std::vector<std::string> out;
  for (const auto& e : list.Entries()) out.push_back(e.text);
  return out;
}

// ---- unit lists ---------------------------------------------------------------------

// The class whose factor table converts a list's units.
std::string_view Converting_Class(std::string_view keyword) {
  // These three keywords have lists of their own but share another class's factors; any other
  // keyword is its own class. The result may be a view of the argument, so it must not outlive the
  // keyword's text.
  if (keyword == "LUS_EX") return "LUS";
  if (keyword == "PUS_ABS") return "PUS";
  if (keyword == "ENERGY_VOL") return "VOLUS";
  return keyword;
}

// Entries are compared in upper case because the tables spell units that way: "kPa" is looked up
// as "KPA". A unit added to a list but not to its factor table fails here.
TEST(UnitLists, EveryEntryIsASpellingOfItsFactorTable) {
  for (std::string_view keyword : kx::Unit_List_Keywords()) {
    const std::string_view cls = Converting_Class(keyword);
    const auto table = kx::Unit_Table(cls);
    if (table.empty()) continue;  // ENERGY_RATE, JTUS, $US convert under no table
    for (const auto& entry : kx::Unit_List_Entries(keyword)) {
      const std::string upper = kx::Upper_Case(entry.text);
      bool found = false;
      for (const auto& s : table) found = found || s.spelling == upper;
      EXPECT_TRUE(found) << keyword << ": " << entry.text;
    }
  }
  // The loop alone would also pass with keywords missing, so the count is pinned; a new unit list
  // has to raise it.
  EXPECT_EQ(kx::Unit_List_Keywords().size(), 36u);
}

TEST(UnitLists, OrdersCodesAndClearFlag) {
  Engine_List list;
  kx::Fill_Unit_List(list, "DUS", true);
  Engine_List rus;
  kx::Fill_Unit_List(rus, "rus", true);  // any letter case
  EXPECT_EQ(list.Entries(), rus.Entries());
  ASSERT_EQ(list.Count(), 13);
  EXPECT_EQ(list.Text_At(0), "cm");
  EXPECT_EQ(list.Text_At(12), "Millimeter");
  for (const auto& e : list.Entries()) EXPECT_EQ(e.code, 0);

  // The second fill appends, so the 20 entries come from both keywords, and they all carry the
  // same code.
  kx::Fill_Unit_List(list, "LUS", true);
  kx::Fill_Unit_List(list, "LUS_EX", false);
  ASSERT_EQ(list.Count(), 20);
  EXPECT_EQ(list.Text_At(13), "Microns");
  for (const auto& e : list.Entries()) EXPECT_EQ(e.code, 100);

  // ENERGY_VOL has to stay last: the checks after the loop count the three entries it leaves
  // behind.
  const std::pair<const char*, int> codes[] = {{"TIMESUS", 1400}, {"TIMEUS", 1400}, {"ENTHALPY", 2000},
                                               {"ENTROPY", 2000}, {"FUEL", 0},      {"PUS_ABS", 300},
                                               {"WT/LUS", 1200},  {"$US", 0},       {"ENERGY_VOL", 1600}};
  for (const auto& [keyword, code] : codes) {
    kx::Fill_Unit_List(list, keyword, true);
    ASSERT_GT(list.Count(), 0) << keyword;
    EXPECT_EQ(list.Code_At(0), code) << keyword;
    EXPECT_EQ(list.Selected(), -1);
  }

  // An unknown keyword adds nothing, yet the clear flag still works: false leaves the three
  // entries, true empties the list.
  kx::Fill_Unit_List(list, "NOSUCH", false);
  EXPECT_EQ(list.Count(), 3);  // the ENERGY_VOL entries stay
  kx::Fill_Unit_List(list, "NOSUCH", true);
  EXPECT_EQ(list.Count(), 0);
}

TEST(PrinterList, EmptyEntryThenNamedPrinters) {
  Engine_List list;
  // The explicit length of 6 keeps the leading NUL in the name; built from the plain literal, the
  // string would be empty. That name and the blank one are left out, and "PDF  " loses its
  // trailing spaces.
  kx::Fill_Printer_List(list, "printer", true, {"Office", std::string("\0Ghost", 6), "   ", "PDF  "});
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"", "Office", "PDF"}));
  kx::Fill_Printer_List(list, "PRINTER", true, {});
  EXPECT_EQ(Texts(list), (std::vector<std::string>{""}));
  kx::Fill_Printer_List(list, "PRINTERS", true, {"Office"});
  EXPECT_EQ(list.Count(), 0);
}

// ---- selection ----------------------------------------------------------------------

TEST(SelectListText, MatchingRules) {
  Engine_List dr;
  kx::Fill_Option_List(dr, "dr", true);
  EXPECT_TRUE(kx::Select_List_Text(dr, "9"));
  EXPECT_EQ(dr.Text(), "9");

  Engine_List units;
  kx::Fill_Unit_List(units, "PUS", true);
  // Matching ignores letter case, and the list then shows its own spelling, not the one asked for.
  EXPECT_TRUE(kx::Select_List_Text(units, "KPA"));
  EXPECT_EQ(units.Text(), "kPa");
  EXPECT_EQ(kx::Get_List_Data(units), 300);
  EXPECT_FALSE(kx::Select_List_Text(units, " Psi"));  // nothing is trimmed
  EXPECT_EQ(units.Selected(), 0);                      // a drop-down list falls back to its first entry

  Engine_List mtrl;
  kx::Fill_Option_List(mtrl, "MTRL", true);
  // Starting from entry 3 proves that the empty text moves the selection to entry 0 instead of
  // leaving it where it was.
  mtrl.Select(3);
  EXPECT_TRUE(kx::Select_List_Text(mtrl, ""));
  EXPECT_EQ(mtrl.Selected(), 0);
  EXPECT_EQ(kx::Get_List_Data(mtrl), 0);

  Engine_List twice;
  // The second fill appends duplicates, so "2" stands at 1 and 3; the first match wins.
  kx::Fill_Method_List("1TO2", twice, true);
  kx::Fill_Method_List("1TO2", twice, false);
  EXPECT_EQ(Texts(twice), (std::vector<std::string>{"1", "2", "1", "2"}));
  EXPECT_TRUE(kx::Select_List_Text(twice, "2"));
  EXPECT_EQ(twice.Selected(), 1);

  // With no first entry to fall back to, the selection stays at -1 and so does the data.
  Engine_List empty;
  EXPECT_FALSE(kx::Select_List_Text(empty, "Psi"));
  EXPECT_EQ(empty.Selected(), -1);
  EXPECT_EQ(kx::Get_List_Data(empty), -1);

  // An editable combo has no fallback to the first entry: the unmatched text stays as its text,
  // and the earlier selection of entry 2 no longer supplies a code.
  Engine_List combo(kx::Style_Dropdown_Combo);
  kx::Fill_Unit_List(combo, "PUS", true);
  combo.Select(2);
  EXPECT_FALSE(kx::Select_List_Text(combo, "Hectopascal"));
  EXPECT_EQ(combo.Text(), "Hectopascal");
  EXPECT_EQ(kx::Get_List_Data(combo), -1);

  Engine_List colors;
  kx::Fill_Option_List(colors, "PIPECOLOR", true);
  // Here -1 comes back although the text was found, so a data value of -1 alone does not prove
  // that nothing is selected.
  EXPECT_TRUE(kx::Select_List_Text(colors, "default"));
  EXPECT_EQ(kx::Get_List_Data(colors), -1);
  Engine_List plain;
  kx::Fill_Option_List(plain, "PPI_FT", true);
  plain.Select(4);
  EXPECT_EQ(kx::Get_List_Data(plain), 0);
}

// ---- option lists -------------------------------------------------------------------

TEST(OptionLists, DesignFactorFollowsTheRegulatoryCode) {
  const int saved = kx::Settings().Regulatory_Code;
  Engine_List list;
  // Pairs of regulatory code and expected entry count: codes 1 and 2 have short lists of their
  // own, while 0 and 3 both give ten entries.
  const std::pair<int, int> sizes[] = {{1, 2}, {2, 1}, {0, 10}, {3, 10}};
  for (const auto& [code, size] : sizes) {
    kx::Settings().Regulatory_Code = code;
    kx::Fill_Option_List(list, "P_DF", true);
    EXPECT_EQ(list.Count(), size) << code;
  }
  // The list filled under code 1 has two entries and the one for code 2 has a single entry, so
  // reading index 1 after the switch shows that the old entries are still held.
  kx::Settings().Regulatory_Code = 1;
  kx::Fill_Option_List(list, "P_DF", true);
  kx::Settings().Regulatory_Code = 2;
  EXPECT_EQ(list.Text_At(1), ".40 - Polyamide 11");  // a filled list does not follow later changes
  kx::Fill_Option_List(list, "P_DF 1", true);
  EXPECT_EQ(list.Count(), 0);
  kx::Settings().Regulatory_Code = saved;
}

TEST(OptionLists, KeywordsTextsAndCodes) {
  Engine_List list;
  kx::Fill_Option_List(list, "pipe spec dot", true);
  ASSERT_EQ(list.Count(), 22);
  EXPECT_EQ(list.Text_At(7), "ASTM A53 - Furance Butt Welded");
  EXPECT_EQ(list.Code_At(7), 60);
  EXPECT_EQ(list.Code_At(20), 80);
  // Letter case is free in an option keyword but its spacing is not: a doubled space or
  // underscores match nothing, and the list is left cleared.
  kx::Fill_Option_List(list, "PIPE  SPEC DOT", true);
  EXPECT_EQ(list.Count(), 0);
  kx::Fill_Option_List(list, "PIPE_SPEC_DOT", true);
  EXPECT_EQ(list.Count(), 0);

  Engine_List b318;
  Engine_List api1102;
  kx::Fill_Option_List(b318, "PIPE SPEC B318", true);
  kx::Fill_Option_List(api1102, "PIPE SPEC API1102", true);
  ASSERT_EQ(b318.Count(), 20);
  ASSERT_EQ(api1102.Count(), 20);
  // The two lists must agree in every code and, apart from entry 7, in every text; that entry has
  // its own wording in each list.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(b318.Code_At(i), api1102.Code_At(i));
    if (i != 7) {
      EXPECT_EQ(b318.Text_At(i), api1102.Text_At(i));
    }
  }
  EXPECT_EQ(b318.Text_At(7), "ASTM A53 - Furnace Butt Welded - Continuous Weld");
  EXPECT_EQ(api1102.Text_At(7), "ASTM A53 - Furance Butt Welded - Continuous Weld");

  // ASTM grades are appended behind the API ones, so index 11 already reads as an ASTM grade.
  kx::Fill_Option_List(list, "PIPE_GRADE_API", true);
  kx::Fill_Option_List(list, "PIPE_GRADE_ASTM", false);
  ASSERT_EQ(list.Count(), 21);
  EXPECT_EQ(list.Text_At(0), "API 5L - Grade A25");
  EXPECT_EQ(list.Code_At(10), 80000);
  EXPECT_EQ(list.Text_At(11), "ASTM A53 - Grade A");

  kx::Fill_Option_List(list, "FITTING_RATING_CLASS", true);
  EXPECT_EQ(list.Text_At(0), "Class 125 <= 12\"");
  EXPECT_EQ(list.Code_At(3), 300);
  // Codes are not positions: entry 9 has code 99 here, and entry 5 of HYD_TYPE below has code 4.
  // Code that uses a choice has to read its code, not its index.
  kx::Fill_Option_List(list, "FITTING_TYPE", true);
  EXPECT_EQ(list.Text_At(0), "");
  EXPECT_EQ(list.Code_At(9), 99);
  kx::Fill_Option_List(list, "LS", true);
  EXPECT_EQ(list.Code_At(0), 6);
  kx::Fill_Option_List(list, "HYD_TYPE", true);
  EXPECT_EQ(list.Code_At(5), 4);
}

// ---- method lists -------------------------------------------------------------------

TEST(MethodLists, KeywordsOrdersAndCodes) {
  Engine_List list;
  // Method keywords are case-sensitive, unlike the unit, option and equipment keywords, which are
  // also tried in lower case in these tests.
  kx::Fill_Method_List("eq", list, true);
  EXPECT_EQ(list.Count(), 0);

  kx::Fill_Method_List("EQ", list, true);
  ASSERT_EQ(list.Count(), 23);
  EXPECT_EQ(list.Text_At(3), "Colebrook");
  EXPECT_EQ(list.Code_At(3), 14);
  kx::Fill_Method_List("EQ_LONG", list, true);
  ASSERT_EQ(list.Count(), 26);
  EXPECT_EQ(list.Text_At(3), "Colebrook-White");
  EXPECT_EQ(list.Code_At(3), 14);
  EXPECT_EQ(list.Code_At(24), 20);

  kx::Fill_Method_List("ZF_NONE", list, true);
  ASSERT_EQ(list.Count(), 13);
  EXPECT_EQ(list.Entries().front(), (kx::List_Entry{"None", 0}));
  EXPECT_EQ(list.Entries().back(), (kx::List_Entry{"GPSA", 8}));
  kx::Fill_Method_List("ZF_LONG", list, true);
  ASSERT_EQ(list.Count(), 9);
  EXPECT_EQ(list.Code_At(5), 13);

  // Were the flag obeyed as for other keywords, two fills with false would leave 14 entries, not
  // 7.
  kx::Fill_Method_List("PATM_METHOD", list, false);
  kx::Fill_Method_List("PATM_METHOD", list, false);
  ASSERT_EQ(list.Count(), 7);  // always cleared first
  EXPECT_EQ(list.Entries().front(), (kx::List_Entry{"AGA", 3}));

  // Both ends of the range are included, giving nine entries for 0 to 8, and each end's text is
  // its code in digits.
  kx::Fill_Method_List("0TO8", list, true);
  ASSERT_EQ(list.Count(), 9);
  EXPECT_EQ(list.Entries().front(), (kx::List_Entry{"0", 0}));
  EXPECT_EQ(list.Entries().back(), (kx::List_Entry{"8", 8}));
  kx::Fill_Method_List("1TO10", list, true);
  EXPECT_EQ(list.Entries().back(), (kx::List_Entry{"10", 10}));

  kx::Fill_Method_List("CLASS X", list, true);
  ASSERT_EQ(list.Count(), 5);
  // The trailing space belongs to the entry's text, and selection by text trims nothing.
  EXPECT_EQ(list.Text_At(1), "Class 1, Division 2 ");
  EXPECT_EQ(list.Code_At(4), 40);
  kx::Fill_Method_List("FUEL", list, true);
  ASSERT_EQ(list.Count(), 30);
  EXPECT_EQ(list.Code_At(29), 0);
  kx::Fill_Method_List("SONIC", list, true);
  EXPECT_EQ(list.Code_At(0), 1);
}

TEST(MethodLists, GasPropertyFilesOfTheFilesFolder) {
  kx::test::Temp_Dir dir;
  const std::string saved = kx::Folders().Files_Dir;
  kx::Folders().Files_Dir = dir.Path();
  Engine_List list;
  kx::Fill_Method_List("GP", list, true);
  EXPECT_EQ(list.Count(), 0);  // no file: not even "None"

  // The names are written out of order to show that the list is sorted. The text file, the hidden
  // file and the folder with a matching extension must all stay out.
  for (const char* name : {"b.prp", "a.prp", "c.prp", "notes.txt", ".hidden.prp"}) {
    kx::test::Write_Bytes(dir.File(name), "x");
  }
  std::filesystem::create_directory(dir.File("folder.prp"));
  kx::Fill_Method_List("GP", list, true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"None", "a.prp", "b.prp", "c.prp"}));

  // A missing folder differs from an empty one: it gives "None" alone, where the empty folder
  // above gave no entries.
  kx::Folders().Files_Dir = dir.Path() + "missing/";
  kx::Fill_Method_List("GP", list, true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"None"}));
  kx::Folders().Files_Dir = saved;
}

// ---- equipment lists ----------------------------------------------------------------

class Fake_Tables : public kx::Equip_Source {
 public:
  // A table counts as loaded when it has a vector here, even an empty one, which is how the fake
  // tells "no rows" from "not loaded".
  bool Is_Loaded(kx::Equip_Table table) const override { return Rows_Of(table) != nullptr; }
  int Row_Count(kx::Equip_Table table) const override {
    return Rows_Of(table) ? static_cast<int>(Rows_Of(table)->size()) : 0;
  }
  // Rows are numbered from 1, hence the subtraction. The table must be loaded and the row within 1
  // to Row_Count.
  kx::Equip_Row Row(kx::Equip_Table table, int row) const override {
    return (*Rows_Of(table))[static_cast<size_t>(row - 1)];
  }

  // Public so that a test can fill or clear them directly; the next fill sees the change, since
  // nothing is copied here.
  std::vector<kx::Equip_Row> pipes, regulators, fittings, meters;

 private:
  const std::vector<kx::Equip_Row>* Rows_Of(kx::Equip_Table table) const {
    switch (table) {
      case kx::Equip_Table::Pipe: return &pipes;
      case kx::Equip_Table::Regulator: return &regulators;
      case kx::Equip_Table::Fitting: return &fittings;
      case kx::Equip_Table::Meter: return &meters;
      default: return nullptr;  // not loaded
    }
  }
};

kx::Equip_Row Pipe(std::string code, int display, int sizing, int group) {
  kx::Equip_Row r;
  r.code = std::move(code);
  r.display_flag = display;
  r.use_when_sizing = sizing;
  r.sizing_group = group;
  return r;
}

TEST(EquipLists, RowsOfTheLoadedTables) {
  Fake_Tables tables;
  // Each row tries one case: NUL padding, surrounding blanks, a cleared display flag, a cleared
  // sizing flag, a plain row, and a code longer than 20 characters.
  tables.pipes = {Pipe(std::string("2 STD") + std::string(15, '\0'), 1, 1, 4), Pipe("  4 STD   ", 1, 1, 0),
                  Pipe("HIDDEN", 0, 1, 4), Pipe("6 STD", 1, 0, 7), Pipe("8 STD", 1, 1, 2),
                  Pipe("12345678901234567890TOO LONG", 1, 0, 0)};
  kx::Equip_Row reg;
  reg.code = "Equation";
  reg.display_flag = 1;
  tables.regulators.push_back(reg);
  // The reused row keeps its display flag, so only the failed equation of 9, the code listed for
  // "Table" under EQ_REG, keeps it out of REG while REG_W_TABLES still shows it.
  reg.code = "Sized by table";
  reg.failed_equation = 9;
  tables.regulators.push_back(reg);
  kx::Equip_Row fitting;
  fitting.code = "   Elbow 90";
  fitting.display_flag = 1;
  tables.fittings.push_back(fitting);
  for (int type : {0, 4, 1}) {
    kx::Equip_Row m;
    m.code = "Meter type " + std::to_string(type);
    m.display_flag = 1;
    m.meter_type = type;
    tables.meters.push_back(m);
  }

  Engine_List list;
  kx::Fill_Equip_List(list, "PIPE", true);
  EXPECT_TRUE(list.Entries().empty());  // no source installed yet

  // The source is a local object, so the previous one has to be put back before this test returns.
  const kx::Equip_Source* previous = kx::Set_Equip_Source(&tables);
  kx::Fill_Equip_List(list, "pipe", true);
  // The code is the row number in the table, not the place in the list: hidden row 3 leaves a gap
  // between 2 and 4. Leading blanks of a pipe stay, while trailing blanks and NULs go.
  EXPECT_EQ(list.Entries(), (kx::List_Entries{{"2 STD", 1}, {"  4 STD", 2}, {"6 STD", 4}, {"8 STD", 5},
                                              {"12345678901234567890", 6}}));
  kx::Fill_Equip_List(list, "SIZE_GROUP", true);
  // Groups are stored from 0 and shown from 1, in order of first use: rows 1, 2 and 5 hold 4, 0
  // and 2, giving Group-5, Group-1 and Group-3. Group 7 is absent because its row is not used when
  // sizing.
  EXPECT_EQ(list.Entries(), (kx::List_Entries{{"Group-5", 4}, {"Group-1", 0}, {"Group-3", 2}}));
  kx::Fill_Equip_List(list, "SIZE_GROUP_ALL", true);
  ASSERT_EQ(list.Count(), 100);
  EXPECT_EQ(list.Entries().back(), (kx::List_Entry{"Group-100", 99}));

  kx::Fill_Equip_List(list, "REG", true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Equation"}));
  kx::Fill_Equip_List(list, "REG_W_TABLES", true);
  EXPECT_EQ(list.Entries(), (kx::List_Entries{{"Equation", 1}, {"Sized by table", 2}}));
  kx::Fill_Equip_List(list, "FITTING", true);
  // A fitting loses its leading blanks, which a pipe keeps.
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Elbow 90"}));

  kx::Fill_Equip_List(list, "METER", true);
  EXPECT_EQ(list.Count(), 3);
  kx::Fill_Equip_List(list, "METER_C", true);
  EXPECT_EQ(list.Entries(), (kx::List_Entries{{"Meter type 4", 2}}));
  for (const char* other : {"METER_D", "METER_R", "METER_T", "METER_U", "METER_P", "METER_O"}) {
    kx::Fill_Equip_List(list, other, true);
    for (const auto& e : list.Entries()) EXPECT_NE(e.text, "Meter type 4") << other;
  }
  kx::Fill_Equip_List(list, "VALVE", true);  // not loaded
  EXPECT_EQ(list.Count(), 0);

  // The table is still loaded but has no rows, so no group is found.
  tables.pipes.clear();
  kx::Fill_Equip_List(list, "SIZE_GROUP", true);
  EXPECT_EQ(list.Count(), 0);
  kx::Set_Equip_Source(previous);
}

TEST(EquipLists, EquationAndTypeNames) {
  Engine_List list;
  kx::Fill_Equip_List(list, "EQ_REG", true);
  ASSERT_EQ(list.Count(), 16);
  EXPECT_EQ(list.Entries()[2], (kx::List_Entry{"Donkin", 18}));
  EXPECT_EQ(list.Entries()[14], (kx::List_Entry{"Table", 9}));
  kx::Fill_Equip_List(list, "EQ_RLF", true);
  EXPECT_EQ(list.Entries()[1], (kx::List_Entry{"Anderson Greenwood 90", 14}));
  kx::Fill_Equip_List(list, "EQ_METER", true);
  EXPECT_EQ(list.Entries().back(), (kx::List_Entry{"UltraSonic", 6}));
  kx::Fill_Equip_List(list, "EQ_COMP", true);
  // All three share code 0, so only the text tells them apart.
  EXPECT_EQ(list.Entries(), (kx::List_Entries{{"Empirical1", 0}, {"Empirical2", 0}, {"Theoretic", 0}}));
}

TEST(EquipLists, FileNamesOfThePropertiesAndSpecificationsFolders) {
  kx::test::Temp_Dir dir;
  const kx::Folder_Set saved = kx::Folders();
  kx::Folders().Properties_Dir = dir.Path();
  kx::Folders().Specifications_Dir = dir.Path() + "spec/";
  std::filesystem::create_directories(dir.File("spec/valve"));
  // Two files share the name "pipe" under different extensions, so "pipe" appearing once in
  // PIPE_LUT shows that only .ppf files are taken. Extensions are dropped for the lookup and size
  // tables but kept for the PDF list.
  for (const char* name : {"pipe.ppf", "steel.ppf", "pipe.rpf", "r1.rtb", "spec/valve/ball.pdf"}) {
    kx::test::Write_Bytes(dir.File(name), "x");
  }
  Engine_List list;
  kx::Fill_Equip_List(list, "PIPE_LUT", true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"pipe", "steel"}));
  kx::Fill_Equip_List(list, "REG_SIZE_TABLE", true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"", "r1"}));
  kx::Fill_Equip_List(list, "PDF_VALVE", true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"", "ball.pdf"}));
  // No pipe folder was created under the specifications folder, so only the leading empty entry
  // remains.
  kx::Fill_Equip_List(list, "PDF_PIPE", true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{""}));

  // With the folder missing, the size table list still has its empty entry, while PIPE_LUT, which
  // has none, ends up empty.
  kx::Folders().Properties_Dir = dir.Path() + "missing/";
  kx::Fill_Equip_List(list, "REG_SIZE_TABLE", true);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{""}));
  kx::Fill_Equip_List(list, "PIPE_LUT", true);
  EXPECT_EQ(list.Count(), 0);
  kx::Folders() = saved;
}

}  // namespace
