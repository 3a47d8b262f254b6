// The view of a transient run's summary: the text a text box would hold (its lines broken at
// CR LF, LF or a lone CR, read as UTF-8), a third of a million lines shown whole, and what the
// user selects and copies.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "pipe/screens/text_view.h"

namespace kx {
namespace {

TEST(Text_View, HoldsItsTextAsATextBoxDoes) {
  Text_View view;
  struct Row {
    const char* text;
    const char* plain;
    int lines;
  } rows[] = {
      {"", "", 1},
      {"a\r\nb\r\n", "a\nb\n", 3},
      {"a\nb\r\n", "a\nb\n", 3},
      {"a\rb", "a\nb", 2},
      {"\r\nA\r\n\r\nB", "\nA\n\nB", 4},
      {"\tNode\t\tP, Psig", "\tNode\t\tP, Psig", 1},
      {"T, \xC2\xB0" "F\r\n\t1\t60 \xC2\xB0" "F", "T, \xC2\xB0" "F\n\t1\t60 \xC2\xB0" "F", 2},
  };
  for (const Row& r : rows) {
    view.Set_Text(r.text);
    EXPECT_EQ(view.toPlainText(), QString::fromUtf8(r.plain)) << r.text;
    EXPECT_EQ(view.Line_Count(), r.lines) << r.text;
  }
  EXPECT_EQ(view.Line(1), QString::fromUtf8("\t1\t60 \xC2\xB0" "F"));
  view.clear();
  EXPECT_TRUE(view.toPlainText().isEmpty());
}

TEST(Text_View, ALongSummaryIsShownWholeAndCopiedAsSelected) {
  QString text;
  for (int level = 0; level < 3000; ++level) {
    text += QStringLiteral("Time Step = %1, T = %1.0 Seconds\r\n").arg(level);
    for (int node = 1; node <= 100; ++node) text += QStringLiteral("\t   %1\t\t480.12\t\t416.667\r\n").arg(node);
  }
  Text_View view;
  view.resize(400, 300);
  view.show();
  view.Set_Text(text.toStdString());
  ASSERT_EQ(view.Line_Count(), 3000 * 101 + 1);
  EXPECT_EQ(view.Line(303000 - 101), QStringLiteral("Time Step = 2999, T = 2999.0 Seconds"));
  EXPECT_EQ(view.First_Shown(), 0);
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view.First_Shown(), view.verticalScrollBar()->maximum());
  EXPECT_GT(view.First_Shown(), 300000);

  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), view.toPlainText());

  // A double click takes the line under it; a drag from there to the next line's third
  // character takes that part.
  QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
  const int height = view.fontMetrics().lineSpacing();
  const QPoint first_line(20, 4 + height / 2);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, first_line);
  EXPECT_EQ(view.Selected_Text(), QStringLiteral("Time Step = 0, T = 0.0 Seconds"));
  const double column = QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char(' '));
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4 + 1, 4 + height / 2));
  QTest::mouseMove(view.viewport(), QPoint(4 + static_cast<int>(10.4 * column), 4 + height + height / 2));
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4 + static_cast<int>(10.4 * column), 4 + height + height / 2));
  // The tab stands for the first eight columns: ten columns in are the tab and two blanks.
  EXPECT_EQ(view.Selected_Text(), QStringLiteral("Time Step = 0, T = 0.0 Seconds\n\t  "));
}

// Lines made as they are read show, scroll, select and copy as a text of the same lines; the
// widest line given sets the horizontal scroll.
TEST(Text_View, LinesMadeAsTheyAreReadActAsTheirText) {
  auto line = [](int i) { return i % 3 == 0 ? "Time Step = " + std::to_string(i) : "\t   " + std::to_string(i); };
  std::string text;
  for (int i = 0; i < 50000; ++i) text += line(i) + (i + 1 < 50000 ? "\r\n" : "");
  Text_View made, whole;
  for (Text_View* v : {&made, &whole}) {
    v->resize(300, 200);
    v->show();
  }
  made.Set_Lines(50000, line, {"\t" + std::string(100, 'x')});
  whole.Set_Text(text);
  ASSERT_EQ(made.Line_Count(), whole.Line_Count());
  EXPECT_EQ(made.Line(49998), whole.Line(49998));
  EXPECT_EQ(made.toPlainText(), whole.toPlainText());
  QTest::keyClick(&made, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(made.First_Shown(), made.verticalScrollBar()->maximum());
  QTest::keyClick(&made, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(made.Selected_Text(), whole.toPlainText());
  EXPECT_GT(made.horizontalScrollBar()->maximum(), 0);
  made.Set_Text("one");
  EXPECT_EQ(made.Line_Count(), 1);
  EXPECT_EQ(made.Line(0), QStringLiteral("one"));
}

}  // namespace
}  // namespace kx
