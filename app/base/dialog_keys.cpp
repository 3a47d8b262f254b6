#include "app/base/dialog_keys.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace kx {

namespace {

// Escape reaching the dialog (no control took it) is its Cancel button's click, so that it does
// all the button does (its flag, its unloading) and never less.
class Escape_Cancels : public QObject {
 public:
  Escape_Cancels(QDialog& dialog, QPushButton* cancel) : QObject(&dialog), cancel_(cancel) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (!cancel_ || !cancel_->isEnabled() || !cancel_->isVisible()) return false;
    cancel_->click();
    return true;
  }

 private:
  QPointer<QPushButton> cancel_;
};

}  // namespace

void Set_Dialog_Keys(QDialog& dialog, QPushButton* ok, QPushButton* cancel) {
  // A button with the focus answers Enter itself; elsewhere Enter is the default's.
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) b->setAutoDefault(true);
  if (ok) ok->setDefault(true);
  if (cancel) new Escape_Cancels(dialog, cancel);
}

}  // namespace kx
