// Small list helpers of the two converters (units and energy), whose lists are refilled as
// the user picks.
#pragma once

#include <string>

#include <QComboBox>

#include "common/lists.h"

namespace kx {

// Selects the entry of that text, letter case aside; else the first entry (none when empty).
inline void Select_Text(QComboBox* list, const std::string& text) {
  if (!list) return;
  const int i = list->findText(QString::fromStdString(text), Qt::MatchFixedString);
  list->setCurrentIndex(i >= 0 ? i : (list->count() > 0 ? 0 : -1));
}

inline std::string Text_Of(const QComboBox* list) { return list ? list->currentText().toStdString() : std::string(); }

// Replaces a list's entries without announcing the change; nothing is selected after.
inline void Refill(QComboBox* list, const List_Entries& entries) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const List_Entry& e : entries) list->addItem(QString::fromStdString(e.text), e.code);
}

}  // namespace kx
