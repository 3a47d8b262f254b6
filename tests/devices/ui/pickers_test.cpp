// The device and fitting pickers, driven offscreen through the modal runner.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/shell/desktop.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "devices/engine/picker_controls.h"
#include "devices/screens/select_device.h"
#include "devices/screens/select_efv.h"
#include "devices/screens/select_fitting.h"
#include "devices/screens/show_device.h"
#include "tables/screens/set_component.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

using Texts = std::vector<std::string>;

// The entries in list order, so comparing the result checks the sorting as well as the content.
Texts Entries(const QComboBox* list) {
  Texts t;
  for (int i = 0; i < list->count(); ++i) t.push_back(list->itemText(i).toStdString());
  return t;
}
Texts Entries(const QListWidget* list) {
  Texts t;
  for (int i = 0; i < list->count(); ++i) t.push_back(list->item(i)->text().toStdString());
  return t;
}
std::string Text(const QComboBox* list) { return list->currentText().toStdString(); }
// A list widget can have a current item that is not selected. That counts as no selection here and
// gives an empty string, the same as no current item.
std::string Selected(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// A user's pick in a list.
void Pick(QComboBox* list, const char* text) {
  // setCurrentIndex does not emit activated, which Qt keeps for picks by the user, so the signal
  // is sent by hand, even when the entry was already current. A text that is not in the list fails
  // the test but ends only this helper.
  const int i = list->findText(QString::fromLatin1(text));
  ASSERT_GE(i, 0) << text;
  list->setCurrentIndex(i);
  emit list->activated(i);
}

// Builds a regulator or a relief valve row, as both record types have these fields. A display of 0
// makes a hidden row; fields not set here keep their defaults.
template <class Rec>
Rec Device(const char* code, const char* maker, const char* model, const char* body, const char* orifice,
           int display = 1) {
  Rec r;
  r.code.Set_Plain(code);
  r.manufacturer.Set_Plain(maker);
  r.model.Set_Plain(model);
  r.body_size.Set_Plain(body);
  r.orifice_size.Set_Plain(orifice);
  r.display = static_cast<std::int16_t>(display);
  return r;
}

// Texts go in through Set_Padded, where Device uses Set_Plain. The tests still expect entries
// without trailing blanks, such as "TEE-4".
Fitting_Record Fitting(const char* code, const char* type, const char* size, int display = 1) {
  Fitting_Record f;
  f.code.Set_Padded(code);
  f.fitting_type.Set_Padded(type);
  f.nominal_size.Set_Padded(size);
  f.display = static_cast<std::int16_t>(display);
  return f;
}

// The desktop that would open the help guides.
struct Fake_Desktop : Desktop_Services {
  std::vector<std::string> opened;
  bool Open_Location(const QString& location) override {
    opened.push_back(location.toStdString());
    return true;
  }
};

// The pickers take their input from and leave their result in globals: the tables, the lists built
// from them, the selected codes and the folders. SetUp puts all of this in a known state and
// TearDown resets the folders, the tables and the desktop.
struct Pickers : ::testing::Test {
  test::Temp_Dir dir;
  Fake_Desktop desktop;
  test::Scripted_Messenger msg;
  test::Scripted_Dialogs dialogs;
  // Taken while the fixture is constructed, before SetUp changes the folders, so TearDown can put
  // the earlier ones back.
  Folder_Set saved = Folders();

  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Set_Desktop(&desktop);
    // Small files in place of the guides, so that Help has something to open.
    for (const char* guide : {"SelectDevice.pdf", "SelectFitting.pdf"}) test::Write_Bytes(dir.File("docs/") + guide, "%PDF");
    Reset_Form_Registry();
    auto& t = Prop_Tables();
    // Clears what an earlier test may have left, including the EFV table, which stays empty until
    // a test calls Load_EFVs.
    t = Prop_Table_State{};
    Reg_Record table_sized = Device<Reg_Record>("ACME-TAB", "Acme", "T200", "2", "1");
    // The only regulator with this control_eq. It is the row that the full list leaves out for
    // kind 0 and shows for kind 2.
    table_sized.control_eq = 9;
    // Row 0 is a blank record and the devices start at row 1. ACME-2-1/2 and ACME-2-3/4 differ
    // only in orifice, and BETA-HID is hidden by its display of 0.
    t.regulator = {Reg_Record{},
                   Device<Reg_Record>("ACME-2-1/2", "Acme", "R100", "2", "1/2"),
                   Device<Reg_Record>("ACME-2-3/4", "Acme", "R100", "2", "3/4"),
                   Device<Reg_Record>("ACME-1-1/2", "Acme", "R100", "1", "1/2"),
                   table_sized,
                   Device<Reg_Record>("BETA-1", "Beta", "B1", "1", "1"),
                   Device<Reg_Record>("BETA-HID", "Beta", "B1", "1", "2", 0),
                   Reg_Record{}};
    // The count is the index of the last row, not the size of the vector: eight records, rows 0 to
    // 7. Row 7 is blank, and the tests expect no empty entry from it.
    t.reg_count = 7;
    t.relief = {Relief_Record{},
                Device<Relief_Record>("G1-B", "Gamma", "G1", "", ""),
                Device<Relief_Record>("G1-A", "Gamma", "G1", "", ""),
                Device<Relief_Record>("G2-HID", "Gamma", "G2", "1", "D", 0),
                Device<Relief_Record>("G2-2E", "Gamma", "G2", "2", "E"),
                Relief_Record{}};
    t.relief_count = 5;
    // ELL-1 has the nominal size 4 despite its code, so Elbow in size 4 has two codes to sort.
    // Size 4 also comes before size 2, which shows that sizes keep the table's order.
    t.fitting = {Fitting_Record{}, Fitting("TEE-4", "Tee", "4"), Fitting("ELL-4", "Elbow", "4"),
                 Fitting("ELL-2", "Elbow", "2"), Fitting("TEE-HID", "Tee", "4", 0), Fitting("ELL-1", "Elbow", "4")};
    t.fitting_count = 5;
    t.reg_loaded = t.relief_loaded = t.fitting_loaded = true;
    Install_Equip_Source();
    // The lists are built from the rows above, so this comes after the tables are filled. A test
    // that changes a table must build its lists again, as the empty fitting test does.
    Build_Device_Lists(0);
    Build_Device_Lists(1);
    Build_Fitting_Lists();
  }
  void TearDown() override {
    Set_Desktop(nullptr);
    Folders() = saved;
    Prop_Tables() = Prop_Table_State{};
  }

  // Opens the device picker for a kind and code; `act` drives it.
  void Device_Picker(int kind, const std::string& code, std::function<void(SelectDevice&)> act) {
    // Kind and code go in through globals, and the answer is queued before the dialog is shown
    // because the call does not return until the dialog is done. The handler returns the dialog's
    // own result, so the button that `act` clicks decides the outcome; tests then read
    // Dialog_Flag() and Selected_Device_Code().
    Select_Device_Kind() = kind;
    Selected_Device_Code() = code;
    dialogs.Answer([act](QDialog& d) {
      act(static_cast<SelectDevice&>(d));
      return d.result();
    });
    Show_Select_Device();
  }
  void Fitting_Picker(const std::string& code, std::function<void(SelectFitting&)> act) {
    // Works like Device_Picker, with the code alone as input, and the chosen code comes back in
    // the same global.
    Selected_Fitting_Code() = code;
    dialogs.Answer([act](QDialog& d) {
      act(static_cast<SelectFitting&>(d));
      return d.result();
    });
    Show_Select_Fitting();
  }
  // The raw bytes of a settings file, so the tests also check its line ends.
  std::string Ini(const char* name) { return test::Read_Bytes(Folders().Ini_Dir + name); }
  // The EFV table of the picker tests: two makers, one with two ratings, a hidden row and a
  // code that two rows share.
  void Load_EFVs() {
    auto efv = [](const char* code, const char* maker, const char* model, int display = 1) {
      EFV_Record r;
      r.code.Set_Padded(code);
      r.manufacturer.Set_Padded(maker);
      r.model.Set_Padded(model);
      r.display = static_cast<std::int16_t>(display);
      return r;
    };
    auto& t = Prop_Tables();
    // UM-B stands in row 1 for Umac and in row 6 for Gasbreaker, so a search from the top finds
    // Umac first. UM-X is hidden and shares its maker and rating with UM-H.
    t.efv = {EFV_Record{},          efv("UM-B", "Umac", "Low"),        efv("UM-A", "Umac", "Low"),
             efv("UM-H", "Umac", "High"), efv("GAS-1", "Gasbreaker", "Std"), efv("UM-X", "Umac", "High", 0),
             efv("UM-B", "Gasbreaker", "Std")};
    t.efv_count = 6;
    t.efv_loaded = true;
    Build_EFV_Lists();
  }
  void EFV_Picker(const std::string& code, std::function<void(SelectEFV&)> act) {
    // The EFV table must be loaded by the test beforehand if the lists are to hold anything.
    Selected_EFV_Code() = code;
    dialogs.Answer([act](QDialog& d) {
      act(static_cast<SelectEFV&>(d));
      return d.result();
    });
    Show_Select_EFV();
  }
};

TEST_F(Pickers, RegulatorFullListLeavesOutTableRegulatorsThatTheFirstTabReaches) {
  Device_Picker(0, "", [](SelectDevice& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Device Selection...");
    // ACME-TAB and the hidden BETA-HID are both absent, but for different reasons: the first can
    // still be reached through the lists of the first tab, as the picks below show.
    EXPECT_EQ(Entries(d.FULL_LIST()), (Texts{"ACME-2-1/2", "ACME-2-3/4", "ACME-1-1/2", "BETA-1"}));
    EXPECT_EQ(Entries(d.LST(sdev::Manufacturer)), (Texts{"Acme", "Beta"}));
    Pick(d.LST(sdev::Model), "T200");
    Pick(d.LST(sdev::Body_Size), "2");
    Pick(d.LST(sdev::Orifice_Size), "1");
    EXPECT_EQ(Text(d.LST(sdev::Code_List)), "ACME-TAB");
    d.CMD(pick::Apply_Button)->click();
  });
  // The flag is 0 after Apply and -1 after Cancel.
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(Selected_Device_Code(), "ACME-TAB");
  Device_Picker(2, "", [](SelectDevice& d) {
    EXPECT_EQ(Entries(d.FULL_LIST()), (Texts{"ACME-2-1/2", "ACME-2-3/4", "ACME-1-1/2", "ACME-TAB", "BETA-1"}));
    d.CMD(pick::Cancel_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), -1);
  // Cancel leaves the caller's code, here an empty one, although the dialog had choices showing.
  EXPECT_EQ(Selected_Device_Code(), "");
}

TEST_F(Pickers, CallersCodeSelectsItsRowAndApplyRemembersTheChoices) {
  // The trailing blanks do not hinder the search, and the code that Apply gives back has none.
  Device_Picker(0, "ACME-2-3/4   ", [](SelectDevice& d) {
    EXPECT_EQ((Texts{Text(d.LST(sdev::Manufacturer)), Text(d.LST(sdev::Model)), Text(d.LST(sdev::Body_Size)), Text(d.LST(sdev::Orifice_Size)), Text(d.LST(sdev::Code_List))}),
              (Texts{"Acme", "R100", "2", "3/4", "ACME-2-3/4"}));
    EXPECT_EQ(Entries(d.LST(sdev::Body_Size)), (Texts{"1", "2"}));  // sorted, each once
    EXPECT_EQ(Selected(d.FULL_LIST()), "ACME-2-3/4");
    d.CMD(pick::Apply_Button)->click();
  });
  EXPECT_EQ(Selected_Device_Code(), "ACME-2-3/4");
  // One line each for manufacturer, model, body size and orifice size. The code is not stored; the
  // next opening finds it again from these four.
  EXPECT_EQ(Ini("SelectDevice_reg.ini"), "Acme\r\nR100\r\n2\r\n3/4\r\n");

  // Without a code the remembered choices come back.
  Device_Picker(0, "", [](SelectDevice& d) {
    EXPECT_EQ(Text(d.LST(sdev::Code_List)), "ACME-2-3/4");
    d.CMD(pick::Cancel_Button)->click();
  });
  // The row search matches letter case; the full list's selection does not.
  Device_Picker(0, "acme-2-3/4", [](SelectDevice& d) {
    // A code that is given but not found leaves the lists without a choice, even though remembered
    // choices exist. They come back only when the caller passes no code.
    EXPECT_EQ(d.LST(sdev::Manufacturer)->currentIndex(), -1);
    EXPECT_EQ(Text(d.LST(sdev::Code_List)), "");
    EXPECT_EQ(Selected(d.FULL_LIST()), "ACME-2-3/4");
    d.CMD(pick::Cancel_Button)->click();
  });
  // Hidden regulators are not found; an unknown code leaves the full list unselected.
  Device_Picker(0, "BETA-HID", [](SelectDevice& d) {
    EXPECT_EQ(d.LST(sdev::Manufacturer)->currentIndex(), -1);
    EXPECT_EQ(Selected(d.FULL_LIST()), "");
    d.CMD(pick::Cancel_Button)->click();
  });
}

TEST_F(Pickers, NoRegulatorCodeUntilBodyAndOrificeAreChosen) {
  Device_Picker(0, "", [](SelectDevice& d) {
    // No file: the first of each list, and the first matching code.
    EXPECT_EQ((Texts{Text(d.LST(sdev::Manufacturer)), Text(d.LST(sdev::Model)), Text(d.LST(sdev::Body_Size)), Text(d.LST(sdev::Orifice_Size)), Text(d.LST(sdev::Code_List))}),
              (Texts{"Acme", "R100", "1", "1/2", "ACME-1-1/2"}));
    // A new manufacturer brings its first model along, but the two size lists are only filled and
    // not chosen. The code list therefore stays empty until both sizes are picked, even with one
    // entry in each.
    Pick(d.LST(sdev::Manufacturer), "Beta");
    EXPECT_EQ(Text(d.LST(sdev::Model)), "B1");
    EXPECT_EQ(Entries(d.LST(sdev::Body_Size)), Texts{"1"});  // one entry each, hidden row left out
    EXPECT_EQ(Entries(d.LST(sdev::Orifice_Size)), Texts{"1"});
    EXPECT_EQ(d.LST(sdev::Code_List)->count(), 0);
    Pick(d.LST(sdev::Body_Size), "1");
    EXPECT_EQ(d.LST(sdev::Code_List)->count(), 0);
    Pick(d.LST(sdev::Orifice_Size), "1");
    EXPECT_EQ(Entries(d.LST(sdev::Code_List)), Texts{"BETA-1"});
    d.CMD(pick::Cancel_Button)->click();
  });
}

TEST_F(Pickers, ApplyNeedsACodeOnTheShownTab) {
  Device_Picker(0, "", [this](SelectDevice& d) {
    // Choosing a manufacturer empties the code list, so this Apply has nothing to give and must
    // leave the dialog open.
    Pick(d.LST(sdev::Manufacturer), "Beta");
    d.CMD(pick::Apply_Button)->click();
    ASSERT_EQ(msg.Shown().size(), 1u);
    EXPECT_EQ(msg.Last().text, "No Device Size/Type Code Selected...");
    EXPECT_EQ(msg.Last().title, Title_Warning);
    EXPECT_EQ(msg.Last().icon, Msg_Icon::Error);
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The full list: its pick is applied, and the first tab's lists are remembered.
    d.TB()->setCurrentIndex(pick::Full_List_Page);
    EXPECT_FALSE(d.FRM(pick::Lists_Page)->isEnabled());
    // Rows count from 0, so this is the second entry, ACME-2-3/4.
    d.FULL_LIST()->setCurrentRow(1);
    d.CMD(pick::Apply_Button)->click();
  });
  EXPECT_EQ(Selected_Device_Code(), "ACME-2-3/4");
  // The file follows the first tab and not the applied code: Beta and B1, then two empty lines for
  // the sizes that were never chosen.
  EXPECT_EQ(Ini("SelectDevice_reg.ini"), "Beta\r\nB1\r\n\r\n\r\n");
  EXPECT_EQ(Slot_Of(Select_Device_Form).Tab, 1);
}

TEST_F(Pickers, HelpClosesWithTheCallersCode) {
  Device_Picker(0, "ACME-2-1/2  ", [](SelectDevice& d) {
    // The lists now point to ACME-2-3/4, and Help must still return the code the caller gave,
    // without its blanks.
    Pick(d.LST(sdev::Orifice_Size), "3/4");
    d.CMD(pick::Help_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(Selected_Device_Code(), "ACME-2-1/2");
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_NE(desktop.opened[0].find("SelectDevice.pdf"), std::string::npos);
}

TEST_F(Pickers, ReliefSearchFindsHiddenRowsWhileTheListsShowDisplayedOnes) {
  // Unlike a hidden regulator, a hidden relief valve is found and sets the manufacturer and model.
  // Its own body size, 1, is not offered, so the lists end at the displayed G2-2E.
  Device_Picker(1, "G2-HID", [](SelectDevice& d) {
    EXPECT_EQ(Text(d.LST(sdev::Manufacturer)), "Gamma");
    EXPECT_EQ(Text(d.LST(sdev::Model)), "G2");
    EXPECT_EQ(Entries(d.LST(sdev::Body_Size)), Texts{"2"});
    EXPECT_EQ(Entries(d.LST(sdev::Code_List)), Texts{"G2-2E"});
    EXPECT_EQ(Entries(d.FULL_LIST()), (Texts{"G1-B", "G1-A", "G2-2E"}));
    // A model without sizes lists its codes as soon as it is chosen.
    Pick(d.LST(sdev::Model), "G1");
    // The code list is sorted, while the full list above keeps the table's order with G1-B first.
    EXPECT_EQ(Entries(d.LST(sdev::Code_List)), (Texts{"G1-A", "G1-B"}));
    EXPECT_EQ(Text(d.LST(sdev::Code_List)), "G1-A");
    d.CMD(pick::Apply_Button)->click();
  });
  EXPECT_EQ(Selected_Device_Code(), "G1-A");
  // A model without sizes leaves two empty lines. Relief valves have a file of their own, so the
  // regulator choices are not touched.
  EXPECT_EQ(Ini("SelectDevice_rlf.ini"), "Gamma\r\nG1\r\n\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(Folders().Ini_Dir + "SelectDevice_reg.ini"));
}

TEST_F(Pickers, EFVCascadeFromManufacturerToRatingToCode) {
  Load_EFVs();
  Pref_Options()[3] = 1;  // tooltips shown
  EFV_Picker("UM-B", [](SelectEFV& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "EFV Selection...");
    EXPECT_EQ(d.TB()->tabText(pick::Lists_Page).toStdString(), "Type/Size");
    EXPECT_EQ(d.TB()->tabText(pick::Full_List_Page).toStdString(), "Full List");
    EXPECT_EQ(d.FULL_LIST()->toolTip().toStdString(), "Available Size/Type Codes - Select A Code From The List");
    // The first row of the code gives the preselection.
    EXPECT_EQ((Texts{Text(d.LST(sefv::Manufacturer)), Text(d.LST(sefv::Rating)), Text(d.LST(sefv::Code_List))}), (Texts{"Umac", "Low", "UM-B"}));
    EXPECT_EQ(Entries(d.LST(sefv::Manufacturer)), (Texts{"Gasbreaker", "Umac"}));
    EXPECT_EQ(Entries(d.LST(sefv::Rating)), (Texts{"Low", "High"}));  // order of first appearance
    EXPECT_EQ(Entries(d.LST(sefv::Code_List)), (Texts{"UM-A", "UM-B"}));  // sorted
    EXPECT_EQ(Selected(d.FULL_LIST()), "UM-B");
    // Switched off again as soon as the tooltip has been checked, so that the option does not
    // carry over to later tests.
    Pref_Options()[3] = 0;
    Pick(d.LST(sefv::Manufacturer), "Gasbreaker");
    EXPECT_EQ(Text(d.LST(sefv::Rating)), "Std");
    // The shared code is offered under its second manufacturer too.
    EXPECT_EQ(Entries(d.LST(sefv::Code_List)), (Texts{"GAS-1", "UM-B"}));
    Pick(d.LST(sefv::Manufacturer), "Umac");
    Pick(d.LST(sefv::Rating), "High");
    EXPECT_EQ(Entries(d.LST(sefv::Code_List)), Texts{"UM-H"}) << "a hidden row is never offered";
    d.CMD(pick::Apply_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(Selected_EFV_Code(), "UM-H");
  // Two lines only, as this picker has just the manufacturer and the rating above its codes.
  EXPECT_EQ(Ini("SelectEFV.ini"), "Umac\r\nHigh\r\n");

  // A hidden row's code is not found: the remembered manufacturer and rating come back, and
  // Cancel keeps the caller's code.
  EFV_Picker("UM-X", [](SelectEFV& d) {
    // UM-H is the only displayed code for Umac and High, so the two remembered lines are enough to
    // bring it back.
    EXPECT_EQ((Texts{Text(d.LST(sefv::Manufacturer)), Text(d.LST(sefv::Rating)), Text(d.LST(sefv::Code_List))}), (Texts{"Umac", "High", "UM-H"}));
    d.CMD(pick::Cancel_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), -1);
  EXPECT_EQ(Selected_EFV_Code(), "UM-X");
}

// A screen of another area opens the valve picker through the frame: the applied code comes
// back, a cancelled pick leaves the caller's.
TEST_F(Pickers, EFVPickerServesOtherAreasThroughTheFrame) {
  Load_EFVs();
  // Runs when the picker opens inside Pick_Equipment_Code below, which has by then passed on the
  // caller's code.
  dialogs.Answer([](QDialog& d) {
    auto& picker = static_cast<SelectEFV&>(d);
    EXPECT_EQ(Text(picker.LST(sefv::Code_List)), "UM-B") << "opened on the caller's code";
    Pick(picker.LST(sefv::Rating), "High");
    picker.CMD(pick::Apply_Button)->click();
    return d.result();
  });
  std::string code = "UM-B";
  // True means that a code was applied and written into the caller's string. On Cancel the call
  // gives false and leaves the string alone, so UM-H from this pick is still there at the end.
  EXPECT_TRUE(Pick_Equipment_Code(8, code));
  EXPECT_EQ(code, "UM-H");
  dialogs.Answer([](QDialog& d) {
    static_cast<SelectEFV&>(d).CMD(pick::Cancel_Button)->click();
    return d.result();
  });
  EXPECT_FALSE(Pick_Equipment_Code(8, code));
  EXPECT_EQ(code, "UM-H");
}

TEST_F(Pickers, EmptyEFVTableRefusesApply) {
  // Load_EFVs is not called, so the picker opens on the empty table that SetUp left.
  EFV_Picker("", [this](SelectEFV& d) {
    EXPECT_EQ(d.LST(sefv::Code_List)->count(), 0);
    EXPECT_EQ(d.FULL_LIST()->count(), 0);
    d.CMD(pick::Apply_Button)->click();
    EXPECT_EQ(msg.Last().text, "No Device Size/Type Code Selected...");
    // The refused Apply did not close the dialog, so it still needs a Cancel, and that sets the
    // flag to -1.
    d.CMD(pick::Cancel_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), -1);
}

TEST_F(Pickers, FittingCodeIsFoundTrimmedAndHiddenRowsAreNeverOffered) {
  Fitting_Picker("ELL-2   ", [](SelectFitting& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Fitting Selection...");
    EXPECT_EQ((Texts{Text(d.LST(sfit::Fitting_Type)), Text(d.LST(sfit::Nominal_Size)), Text(d.LST(sfit::Code_List))}), (Texts{"Elbow", "2", "ELL-2"}));
    EXPECT_EQ(Entries(d.LST(sfit::Fitting_Type)), (Texts{"Elbow", "Tee"}));
    EXPECT_EQ(Entries(d.LST(sfit::Nominal_Size)), (Texts{"4", "2"}));  // table order
    EXPECT_EQ(Entries(d.FULL_LIST()), (Texts{"TEE-4", "ELL-4", "ELL-2", "ELL-1"}));
    // TEE-HID has the same type and size as TEE-4, and the code list must still show one entry.
    Pick(d.LST(sfit::Fitting_Type), "Tee");
    EXPECT_EQ(Entries(d.LST(sfit::Code_List)), Texts{"TEE-4"});
    Pick(d.LST(sfit::Fitting_Type), "Elbow");
    // Picking the type selects its first size, 4. Both codes of that size appear, with ELL-1 ahead
    // of ELL-4 although the table has them the other way round.
    EXPECT_EQ(Entries(d.LST(sfit::Code_List)), (Texts{"ELL-1", "ELL-4"}));  // sorted
    EXPECT_EQ(Text(d.LST(sfit::Code_List)), "ELL-1");
    d.CMD(pick::Apply_Button)->click();
  });
  EXPECT_EQ(Selected_Fitting_Code(), "ELL-1");
  EXPECT_EQ(Ini("SelectFitting.ini"), "Elbow\r\n4\r\n");

  // A hidden row's code is not found: the remembered type and size are shown.
  Fitting_Picker("TEE-HID", [](SelectFitting& d) {
    EXPECT_EQ((Texts{Text(d.LST(sfit::Fitting_Type)), Text(d.LST(sfit::Nominal_Size)), Text(d.LST(sfit::Code_List))}), (Texts{"Elbow", "4", "ELL-1"}));
    // Here an unknown code falls back to the first entry, where the device picker leaves its full
    // list without a selection.
    EXPECT_EQ(Selected(d.FULL_LIST()), "TEE-4");  // the first entry
    d.CMD(pick::Help_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), 0);
  // Help returns the caller's code even though no displayed fitting has it.
  EXPECT_EQ(Selected_Fitting_Code(), "TEE-HID");
}

TEST_F(Pickers, FittingCodeOfAnotherCaseIsSelectedOnlyInTheFullList) {
  Fitting_Picker("ell-2", [](SelectFitting& d) {
    // No file: the first type and its first size.
    EXPECT_EQ((Texts{Text(d.LST(sfit::Fitting_Type)), Text(d.LST(sfit::Nominal_Size)), Text(d.LST(sfit::Code_List))}), (Texts{"Elbow", "4", "ELL-1"}));
    // The full list ignores letter case while the row search does not, so the two tabs show
    // different fittings. The tab in front at Apply decides, and the result has the table's
    // spelling.
    EXPECT_EQ(Selected(d.FULL_LIST()), "ELL-2");
    d.TB()->setCurrentIndex(pick::Full_List_Page);
    d.CMD(pick::Apply_Button)->click();
  });
  EXPECT_EQ(Selected_Fitting_Code(), "ELL-2");
  // The first tab is what gets remembered: size 4, although the applied ELL-2 has size 2.
  EXPECT_EQ(Ini("SelectFitting.ini"), "Elbow\r\n4\r\n");
}

TEST_F(Pickers, EmptyFittingTableOffersNothing) {
  // Only the blank row 0 remains, with a count of 0. SetUp has already built the lists from the
  // full table, so they are built again before the picker opens.
  Prop_Tables().fitting = {Fitting_Record{}};
  Prop_Tables().fitting_count = 0;
  Build_Fitting_Lists();
  Fitting_Picker("ELL-2", [this](SelectFitting& d) {
    EXPECT_EQ(d.LST(sfit::Fitting_Type)->count(), 0);
    EXPECT_EQ(d.FULL_LIST()->count(), 0);
    d.CMD(pick::Apply_Button)->click();
    EXPECT_EQ(msg.Texts(), Texts{"No Device Size/Type Code Selected..."});
    d.CMD(pick::Cancel_Button)->click();
  });
  EXPECT_EQ(Dialog_Flag(), -1);
  // Neither the refused Apply nor Cancel writes the remembered choices.
  EXPECT_FALSE(std::filesystem::exists(Folders().Ini_Dir + "SelectFitting.ini"));
}

TEST_F(Pickers, PipingComponentDialogPicksItsFittingHere) {
  Install_Device_Dialogs();
  // The answers are nested: while the component dialog is open, this one queues the answer for the
  // fitting picker, and only then clicks the button that opens it.
  dialogs.Answer([this](QDialog& component) {
    auto* fitting = component.findChild<QComboBox*>(QStringLiteral("FIT_LST"));
    Select_List_Text(fitting, "TEE-4");
    dialogs.Answer([](QDialog& d) {
      auto& picker = static_cast<SelectFitting&>(d);
      EXPECT_EQ(Text(picker.LST(sfit::Code_List)), "TEE-4");  // the dialog's code came in
      Pick(picker.LST(sfit::Fitting_Type), "Elbow");
      Pick(picker.LST(sfit::Nominal_Size), "2");
      picker.CMD(pick::Apply_Button)->click();
      return d.result();
    });
    qobject_cast<QPushButton*>(Find_Control(&component, Role::CMD, setcomp::Pick_Fitting))->click();
    // The click returns after the picker has closed, so the applied code is already in the
    // dialog's list.
    EXPECT_EQ(fitting->currentText().toStdString(), "ELL-2");
    // The cast makes the handler return an int, as the others do through result(). The component
    // dialog itself is rejected, since only the pick matters here.
    return int(QDialog::Rejected);
  });
  Show_Set_Component(false, true, false);
  // The order shows that the picker was opened from within the component dialog, and only once.
  EXPECT_EQ(dialogs.Shown(), (Texts{"SetComponent", "SelectFitting"}));
}

}  // namespace
}  // namespace kx
