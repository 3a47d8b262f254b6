// The table selection and piping components dialogs, driven offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/frame/controls.h"
#include "common/globals.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/record_io.h"
#include "tables/screens/set_component.h"
#include "tables/screens/set_prop.h"

namespace kx {
namespace {

// Runs the table selection and component dialogs without a user: a test queues a function with the
// scripted dialogs, and when the dialog is shown that function fills its controls, clicks its
// buttons and returns the result. Controls are looked up by role and index, and a lookup of the
// wrong type gives null, so the indexes used must exist. The fixture starts with a fresh table
// state and a temporary folder for both tables and last inputs, and restores the shared folders
// and names afterwards. Checks then read the stored names, the list entries, the messages and the
// return value.
template <class T>
T* Control(QDialog& d, Role role, int index) {
  return qobject_cast<T*>(Find_Control(&d, role, index));
}

// Goes through the button's own click, so a disabled button does nothing, as for a user.
void Click(QDialog& d, int index) { Control<QPushButton>(d, Role::CMD, index)->click(); }

struct Table_Dialogs : ::testing::Test {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  test::Scripted_Dialogs dialogs;
  Folder_Set saved_folders;
  std::vector<std::string> saved_names;
  void SetUp() override {
    saved_folders = Folders();
    saved_names = Settings().Prop_Table_Names;
    Folders().Properties_Dir = dir.Path();
    Folders().Ini_Dir = dir.Path();
    // The table state is shared by the whole program, so a pipe table loaded by one test would
    // otherwise still count as loaded in the next.
    Prop_Tables() = Prop_Table_State{};
  }
  void TearDown() override {
    Folders() = saved_folders;
    Settings().Prop_Table_Names = saved_names;
  }
  // Writes a table with a header and no records. The pipe header is encoded as a real record; the
  // other kinds get one record length of zero bytes that begins with the kind's tag.
  void Write_Table(Table_Kind kind, const std::string& name) {
    std::string bytes;
    switch (kind) {
      case Table_Kind::Pipe: bytes = Encode_Record(Make_Header_Record<Pipe_Record>("KX.5.2", 0)); break;
      default: bytes = std::string(static_cast<size_t>(Info(kind).record_length), '\0');
               // Overwrites the first six bytes; the record length stays right as long as the tag
               // has six characters.
               bytes.replace(0, 6, Info(kind).tag);
    }
    test::Write_Bytes(dir.File(name + Info(kind).extension), bytes);
  }
};

TEST_F(Table_Dialogs, SelectionStoresAllNineNamesOrNone) {
  for (int k = 0; k < Table_Kind_Count; ++k) Write_Table(static_cast<Table_Kind>(k), "alt");
  std::filesystem::remove(dir.File("alt.ppf"));
  // Pipe missing: compressor and fitting come first in the check but are not stored.
  dialogs.Answer([](QDialog& d) {
    // The lists are indexed by table kind, so the kind's number picks its list.
    for (int k = 0; k < Table_Kind_Count; ++k) Control<QComboBox>(d, Role::LST, k)->setEditText("alt");
    Click(d, setprop::Close);
    // Close found a table missing and must not have accepted the dialog; the function then rejects
    // it to end the showing.
    EXPECT_FALSE(d.result() == QDialog::Accepted);
    return QDialog::Rejected;
  });
  Show_Set_Prop();
  ASSERT_EQ(msg.Texts(), (std::vector<std::string>{"Selected Pipe Properties Table Does Not Exist..."}));
  EXPECT_EQ(Settings().Prop_Table_Names, saved_names);

  Write_Table(Table_Kind::Pipe, "alt");
  msg.Clear();
  dialogs.Answer([](QDialog& d) {
    auto* pipe = Control<QComboBox>(d, Role::LST, static_cast<int>(Table_Kind::Pipe));
    EXPECT_GE(pipe->findText("alt"), 0);  // the folder's files are listed
    // The trailing spaces must not reach the settings: the names are expected back as plain "alt".
    for (int k = 0; k < Table_Kind_Count; ++k) Control<QComboBox>(d, Role::LST, k)->setEditText("alt  ");
    Click(d, setprop::Close);
    return d.result();
  });
  Show_Set_Prop();
  EXPECT_EQ(Settings().Prop_Table_Names, std::vector<std::string>(9, "alt"));
  // Accepting the selection also leaves the pipe table loaded, although SetUp started from a fresh
  // state.
  EXPECT_TRUE(Pipe_Loaded());
}

// What is typed in an editable list stays as typed: Qt's completion would finish "A" with the
// first table name, "3" with "3/4 ..." and a quantity "1" with "10".
TEST_F(Table_Dialogs, EditableListsKeepWhatIsTyped) {
  Write_Table(Table_Kind::Pipe, "Alt");
  // Used for both dialogs. It types real keys into the line edit, because completion answers to
  // typing and setting the text from code would not bring it out.
  const auto typed_stays = [](QDialog& d) {
    d.show();
    d.activateWindow();
    // Key presses go to the focused control, and focus needs an active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    int lists = 0;
    for (QComboBox* list : d.findChildren<QComboBox*>()) {
      if (!list->isEditable() || !list->isEnabled()) continue;
      ++lists;
      for (const char* text : {"A", "3", "1"}) {
        list->setFocus();
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), QString::fromLatin1(text));
        EXPECT_EQ(list->currentText().toStdString(), text) << list->objectName().toStdString();
      }
    }
    // Without this count the check would pass on a dialog where no list was editable and enabled.
    EXPECT_GT(lists, 0);
    return QDialog::Rejected;
  };
  dialogs.Answer(typed_stays);
  Show_Set_Prop();
  QListWidget components;
  dialogs.Answer(typed_stays);
  Add_Component(&components, 1, 0);
  EXPECT_EQ(components.count(), 0);
}

TEST_F(Table_Dialogs, CancelStoresNothing) {
  dialogs.Answer([](QDialog& d) {
    Control<QComboBox>(d, Role::LST, static_cast<int>(Table_Kind::Pipe))->setEditText("other");
    Click(d, setprop::Cancel);
    return d.result();
  });
  Show_Set_Prop();
  EXPECT_EQ(Settings().Prop_Table_Names, saved_names);
  // No table called "other" was written, so the absence of a message shows that Cancel skips the
  // check for existing files.
  EXPECT_TRUE(msg.Shown().empty());
}

TEST_F(Table_Dialogs, ComponentDialogBuildsSegmentsFittingsAndMarkers) {
  QListWidget list;
  dialogs.Answer([](QDialog& d) {
    Control<QComboBox>(d, Role::LST, setcomp::Pipe_Code)->setEditText("1/2P-S7 CTS");
    // An empty length is taken as 1, as the entry "L: 1 Feet" shows.
    Control<QLineEdit>(d, Role::DAT, setcomp::Length)->setText("");
    Control<QComboBox>(d, Role::LST, setcomp::Length_Units)->setCurrentText("Feet");
    Click(d, setcomp::Add);
    return d.result();
  });
  EXPECT_EQ(Add_Component(&list, 1, 0), 0);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text().toStdString(), "P: 1/2P-S7 CTS  L: 1 Feet");

  dialogs.Answer([](QDialog& d) {
    auto* tabs = Control<QTabWidget>(d, Role::TB, setcomp::Pages);
    EXPECT_TRUE(tabs->isTabEnabled(1));
    tabs->setCurrentIndex(1);
    auto* fit = d.findChild<QComboBox*>("FIT_LST");
    EXPECT_EQ(fit->itemText(0).toStdString(), "Relief Branch - First");
    fit->setCurrentIndex(0);
    // The 7 is dropped: a relief branch has no quantity, and its entry reads "Qty: N/A".
    Control<QComboBox>(d, Role::DAT_LST, setcomp::Quantity)->setEditText("7");
    Click(d, setcomp::Add);
    return d.result();
  });
  EXPECT_EQ(Add_Component(&list, 1, 2), 0);
  EXPECT_EQ(list.item(1)->text().toStdString(), "F: Relief Branch - First  Qty: N/A");

  // Editing works on the current row, so the fitting entry is made current before the dialog is
  // queued.
  list.setCurrentRow(1);
  dialogs.Answer([](QDialog& d) {
    auto* tabs = Control<QTabWidget>(d, Role::TB, setcomp::Pages);
    // The dialog opens on the page that matches the entry and disables the other, so an edit
    // cannot turn a fitting into a pipe segment.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    EXPECT_EQ(Control<QComboBox>(d, Role::DAT_LST, setcomp::Quantity)->currentText().toStdString(), "N/A");
    EXPECT_EQ(Control<QPushButton>(d, Role::CMD, setcomp::Add)->text().toStdString(), "Apply...");
    d.findChild<QComboBox*>("FIT_LST")->setEditText("1/2 L-45 Thd");
    // A fraction is rounded to a whole count: 2.6 becomes 3.
    Control<QComboBox>(d, Role::DAT_LST, setcomp::Quantity)->setEditText("2.6");
    Click(d, setcomp::Add);
    return d.result();
  });
  EXPECT_EQ(Edit_Component(&list, 1, 1), 0);
  EXPECT_EQ(list.item(1)->text().toStdString(), "F: 1/2 L-45 Thd  Qty: 3");

  // Cancel: the entry text stays, nothing changes, the flag says cancelled.
  std::string before = Component_Entry_Text();
  dialogs.Answer([](QDialog& d) {
    Click(d, setcomp::Cancel);
    return d.result();
  });
  EXPECT_EQ(Insert_Component(&list, 1, 1), -1);
  EXPECT_EQ(Dialog_Flag(), -1);
  EXPECT_EQ(Component_Entry_Text(), before);
  EXPECT_EQ(list.count(), 2);
  EXPECT_TRUE(std::filesystem::exists(dir.File("SetComponent.ini")));

  // With no current row there is nothing to work on. Delete reports -1 while Edit returns 0, and
  // the list keeps its two entries; no dialog answer is queued for either call.
  list.clearSelection();
  list.setCurrentRow(-1);
  EXPECT_EQ(Delete_Component(&list), -1);
  EXPECT_EQ(Edit_Component(&list, 1, 1), 0);
  EXPECT_EQ(list.count(), 2);
}

// A length that is not wholly one number, or that no pipe has, is refused on its field and the
// dialog stays open; it is never read as the number it starts with nor stored as another.
TEST_F(Table_Dialogs, ComponentDialogRefusesALengthItCannotTakeOnItsField) {
  QListWidget list;
  dialogs.Answer([this](QDialog& d) {
    auto* length = Control<QLineEdit>(d, Role::DAT, setcomp::Length);
    Control<QComboBox>(d, Role::LST, setcomp::Pipe_Code)->setEditText("1/2P-S7 CTS");
    Control<QComboBox>(d, Role::LST, setcomp::Length_Units)->setCurrentText("Feet");
    // Each text fails in its own way: trailing letters, a decimal comma, a finite but huge number,
    // one beyond the range of a double, a negative, hexadecimal and infinity.
    for (const char* typed : {"12abc", "1,5", "1e308", "1e400", "-1", "0x10", "inf"}) {
      msg.Clear();
      length->setText(QString::fromLatin1(typed));
      Click(d, setcomp::Add);
      // Rejected is also the result a dialog has before it is finished, so this shows that Add did
      // not accept it.
      EXPECT_EQ(d.result(), QDialog::Rejected) << typed;
      EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Unacceptable Length Value..."}) << typed;
      EXPECT_EQ(d.focusWidget(), length) << typed;
      EXPECT_EQ(length->text().toStdString(), typed);  // left as typed
    }
    msg.Clear();
    // Spaces around a number are allowed and do not reach the entry.
    length->setText(" 2.5 ");
    Click(d, setcomp::Add);
    EXPECT_TRUE(msg.Shown().empty());
    return d.result();
  });
  EXPECT_EQ(Add_Component(&list, 1, 0), 0);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text().toStdString(), "P: 1/2P-S7 CTS  L: 2.5 Feet");
}

// The fitting's quantity likewise: refused on its field when it is not wholly one number or a
// count no fitting has; an empty or zero quantity is one fitting.
TEST_F(Table_Dialogs, ComponentDialogRefusesAQuantityItCannotTakeOnItsField) {
  QListWidget list;
  // Brings the fitting page forward with a valid fitting, so that only the quantity can be
  // refused, and returns the quantity list.
  const auto on_fitting_tab = [](QDialog& d) {
    Control<QTabWidget>(d, Role::TB, setcomp::Pages)->setCurrentIndex(1);
    d.findChild<QComboBox*>("FIT_LST")->setEditText("1/2 L-45 Thd");
    return Control<QComboBox>(d, Role::DAT_LST, setcomp::Quantity);
  };
  dialogs.Answer([&](QDialog& d) {
    QComboBox* quantity = on_fitting_tab(d);
    for (const char* typed : {"12abc", "1,5", "1e308", "1e400", "-1", "0x10", "inf"}) {
      msg.Clear();
      quantity->setEditText(QString::fromLatin1(typed));
      Click(d, setcomp::Add);
      EXPECT_EQ(d.result(), QDialog::Rejected) << typed;
      EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Unacceptable Quantity Value..."}) << typed;
      // An editable list hands its focus to the line edit inside it, so either one may report it.
      EXPECT_TRUE(d.focusWidget() == quantity || d.focusWidget() == quantity->lineEdit()) << typed;
      EXPECT_EQ(quantity->currentText().toStdString(), typed);  // left as typed
    }
    Click(d, setcomp::Cancel);
    return d.result();
  });
  EXPECT_EQ(Add_Component(&list, 1, 0), -1);
  EXPECT_EQ(list.count(), 0);
  // The text typed and the entry expected. 0.3 would round to 0 and is therefore one fitting too,
  // while the spaces around 4 are ignored.
  for (const auto& [typed, entry] : std::vector<std::pair<const char*, const char*>>{
           {"", "F: 1/2 L-45 Thd  Qty: 1"},
           {"0", "F: 1/2 L-45 Thd  Qty: 1"},
           {"0.3", "F: 1/2 L-45 Thd  Qty: 1"},
           {" 4 ", "F: 1/2 L-45 Thd  Qty: 4"}}) {
    msg.Clear();
    dialogs.Answer([&](QDialog& d) {
      on_fitting_tab(d)->setEditText(QString::fromLatin1(typed));
      Click(d, setcomp::Add);
      return d.result();
    });
    EXPECT_EQ(Add_Component(&list, 1, 0), 0) << typed;
    EXPECT_TRUE(msg.Shown().empty()) << typed;
    ASSERT_GT(list.count(), 0);
    // The list grows by one entry on each pass, so the newest is the last.
    EXPECT_EQ(list.item(list.count() - 1)->text().toStdString(), entry) << typed;
  }
}

TEST_F(Table_Dialogs, ComponentLastInputsRestoreTheLengthAndOlderFilesSetQuantityOne) {
  // The file holds one value to a line, and the length 12.4 comes back in the dialog as 12. The
  // quantity 4 has a line of its own.
  test::Write_Bytes(dir.File("SetComponent.ini"),
                    "KX50_COMP\r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n12.4\r\n4\r\nP1\r\nFeet\r\n 0 \r\n-1 \r\n 0 \r\n");
  QListWidget list;
  dialogs.Answer([](QDialog& d) {
    EXPECT_EQ(Control<QLineEdit>(d, Role::DAT, setcomp::Length)->text().toStdString(), "12");
    EXPECT_EQ(Control<QComboBox>(d, Role::DAT_LST, setcomp::Quantity)->currentText().toStdString(), "4");
    Click(d, setcomp::Cancel);
    return d.result();
  });
  Add_Component(&list, 1, 1);
  // The older layout, told by its first line, has fewer lines and none for the quantity, so the
  // dialog falls back to 1.
  test::Write_Bytes(dir.File("SetComponent.ini"),
                    "KX40_COMPONENT\r\n 0 \r\n 0 \r\n5\r\nP1\r\nFeet\r\n 0 \r\n-1 \r\n 1 \r\n");
  dialogs.Answer([](QDialog& d) {
    EXPECT_EQ(Control<QComboBox>(d, Role::DAT_LST, setcomp::Quantity)->currentText().toStdString(), "1");
    EXPECT_EQ(Control<QTabWidget>(d, Role::TB, setcomp::Pages)->currentIndex(), 1);
    Click(d, setcomp::Cancel);
    return d.result();
  });
  Add_Component(&list, 1, 1);
  // The restored tab is not allowed: the dialog opens on the other.
  dialogs.Answer([](QDialog& d) {
    EXPECT_EQ(Control<QTabWidget>(d, Role::TB, setcomp::Pages)->currentIndex(), 0);
    Click(d, setcomp::Cancel);
    return d.result();
  });
  Add_Component(&list, 1, 0);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Table_Dialogs, PickerAndDataButtons) {
  // The picker receives the code typed so far by reference and writes its choice over it; true
  // tells the dialog to take the new code.
  Set_Component_Pipe_Picker([](std::string& code) {
    EXPECT_EQ(code, "typed");
    code = "2 STL SCH40";
    return true;
  });
  QListWidget list;
  dialogs.Answer([this](QDialog& d) {
    Control<QComboBox>(d, Role::LST, setcomp::Pipe_Code)->setEditText("typed");
    Click(d, setcomp::Pick_Pipe);
    EXPECT_EQ(Control<QComboBox>(d, Role::LST, setcomp::Pipe_Code)->currentText().toStdString(), "2 STL SCH40");
    Click(d, setcomp::Pipe_Data);  // no pipe table: no data for the code
    EXPECT_EQ(msg.Texts().back(), "No Data Available For This Size/Type Code...");
    Click(d, setcomp::Cancel);
    return d.result();
  });
  // Queueing the function above did not run it, so this flag is set before the dialog opens. It
  // claims a loaded pipe table that holds no records, which brings the lookup to its "no data"
  // message.
  Prop_Tables().pipe_loaded = true;
  Add_Component(&list, 1, 1);
  // The picker is set for the whole program and must not stay for later tests.
  Set_Component_Pipe_Picker(nullptr);
}

}  // namespace
}  // namespace kx
