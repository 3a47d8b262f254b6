#include "tables/screens/set_prop.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "app/shell/set_path.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/notices.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

struct Kind_Row {
  Table_Kind kind;
  const char* label;
  const char* keyword;
  const char* message_word;
};

// Combo index = table kind.
const std::array<Kind_Row, Table_Kind_Count> Rows = {{
    {Table_Kind::Pipe, "Pipe:", "PIPE_LUT", "Pipe"},
    {Table_Kind::Regulator, "Regulator:", "REG_LUT", "Regulator"},
    {Table_Kind::Compressor, "Compressor:", "COMP_LUT", "Compressor"},
    {Table_Kind::Valve, "Valve:", "VALVE_LUT", "Valve"},
    {Table_Kind::Well, "Well:", "WELL_LUT", "Well"},
    {Table_Kind::Fitting, "Fitting:", "FITTING_LUT", "Fitting"},
    {Table_Kind::Relief, "Relief Valve:", "RELIEF_LUT", "Relief Valve"},
    {Table_Kind::Meter, "Meter:", "METER_LUT", "Meter"},
    {Table_Kind::EFV, "Excess Flow Valve (EFV):", "EFV_LUT", "EFV"},
}};

// Shown top to bottom in this order; checked on Close in the settings order.
const int Screen_Order[] = {0, 1, 6, 2, 3, 4, 5, 7, 8};
const int Check_Order[] = {2, 5, 0, 1, 3, 4, 6, 7, 8};

class Set_Prop_Dialog : public QDialog {
 public:
  Set_Prop_Dialog() : QDialog(Main_Window_Widget()) {
    setObjectName(QStringLiteral("SetProp"));
    setWindowTitle(QStringLiteral(" Property Table Selection..."));
    auto* layout = new QVBoxLayout(this);

    auto* path_frame = new QGroupBox(QStringLiteral("Current Property Path..."));
    auto* path_layout = new QVBoxLayout(path_frame);
    path_ = new QLabel;
    Tag_Control(path_, Role::LBL, setprop::Path);
    path_->setToolTip(QStringLiteral("Current Path Setting - Double Click To Change"));
    path_->installEventFilter(this);
    path_layout->addWidget(path_);
    layout->addWidget(path_frame);

    auto* tables_frame = new QGroupBox(QStringLiteral("Select Desired Tables..."));
    auto* grid = new QGridLayout(tables_frame);
    QWidget* previous = nullptr;
    int line = 0;
    for (int index : Screen_Order) {
      auto* combo = new QComboBox;
      Keep_Typed_Text(combo);
      Tag_Control(combo, Role::LST, index);
      combo->setToolTip(QStringLiteral("Select A Table From The List"));
      combo->installEventFilter(this);
      combo->lineEdit()->installEventFilter(this);
      combos_[static_cast<size_t>(index)] = combo;
      grid->addWidget(new QLabel(QString::fromLatin1(Rows[static_cast<size_t>(index)].label)), line, 0);
      grid->addWidget(combo, line, 1);
      if (previous) setTabOrder(previous, combo);
      previous = combo;
      ++line;
    }
    layout->addWidget(tables_frame);

    auto* buttons = new QHBoxLayout;
    auto* close = Button(setprop::Close, "&Close", "Click To Exit & Save Changes");
    auto* cancel = Button(setprop::Cancel, "Ca&ncel", "Click To Exit Without Saving Changes");
    auto* path = Button(setprop::Change_Path, "Change &Path Setting", "Click To Set Property Tables Location");
    help_ = Button(setprop::Help, "&Help", "Click To View Information For This Calculation");
    for (auto* b : {close, cancel, path, help_}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(path, &QPushButton::clicked, this, [this] { Change_Path(); });
    connect(help_, &QPushButton::clicked, this, [] { Show_Help("SetProp"); });
    Set_Dialog_Keys(*this, close, cancel);

    path_->setText(QString::fromStdString(Folders().Properties_Dir));
    Read_Lists();
    Place_Form(this, Set_Prop_Form, 0.5f, 0.5f, 0);
    Enable_Help("SetProp", help_);
  }

  void done(int r) override {
    Close_Form(this, Set_Prop_Form, 0, 0);
    QDialog::done(r);
  }

  void Read_Lists() {
    for (size_t k = 0; k < Rows.size(); ++k) {
      Fill_Equip_List(combos_[k], Rows[k].keyword, true);
      combos_[k]->setEditText(QString::fromStdString(Prop_Table_Name(Rows[k].kind)));
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == path_ && event->type() == QEvent::MouseButtonRelease) {
      Change_Path();
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Next_Field(qobject_cast<QWidget*>(watched));
        return true;  // Enter moves on; it never closes the dialog
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  QPushButton* Button(int index, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    Tag_Control(b, Role::CMD, index);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  }

  // Every name is checked before any is stored, so that the nine tables in force always
  // belong together.
  void Close() {
    std::array<std::string, Table_Kind_Count> names;
    for (int index : Check_Order) {
      std::string text = combos_[static_cast<size_t>(index)]->currentText().toStdString();
      std::string name = Trim_Null(text);
      const auto& row = Rows[static_cast<size_t>(index)];
      std::string path = Folders().Properties_Dir + name + Info(row.kind).extension;
      if (name.empty() || File_Exists(path, 0) == 0) {
        Msg().Error(std::string("Selected ") + row.message_word + " Properties Table Does Not Exist...");
        combos_[static_cast<size_t>(index)]->setFocus();
        return;
      }
      names[static_cast<size_t>(index)] = name;
    }
    for (size_t k = 0; k < Rows.size(); ++k) Set_Prop_Table_Name(Rows[k].kind, names[k]);
    Show_Notices(Load_Prop_Tables());
    accept();
  }

  void Change_Path() {
    Show_Set_Path(2);
    path_->setText(QString::fromStdString(Folders().Properties_Dir));
    Read_Lists();
  }

  QLabel* path_ = nullptr;
  QPushButton* help_ = nullptr;
  std::array<QComboBox*, Table_Kind_Count> combos_{};
};

}  // namespace

QWidget* Create_Set_Prop() { return new Set_Prop_Dialog; }

void Show_Set_Prop() {
  Set_Prop_Dialog dialog;
  Run_Modal(dialog);
}

}  // namespace kx
