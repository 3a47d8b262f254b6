// The multiple-document main window of the program.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace kx {

class Main_Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Main_Window(QWidget* parent = nullptr);
  QMdiArea* Mdi() const { return mdi_; }

 private:
  QMdiArea* mdi_;
};

}  // namespace kx
