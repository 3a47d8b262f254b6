#include "app/frame/screen_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "app/frame/calc_screen.h"

namespace kx {

namespace {

// The screen whose window holds the widget. A dialog a screen opens is a window of its own,
// though the screen is its parent: its keys are the dialog's, never the screen's buttons'.
Calc_Screen* Screen_Holding(QWidget* w) {
  while (w) {
    if (auto* s = qobject_cast<Calc_Screen*>(w)) return s;
    if (w->isWindow()) return nullptr;
    w = w->parentWidget();
  }
  return nullptr;
}

// The letter a caption underlines ("&Print" -> P), 0 for none ("&&" is a plain ampersand).
QChar Mnemonic_Of(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == QLatin1Char('&')) {
      if (caption[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      return caption[i + 1].toUpper();
    }
  return QChar();
}

bool Alt_Only(const QKeyEvent* k) {
  const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
  return m == Qt::AltModifier;
}

class Screen_Mnemonics : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (!Alt_Only(k) || k->isAutoRepeat()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus) return false;
    QAbstractButton* button = Screen_Mnemonic_Button(focus, k->key());
    if (!button) return false;
    if (type == QEvent::ShortcutOverride) {
      // Taken from the main window's menu shortcuts: the key press comes to the focus.
      event->accept();
      return true;
    }
    QPointer<QAbstractButton> pressed = button;
    pressed->setFocus(Qt::ShortcutFocusReason);
    if (pressed) pressed->click();
    return true;
  }
};

}  // namespace

QAbstractButton* Screen_Mnemonic_Button(QWidget* focus, int key) {
  Calc_Screen* screen = Screen_Holding(focus);
  if (!screen) return nullptr;
  // While a modal dialog is up only that dialog takes keys.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != screen->window()) return nullptr;
  const QString letter = QKeySequence(key).toString();
  if (letter.size() != 1 || !letter[0].isLetterOrNumber()) return nullptr;
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(screen) && b->isEnabled() && Mnemonic_Of(b->text()) == letter[0].toUpper()) return b;
  return nullptr;
}

void Install_Screen_Mnemonics() {
  static bool installed = false;
  if (installed || !qApp) return;
  installed = true;
  qApp->installEventFilter(new Screen_Mnemonics(qApp));
}

}  // namespace kx
