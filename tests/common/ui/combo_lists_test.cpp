/*
 * Fills real Qt widgets by list name and selects entries by text, checking the text shown and the
 * code read back; Qt needs a live QApplication before any widget here is built.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>

#include "app/base/combo_lists.h"
#include "common/equip_source.h"

namespace {

TEST(ComboLists, UnitListFillsARealComboWithCodes) {
  QComboBox combo;
  kx::Fill_Unit_List(&combo, "lus", true);
  kx::Fill_Unit_List(&combo, "LUS_EX", false);
  ASSERT_EQ(combo.count(), 20);
  EXPECT_EQ(combo.itemText(0), "cm");
  EXPECT_EQ(combo.itemText(19), "Rods");
  EXPECT_EQ(combo.currentIndex(), 0);  // Qt selects the first entry added to a non-editable combo
  EXPECT_EQ(kx::Get_List_Data(&combo), 100);

  // The spy is attached after both fills, so it counts only the change made by the selection,
  // which matches without regard to case.
  QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
  EXPECT_TRUE(kx::Select_List_Text(&combo, "METERS"));
  EXPECT_EQ(combo.currentText(), "Meters");
  EXPECT_EQ(changed.count(), 1);  // the screen's own handler runs as for a user's choice

  // A failed selection in a non-editable combo falls back to the first entry instead of keeping
  // Meters.
  EXPECT_FALSE(kx::Select_List_Text(&combo, "Furlongs"));
  EXPECT_EQ(combo.currentIndex(), 0);

  // An unknown list name still empties the combo when the last argument is true.
  kx::Fill_Unit_List(&combo, "NOSUCH", true);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(kx::Get_List_Data(&combo), -1);
}

TEST(ComboLists, EditableComboKeepsAnUnknownText) {
  QComboBox combo;
  combo.setEditable(true);
  kx::Fill_Option_List(&combo, "DR", true);
  EXPECT_TRUE(kx::Select_List_Text(&combo, "9"));
  EXPECT_EQ(combo.currentText(), "9");
  // False here does not mean unchanged: the text stays in the edit field, with no code behind it.
  EXPECT_FALSE(kx::Select_List_Text(&combo, "8.5 Custom"));
  EXPECT_EQ(combo.currentText(), "8.5 Custom");
  EXPECT_EQ(kx::Get_List_Data(&combo), -1);
}

TEST(ComboLists, MethodPrinterAndEquipmentLists) {
  QComboBox combo;
  kx::Fill_Method_List("ZF_NONE", &combo, true);
  ASSERT_EQ(combo.count(), 13);
  EXPECT_TRUE(kx::Select_List_Text(&combo, "gpsa"));
  EXPECT_EQ(kx::Get_List_Data(&combo), 8);

  // Installed printers differ by machine, so only the leading blank entry is certain.
  kx::Fill_Printer_List(&combo, "PRINTER", true);
  ASSERT_GE(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), "");

  QListWidget list;
  kx::Fill_Equip_List(&list, "EQ_METER", true);
  ASSERT_EQ(list.count(), 7);
  EXPECT_EQ(kx::Get_List_Data(&list), -1);
  EXPECT_TRUE(kx::Select_List_Text(&list, "rotary"));
  EXPECT_EQ(kx::Get_List_Data(&list), 1);
  // Unlike the combo, a list widget ends with no code after a failed selection.
  EXPECT_FALSE(kx::Select_List_Text(&list, "No Such Meter"));
  EXPECT_EQ(kx::Get_List_Data(&list), -1);

  kx::Fill_Equip_List(&combo, "SIZE_GROUP_ALL", true);
  EXPECT_EQ(combo.count(), 100);
}

}  // namespace
