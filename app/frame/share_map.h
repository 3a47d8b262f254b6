// Which screens share, in which group and part. Each declares which of its controls feeds which
// field of its group's shared block, in the order the fields are written (a field written twice
// ends with the later source), with its controls' names,
// `spec.share = Share_Links("CalcPipeFlow", {Share_Value("Length", {Role::DAT, Length}), ...})`,
// with the condition a link is written under beside it (`Share_While_Not_Checked`, ...).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame/share.h"

namespace kx {

struct Share_Map_Entry {
  int form_number = 0;
  Share_Part part = Share_Part::None;
  int block = 0;  // the block written: the screen's group, or the pipe block for CalcPAve and CalcPVT
};

// nullptr for a screen that neither publishes nor takes.
const Share_Map_Entry* Share_Map(std::string_view window_name);

// The conditions a link is written (`when`) or taken (`take_if`) under, declared with the
// link: while check box CK(ck) is not checked (values the gas record's stand in for while it
// is, or fields the box makes the user's own); while a control is shown within its screen (a
// field its method hides, on the page shown or not); while a control is not hidden itself
// (whichever page is shown).
using Share_Condition = std::function<bool(const QWidget*)>;
Share_Condition Share_While_Not_Checked(int ck);
Share_Condition Share_While_Shown(Control_Ref control);
Share_Condition Share_While_Not_Hidden(Control_Ref control);

// One link of a screen's wiring: the field of the shared block and what feeds it.
// The control's text (DAT, UNIT_LST, LST, DAT_LST; COMP as a list), written only while `when` holds.
Share_Link Share_Value(std::string field, Control_Ref source, Share_Condition when = {});
Share_Link Share_Code(std::string field, Control_Ref list);      // the code of a list's entry
Share_Link Share_Components(std::string field, int comp);        // COMP(comp), its count and entries
Share_Link Share_Empty(std::string field);                       // an empty text, never taken back
Share_Link Share_Constant(std::string field, std::string text);  // a constant, never taken back
Share_Link Share_Patm(std::string field);                        // the screen's atmospheric-pressure method
Share_Link Share_ZF(std::string field);                          // the screen's compressibility method

// A screen's links in writing order with the sharing's own rules applied: an outlet value falls
// back to its inlet value when that was not published, and a value some screens publish
// without taking it back is not taken.
std::vector<Share_Link> Share_Links(std::string_view window_name, std::vector<Share_Link> links);


}  // namespace kx
