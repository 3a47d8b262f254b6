// Data sharing between calculation screens. Screens working on the same kind of object form
// a share group; a screen that loses the focus publishes its inputs, as texts, into its
// group's block; a screen of the group that opens afterwards takes them over at its first
// paint, or copies its twin control by control when the screen left last is another instance
// of itself. Closing any window of a group empties the group's block.
//
// Each screen wires its controls to the block's fields with a table of Share_Link rows, so the
// publishing and taking are written once here.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/frame/controls.h"

class QWidget;

namespace kx {

// Groups with a block: 1 pipe data, 2 devices and stations, 5 meters, 6 volume correction,
// 9 gas properties.
using Shared_Block = std::map<std::string, std::string>;
// The block of a group (an empty scratch block for other numbers). A component list field F
// holds its count in F and entries 1..10 in "F#1".."F#10".
Shared_Block& Shared_Values(int group);
// The field names of a block in their order, with their reset values.
const std::vector<std::pair<std::string, std::string>>& Shared_Fields(int group);
inline constexpr int Shared_List_Max = 10;

// The form number of the full member deactivated last, -1 after any Close_Form.
int Share_Source();
QWidget* Share_Source_Form();
void Set_Share_Source(int form_number, QWidget* window);
void Reset_Share_Source();

// 2 when the share source is the number itself; 1 when another open slot has the same share
// group; else 0.
int Share_State(int form_number);
// The same for a screen that takes another group's block: 1 when a screen of that group is
// open (never the screen itself), else 0.
int Share_State(int form_number, int group);
// Sets every field of a group's block to its reset value (list entries stay, counts "0").
void Clear_Shared(int group);
// Copies the controls of Share_Source_Form into the target, another instance of the same form.
void Copy_Form_Controls(QWidget* target, const std::vector<Role>& leaves = {});
// The pipe block in a message box (selector 0); any other selector shows an empty box.
void Show_Shared_Data(int selector);
std::string Shared_Data_Text(int selector);

// How a screen takes part: full members publish as the share source and take or copy at
// first paint; light members publish their own fields only and take whenever another member
// is open; passive members only empty the block when they close.
enum class Share_Part { None, Full, Light, Passive };

// One field written from one control: field <- control.
struct Share_Link {
  enum class Kind {
    Text,        // the control's text
    Code,        // the entry code of a list's selected entry (as an integer text)
    Constant,    // the text `constant`
    Empty,       // an empty text
    Patm,        // the screen's atmospheric-pressure method code
    ZF,          // the screen's compressibility method code
    Components,  // a list box written as its count and entries
  };
  std::string field;
  Kind kind = Kind::Text;
  Role role = Role::DAT;
  int index = 0;
  std::string constant;
  bool take = true;          // taken back at first paint
  bool zero_code = false;    // Code: 0 is an entry's code too (a diaphragm meter), -1 none
  std::string fallback;      // taken from this field when `field` is empty (outlet <- inlet)
  std::function<bool(const QWidget*)> when;  // written only while this holds
  // Taken only while this holds of the block (values only some publishers have).
  std::function<bool(const Shared_Block&)> take_when;
  // Taken only while this holds of the taking screen (fields a check box has made its own).
  std::function<bool(const QWidget*)> take_if;
};

// The screen's side of sharing: the method codes and what to do after a unit list is set.
struct Share_Hooks {
  std::function<int()> patm_method;
  std::function<void(int)> set_patm;
  std::function<int()> zf_method;
  std::function<void(int)> set_zf;
};

// Writes the links into the block in their order.
void Publish_Links(const QWidget* screen, int group, const std::vector<Share_Link>& links,
                   const Share_Hooks& hooks);
// Takes the block's fields back into the controls by the taking rules.
void Take_Links(QWidget* screen, int group, const std::vector<Share_Link>& links,
                const Share_Hooks& hooks);

}  // namespace kx
