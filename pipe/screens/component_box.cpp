/*
 * Adds an editable list of piping components, with its four buttons, to the end of a frame on a
 * calculation screen. The double click and the buttons call the component editor functions, and a
 * result of 0 leads to one shared step that clears the form and then calls the owner's callback.
 * Controls are tagged with the indices in the spec, which is how the list is found again later.
 */
#include "pipe/screens/component_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "tables/screens/set_component.h"

namespace kx {

// Gives null when the screen has no COMP control of this index or when that control is not a list
// widget.
QListWidget* Component_Box(const Calc_Screen& screen, int index) {
  return qobject_cast<QListWidget*>(Find_Control(&screen, Role::COMP, index));
}

QListWidget* Build_Component_Box(Calc_Screen& screen, const Component_Box_Spec& spec, std::function<void()> changed) {
  auto* frame = qobject_cast<QGroupBox*>(Find_Control(&screen, Role::FRM, spec.frame));
  auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
  // Leaves before any widget is created, so a missing frame or one without a grid layout costs
  // nothing, and the caller gets null.
  if (!grid) return nullptr;
  auto* list = new QListWidget;
  Tag_Control(list, Role::COMP, spec.index);
  list->setToolTip(QStringLiteral("Double Click A Component To Edit Or Use Command Buttons Below To Edit The List"));
  list->setMinimumHeight(90);
  // Holds the screen by reference and the callback by copy. The connections name the screen as
  // their context object, so Qt drops them when it is destroyed.
  auto after = [&screen, changed] {
    screen.Clear_Form();
    if (changed) changed();
  };
  QObject::connect(list, &QListWidget::itemDoubleClicked, &screen, [list, spec, after] {
    // The editor takes a yes or no for fittings, so 1 and 2 both become true; Add and Insert pass
    // the full value.
    if (Edit_Component(list, spec.segments, spec.fittings != 0) == 0) after();
  });
  auto button = [&](int index, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    Tag_Control(b, Role::CMD, index);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  };
  auto* add = button(spec.add, "Add", "Click To Add A Component To The List");
  auto* del = button(spec.del, "Delete", "Click To Delete A Component From The List");
  auto* insert = button(spec.insert, "Insert", "Click To Insert A Component In The List");
  auto* clear = button(spec.clear, "Clear", "Click To Clear All Components From The List");
  QObject::connect(add, &QPushButton::clicked, &screen, [list, spec, after] {
    if (Add_Component(list, spec.segments, spec.fittings) == 0) after();
  });
  QObject::connect(insert, &QPushButton::clicked, &screen, [list, spec, after] {
    if (Insert_Component(list, spec.segments, spec.fittings) == 0) after();
  });
  QObject::connect(del, &QPushButton::clicked, &screen, [list, after] {
    if (Delete_Component(list) == 0) after();
  });
  QObject::connect(clear, &QPushButton::clicked, &screen, [list, after] {
    list->clear();
    after();
  });
  auto* row = new QHBoxLayout;
  for (QPushButton* b : {add, del, insert, clear}) row->addWidget(b);
  // Read before anything is added: with 4 rows in the grid, the list goes to row 4 and the buttons
  // to row 5.
  const int r = grid->rowCount();
  grid->addWidget(list, r, 0, 1, 3);
  grid->addLayout(row, r + 1, 0, 1, 3);
  return list;
}

}  // namespace kx
