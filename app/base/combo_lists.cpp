#include "app/base/combo_lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QPrinterInfo>

namespace kx {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---- combo box ----

void Combo_List_Control::Clear() { combo_->clear(); }

void Combo_List_Control::Add(const std::string& text, std::int32_t code) {
  combo_->addItem(Q(text), QVariant(static_cast<int>(code)));
}

int Combo_List_Control::Count() const { return combo_->count(); }

std::string Combo_List_Control::Text_At(int position) const { return combo_->itemText(position).toStdString(); }

std::int32_t Combo_List_Control::Code_At(int position) const {
  return static_cast<std::int32_t>(combo_->itemData(position, Qt::UserRole).toInt());
}

int Combo_List_Control::Selected() const { return combo_->currentIndex(); }

bool Combo_List_Control::Select(int position) {
  if (position < 0 || position >= combo_->count()) return false;
  combo_->setCurrentIndex(position);
  return true;
}

void Combo_List_Control::Set_Text(const std::string& text) {
  combo_->setCurrentIndex(-1);
  if (combo_->isEditable()) combo_->setEditText(Q(text));
}

int Combo_List_Control::Style() const {
  return combo_->isEditable() ? Style_Dropdown_Combo : Style_Dropdown_List;
}

// ---- list box ----

void List_Box_Control::Clear() { list_->clear(); }

void List_Box_Control::Add(const std::string& text, std::int32_t code) {
  auto* item = new QListWidgetItem(Q(text), list_);
  item->setData(Qt::UserRole, QVariant(static_cast<int>(code)));
}

int List_Box_Control::Count() const { return list_->count(); }

std::string List_Box_Control::Text_At(int position) const {
  const QListWidgetItem* item = list_->item(position);
  return item ? item->text().toStdString() : std::string();
}

std::int32_t List_Box_Control::Code_At(int position) const {
  const QListWidgetItem* item = list_->item(position);
  return item ? static_cast<std::int32_t>(item->data(Qt::UserRole).toInt()) : 0;
}

int List_Box_Control::Selected() const { return list_->currentRow(); }

bool List_Box_Control::Select(int position) {
  if (position < 0 || position >= list_->count()) return false;
  list_->setCurrentRow(position);
  return true;
}

void List_Box_Control::Set_Text(const std::string&) { list_->setCurrentRow(-1); }

// ---- fill and select ----

void Fill_Printer_List(QComboBox* combo, std::string_view keyword, bool clear) {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  Combo_List_Control control(combo);
  Fill_Printer_List(control, keyword, clear, names);
}

void Fill_Unit_List(QComboBox* combo, std::string_view keyword, bool clear) {
  Combo_List_Control control(combo);
  Fill_Unit_List(control, keyword, clear);
}

void Fill_Option_List(QComboBox* combo, std::string_view keyword, bool clear) {
  Combo_List_Control control(combo);
  Fill_Option_List(control, keyword, clear);
}

void Fill_Equip_List(QComboBox* combo, std::string_view keyword, bool clear) {
  Combo_List_Control control(combo);
  Fill_Equip_List(control, keyword, clear);
}

void Fill_Equip_List(QListWidget* list, std::string_view keyword, bool clear) {
  List_Box_Control control(list);
  Fill_Equip_List(control, keyword, clear);
}

void Fill_Method_List(std::string_view keyword, QComboBox* combo, bool clear) {
  Combo_List_Control control(combo);
  Fill_Method_List(keyword, control, clear);
}

bool Select_List_Text(QComboBox* combo, std::string_view text) {
  Combo_List_Control control(combo);
  return Select_List_Text(control, text);
}

bool Select_List_Text(QListWidget* list, std::string_view text) {
  List_Box_Control control(list);
  return Select_List_Text(control, text);
}

// The adapters only read here.
std::int32_t Get_List_Data(const QComboBox* combo) {
  return Get_List_Data(Combo_List_Control(const_cast<QComboBox*>(combo)));
}

std::int32_t Get_List_Data(const QListWidget* list) {
  return Get_List_Data(List_Box_Control(const_cast<QListWidget*>(list)));
}

}  // namespace kx
