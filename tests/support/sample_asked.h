// A shipped sample asked another way, as a user asks it in a new install: the screen of a
// catalogue window opened in the sample world, its sample filled, some inputs retyped (a unit
// list set to another entry, a value typed over), and Calculate pressed; what it then shows.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/number_entry.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"

namespace kx::test {

// An input retyped: a unit list's entry picked, a list's entry or a field's text typed.
struct Retyped {
  Control_Ref control;
  std::string text;
};

// The sample of `window` with `inputs` retyped, calculated (a question the sample declares
// answered No, as the catalogue asks it); nullptr when the window is no calculation screen.
inline Calc_Screen* Sample_Asked(std::vector<QPointer<Calc_Screen>>& open, const std::string& window,
                                 const std::vector<Retyped>& inputs, Scripted_Messenger& messenger) {
  const Screen_Entry* e = Find_By_Window_Name(window);
  EXPECT_TRUE(e && e->create) << window;
  if (!e || !e->create) return nullptr;
  auto* s = qobject_cast<Calc_Screen*>(e->create());
  if (!Show_And_Keep(open, s)) return nullptr;
  EXPECT_TRUE(s->Fill_Sample()) << window;
  for (const Retyped& r : inputs) {
    QWidget* control = Find_Control(s, r.control.role, r.control.index);
    EXPECT_TRUE(control) << window << " has no control " << static_cast<int>(r.control.role) << " " << r.control.index;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
      if (!Select_List_Text(list, r.text)) {
        EXPECT_TRUE(list->isEditable()) << window << ": no entry " << r.text;
        list->setEditText(QString::fromStdString(r.text));
      }
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
      field->setText(QString::fromStdString(r.text));
    }
    QApplication::processEvents();
  }
  for (std::size_t i = 0; i < s->Spec().sample.questions.size(); ++i) messenger.Answer(Msg_Answer::No);
  s->Calculate();
  return s;
}

// The text a control of a screen shows, trimmed.
inline std::string Shown(const Calc_Screen* s, Control_Ref control) {
  const QWidget* c = s ? Find_Control(s, control.role, control.index) : nullptr;
  return c ? QString::fromStdString(Value_Text(c)).trimmed().toStdString() : "(no control)";
}

// A case of a shipped sample asked with its pressures in a gauge unit and again typed in an
// absolute one: the same answer to its printed digits, and, where given, the sample's own texts.
struct Asked_Both_Ways {
  std::string what;
  std::string window;
  std::vector<Retyped> gauge;     // the case as the sample asks it (a method picked, say)
  std::vector<Retyped> absolute;  // then the same pressures typed absolute
  std::vector<Control_Ref> same;  // results whose numbers agree
  std::vector<std::pair<Control_Ref, std::string>> shown = {};  // texts the absolute case shows
  // Pressures solved for, shown in the absolute unit: the gauge number plus the atmosphere (in
  // the unit), to the printed digits.
  std::vector<Control_Ref> raised = {};
  double atmosphere = 14.7317946;
};

// The number a result text begins with, as its digits print it.
inline std::string Leading_Number(const std::string& text) { return text.substr(0, text.find(' ')); }

// Two printed numbers that agree to their digits: within a unit of the last one, or, for a number
// of more digits than an input in Single precision carries (a flow of 23173.310 from a pressure
// held to about 1 in 10^7), within 2 in a million of it. Texts that are no numbers are equal.
inline bool Same_To_Printed_Digits(const std::string& a, const std::string& b) {
  std::string x = a, y = b;
  std::erase(x, ',');
  std::erase(y, ',');
  if (!Is_Number_Entry_Text(x) || !Is_Number_Entry_Text(y)) return a == b;
  const size_t point = y.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(y.size() - point - 1);
  const double u = Text_To_Value(x), v = Text_To_Value(y);
  return std::fabs(u - v) <= std::max(std::pow(10.0, -decimals) * 1.0001, 2e-6 * std::fabs(v));
}

inline void Expect_Same_Answer(const Asked_Both_Ways& c, Scripted_Messenger& messenger) {
  SCOPED_TRACE(c.what);
  std::vector<QPointer<Calc_Screen>> open;
  struct Closed {
    std::vector<QPointer<Calc_Screen>>& screens;
    ~Closed() { Cancel_Screens(screens); }
  } closed{open};
  const Calc_Screen* g = Sample_Asked(open, c.window, c.gauge, messenger);
  ASSERT_TRUE(g && g->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  std::vector<Retyped> both = c.gauge;
  both.insert(both.end(), c.absolute.begin(), c.absolute.end());
  const Calc_Screen* a = Sample_Asked(open, c.window, both, messenger);
  ASSERT_TRUE(a && a->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  for (const Control_Ref& r : c.same) {
    const std::string gauge = Leading_Number(Shown(g, r)), absolute = Leading_Number(Shown(a, r));
    EXPECT_FALSE(gauge.empty()) << static_cast<int>(r.role) << " " << r.index;
    EXPECT_TRUE(Same_To_Printed_Digits(absolute, gauge))
        << static_cast<int>(r.role) << " " << r.index << ": " << absolute << " for " << gauge;
  }
  for (const auto& [r, text] : c.shown) EXPECT_EQ(Shown(a, r), text) << static_cast<int>(r.role) << " " << r.index;
  for (const Control_Ref& r : c.raised)
    EXPECT_NEAR(Text_To_Value(Leading_Number(Shown(a, r))) - c.atmosphere, Text_To_Value(Leading_Number(Shown(g, r))),
                0.0015)
        << static_cast<int>(r.role) << " " << r.index;
}

}  // namespace kx::test
