#include "app/frame/share_map.h"

#include <cctype>
#include <map>
#include <string>

#include "app/catalogue.h"

namespace kx {

namespace {

struct Map_Row {
  const char* window;
  const char* links;
};

// The wiring of every sharing screen, written as the screens publish.
const Map_Row Map_Rows[] = {
      {"CalcBendStress", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0); Length <- DAT(2); Length_Units <- UNIT_LST(2); Elastic_Modulus <- DAT(8); Modulus_Units <- UNIT_LST(8); SMYS <- DAT(9); SMYS_Units <- UNIT_LST(9); Percent_SMYS <- DAT(11); Material_Density <- DAT(12); Density_Units <- UNIT_LST(12)"},
      {"CalcBlowDown", "Code <- DAT_LST(2); Thickness <- empty; Diameter_Units <- UNIT_LST(2); Inlet_Pressure <- DAT(0); Pressure_Units <- UNIT_LST(0); Inlet_Elevation <- DAT(9); Elevation_Units <- UNIT_LST(9); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(10); Temperature_Units <- UNIT_LST(10); Elapsed_Time <- DAT(8); Time_Units <- UNIT_LST(8); Volume_Units <- UNIT_LST(100); Component_List(0) <- COMP(0)"},
      {"CalcBuoyancy", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0); Material_Density <- DAT(2); Density_Units <- UNIT_LST(2)"},
      {"CalcExternal", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0); Inlet_Pressure <- DAT(4); Pressure_Units <- UNIT_LST(4); SMYS <- DAT(5); SMYS_Units <- UNIT_LST(5)"},
      {"CalcFitting", "Flow_Equation <- code of DAT_LST(6); Fitting_Code <- DAT_LST(0); Flow_Rate <- DAT(1); Flow_Rate_Units <- UNIT_LST(1); Inlet_Pressure <- DAT(2); Outlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(2); Inlet_Elevation <- DAT(5); Elevation_Units <- UNIT_LST(5); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Length_Units <- UNIT_LST(100); Velocity_Units <- UNIT_LST(102); Code <- LST(2)"},
      {"CalcHoopStress", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Hoop_Stress <- DAT(3); Pressure_Units <- UNIT_LST(3); SMYS <- DAT(4); SMYS_Units <- UNIT_LST(4); Percent_SMYS <- DAT(5)"},
      {"CalcLoss", "Volume_Units <- UNIT_LST(101); Inlet_Elevation <- DAT(5); Elevation_Units <- UNIT_LST(5); Patm_Method <- its atmospheric-pressure method; Inlet_Pressure <- DAT(10); Outlet_Pressure <- DAT(14); Pressure_Units <- UNIT_LST(10); Inlet_Temperature <- DAT(12); Outlet_Temperature <- DAT(16); Temperature_Units <- UNIT_LST(12); Flow_Rate_Units <- UNIT_LST(102); Pipe_Efficiency <- DAT(8); Efficiency_Units <- UNIT_LST(8); Flow_Equation <- code of DAT_LST(9); Component_List(0) <- COMP(0)"},
      {"CalcMAOP", "Code <- DAT_LST(0); Thickness <- empty; Diameter_Units <- UNIT_LST(0); Inlet_Pressure <- DAT(5); Pressure_Units <- UNIT_LST(5)"},
      {"CalcPArea", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0)"},
      {"CalcPDesign", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0); Inlet_Pressure <- DAT(5); Pressure_Units <- UNIT_LST(5)"},
      {"CalcPId", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0)"},
      {"CalcPipeFill", "Flow_Equation <- code of DAT_LST(7); Inlet_Pressure <- DAT(0); Pressure_Units <- UNIT_LST(0); Inlet_Elevation <- DAT(1); Elevation_Units <- UNIT_LST(1); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(2); Temperature_Units <- UNIT_LST(2); Pipe_Efficiency <- DAT(6); Efficiency_Units <- UNIT_LST(6); Elapsed_Time <- DAT(8); Time_Units <- UNIT_LST(8); Volume_Units <- UNIT_LST(100); Component_List(0) <- COMP(0); Component_List(1) <- COMP(1)"},
      {"CalcPipeFlow", "Code <- DAT_LST(0); Thickness <- empty; Diameter_Units <- UNIT_LST(0); Flow_Equation <- code of LST(0); Length <- DAT(1); Length_Units <- UNIT_LST(1); Pipe_Efficiency <- DAT(2); Efficiency_Units <- UNIT_LST(2); Flow_Rate <- DAT(4); Flow_Rate_Units <- UNIT_LST(4); Inlet_Pressure <- DAT(5); Outlet_Pressure <- DAT(6); Pressure_Units <- UNIT_LST(5); Inlet_Elevation <- DAT(7); Outlet_Elevation <- DAT(8); Elevation_Units <- UNIT_LST(7); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(9); Outlet_Temperature <- DAT(10); Temperature_Units <- UNIT_LST(9); Maximum_Velocity <- DAT(19); Velocity_Units <- UNIT_LST(100); Component_List(0) <- COMP(0); Sizing_Group <- LST(4)"},
      {"CalcPipePerm", "Inlet_Pressure <- DAT(0); Pressure_Units <- UNIT_LST(0); Volume_Units <- UNIT_LST(100); Component_List(0) <- COMP(0)"},
      {"CalcPipePurge", "Flow_Equation <- code of DAT_LST(7); Inlet_Elevation <- DAT(1); Elevation_Units <- UNIT_LST(1); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(2); Temperature_Units <- UNIT_LST(2); Outlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(3); Inlet_Pressure <- DAT(4); Pipe_Efficiency <- DAT(6); Vent_Efficiency <- DAT(12); Efficiency_Units <- UNIT_LST(6); Vent_Count <- DAT(0); Length_Units <- UNIT_LST(11); Volume_Units <- UNIT_LST(101); Flow_Rate_Units <- UNIT_LST(102); Velocity_Units <- UNIT_LST(103); Time_Units <- UNIT_LST(104); Component_List(0) <- COMP(0); Component_List(1) <- COMP(1)"},
      {"CalcPipeTran", "Inlet_Pressure <- DAT(0); Pressure_Units <- UNIT_LST(0); Inlet_Temperature <- DAT(1); Temperature_Units <- UNIT_LST(1)"},
      {"CalcPipeVent", "Flow_Equation <- code of DAT_LST(7); Inlet_Elevation <- DAT(1); Elevation_Units <- UNIT_LST(1); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(2); Temperature_Units <- UNIT_LST(2); Inlet_Pressure <- DAT(4); Outlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(4); Vent_Efficiency <- DAT(6); Efficiency_Units <- UNIT_LST(6); Vent_Count <- DAT(0); Elapsed_Time <- DAT(8); Time_Units <- UNIT_LST(8); Volume_Units <- UNIT_LST(100); Component_List(0) <- COMP(0); Component_List(1) <- COMP(1)"},
      {"CalcPipeVolume", "Inlet_Pressure <- DAT(0); Pressure_Units <- UNIT_LST(0); Inlet_Elevation <- DAT(1); Elevation_Units <- UNIT_LST(1); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(2); Temperature_Units <- UNIT_LST(2); Volume_Units <- UNIT_LST(100); Diameter_Units <- UNIT_LST(101); Length_Units <- UNIT_LST(102); Component_List(0) <- COMP(0)"},
      {"CalcPurgeTest", "Inlet_Pressure <- DAT(0); Pressure_Units <- UNIT_LST(0); Inlet_Temperature <- DAT(1); Temperature_Units <- UNIT_LST(1)"},
      {"CalcReynolds", "Code <- DAT_LST(0); Thickness <- empty; Diameter_Units <- UNIT_LST(0); Flow_Rate <- DAT(1); Flow_Rate_Units <- UNIT_LST(1); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Inlet_Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Velocity_Units <- UNIT_LST(100)"},
      {"CalcSDesign", "Code <- DAT_LST(0); Thickness <- DAT(1); Diameter_Units <- UNIT_LST(0); SMYS <- DAT(2); SMYS_Units <- UNIT_LST(2); Inlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(3)"},
      {"CalcService", "Code <- DAT_LST(7); Thickness <- empty; Diameter_Units <- UNIT_LST(7); Flow_Equation <- code of DAT_LST(6); Fitting_Code <- DAT_LST(0); Inlet_Pressure <- DAT(1); Outlet_Pressure <- DAT(12); Pressure_Units <- UNIT_LST(1); Inlet_Elevation <- DAT(2); Outlet_Elevation <- DAT(13); Elevation_Units <- UNIT_LST(2); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(3); Temperature_Units <- UNIT_LST(3); Pipe_Efficiency <- DAT(5); Efficiency_Units <- UNIT_LST(5); Length <- DAT(8); Length_Units <- UNIT_LST(8); Maximum_Velocity <- DAT(9); Velocity_Units <- UNIT_LST(9); Sizing_Group <- DAT_LST(10); Flow_Rate <- DAT(11); Flow_Rate_Units <- UNIT_LST(11); Component_List(0) <- COMP(0)"},
      {"CalcTap", "Code <- LST(2); Diameter_Units <- UNIT_LST(0); Flow_Equation <- code of LST(1); Flow_Rate <- DAT(1); Flow_Rate_Units <- UNIT_LST(1); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Inlet_Elevation <- DAT(4); Elevation_Units <- UNIT_LST(4); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(5); Temperature_Units <- UNIT_LST(5); Velocity_Units <- UNIT_LST(101); Length_Units <- UNIT_LST(102)"},
      {"CalcThermal", "Length <- DAT(0); Length_Units <- UNIT_LST(0); Inlet_Temperature <- DAT(3); Temperature_Units <- UNIT_LST(3); Outlet_Temperature <- DAT(4); SMYS <- DAT(5); SMYS_Units <- UNIT_LST(5); Percent_SMYS <- DAT(6); Elastic_Modulus <- DAT(7); Modulus_Units <- UNIT_LST(7)"},
      {"CalcTotalStress", "Hoop_Stress <- DAT(9); Pressure_Units <- UNIT_LST(9); Inlet_Temperature <- DAT(10); Temperature_Units <- UNIT_LST(10); SMYS <- DAT(4); SMYS_Units <- UNIT_LST(4)"},
      {"CalcValve", "Flow_Rate <- DAT(2); Flow_Rate_Units <- UNIT_LST(2); Inlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(3); Outlet_Pressure <- DAT(4); Pressure_Units <- UNIT_LST(3); Inlet_Temperature <- DAT(5); Temperature_Units <- UNIT_LST(5); Inlet_Elevation <- DAT(6); Elevation_Units <- UNIT_LST(6); Velocity_Units <- UNIT_LST(102)"},
      {"CalcVelocity", "Code <- DAT_LST(0); Thickness <- empty; Diameter_Units <- UNIT_LST(0); Flow_Rate <- DAT(1); Flow_Rate_Units <- UNIT_LST(1); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Inlet_Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Inlet_Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Maximum_Velocity <- DAT(5); Velocity_Units <- UNIT_LST(5)"},
      {"CalcVolume", "Code <- DAT_LST(0); Diameter_Units <- UNIT_LST(0); Length <- DAT(1); Length_Units <- UNIT_LST(1); Inlet_Pressure <- DAT(4); Pressure_Units <- UNIT_LST(4); Inlet_Temperature <- DAT(5); Temperature_Units <- UNIT_LST(5); Inlet_Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Volume_Units <- UNIT_LST(100)"},
      {"CalcMonitor", "Source_Kind <- 1; Supply_Efficiency <- DAT(0); Efficiency_Units <- UNIT_LST(0); Supply_Flow_Equation <- DAT_LST(1); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Velocity_Units <- UNIT_LST(139); Supply_Components <- COMP(0); Regulator_Code <- DAT_LST(5); Regulator_Set_Pressure <- DAT(7); Set_Pressure_Units <- UNIT_LST(7); Intermediate_Components <- COMP(1); Intermediate_Efficiency <- DAT(24); Intermediate_Flow_Equation <- DAT_LST(25); Outlet_Components <- COMP(2); Flow_Rate <- DAT(11); Flow_Rate_Units <- UNIT_LST(11); Supply_MAOP <- DAT(21); Intermediate_MAOP <- DAT(22); Outlet_MAOP <- DAT(29)"},
      {"CalcRegCap", "Source_Kind <- 4; Regulator_Code <- DAT_LST(0); Flow_Rate <- DAT(2); Flow_Rate_Units <- UNIT_LST(2); Inlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(3); Regulator_Set_Pressure <- DAT(7); Set_Pressure_Units <- UNIT_LST(4); Temperature <- DAT(5); Temperature_Units <- UNIT_LST(5); Elevation <- DAT(6); Elevation_Units <- UNIT_LST(6); Patm_Method <- its atmospheric-pressure method; Velocity_Units <- UNIT_LST(105)"},
      {"CalcRegRlf", "Source_Kind <- 2; Supply_Efficiency <- DAT(0); Efficiency_Units <- UNIT_LST(0); Supply_Flow_Equation <- DAT_LST(1); Inlet_Pressure <- DAT(1); Max_Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Velocity_Units <- UNIT_LST(131); Supply_Components <- COMP(0); Regulator_Code <- DAT_LST(5); Regulator_Set_Pressure <- DAT(6); Set_Pressure_Units <- UNIT_LST(6); Intermediate_Components <- COMP(1); Intermediate_Efficiency <- DAT(8); Intermediate_Flow_Equation <- DAT_LST(25); Relief_Code <- DAT_LST(8); Sizing_Factor_Units <- UNIT_LST(109); Relief_Set_Pressure <- DAT(9); Relief_Pressure_Units <- UNIT_LST(9); Min_Buildup_Pressure <- DAT(10); Relief_Valve_Count <- DAT_LST(11); Stack_Components <- COMP(2); Stack_Efficiency <- DAT(5); Stack_Flow_Equation <- DAT_LST(26); Outlet_Set_Pressure <- DAT(22); Outlet_Components <- COMP(3); Min_Downstream_Flow <- DAT(7); Flow_Rate <- DAT(24); Flow_Rate_Units <- UNIT_LST(7); Supply_MAOP <- DAT(12); Intermediate_MAOP <- DAT(13); Outlet_MAOP <- DAT(14)"},
      {"CalcRegRlf2Cut", "Source_Kind <- 2; Supply_Efficiency <- DAT(0); Efficiency_Units <- UNIT_LST(0); Supply_Flow_Equation <- DAT_LST(1); Inlet_Pressure <- DAT(1); Max_Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Velocity_Units <- UNIT_LST(102); Supply_Components <- COMP(0); Regulator_Code <- DAT_LST(5); Regulator_Set_Pressure <- DAT(6); Set_Pressure_Units <- UNIT_LST(6); Intermediate_Components <- COMP(1); Intermediate_Efficiency <- DAT(21); Intermediate_Flow_Equation <- DAT_LST(39); Relief_Code <- DAT_LST(8); Sizing_Factor_Units <- UNIT_LST(111); Relief_Set_Pressure <- DAT(9); Relief_Pressure_Units <- UNIT_LST(9); Min_Buildup_Pressure <- DAT(10); Relief_Valve_Count <- DAT_LST(11); Stack_Components <- COMP(2); Stack_Efficiency <- DAT(40); Stack_Flow_Equation <- DAT_LST(12); Outlet_Set_Pressure <- DAT(13); Outlet_Components <- COMP(6); Min_Downstream_Flow <- DAT(23); Flow_Rate <- DAT(24); Flow_Rate_Units <- UNIT_LST(23); Supply_MAOP <- DAT(25); Intermediate_MAOP <- DAT(26); Outlet_MAOP <- DAT(29)"},
      {"CalcRegRlfRlf", "Source_Kind <- 2; Supply_Efficiency <- DAT(0); Efficiency_Units <- UNIT_LST(0); Supply_Flow_Equation <- DAT_LST(1); Inlet_Pressure <- DAT(1); Max_Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Velocity_Units <- UNIT_LST(131); Supply_Components <- COMP(0); Regulator_Code <- DAT_LST(5); Regulator_Set_Pressure <- DAT(6); Set_Pressure_Units <- UNIT_LST(6); Intermediate_Components <- COMP(1); Intermediate_Efficiency <- DAT(8); Intermediate_Flow_Equation <- DAT_LST(25); Relief_Code <- DAT_LST(8); Sizing_Factor_Units <- UNIT_LST(109); Relief_Set_Pressure <- DAT(9); Relief_Pressure_Units <- UNIT_LST(9); Min_Buildup_Pressure <- DAT(10); Relief_Valve_Count <- DAT_LST(11); Stack_Components <- COMP(2); Stack_Efficiency <- DAT(5); Stack_Flow_Equation <- DAT_LST(26); Outlet_Set_Pressure <- DAT(22); Outlet_Components <- COMP(3); Min_Downstream_Flow <- DAT(7); Flow_Rate <- DAT(24); Flow_Rate_Units <- UNIT_LST(7); Supply_MAOP <- DAT(12); Intermediate_MAOP <- DAT(13); Outlet_MAOP <- DAT(14)"},
      {"CalcRegulator", "Source_Kind <- 4; Regulator_Code <- DAT_LST(0); Flow_Rate <- DAT(2); Flow_Rate_Units <- UNIT_LST(2); Inlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(3); Regulator_Set_Pressure <- DAT(7); Set_Pressure_Units <- UNIT_LST(4); Temperature <- DAT(5); Temperature_Units <- UNIT_LST(5); Elevation <- DAT(6); Elevation_Units <- UNIT_LST(6); Patm_Method <- its atmospheric-pressure method; Velocity_Units <- UNIT_LST(105)"},
      {"CalcRelief", "Source_Kind <- 5; Flow_Rate <- DAT(1); Flow_Rate_Units <- UNIT_LST(1); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Relief_Set_Pressure <- DAT(3); Relief_Pressure_Units <- UNIT_LST(2); Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Elevation <- DAT(5); Elevation_Units <- UNIT_LST(5); Patm_Method <- its atmospheric-pressure method; Velocity_Units <- UNIT_LST(102); Relief_Code <- DAT_LST(0); Sizing_Factor_Units <- UNIT_LST(100)"},
      {"CalcRlfSys", "Source_Kind <- 3; Supply_Efficiency <- DAT(0); Efficiency_Units <- UNIT_LST(0); Supply_Flow_Equation <- DAT_LST(1); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Elevation <- DAT(3); Elevation_Units <- UNIT_LST(3); Patm_Method <- its atmospheric-pressure method; Temperature <- DAT(4); Temperature_Units <- UNIT_LST(4); Flow_Rate <- DAT(5); Flow_Rate_Units <- UNIT_LST(5); Velocity_Units <- UNIT_LST(101); Supply_Components <- COMP(0); Relief_Code <- DAT_LST(6); Sizing_Factor_Units <- UNIT_LST(102); Relief_Set_Pressure <- DAT(7); Relief_Pressure_Units <- UNIT_LST(2); Min_Buildup_Pressure <- DAT(8); Relief_Valve_Count <- DAT_LST(0); Min_Downstream_Flow <- DAT(10); Stack_Components <- COMP(1); Stack_Efficiency <- DAT(1); Stack_Flow_Equation <- DAT_LST(21); Outlet_Set_Pressure <- DAT(9)"},
      {"MatchDev", "Flow_Rate <- DAT(0); Flow_Rate_Units <- UNIT_LST(0); Inlet_Pressure <- DAT(2); Pressure_Units <- UNIT_LST(2); Max_Inlet_Pressure <- DAT(3); Regulator_Set_Pressure <- DAT(4); Set_Pressure_Units <- UNIT_LST(4); Elevation <- DAT(6); Elevation_Units <- UNIT_LST(6); Patm_Method <- its atmospheric-pressure method; Velocity_Units <- UNIT_LST(5)"},
      {"MatchSta", "Flow_Rate <- DAT(0); Flow_Rate_Units <- UNIT_LST(0); Inlet_Pressure <- DAT(2); Max_Inlet_Pressure <- DAT(3); Pressure_Units <- UNIT_LST(2); Regulator_Set_Pressure <- DAT(4); Set_Pressure_Units <- UNIT_LST(4)"},
      {"CalcCone", ""},
      {"CalcFlowLimit", ""},
      {"CalcMeter", ""},
      {"CalcOrifice", ""},
      {"CalcPulse", ""},
      {"CalcRotary", ""},
      {"CalcTurbine", ""},
      {"MatchMeter", ""},
      {"CalcPFactor", ""},
      {"CalcQBase", ""},
      {"CalcQCompare", ""},
      {"CalcQstd", ""},
      {"CalcSonic", ""},
      {"CalcTherm", ""},
      {"CalcZFactor", ""},
      {"CalcPAve", ""},
      {"CalcPVT", ""},
};

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

bool Control_Of(const std::string& source, Role& role, int& index) {
  static const std::pair<const char*, Role> roles[] = {
      {"DAT_LST(", Role::DAT_LST}, {"UNIT_LST(", Role::UNIT_LST}, {"DAT(", Role::DAT},
      {"LST(", Role::LST},         {"COMP(", Role::COMP}};
  for (const auto& [prefix, r] : roles) {
    const std::string p = prefix;
    if (source.compare(0, p.size(), p) == 0 && source.back() == ')') {
      role = r;
      index = std::stoi(source.substr(p.size(), source.size() - p.size() - 1));
      return true;
    }
  }
  return false;
}

// An outlet value falls back to its inlet value when it was not published.
void Add_Fallback(Share_Link& l) {
  if (l.field.compare(0, 7, "Outlet_") == 0 && l.field != "Outlet_Set_Pressure" &&
      l.field != "Outlet_Components" && l.field != "Outlet_MAOP")
    l.fallback = "Inlet_" + l.field.substr(7);
}

// Values these screens publish but do not take back.
void Apply_Publish_Only(std::string_view window, Share_Link& l) {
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

Share_Link Share_Value(std::string field, Control_Ref source) {
  Share_Link l = Link_Of(std::move(field), source.role == Role::COMP ? Share_Link::Kind::Components
                                                                      : Share_Link::Kind::Text);
  l.role = source.role;
  l.index = source.index;
  return l;
}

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

Share_Link Share_Patm(std::string field) { return Link_Of(std::move(field), Share_Link::Kind::Patm); }

Share_Link Share_ZF(std::string field) { return Link_Of(std::move(field), Share_Link::Kind::ZF); }

std::vector<Share_Link> Share_Links(std::string_view window_name, std::vector<Share_Link> links) {
  for (Share_Link& l : links) {
    Add_Fallback(l);
    Apply_Publish_Only(window_name, l);
  }
  return links;
}

std::vector<Share_Link> Parse_Share_Links(std::string_view text) {
  std::vector<Share_Link> links;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string item = Trim(text.substr(start, end - start));
    start = end + 1;
    const size_t arrow = item.find("<-");
    if (arrow == std::string::npos) continue;
    Share_Link l;
    l.field = Trim(item.substr(0, arrow));
    std::string source = Trim(item.substr(arrow + 2));
    if (source == "empty") {
      l.kind = Share_Link::Kind::Empty;
      l.take = false;
    } else if (source == "its atmospheric-pressure method") {
      l.kind = Share_Link::Kind::Patm;
    } else if (source == "its compressibility method") {
      l.kind = Share_Link::Kind::ZF;
    } else if (!source.empty() && (std::isdigit(static_cast<unsigned char>(source[0])) || source[0] == '-')) {
      l.kind = Share_Link::Kind::Constant;
      l.constant = source;
      l.take = false;
    } else {
      const bool code = source.compare(0, 8, "code of ") == 0;
      if (code) source = source.substr(8);
      if (!Control_Of(source, l.role, l.index)) continue;
      l.kind = code ? Share_Link::Kind::Code
               : l.role == Role::COMP ? Share_Link::Kind::Components
                                      : Share_Link::Kind::Text;
    }
    Add_Fallback(l);
    links.push_back(std::move(l));
  }
  return links;
}

const Share_Map_Entry* Share_Map(std::string_view window_name) {
  static const std::map<std::string, Share_Map_Entry, std::less<>> map = [] {
    // Light members; all others of the map are full members.
    static const std::string light[] = {"CalcPipeTran", "CalcPurgeTest", "CalcZFactor", "CalcSonic",
                                        "CalcTherm",    "CalcPAve",      "CalcPVT"};
    std::map<std::string, Share_Map_Entry, std::less<>> m;
    for (const Map_Row& row : Map_Rows) {
      Share_Map_Entry e;
      const Screen_Entry* screen = Find_By_Window_Name(row.window);
      e.form_number = screen ? screen->form_number : 0;
      e.block = screen && screen->share_group != 0 ? screen->share_group : 1;
      e.part = Share_Part::Full;
      for (const auto& name : light)
        if (name == row.window) e.part = Share_Part::Light;
      e.links = Parse_Share_Links(row.links);
      for (Share_Link& l : e.links) Apply_Publish_Only(row.window, l);
      m.emplace(row.window, std::move(e));
    }
    // Passive members only empty their block when they close.
    for (const char* passive : {"Table_Reg", "CalcStation", "CalcAtmoP"}) {
      Share_Map_Entry e;
      const Screen_Entry* screen = Find_By_Window_Name(passive);
      e.form_number = screen ? screen->form_number : 0;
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
