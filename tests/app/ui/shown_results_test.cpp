// What every screen shows once its shipped sample is opened and calculated, as a person reads
// the window: each result's unit once (the two-stage station's outlet velocity read "3.731
// Feet/sec" beside a second "Feet/sec" label), and each box of result lines wrapping a line too
// long for it at its words rather than hiding its end behind a sideways scroll (the relief
// valve's operating status).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "app/frame/controls.h"
#include "support/sample_reports.h"

namespace kx {
namespace {

class Shown_Results : public test::Sample_Report_Test {};

TEST_P(Shown_Results, EachResultShowsItsUnitOnceAndItsWholeText) {
  std::string failure;
  Calc_Screen* s = world->Solved_Sample(GetParam(), failure);
  ASSERT_TRUE(s) << failure;
  for (QLineEdit* field : s->findChildren<QLineEdit*>()) {
    const int dat = field->property("kxIndex").toInt();
    if (field->objectName() != QStringLiteral("DAT") || dat < 100) continue;
    const auto* unit = qobject_cast<const QLabel*>(Find_Control(s, Role::UNITS, dat));
    if (!unit || unit->isHidden() || unit->text().trimmed().isEmpty()) continue;
    EXPECT_FALSE(field->text().trimmed().endsWith(QLatin1Char(' ') + unit->text().trimmed()))
        << "DAT(" << dat << ") \"" << field->text().toStdString() << "\" beside its unit label \""
        << unit->text().toStdString() << "\"";
  }
  for (QPlainTextEdit* box : s->findChildren<QPlainTextEdit*>()) {
    if (box->objectName() != QStringLiteral("DAT")) continue;
    SCOPED_TRACE("DAT(" + box->property("kxIndex").toString().toStdString() + ")");
    const QString saved = box->toPlainText();
    box->setPlainText(QString("Relieving - The Relief Valve Opens At Its Set Pressure And Passes The Failed "
                              "Regulator's Whole Flow To Its Stack ").repeated(2));
    // On view, as on its own page.
    for (QWidget* w = box; w && w != s; w = w->parentWidget()) w->show();
    QApplication::processEvents();
    ASSERT_GT(box->viewport()->width(), 0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "a long line wraps inside the box";
    box->setPlainText(saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Shown_Results, ::testing::ValuesIn(test::Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
