#include "app/frame/controls.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QFont>
#include <QLabel>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "common/number_entry.h"

namespace kx {

const char* Role_Name(Role role) {
  switch (role) {
    case Role::DAT: return "DAT";
    case Role::UNITS: return "UNITS";
    case Role::UNIT_LST: return "UNIT_LST";
    case Role::LST: return "LST";
    case Role::DAT_LST: return "DAT_LST";
    case Role::CALC: return "CALC";
    case Role::CMD: return "CMD";
    case Role::CK: return "CK";
    case Role::TB: return "TB";
    case Role::COMP: return "COMP";
    case Role::LBL: return "LBL";
    case Role::FRM: return "FRM";
    case Role::GRD: return "GRD";
    case Role::OPT: return "OPT";
    case Role::CK_LST: return "CK_LST";
    case Role::TB_CUT: return "TB_CUT";
  }
  return "";
}

namespace {

constexpr Role All_Roles[] = {Role::DAT, Role::UNITS, Role::UNIT_LST, Role::LST,  Role::DAT_LST, Role::CALC,
                              Role::CMD, Role::CK,    Role::TB,       Role::COMP, Role::LBL,     Role::FRM,
                              Role::OPT, Role::GRD,   Role::CK_LST,   Role::TB_CUT};

}  // namespace

std::optional<Role> Role_Of(std::string_view name) {
  for (Role r : All_Roles)
    if (name == Role_Name(r)) return r;
  return std::nullopt;
}

std::optional<Role> Control_Role(const QObject* widget) {
  const QString name = widget->objectName();
  // A role's name is a few ASCII letters: a longer name, or one of other letters, is none.
  static const qsizetype longest = [] {
    std::size_t n = 0;
    for (Role r : All_Roles) n = std::max(n, std::strlen(Role_Name(r)));
    return static_cast<qsizetype>(n);
  }();
  if (name.isEmpty() || name.size() > longest) return std::nullopt;
  constexpr qsizetype Room = 16;
  if (name.size() > Room) return Role_Of(name.toStdString());
  char latin[Room];
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (c > 0x7f) return std::nullopt;
    latin[i] = static_cast<char>(c);
  }
  return Role_Of(std::string_view(latin, static_cast<size_t>(name.size())));
}

QVariant Own_Property(const QObject* object, const char* name) {
  if (!object) return QVariant();
  const QList<QByteArray> names = object->dynamicPropertyNames();
  for (const QByteArray& n : names)
    if (n == name) return object->property(name);
  return QVariant();
}

namespace {

// The index of every control tagged here, by the control: a lookup asks it of every control of
// the role's name, and a dynamic property is found only after the class's own properties.
QHash<const QObject*, int>& Tagged_Indices() {
  static QHash<const QObject*, int> indices;
  return indices;
}

// Every control tagged here by its role and index, and the key each was tagged with: a window
// of a thousand controls is asked for one of them on every read of a value, and a walk of the
// window compared the names of all its widgets each time.
quint64 Tag_Key(Role role, int index) {
  return (static_cast<quint64>(static_cast<unsigned>(role)) << 32) | static_cast<quint32>(index);
}
QMultiHash<quint64, const QObject*>& Tagged_Controls() {
  static QMultiHash<quint64, const QObject*> controls;
  return controls;
}
QHash<const QObject*, quint64>& Tagged_Keys() {
  static QHash<const QObject*, quint64> keys;
  return keys;
}

}  // namespace

void Tag_Control(QWidget* control, Role role, int index) {
  control->setObjectName(QString::fromLatin1(Role_Name(role)));
  control->setProperty("kxIndex", index);
  QHash<const QObject*, quint64>& keys = Tagged_Keys();
  if (const auto it = keys.constFind(control); it != keys.constEnd()) {
    Tagged_Controls().remove(it.value(), control);
  } else {
    QObject::connect(control, &QObject::destroyed, [](QObject* gone) {
      Tagged_Indices().remove(gone);
      if (const auto it = Tagged_Keys().constFind(gone); it != Tagged_Keys().constEnd()) {
        Tagged_Controls().remove(it.value(), gone);
        Tagged_Keys().erase(it);
      }
    });
  }
  const quint64 key = Tag_Key(role, index);
  keys.insert(control, key);
  Tagged_Controls().insert(key, control);
  Tagged_Indices().insert(control, index);
}

int Control_Index(const QWidget* control) {
  if (!control) return -1;
  const QHash<const QObject*, int>& indices = Tagged_Indices();
  if (const auto it = indices.constFind(control); it != indices.constEnd()) return it.value();
  const QVariant v = Own_Property(control, "kxIndex");  // a control tagged by hand
  return v.isValid() ? v.toInt() : -1;
}

namespace {

// The first widget below `parent` with the name and index, in the order findChildren lists them
// (each child before its own children): the name is compared before anything else is asked of
// an object, and the search ends at the first match.
QWidget* First_Tagged(const QObject* parent, QLatin1StringView name, int index) {
  for (QObject* o : parent->children()) {
    if (o->isWidgetType() && o->objectName() == name) {
      auto* w = static_cast<QWidget*>(o);
      if (Control_Index(w) == index) return w;
    }
    if (QWidget* found = First_Tagged(o, name, index)) return found;
  }
  return nullptr;
}

bool Lies_Below(const QObject* window, const QObject* o) {
  for (const QObject* p = o->parent(); p; p = p->parent())
    if (p == window) return true;
  return false;
}

}  // namespace

QWidget* Find_Control(const QWidget* window, Role role, int index) {
  if (!window) return nullptr;
  // The controls tagged with the role and index, kept while they still carry them, that lie
  // inside the window: one is the answer; several (a window that tags two alike) are ordered
  // as the window lists its widgets.
  // Compared as it stands: the lookup runs on every read of a value and makes no text.
  const QLatin1StringView name(Role_Name(role));
  const QObject* only = nullptr;
  int found = 0;
  const QMultiHash<quint64, const QObject*>& controls = Tagged_Controls();
  for (auto [it, end] = controls.equal_range(Tag_Key(role, index)); it != end; ++it)
    if (Lies_Below(window, it.value()) && it.value()->objectName() == name) {
      only = it.value();
      ++found;
    }
  if (found == 1) return static_cast<QWidget*>(const_cast<QObject*>(only));
  return found == 0 ? nullptr : First_Tagged(window, name, index);
}

std::string Control_Text(const QWidget* control) {
  if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text().toStdString();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(control)) return t->toPlainText().toStdString();
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText().toStdString();
  if (auto* l = qobject_cast<const QLabel*>(control)) return l->text().toStdString();
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text().toStdString();
  if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title().toStdString();
  return "";
}

void Set_Exact_Value(QWidget* control, const std::string& shown, const std::string& exact) {
  auto* e = qobject_cast<QLineEdit*>(control);
  if (!e) {
    Set_Control_Text(control, shown);
    return;
  }
  e->setText(QString::fromStdString(shown));
  // Only a number that the shown text does not already say is kept.
  const bool differs = !exact.empty() && Text_To_Value(exact) != Text_To_Value(shown);
  e->setProperty("kxExact", differs ? QVariant(QString::fromStdString(exact)) : QVariant());
  e->setProperty("kxExactShown", differs ? QVariant(e->text()) : QVariant());
}

std::string Value_Text(const QWidget* control) {
  if (auto* e = qobject_cast<const QLineEdit*>(control)) {
    const QVariant exact = Own_Property(e, "kxExact");
    if (exact.isValid() && Own_Property(e, "kxExactShown").toString() == e->text()) return exact.toString().toStdString();
  }
  return Control_Text(control);
}

void Set_Underline(QLabel* label, bool on) {
  if (!label) return;
  QFont font = label->font();
  font.setUnderline(on);
  label->setFont(font);
}

void Set_Control_Text(QWidget* control, const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (auto* e = qobject_cast<QLineEdit*>(control)) {
    e->setText(t);
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
    box->setPlainText(QString(t).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    Select_Combo_Text(c, text);
  } else if (auto* l = qobject_cast<QLabel*>(control)) {
    l->setText(t);
  } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->setText(t);
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    // A list box takes one entry a line.
    list->clear();
    if (!t.isEmpty()) list->addItems(t.split(QLatin1Char('\n')));
  }
}

void Set_Tab_Text(QTabWidget* tabs, int index, const QString& text) {
  if (tabs && tabs->tabText(index) != text) tabs->setTabText(index, text);
}

void Flash_Tab_Caption(QTabWidget* tabs, int index, const QString& caption, bool shown) {
  Set_Tab_Text(tabs, index, shown ? caption : QStringLiteral("***Error***"));
}

bool Shown_On_Page(const QWidget* control, const QWidget* window) {
  for (const QWidget* at = control; at && at != window; at = at->parentWidget()) {
    if (!at->isHidden()) continue;
    const QWidget* parent = at->parentWidget();
    if (qobject_cast<const QStackedWidget*>(parent) && qobject_cast<const QTabWidget*>(parent->parentWidget()))
      continue;
    return false;
  }
  return control != nullptr;
}

namespace {
const char* const Page_Lock = "kxPageLocked";

// Enabled, or disabled by nothing but the locks of pages not in front.
bool Enabled_But_For_Pages(const QWidget* control, const QWidget* window) {
  if (control->isEnabled()) return true;
  for (const QWidget* at = control; at; at = at->parentWidget()) {
    if (at->testAttribute(Qt::WA_ForceDisabled) && !at->property(Page_Lock).toBool()) return false;
    if (at == window) break;
  }
  return true;
}
}  // namespace

void Lock_With_Page(QWidget* page_part, bool locked) {
  if (!page_part) return;
  page_part->setProperty(Page_Lock, locked);
  page_part->setEnabled(!locked);
}

bool Shown_As_Input(const QWidget* control, const QWidget* window) {
  if (!control || !Enabled_But_For_Pages(control, window) || control->property("kxCalculated").toBool()) return false;
  if (const auto* edit = qobject_cast<const QLineEdit*>(control); edit && edit->isReadOnly()) return false;
  if (const auto* list = qobject_cast<const QComboBox*>(control);
      list && list->lineEdit() && list->lineEdit()->isReadOnly())
    return false;
  return Shown_On_Page(control, window);
}

void Keep_Typed_Text(QComboBox* list) {
  if (!list) return;
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  // Qt's completer would finish a typed text with the first entry that starts with it.
  list->setCompleter(nullptr);
}

bool Select_Combo_Text(QComboBox* list, const std::string& text) {
  if (!list) return false;
  const QString wanted = QString::fromStdString(text).trimmed();
  for (int i = 0; i < list->count(); ++i) {
    if (list->itemText(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
      list->setCurrentIndex(i);
      return true;
    }
  }
  if (list->isEditable()) list->setEditText(QString::fromStdString(text));
  return false;
}

namespace {
// Read whatever the process locale is.
std::optional<double> Leading_Number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  double v = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), v);
  if (error != std::errc()) return std::nullopt;
  return v;
}
}  // namespace

bool Select_Leading_Number(QComboBox* list, const std::string& text) {
  const std::optional<double> wanted = Leading_Number(text);
  if (!list || !wanted) return false;
  for (int i = 0; i < list->count(); ++i)
    if (Leading_Number(list->itemText(i).toStdString()) == wanted) {
      list->setCurrentIndex(i);
      return true;
    }
  return false;
}

float Get_Item_Data_Value(const QComboBox* list) {
  if (!list || list->currentIndex() < 0) return 0;
  return list->currentData().toFloat();
}

bool Select_By_Item_Data(QComboBox* list, int code) {
  if (!list || list->count() == 0) return false;
  for (int i = 0; i < list->count(); ++i) {
    if (list->itemData(i).toInt() == code) {
      list->setCurrentIndex(i);
      return true;
    }
  }
  list->setCurrentIndex(0);
  return false;
}

void Add_Check_Entry(QListWidget* list, const std::string& text, int code) {
  if (!list) return;
  auto* item = new QListWidgetItem(QString::fromStdString(text));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  item->setData(Qt::UserRole, code);
  item->setData(Qt::UserRole + 1, false);  // the check state last reported to the screen
  list->addItem(item);
}

int Find_Check_Entry(const QListWidget* list, int code) {
  if (!list) return -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toInt() == code) return i;
  return -1;
}

void Remove_Check_Entry(QListWidget* list, int code) {
  if (const int row = Find_Check_Entry(list, code); row >= 0) delete list->takeItem(row);
}

bool Entry_Checked(const QListWidget* list, int row) {
  return list && row >= 0 && row < list->count() && list->item(row)->checkState() == Qt::Checked;
}

void Set_Entry_Checked(QListWidget* list, int row, bool checked) {
  if (list && row >= 0 && row < list->count()) list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<std::int32_t> Check_List_Codes(const QListWidget* list) {
  std::vector<std::int32_t> codes;
  if (!list) return codes;
  for (int i = 0; i < list->count(); ++i)
    codes.push_back(Entry_Checked(list, i) ? list->item(i)->data(Qt::UserRole).toInt() : 0);
  return codes;
}

namespace {

const QDate Day_Zero(1899, 12, 30);

// The short date format with the year in four digits: a two-digit year would put a
// pipeline installed in 1965 in 2065.
QString Date_Format() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

}  // namespace

std::int32_t Day_Number_Of_Text(const std::string& text) {
  QString t = QString::fromStdString(text);
  if (const auto nul = t.indexOf(QChar(0)); nul >= 0) t.truncate(nul);
  t = t.trimmed();
  if (t.isEmpty()) return 0;
  QDate date = QLocale().toDate(t, Date_Format());
  if (!date.isValid()) date = QLocale().toDate(t, QLocale::ShortFormat);
  if (!date.isValid()) date = QDate::fromString(t, Qt::ISODate);  // 1970-07-01 reads under any setting
  if (!date.isValid()) return 0;
  return static_cast<std::int32_t>(Day_Zero.daysTo(date));
}

std::string Date_Text_Of_Day(std::int32_t day) {
  if (day <= 0) return "";
  return QLocale().toString(Day_Zero.addDays(day), Date_Format()).toStdString();
}

QValidator::State Number_Validator::validate(QString& input, int& /*pos*/) const {
  return Is_Number_Entry_Text(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace kx
