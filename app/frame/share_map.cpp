/*
 * Builds the table that tells, per screen, which shared block it uses and how it takes part, and
 * makes the links that tie a screen's controls to the block's fields. A screen declares its links
 * with the small builders, passes the list through Share_Links, which adds the rules common to
 * sharing, and keeps the result; nothing here reads or writes a block. Conditions are returned as
 * functions that look their control up when called, so they follow the screen's state at that
 * moment. The table is built once, at the first lookup, and does not change afterwards.
 */
#include "app/frame/share_map.h"

#include <QCheckBox>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "app/catalogue.h"
#include "app/frame/controls.h"

namespace kx {

namespace {

// The screens that publish and take values; each declares its own links with its controls' names.
const char* const Members[] = {
    "CalcBendStress",
    "CalcBlowDown",
    "CalcBuoyancy",
    "CalcExternal",
    "CalcFitting",
    "CalcHoopStress",
    "CalcLoss",
    "CalcMAOP",
    "CalcPArea",
    "CalcPDesign",
    "CalcPId",
    "CalcPipeFill",
    "CalcPipeFlow",
    "CalcPipePerm",
    "CalcPipePurge",
    "CalcPipeTran",
    "CalcPipeVent",
    "CalcPipeVolume",
    "CalcPurgeTest",
    "CalcReynolds",
    "CalcSDesign",
    "CalcService",
    "CalcTap",
    "CalcThermal",
    "CalcTotalStress",
    "CalcValve",
    "CalcVelocity",
    "CalcVolume",
    "CalcMonitor",
    "CalcRegCap",
    "CalcRegRlf",
    "CalcRegRlf2Cut",
    "CalcRegRlfRlf",
    "CalcRegulator",
    "CalcRelief",
    "CalcRlfSys",
      "MatchDev",
      "MatchSta",
    "CalcCone",
    "CalcFlowLimit",
    "CalcMeter",
    "CalcOrifice",
    "CalcPulse",
    "CalcRotary",
    "CalcTurbine",
      "MatchMeter",
    "CalcPFactor",
    "CalcQBase",
    "CalcQCompare",
    "CalcQstd",
    "CalcSonic",
    "CalcTherm",
    "CalcZFactor",
    "CalcPAve",
    "CalcPVT",
};

// An outlet value falls back to its inlet value when it was not published.
void Add_Fallback(Share_Link& l) {
  // "Outlet_" is 7 characters long, so substr(7) keeps the rest of the name: "Outlet_Pressure"
  // falls back to "Inlet_Pressure". The three names excluded here keep an empty fallback.
  if (l.field.compare(0, 7, "Outlet_") == 0 && l.field != "Outlet_Set_Pressure" &&
      l.field != "Outlet_Components" && l.field != "Outlet_MAOP")
    l.fallback = "Inlet_" + l.field.substr(7);
}

// Values these screens publish but do not take back.
void Apply_Publish_Only(std::string_view window, Share_Link& l) {
  // This only ever turns `take` off, so a link built as never taken back stays so. The same fields
  // remain takeable on other screens.
  if ((l.field == "Elapsed_Time" && (window == "CalcPipeFill" || window == "CalcPipeVent")) ||
      (l.field == "Relief_Pressure_Units" && window == "CalcRlfSys"))
    l.take = false;
}

Share_Link Link_Of(std::string field, Share_Link::Kind kind) {
  Share_Link l;
  l.field = std::move(field);
  l.kind = kind;
  return l;
}

}  // namespace

// A screen without that check box counts as not checked, so the link still applies there.
Share_Condition Share_While_Not_Checked(int ck) {
  return [ck](const QWidget* screen) {
    const auto* box = qobject_cast<const QCheckBox*>(Find_Control(screen, Role::CK, ck));
    return !(box && box->isChecked());
  };
}

// Unlike the check box condition, a missing control makes this false. isVisibleTo also counts
// hidden parents between the control and the screen, yet does not need the screen itself to be on
// display.
Share_Condition Share_While_Shown(Control_Ref control) {
  return [control](const QWidget* screen) {
    const QWidget* c = Find_Control(screen, control.role, control.index);
    return c && c->isVisibleTo(screen);
  };
}

// Asks for the control's own hidden flag alone, so a hidden parent page does not make it false.
Share_Condition Share_While_Not_Hidden(Control_Ref control) {
  return [control](const QWidget* screen) {
    const QWidget* c = Find_Control(screen, control.role, control.index);
    return c && !c->isHidden();
  };
}

// A COMP source is turned into a Components link here, which lets Share_Components be a plain call
// of this function.
Share_Link Share_Value(std::string field, Control_Ref source, Share_Condition when) {
  Share_Link l = Link_Of(std::move(field), source.role == Role::COMP ? Share_Link::Kind::Components
                                                                      : Share_Link::Kind::Text);
  l.role = source.role;
  l.index = source.index;
  l.when = std::move(when);
  return l;
}

// `zero_code` stays false; a list in which 0 is a real entry code needs it set on the returned
// link.
Share_Link Share_Code(std::string field, Control_Ref list) {
  Share_Link l = Link_Of(std::move(field), Share_Link::Kind::Code);
  l.role = list.role;
  l.index = list.index;
  return l;
}

Share_Link Share_Components(std::string field, int comp) { return Share_Value(std::move(field), {Role::COMP, comp}); }

Share_Link Share_Empty(std::string field) {
  Share_Link l = Link_Of(std::move(field), Share_Link::Kind::Empty);
  l.take = false;
  return l;
}

Share_Link Share_Constant(std::string field, std::string text) {
  Share_Link l = Link_Of(std::move(field), Share_Link::Kind::Constant);
  l.constant = std::move(text);
  l.take = false;
  return l;
}

// No control is named: role and index keep their defaults, and the method code is the business of
// the screen's Share_Hooks.
Share_Link Share_Patm(std::string field) { return Link_Of(std::move(field), Share_Link::Kind::Patm); }

Share_Link Share_ZF(std::string field) { return Link_Of(std::move(field), Share_Link::Kind::ZF); }

// The order of the links is kept, since a field named twice ends with the later source.
std::vector<Share_Link> Share_Links(std::string_view window_name, std::vector<Share_Link> links) {
  for (Share_Link& l : links) {
    Add_Fallback(l);
    Apply_Publish_Only(window_name, l);
  }
  return links;
}

const Share_Map_Entry* Share_Map(std::string_view window_name) {
  // std::less<> lets a string_view be looked up without making a string. As the map is static and
  // never altered, the returned pointers stay valid.
  static const std::map<std::string, Share_Map_Entry, std::less<>> map = [] {
    // Light members; all others of the map are full members.
    static const std::string light[] = {"CalcPipeTran", "CalcPurgeTest", "CalcZFactor", "CalcSonic",
                                        "CalcTherm",    "CalcPAve",      "CalcPVT"};
    std::map<std::string, Share_Map_Entry, std::less<>> m;
    for (const char* window : Members) {
      Share_Map_Entry e;
      const Screen_Entry* screen = Find_By_Window_Name(window);
      e.form_number = screen ? screen->form_number : 0;
      // A screen with no share group, or one not found in the catalogue, gets block 1, the pipe
      // block.
      e.block = screen && screen->share_group != 0 ? screen->share_group : 1;
      e.part = Share_Part::Full;
      for (const auto& name : light)
        if (name == window) e.part = Share_Part::Light;
      m.emplace(window, std::move(e));
    }
    // Passive members only empty their block when they close.
    for (const char* passive : {"Table_Reg", "CalcStation", "CalcAtmoP"}) {
      Share_Map_Entry e;
      const Screen_Entry* screen = Find_By_Window_Name(passive);
      e.form_number = screen ? screen->form_number : 0;
      // Passive members get no such default: without a group they keep block 0, so their closing
      // is not tied to the pipe block.
      e.block = screen ? screen->share_group : 0;
      e.part = Share_Part::Passive;
      m.emplace(passive, std::move(e));
    }
    return m;
  }();
  const auto it = map.find(window_name);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace kx
