// Sharing as a table: which field of a group's block a screen writes from which control, or
// takes into it, with the text it carries. A row without a control (index -1) is a field a
// screen writes from elsewhere (an empty thickness, its gas record's method).
#pragma once

#include <QComboBox>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/frame/controls.h"
#include "app/frame/share.h"

namespace kx::test {

struct Share_Row {
  const char* field;
  Role role;
  int index;
  const char* text;
};

// Types each row's text into its control (an editable list's text, a list's entry).
inline void Fill_Share_Controls(QWidget* screen, const std::vector<Share_Row>& rows) {
  for (const Share_Row& r : rows) {
    if (r.index < 0) continue;
    QWidget* control = Find_Control(screen, r.role, r.index);
    ASSERT_TRUE(control) << r.field;
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->isEditable())
      list->setEditText(QString::fromLatin1(r.text));
    else
      Set_Control_Text(control, r.text);
    ASSERT_EQ(Control_Text(control), r.text) << r.field;
  }
}

// The block holds the rows' texts (a field written twice the later one) and every other
// field its reset value.
inline void Expect_Shared_Block(int group, const std::vector<Share_Row>& rows) {
  std::map<std::string, std::string> expected;
  for (const auto& [field, reset] : Shared_Fields(group)) expected[field] = reset;
  for (const Share_Row& r : rows) expected[r.field] = r.text;
  for (const auto& [field, value] : expected) EXPECT_EQ(Shared_Values(group)[field], value) << field;
}

// Each row's control shows the row's text.
inline void Expect_Share_Controls(const QWidget* screen, const std::vector<Share_Row>& rows) {
  for (const Share_Row& r : rows) {
    if (r.index >= 0) {
      EXPECT_EQ(Control_Text(Find_Control(screen, r.role, r.index)), r.text) << r.field;
    }
  }
}

}  // namespace kx::test
