// The Messenger shown to a person: a QMessageBox with the system's titles and icons.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/messenger.h"

namespace kx {

class Qt_Messenger : public Messenger {
 public:
  explicit Qt_Messenger(QWidget* parent = nullptr) : parent_(parent) {}
  void Set_Parent(QWidget* parent) { parent_ = parent; }
  Msg_Answer Show(const Msg_Request& request) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace kx
