// The station frame: a calculation screen of tabbed pages under a schematic of the station,
// with the design grids and the station drawing on its design page. A station declares on it
// its Screen_Spec (controls, files, sharing, sample) and its Station_Parts (which of its
// controls are the device lists, stacks, reviews, drawing and grids, what a calculation style
// and a second list change, which results decide a page's error mark); see stations/README.md.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "stations/engine/schematic_geometry.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_design.h"

namespace kx {

class Design_Table;
class Station_Schematic;

// A device list, DAT_LST(list), and the value its pick shows in DAT(factor).
struct Station_Device {
  enum class Kind { Regulator, Relief_Valve };
  Kind kind = Kind::Regulator;
  int list = 5;
  int factor = 102;  // a relief valve's factor or orifice area: UNIT_LST(factor) its area unit
  // A regulator's factor follows the calculation style (0 the control factor, 1 the wide-open
  // one, the others leave it); false: always the control factor.
  bool by_style = true;
  // A pick makes the screen uncalculated and the results follow it (CK_Calc); false: a pick
  // only shows the device's value.
  bool pick_clears = true;
  // A regulator's wide-open factor shown in DAT(wide_open) beside its control factor in
  // DAT(factor) (neither then follows the style); -1 none.
  int wide_open = -1;
};

// A page of a station whose pages hold tab controls of their own: outer page `page`, or page
// `inner_page` of TB(inner) on it.
struct Station_Page {
  int page = 0;
  int inner = -1, inner_page = -1;
};

// The "?" (the device selection screen) and "i" (the device's data) buttons beside a device
// list of a station screen.
Button_Spec Station_Device_Picker(int command, int list);
Button_Spec Station_Device_Data(int command, int list, const char* tooltip);

// A piping list COMP(index) in FRM(frame) with its row of buttons.
Component_List_Spec Station_Piping(int index, int frame, Piping_Commands c);

// A check box that sends a stack to the atmosphere: while checked its outlet pressure field is
// 0 and locked.
struct Station_Stack {
  int check = 1;
  int outlet = 22;
  bool checked_by_clear = true;  // Clear checks it
};

// What a calculation style (and a second list's code) shows: applied in declaration order,
// every look whose styles and codes hold.
struct Station_Look {
  std::vector<int> styles;  // Calc_Style codes (-1 none chosen); empty: every one
  std::vector<int> codes;   // codes of Station_Parts::look_list (-1 none chosen); empty: every one
  std::vector<std::pair<Control_Ref, std::string>> texts;  // captions and field texts
  std::vector<Control_Ref> shown, hidden, enabled, disabled;
  // The device pictures shown; with sets_pictures every other device picture is hidden.
  bool sets_pictures = false;
  std::vector<int> pictures;
  std::vector<std::pair<int, std::uint32_t>> colours;  // ln -> colour
  std::vector<int> lines_shown, lines_hidden;
};

// The station's design page.
struct Station_Design {
  int grids = 2;  // 0 none, 1 the limits grid, 2 both
  const Design_Grid_Rows* rows = nullptr;
  int drawing_after = 2;  // the drawing's row follows this many grids
  // Columns Clear empties (below the headings) in GRD(0) and GRD(1).
  std::vector<int> limits_cleared, requirements_cleared;
  int pressure_units = 2;  // UNIT_LST whose text heads GRD(1)'s required rating
};

// The indices of one station kind.
struct Station_Parts {
  const Schematic_Geometry* schematic = nullptr;
  // The tooltip of the station's (outer) tab control, as the station's screen words it.
  std::string tab_tooltip = "Click Tab To Display Associated Data";
  // Every result field shows "Calculated Value" as its tooltip; a result text box (a relief
  // valve's operating status) this one when it is not empty.
  std::string text_box_tooltip;
  int style_list = 0;  // LST: Calc_Style
  Role style_role = Role::LST;  // or a data list (DAT_LST)
  // A style pick also ends the recalculation on Enter until Calculate runs again.
  bool style_pick_uncalculates = false;
  std::vector<Station_Device> devices;  // each station names its own
  std::vector<Station_Stack> stacks = {{}};
  // Clear selects the style list's first entry.
  bool clear_selects_style = true;
  // A second list whose code the looks follow (DAT_LST), -1 none; a pick of it applies them and
  // clears the results.
  int look_list = -1;
  std::vector<Station_Look> looks;
  int review = 20, previous_review = 11, next_review = 21, next_review_command = 21;
  int drawing = 800, browse_command = 33;  // drawing -1: none
  int design_tab = 8;
  Station_Design design;
  // Results that show one quantity on several pages: their decimals travel together; and
  // fields that hand their decimals on one way (a field -> those that take them).
  std::vector<std::vector<int>> decimals_groups;
  std::vector<std::pair<int, std::vector<int>>> decimals_follow;
  // Fields whose double-click does nothing (texts, dates, the status text).
  std::vector<int> no_decimals;
  // Result fields Clear_Form leaves (besides the device values): a description of the inputs.
  std::vector<int> kept_results;
  // Per page, the results whose limit colour marks the page in error.
  std::map<int, std::vector<int>> deciding_results;
  // Deciding results that count only while shown (a capacity the style hides).
  std::vector<int> counted_when_shown;
  // A screen with inner tab controls (Screen_Spec::inner_tabs): its pages by number, the
  // number the schematic's labels, pictures and blinks and deciding_results name; a marked
  // inner page marks its outer page too.
  std::vector<Station_Page> pages;
  // The outer captions written on every change of the outer page, the shown one as
  // "> name <"; empty: the captions stay.
  std::vector<std::string> page_names;
  // A double-click on a no_decimals field beeps.
  bool no_decimals_beep = false;
  // Unit list -> the GRD(0) row whose Units cell (column 4) repeats its text.
  std::map<int, int> limit_rows;
  // The words the station's own checks refuse an input with, which the frame then says when its
  // rules refuse that input first, from whichever page: per field, the first entry whose styles
  // (Calc_Style codes; empty: every one) hold. A field without one is refused in the frame's.
  struct Refusal {
    int dat = 0;
    std::string words;
    std::vector<int> styles;
  };
  std::vector<Refusal> refusals;
  // The inputs a style does not read (Calc_Style codes): a rule of the frame's that joins
  // fields holds only in the styles that read every one of them (the failed regulator's case
  // reads no minimum inlet pressure, so no order of the inlet range refuses it), and its own
  // kind only in the styles that read it (a failed regulator's set pressure may be below 0
  // absolute); a field a style leaves out is still wholly a number of a field's magnitudes.
  using Unread = Style_Unread;
  std::vector<Unread> unread;
};

class Station_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  Station_Screen(Screen_Spec spec, Station_Parts parts);

  Design_Table* Design(int i) const;
  Station_Schematic* Schematic() const { return schematic_; }
  const Station_Parts& Parts() const { return parts_; }

  // The item data of the calculation-style list; -1 none chosen.
  int Calc_Style() const;
  // Whether the style chosen reads DAT(dat) (Station_Parts::unread).
  bool Reads_Field(int dat) const override;
  // The code of the look list's entry; -1 none chosen or no such list.
  int Look_Code() const;
  void Clear_All() override;
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    const Station_Run* run = Kept_Run<Station_Run>();
    atm_pressure = run ? run->Screen_Patm : 0;
    compressibility = run ? run->Screen_Z : 1;
  }
  // A double-click on a field: decimals, or what the field does instead (dates, the drawing).
  void Edit_Field_Decimals(int dat) override;
  // The elevation row as the station elevation or an entered atmospheric pressure.
  using Calc_Screen::Set_Patm;
  // 0 stops the schematic blink; 1 restores every page caption and unmarks every page.
  void Reset_Tmr(int which);
  // After a successful calculation: marks the pages whose deciding result is red and
  // alternates their captions with "***Error***" (while the preference is on).
  void Ck_Error();
  // Takes (keep) or drops an open edit of the design grids.
  void Hide_Edit(bool keep);
  void Open_Drawing();
  void Browse_Drawing();
  void Next_Review();
  // The device picker for a device list, and the data view of its device.
  void Pick_Device(int list);
  void Show_Device(int list);
  // The looks of the calculation style and the look list's code, and the device values that
  // follow the style.
  void Style_Visuals();

  // How a drawing is handed to the desktop (tests replace it); false when it could not be.
  static void Set_Drawing_Opener(std::function<bool(const std::string& path)> open);

  std::vector<std::string> Tab_Captions;
  std::vector<int> Tab_Error_Flags;
  // The same of the inner tab controls, by TB index.
  std::map<int, std::vector<std::string>> Inner_Tab_Captions;
  std::map<int, std::vector<int>> Inner_Tab_Error_Flags;
  // Shows a page by its number (Station_Parts::pages for a screen with inner tabs).
  void Show_Page(int page);
  // The number of the page shown now.
  int Shown_Page() const;
  QComboBox* Style_List() const;
  // The atmosphere (psia) the last calculation found, as its reports print it; 0 before one.
  float Patm() const {
    const Station_Run* run = Kept_Run<Station_Run>();
    return run ? run->Screen_Patm : 0;
  }
  Flasher* Blink() const { return blink_; }
  Flasher* Error_Flash() const { return error_flash_; }

 protected:
  void Build_Own() override;
  void Set_Up() override;
  std::string Input_Refusal_Text(const Field_Spec& f) const override;
  std::optional<Input_Refusal> Own_Table_Refusal() const override;
  void Results_Cleared() override;
  bool Keeps_Result(int dat) const override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Decimals_Changed(int dat) override;
  void File_Read() override;
  // The station's calculation: the case of the style over what the screen shows.
  virtual Station_Run Calculate_Station(const Calc_Snapshot& in);
  void Run_Calculation(bool report) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The first input of a page (a stage's page of it when `stage_tab` is given), in the order
  // the user tabs through it: where a refusal of the page's part puts the focus when it names
  // no field of its own.
  std::optional<Control_Ref> First_Input_Of_Page(int tab, int stage_tab = -1) const;

  // A new calculation style: its looks and the device values that follow it.
  virtual void Style_Changed();
  // The device list's pick: its value shown (a relief valve's area unit too).
  void Device_Choice(const Station_Device& device);
  const Station_Device* Device_Of_List(int list) const;

 private:
  void Tab_Changed(int tab);
  void Outer_Changed(int tab);
  // The name of an outer page with the access key its kept caption has (`name` when that
  // caption is another).
  QString Keyed_Page_Name(int page, const QString& name) const;
  void Inner_Changed(int inner, int tab);
  void Start_Blink(int page);
  // Shows an outer page and, on a stage's page, the stage's page `stage_tab` (-1 its first).
  void Show_Stage_Page(int outer, int stage_tab);
  int Page_Number(int page, int inner, int inner_page) const;
  bool Nested() const { return !Spec().inner_tabs.empty(); }
  void Stack_Check();
  void Apply_Looks();

  Station_Parts parts_;
  Station_Schematic* schematic_ = nullptr;
  Flasher* blink_ = nullptr;
  Flasher* error_flash_ = nullptr;
  int shown_tab_ = -1;
  int blink_picture_ = -1;  // the picture the blink shows and hides, -1 a pipe or none
};

}  // namespace kx
