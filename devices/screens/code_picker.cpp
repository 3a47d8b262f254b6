#include "devices/screens/code_picker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/units.h"
#include "common/messenger.h"
#include "devices/engine/picker_controls.h"

namespace kx {

namespace {

QPushButton* Button(int index, const char* caption, const char* tooltip) {
  auto* b = new QPushButton(QString::fromLatin1(caption));
  Tag_Control(b, Role::CMD, index);
  b->setToolTip(QString::fromLatin1(tooltip));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

Device_Code_Picker::Device_Code_Picker(const Labels& labels, int form_number, QWidget* parent)
    : QDialog(parent), window_name_(labels.window_name), form_number_(form_number) {
  setObjectName(QString::fromLatin1(labels.window_name));
  setWindowTitle(QString::fromLatin1(labels.caption));
  Dialog_Flag() = 0;
  Set_Pointer(-1);

  tabs_ = new QTabWidget;
  Tag_Control(tabs_, Role::TB, pick::Pages);
  tabs_->setToolTip(QString::fromLatin1(labels.tab_tooltip));
  Enter_Moves_Focus(tabs_->tabBar());
  for (int i : {pick::Lists_Page, pick::Full_List_Page}) {
    frames_[i] = new QWidget;
    Tag_Control(frames_[i], Role::FRM, i);
  }
  list_grid_ = new QGridLayout(frames_[pick::Lists_Page]);
  tabs_->addTab(frames_[pick::Lists_Page], QString::fromLatin1(labels.first_tab));
  full_list_ = new QListWidget;
  full_list_->setObjectName(QStringLiteral("FULL_LIST"));
  full_list_->setToolTip(QStringLiteral("Available Size/Type Codes - Select One From The List"));
  Enter_Moves_Focus(full_list_);
  (new QVBoxLayout(frames_[pick::Full_List_Page]))->addWidget(full_list_);
  tabs_->addTab(frames_[pick::Full_List_Page], QStringLiteral("Full List"));
  connect(tabs_, &QTabWidget::currentChanged, this, Guarded_Command([this](int) { Tab_Rule(); }));

  apply_ = Button(pick::Apply_Button, "&Apply", "Click To Exit & Apply Size/Type Code");
  cancel_ = Button(pick::Cancel_Button, "Ca&ncel", "Click To Exit Without Applying Size/Type Code");
  help_ = Button(pick::Help_Button, "&Help", "Click To View Information For This Screen");
  connect(apply_, &QPushButton::clicked, this, Guarded_Command([this] { Apply(); }));
  connect(cancel_, &QPushButton::clicked, this, Guarded_Command([this] { Cancel(); }));
  connect(help_, &QPushButton::clicked, this, Guarded_Command([this] { Help(); }));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {apply_, cancel_, help_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  Set_Dialog_Keys(*this, apply_, cancel_);
}

QComboBox* Device_Code_Picker::LST(int index) const {
  auto it = lists_.find(index);
  return it == lists_.end() ? nullptr : it->second;
}

QPushButton* Device_Code_Picker::CMD(int index) const {
  switch (index) {
    case pick::Apply_Button: return apply_;
    case pick::Cancel_Button: return cancel_;
    case pick::Help_Button: return help_;
    default: return nullptr;
  }
}

QComboBox* Device_Code_Picker::Add_List(int index, const char* label, const char* tooltip) {
  auto* list = new QComboBox;  // a drop-down list: no typing
  Tag_Control(list, Role::LST, index);
  list->setToolTip(QString::fromLatin1(tooltip));
  list->setMinimumContentsLength(20);
  Enter_Moves_Focus(list);
  const int row = list_grid_->rowCount();
  auto* caption = new QLabel(QString::fromLatin1(label));
  Tag_Control(caption, Role::LBL, index);  // a picker may hide a row, or caption it anew
  list_grid_->addWidget(caption, row, 0);
  list_grid_->addWidget(list, row, 1);
  lists_[index] = list;
  // Only a user's pick arrives here; the picker's own selections call the rule themselves.
  connect(list, &QComboBox::activated, this, Guarded_Command([this, index](int) {
    Set_Pointer(-1);
    List_Clicked(index);
    Set_Pointer(0);
  }));
  return list;
}

void Device_Code_Picker::Refill(int index, std::vector<std::string> texts, bool sorted, const std::vector<int>& codes) {
  QComboBox* list = LST(index);
  std::vector<std::pair<std::string, int>> entries;
  for (size_t i = 0; i < texts.size(); ++i) entries.emplace_back(texts[i], i < codes.size() ? codes[i] : 0);
  if (sorted)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return Upper_Case(a.first) < Upper_Case(b.first); });
  list->clear();
  for (const auto& [text, code] : entries) list->addItem(QString::fromStdString(text), code);
  list->setCurrentIndex(-1);
}

void Device_Code_Picker::Select(int index, const std::string& text) {
  QComboBox* list = LST(index);
  Select_List_Text(list, text);
  if (list->currentIndex() >= 0) List_Clicked(index);
}

std::string Device_Code_Picker::Text_Of(int index) const { return LST(index)->currentText().toStdString(); }

std::vector<std::string> Device_Code_Picker::Read_Remembered() const {
  return Read_Remembered_Choices(remembered_path_, remembered_lists_.size());
}

void Device_Code_Picker::Set_Remembered(std::string path, std::vector<int> lists) {
  remembered_path_ = std::move(path);
  remembered_lists_ = std::move(lists);
}

void Device_Code_Picker::Finish_Load() {
  Enable_Help(window_name_, help_);
  Place_Form(this, form_number_, 0.5f, 0.5f, 1);
  const int tab = Slot_Of(form_number_).Tab;
  if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
  Tab_Rule();
  Set_Pointer(0);
}

void Device_Code_Picker::Tab_Rule() {
  for (int i = 0; i < 2; ++i) frames_[i]->setEnabled(tabs_->currentIndex() == i);
}

void Device_Code_Picker::Apply() {
  const bool first_tab = tabs_->currentIndex() == 0;
  const QListWidgetItem* picked = full_list_->currentItem();
  const std::string code = first_tab ? Text_Of(pick::Code_List) : (picked && picked->isSelected() ? picked->text().toStdString() : "");
  if (code.empty()) {
    Msg().Show({"No Device Size/Type Code Selected...", Title_Warning, Msg_Icon::Error});
    if (first_tab)
      LST(pick::Code_List)->setFocus();
    else
      full_list_->setFocus();
    return;
  }
  // Whichever tab was used, the first tab's choices are remembered.
  std::vector<std::string> texts;
  for (int index : remembered_lists_) texts.push_back(Remembered_Text(index));
  Write_File_Safely(remembered_path_, Remembered_Choices_Bytes(texts));  // a choice that cannot be remembered is no error
  Take_Code(code);
  accept();
}

void Device_Code_Picker::Cancel() {
  Dialog_Flag() = -1;
  reject();
}

void Device_Code_Picker::Help() {
  // The guide opens beside the picker, which closes leaving the caller's code.
  Show_Help(window_name_);
  reject();
}

void Device_Code_Picker::done(int result) {
  Close_Form(this, form_number_, tabs_->currentIndex(), 1);
  QDialog::done(result);
}

}  // namespace kx
