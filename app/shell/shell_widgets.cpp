#include "app/shell/shell_widgets.h"

#include <QPushButton>

namespace kx {

QPushButton* Shell_Button(QWidget* parent, const char* name, const char* caption, const char* tooltip) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setToolTip(tooltip);
  b->setAutoDefault(false);
  return b;
}

}  // namespace kx
