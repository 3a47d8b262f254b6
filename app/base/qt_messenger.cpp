/*
 * Asks the user a question in a modal QMessageBox: Show maps the request's icon and buttons to
 * Qt's, runs the box, and maps the button pressed back to a Msg_Answer. The parent is held in a
 * QPointer, so a window destroyed since Set_Parent reads as null, and the box then goes over the
 * active window.
 */
#include "app/base/qt_messenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/base/dialog_runner.h"

namespace kx {

Msg_Answer Qt_Messenger::Show(const Msg_Request& r) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (r.icon) {
    case Msg_Icon::None: icon = QMessageBox::NoIcon; break;
    case Msg_Icon::Error: icon = QMessageBox::Critical; break;
    case Msg_Icon::Warning: icon = QMessageBox::Warning; break;
    case Msg_Icon::Question: icon = QMessageBox::Question; break;
    case Msg_Icon::Information: icon = QMessageBox::Information; break;
  }
  // A list is kept beside the flag set below because the default button is given by position, and
  // flags hold no order.
  QList<QMessageBox::StandardButton> buttons;
  switch (r.buttons) {
    case Msg_Buttons::Ok: buttons = {QMessageBox::Ok}; break;
    case Msg_Buttons::OkCancel: buttons = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case Msg_Buttons::YesNo: buttons = {QMessageBox::Yes, QMessageBox::No}; break;
    case Msg_Buttons::YesNoCancel:
      buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
      break;
    case Msg_Buttons::RetryCancel: buttons = {QMessageBox::Retry, QMessageBox::Cancel}; break;
  }
  QMessageBox::StandardButtons set;
  for (auto b : buttons) set |= b;
  QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
  QMessageBox box(icon, QString::fromStdString(r.title), QString::fromStdString(r.text), set,
                  parent);
  int def = r.default_button;
  // With Yes, No and Cancel the valid positions are 0 to 2; a 3 or a -1 falls back to the first
  // button, Yes.
  if (def < 0 || def >= buttons.size()) def = 0;
  box.setDefaultButton(buttons[def]);
  int answer = 0;
  {
    const Focus_Return back;
    answer = box.exec();
  }
  switch (answer) {
    case QMessageBox::Yes: return Msg_Answer::Yes;
    case QMessageBox::No: return Msg_Answer::No;
    case QMessageBox::Cancel: return Msg_Answer::Cancel;
    case QMessageBox::Retry: return Msg_Answer::Retry;
    default: break;
  }
  // Closing the box with Escape or its close box answers Cancel where there is one.
  if (r.buttons == Msg_Buttons::YesNo) return Msg_Answer::No;
  return Msg_Answer::Ok;
}

}  // namespace kx
