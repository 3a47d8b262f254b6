// The table row of a device code list: the item data of the entry whose text is the list's
// text (trimmed, letter case aside), so that a code typed that is no entry has none (-1).
#pragma once

#include <QComboBox>

namespace kx {

inline int Device_Row(const QComboBox* list) {
  if (!list) return -1;
  const QString text = list->currentText().trimmed();
  if (text.isEmpty()) return -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).trimmed().compare(text, Qt::CaseInsensitive) == 0) return list->itemData(i).toInt();
  return -1;
}

}  // namespace kx
