#include "app/base/dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>

namespace kx {

namespace {

// The dialog's default button, as Set_Dialog_Keys named it.
const char* const Default_Property = "kxDialogDefault";

bool Usable(const QPushButton* b) { return b && b->isEnabled() && b->isVisible(); }

bool Is_Key(const QKeyEvent* key, Qt::KeyboardModifiers modifiers) {
  return (key->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// Escape reaching the dialog (no control took it) is its Cancel button's click, so that it does
// all the button does (its flag, its unloading) and never less. Ctrl+Enter, in a text of several
// lines or reaching the dialog, is the default button's click: such a text keeps Enter for a new
// line, and the dialog is still finished from the keyboard.
class Dialog_Key_Filter : public QObject {
 public:
  Dialog_Key_Filter(QDialog& dialog, QPushButton* ok, QPushButton* cancel)
      : QObject(&dialog), ok_(ok), cancel_(cancel) {
    dialog.installEventFilter(this);
    if (!ok) return;
    for (QWidget* text : dialog.findChildren<QPlainTextEdit*>()) text->installEventFilter(this);
    for (QWidget* text : dialog.findChildren<QTextEdit*>()) text->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Is_Key(key, Qt::ControlModifier)) {
      if (!Usable(ok_)) return false;
      ok_->click();
      return true;
    }
    if (watched != parent() || key->key() != Qt::Key_Escape || !Is_Key(key, Qt::NoModifier)) return false;
    if (!Usable(cancel_)) return false;
    cancel_->click();
    return true;
  }

 private:
  QPointer<QPushButton> ok_;
  QPointer<QPushButton> cancel_;
};

// A command rather than an input: Enter on it presses it.
bool Is_Command(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }

// The default button of the dialog `w` lies in, as Set_Dialog_Keys named it.
QPushButton* Default_Of(const QWidget* w) {
  auto* dialog = w ? qobject_cast<QDialog*>(w->window()) : nullptr;
  return dialog ? qobject_cast<QPushButton*>(dialog->property(Default_Property).value<QObject*>()) : nullptr;
}

// An option or a check box is chosen by its own keys (an arrow, Space, its access key): Enter
// on one presses the dialog's default, however the focus came to it, as on every desktop. A
// dialog's own handling of Enter (a field moving on) never sees it, for this filter is the
// application's and runs first.
class Choice_Enter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !Is_Key(key, Qt::NoModifier)) return false;
    auto* choice = qobject_cast<QAbstractButton*>(watched);
    if (!choice || Is_Command(choice) || choice != QApplication::focusWidget()) return false;
    QPushButton* ok = Default_Of(choice);
    if (!Usable(ok)) return false;
    if (choice->isDown()) {
      // Its access key clicks it a moment later, once it has been shown pressed: the default
      // goes on with the choice that click makes.
      QPointer<QPushButton> to = ok;
      connect(choice, &QAbstractButton::clicked, ok, [to] { if (Usable(to)) to->click(); }, Qt::SingleShotConnection);
      return true;
    }
    ok->click();
    return true;
  }
};

}  // namespace

namespace {

// An option button of a group only one of which is chosen.
bool Exclusive_Option(const QWidget* w) {
  auto* option = qobject_cast<const QRadioButton*>(w);
  if (!option || !option->isCheckable()) return false;
  if (const QButtonGroup* group = option->group()) return group->exclusive();
  return option->autoExclusive();
}

// The option of its group that is chosen, none when none is.
QRadioButton* Chosen_Option(const QRadioButton* option) {
  if (const QButtonGroup* group = option->group()) return qobject_cast<QRadioButton*>(group->checkedButton());
  if (!option->parentWidget()) return nullptr;
  for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (other->autoExclusive() && !other->group() && other->isChecked()) return other;
  return nullptr;
}

// An arrow that brings the focus to an option button of a group chooses it, as on every
// desktop: the toolkit chooses only when the option left was chosen, so the focus could stand
// on an option other than the chosen one, and Enter then went on with the one chosen before.
// Tab and Shift+Tab enter a group on its chosen option: the toolkit lets every option of a
// group the focus has not yet been in take Tab, so Shift+Tab from the commands below stood on
// the last option, not the one chosen, and an arrow from there chose nothing.
class Option_Arrows : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && !delivering_) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      auto* option = qobject_cast<QRadioButton*>(watched);
      if (option && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && Exclusive_Option(option) &&
          !option->isChecked())
        if (QRadioButton* chosen = Chosen_Option(option); chosen && chosen->isEnabled() && chosen->isVisible()) {
          QPointer<QRadioButton> to = chosen;
          QMetaObject::invokeMethod(
              this, [to, reason] { if (to && to->isVisible() && to->isEnabled()) to->setFocus(reason); },
              Qt::QueuedConnection);
        }
      return false;
    }
    if (event->type() != QEvent::KeyPress || delivering_) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = k->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) return false;
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // Only a button passes the focus on by arrows to an option (an option, Continue beside
    // the options); fields and lists keep their arrows to themselves.
    QWidget* before = QApplication::focusWidget();
    if (!before || watched != before || !qobject_cast<QAbstractButton*>(before)) return false;
    // The key goes where it was going; what it moved the focus to is then looked at.
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    QPointer<QWidget> now = QApplication::focusWidget();
    if (now && now != before && Exclusive_Option(now))
      if (auto* option = static_cast<QRadioButton*>(now.data()); !option->isChecked()) option->click();
    return true;
  }

 private:
  bool delivering_ = false;
};

}  // namespace

void Install_Option_Arrows() { Install_Application_Filter<Option_Arrows>(); }

void Set_Dialog_Keys(QDialog& dialog, QPushButton* ok, QPushButton* cancel) {
  Install_Option_Arrows();
  Install_Application_Filter<Choice_Enter>();
  // A button with the focus answers Enter itself; elsewhere Enter is the default's.
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) b->setAutoDefault(true);
  if (ok) {
    ok->setDefault(true);
    dialog.setProperty(Default_Property, QVariant::fromValue(static_cast<QObject*>(ok)));
  }
  new Dialog_Key_Filter(dialog, ok, cancel);
}

void Mark_Keyboard_Focus(QWidget* w) {
  if (QWidget* window = w ? w->window() : nullptr) window->setAttribute(Qt::WA_KeyboardFocusChange);
}

QWidget* Dialog_Next_Field(QWidget* from) {
  if (!from) return nullptr;
  auto* dialog = qobject_cast<QDialog*>(from->window());
  QPushButton* ok = Default_Of(from);
  if (!ok) return nullptr;
  // A control whose focus goes to another (the text of an editable list) is that other one.
  while (from->focusProxy()) from = from->focusProxy();
  for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
    if (next == dialog) break;  // past the last control
    if (next->focusProxy() || !next->isEnabled() || !next->isVisibleTo(dialog) ||
        !(next->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(next))
      continue;
    if (next == ok) return ok;
    if (!Is_Command(next)) return next;
  }
  return Usable(ok) ? ok : nullptr;
}

}  // namespace kx
