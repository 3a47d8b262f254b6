// Keyword lists. Every combo or list box that offers a ready-made choice (a unit, a method, an
// option, a piece of equipment, a file of a folder) is filled by naming its list with a
// keyword. Each entry has a text and a signed 32-bit entry code; choices are restored by text
// (Select_List_Text) and read back by code (Get_List_Data, -1 when nothing is selected).
//
// The fill procedures work on a List_Control: Engine_List here, and the Qt combo and list
// boxes through the adapters of app/base/combo_lists.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct List_Entry {
  std::string text;
  std::int32_t code = 0;
  bool operator==(const List_Entry&) const = default;
};
using List_Entries = std::vector<List_Entry>;

// The styles a list control has: 0 a drop-down combo whose text field takes typing (and a
// plain list box), 1 a simple combo, 2 a drop-down list.
inline constexpr int Style_Dropdown_Combo = 0;
inline constexpr int Style_Simple_Combo = 1;
inline constexpr int Style_Dropdown_List = 2;

// What the fill and selection procedures need of a combo or list box. Positions count from 0;
// the selection is a position or -1.
class List_Control {
 public:
  virtual ~List_Control() = default;
  virtual void Clear() = 0;  // removes every entry and the selection
  virtual void Add(const std::string& text, std::int32_t code) = 0;
  virtual int Count() const = 0;
  virtual std::string Text_At(int position) const = 0;
  virtual std::int32_t Code_At(int position) const = 0;
  virtual int Selected() const = 0;
  // Selects a position; false when it does not exist.
  virtual bool Select(int position) = 0;
  // Puts a text into the text field of a drop-down combo, leaving no entry selected.
  virtual void Set_Text(const std::string& text) = 0;
  virtual int Style() const = 0;
};

// A list control without a window: what the engines and tests fill.
class Engine_List : public List_Control {
 public:
  explicit Engine_List(int style = Style_Dropdown_List) : style_(style) {}
  void Clear() override;
  void Add(const std::string& text, std::int32_t code) override;
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Text_At(int position) const override;
  std::int32_t Code_At(int position) const override;
  int Selected() const override { return selected_; }
  bool Select(int position) override;
  void Set_Text(const std::string& text) override;
  int Style() const override { return style_; }

  const List_Entries& Entries() const { return entries_; }
  // The text field: the selected entry's text, or the text put in by Set_Text.
  const std::string& Text() const { return text_; }

 private:
  List_Entries entries_;
  int selected_ = -1;
  std::string text_;
  int style_;
};

// The five fill procedures. The control is cleared first when `clear` is set, also when the
// keyword names no list; the entries are appended in list order; nothing is selected.
// Keywords are upper-cased before they are compared, except by Fill_Method_List, which
// compares them exactly.
//
// Printers: "PRINTER" appends one empty entry and then the given device names (each cut at a
// NUL or right-trimmed; empty names skipped).
void Fill_Printer_List(List_Control& control, std::string_view keyword, bool clear,
                       const std::vector<std::string>& printer_names);
// Units of a unit class, each entry carrying its Unit_Class_Code.
void Fill_Unit_List(List_Control& control, std::string_view keyword, bool clear);
// Fixed engineering option lists; "P_DF" follows the regulatory code of the moment.
void Fill_Option_List(List_Control& control, std::string_view keyword, bool clear);
// Equation and type names, rows of the loaded property tables (code = row number), pipe
// sizing groups, and file names of the Properties and Specifications folders.
void Fill_Equip_List(List_Control& control, std::string_view keyword, bool clear);
// Calculation methods and small choices; "GP" lists the gas-property files of Files_Dir.
void Fill_Method_List(std::string_view keyword, List_Control& control, bool clear);

// Selects the first entry whose text equals the given text, letter case aside (nothing
// trimmed). Without a match, a drop-down combo shows the text as given and has no selection;
// another control selects its first entry (when it has one). True when an entry matched.
bool Select_List_Text(List_Control& control, std::string_view text);
// The code of the selected entry; -1 when nothing is selected.
std::int32_t Get_List_Data(const List_Control& control);

// The entries of a unit list, of an option list (at the current regulatory code) and of a
// method list with a fixed text; empty for an unknown keyword (compared as the fill
// procedure compares it).
List_Entries Unit_List_Entries(std::string_view keyword);
List_Entries Option_List_Entries(std::string_view keyword);
List_Entries Method_List_Entries(std::string_view keyword);

// The family code of a unit class (100 lengths ... 2000 enthalpy and entropy; 0 for the
// classes without one), compared after upper-casing.
std::int32_t Unit_Class_Code(std::string_view unit_class);

// Every keyword of the unit lists, in the order of the keyword index.
const std::vector<std::string_view>& Unit_List_Keywords();

}  // namespace kx
