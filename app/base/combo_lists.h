// The keyword lists on Qt combo and list boxes: a thin layer over the engine's lists. Entry
// codes are kept as each item's Qt::UserRole data. An editable combo has the style of a
// drop-down combo (a text that matches no entry goes into its text field); a non-editable one
// that of a drop-down list; a list box that of a plain list box. As Qt does with any
// non-editable combo, one filled from empty shows its first entry; callers then restore the
// stored choice with Select_List_Text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/lists.h"

class QComboBox;
class QListWidget;

namespace kx {

class Combo_List_Control : public List_Control {
 public:
  explicit Combo_List_Control(QComboBox* combo) : combo_(combo) {}
  void Clear() override;
  void Add(const std::string& text, std::int32_t code) override;
  int Count() const override;
  std::string Text_At(int position) const override;
  std::int32_t Code_At(int position) const override;
  int Selected() const override;
  bool Select(int position) override;
  void Set_Text(const std::string& text) override;
  int Style() const override;

 private:
  QComboBox* combo_;
};

class List_Box_Control : public List_Control {
 public:
  explicit List_Box_Control(QListWidget* list) : list_(list) {}
  void Clear() override;
  void Add(const std::string& text, std::int32_t code) override;
  int Count() const override;
  std::string Text_At(int position) const override;
  std::int32_t Code_At(int position) const override;
  int Selected() const override;
  bool Select(int position) override;
  // A list box has no text field: it is left without a selection.
  void Set_Text(const std::string& text) override;
  int Style() const override { return Style_Dropdown_Combo; }

 private:
  QListWidget* list_;
};

// The installed printers (QPrinterInfo), after one empty entry.
void Fill_Printer_List(QComboBox* combo, std::string_view keyword, bool clear);
void Fill_Unit_List(QComboBox* combo, std::string_view keyword, bool clear);
void Fill_Option_List(QComboBox* combo, std::string_view keyword, bool clear);
void Fill_Equip_List(QComboBox* combo, std::string_view keyword, bool clear);
void Fill_Equip_List(QListWidget* list, std::string_view keyword, bool clear);
void Fill_Method_List(std::string_view keyword, QComboBox* combo, bool clear);

// A selection made here raises the combo's own change signals, as a user's choice does.
bool Select_List_Text(QComboBox* combo, std::string_view text);
bool Select_List_Text(QListWidget* list, std::string_view text);
std::int32_t Get_List_Data(const QComboBox* combo);
std::int32_t Get_List_Data(const QListWidget* list);

}  // namespace kx
