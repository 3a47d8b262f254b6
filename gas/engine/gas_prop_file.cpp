#include "gas/engine/gas_prop_file.h"

#include <chrono>
#include <map>
#include <mutex>

#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_record.h"
#include "gas/engine/gas_units.h"

namespace kx {

const std::array<int, Gas_Components> Screen_To_Equation = {11, 6, 5, 16, 1, 2, 14, 15, 9, 8, 18, 19,
                                                            20, 0, 23, 21, 3, 4, 22, 7, 10, 12, 13, 17};

Gas_Composition To_Equation_Order(const Gas_Composition& screen) {
  Gas_Composition eq{};
  for (int i = 0; i < Gas_Components; ++i) eq[Screen_To_Equation[i]] = screen[i];
  return eq;
}

Gas_Composition To_Screen_Order(const Gas_Composition& equation) {
  Gas_Composition sc{};
  for (int i = 0; i < Gas_Components; ++i) sc[i] = equation[Screen_To_Equation[i]];
  return sc;
}

std::string Gas_Prop_Path(const std::string& name) {
  bool has_folder = name.size() <= 1 || name.find_first_of("/\\:") != std::string::npos;
  return has_folder ? name : Folders().Files_Dir + name;
}

namespace {

// A reader that remembers the first failure: every later read fails too, so a short file is
// told from a complete one.
class Strict_Reader {
 public:
  explicit Strict_Reader(std::string_view bytes) : f_(bytes) {}
  bool ok() const { return ok_; }
  void Num(float& v) {
    if (ok_) ok_ = f_.Number(v);
  }
  void Int(std::int16_t& v) {
    if (ok_) ok_ = f_.Number(v);
  }
  void Text(std::string& v) {
    if (ok_) ok_ = f_.Item(v);
  }
  void Whole_Line() {
    std::string s;
    if (ok_) ok_ = f_.Line(s);
  }
  void Skip_Ints(int n) {
    std::int16_t x = 0;
    for (int i = 0; i < n && ok_; ++i) Int(x);
  }
  void Skip_Nums(int n) {
    float x = 0;
    for (int i = 0; i < n && ok_; ++i) Num(x);
  }
  void Skip_Text() {
    std::string s;
    Text(s);
  }
  void Composition(Gas_Composition& c) {
    for (auto& x : c) Num(x);
  }

 private:
  Calc_Reader f_;
  bool ok_ = true;
};

constexpr int Max_Decimals = 1000;

}  // namespace

Gas_Prop_Contents Parse_Gas_Prop(std::string_view bytes) {
  Gas_Prop_Contents c;
  Strict_Reader f(bytes);
  std::string sig;
  f.Text(sig);
  static const std::map<std::string, int> versions{{"KX54_PRP", 54}, {"KX53_PRP", 53}, {"KX52_PRP", 52},
                                                   {"KX51_PRP", 51}, {"KX50_PRP", 50}, {"KX40_PRP", 40}};
  auto v = versions.find(sig);
  if (!f.ok() || v == versions.end()) return c;
  c.Version = v->second;
  bool equation_order = c.Version <= 50;

  if (c.Version == 54) {
    f.Whole_Line();
    std::int16_t n2 = 0, n1 = 0;
    f.Int(n2);
    f.Int(n1);
    if (n1 < 0 || n1 > Max_Decimals || n2 > Max_Decimals + 100) c.Version = -1;
    f.Skip_Ints(n1 + 1);
    if (n2 >= 100) f.Skip_Ints(n2 - 99);
  } else if (c.Version >= 50) {
    std::int16_t n = 0;
    f.Skip_Ints(2);
    f.Int(n);
    if (n < 0 || n > Max_Decimals) c.Version = -1;
    f.Skip_Ints(n + 1);
  } else {
    f.Skip_Ints(1);
    f.Skip_Ints(4);
  }
  f.Composition(c.Composition);
  if (c.Version >= 52) {
    f.Text(c.Heating_Value_Unit);
    f.Text(c.Viscosity_Unit);
    f.Skip_Ints(1);
  } else {
    f.Skip_Ints(1);
    f.Text(c.Heating_Value_Unit);
    f.Skip_Ints(1);
    f.Text(c.Viscosity_Unit);
    f.Skip_Ints(1);
    f.Skip_Text();
  }
  f.Num(c.Heating_Value);
  f.Num(c.Viscosity);
  f.Num(c.Specific_Gravity);
  f.Num(c.Specific_Heat_Ratio);
  if (c.Version == 54) {
    f.Skip_Ints(4);
    f.Int(c.Real_Gas_Flag);
  } else if (c.Version == 53) {
    f.Skip_Nums(4);
    f.Int(c.Real_Gas_Flag);
  }
  if (!f.ok() || c.Version < 0) {
    c.Version = -1;
    return c;
  }
  if (equation_order) c.Composition = To_Screen_Order(c.Composition);
  return c;
}

int& Gas_Prop_Recheck_Ms() {
  static int ms = 2;
  return ms;
}

namespace {
struct Kept_Entry {
  gas::File_Stamp stamp;
  std::chrono::steady_clock::time_point checked;
  std::shared_ptr<const Gas_Prop_Contents> contents;
};
std::mutex lock;
std::map<std::string, Kept_Entry> kept;
}  // namespace

void Gas_Prop_File_Changed(const std::string& name) {
  std::lock_guard<std::mutex> g(lock);
  kept.erase(Gas_Prop_Path(name));
}

std::shared_ptr<const Gas_Prop_Contents> Gas_Prop_Of(const std::string& name) {
  if (!gas::Names_A_File(name)) return nullptr;
  std::string path = Gas_Prop_Path(name);
  auto now = std::chrono::steady_clock::now();
  {
    // Asking the file system costs more than the whole compressibility calculation: a copy
    // looked at a moment ago is taken as it is.
    std::lock_guard<std::mutex> g(lock);
    auto it = kept.find(path);
    if (it != kept.end() && now - it->second.checked < std::chrono::milliseconds(Gas_Prop_Recheck_Ms()))
      return it->second.contents;
  }
  auto stamp = gas::Stamp_Of(path);
  if (!stamp) {
    std::lock_guard<std::mutex> g(lock);
    kept.erase(path);
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> g(lock);
    auto it = kept.find(path);
    if (it != kept.end() && it->second.stamp == *stamp) {
      it->second.checked = now;
      return it->second.contents;
    }
  }
  auto bytes = Read_File(path);
  if (!bytes) return nullptr;
  auto parsed = std::make_shared<Gas_Prop_Contents>(Parse_Gas_Prop(*bytes));
  std::lock_guard<std::mutex> g(lock);
  kept[path] = Kept_Entry{*stamp, now, parsed};
  return parsed;
}

std::optional<Gas_Composition> Composition_For(const std::string& name, bool equation_order) {
  auto c = Gas_Prop_Of(name);
  if (!c || c->Version <= 0) {
    Msg().Error("Error Reading Gas Properties File " + name + "...");
    return std::nullopt;
  }
  return equation_order ? To_Equation_Order(c->Composition) : c->Composition;
}

std::int16_t Load_Gas_Prop_File(std::int16_t convert, const std::string& name, float composition[24],
                                float& heating_value, std::string& heating_value_unit, float& viscosity,
                                std::string& viscosity_unit, float& specific_gravity, std::int16_t& real_gas_flag,
                                float& specific_heat_ratio, std::int16_t order) {
  auto c = Gas_Prop_Of(name);
  if (!c) return 0;
  if (c->Version == 0) {
    real_gas_flag = 0;
    return 0;
  }
  if (c->Version < 0) return 0;
  Gas_Composition comp = order == 0 ? c->Composition : To_Equation_Order(c->Composition);
  for (int i = 0; i < Gas_Components; ++i) composition[i] = comp[i];
  heating_value_unit = c->Heating_Value_Unit;
  viscosity_unit = c->Viscosity_Unit;
  heating_value = c->Heating_Value;
  viscosity = c->Viscosity;
  specific_gravity = c->Specific_Gravity;
  specific_heat_ratio = c->Specific_Heat_Ratio;
  real_gas_flag = c->Real_Gas_Flag;
  if (convert != 0) {
    heating_value = heating_value * gas::Unit_Factor("HVUS", heating_value_unit);
    viscosity = viscosity * gas::Unit_Factor("VUS", viscosity_unit);
  }
  return 1;
}

std::string Gas_Prop_Bytes(const Gas_Prop_Contents& c, const Gas_Prop_Header& h) {
  Calc_Writer w;
  w.Line("KX54_PRP");
  w.Line(Title_Revision);
  w.Line(Gas_Print_Form(103));
  w.Line(Gas_Print_Form(static_cast<int>(h.Input_Decimals.size()) - 1));
  for (auto d : h.Input_Decimals) w.Line(Gas_Print_Form(d));
  for (auto d : h.Result_Decimals) w.Line(Gas_Print_Form(d));
  for (float x : c.Composition) w.Line(Gas_Bare_Form(x));
  w.Line(c.Heating_Value_Unit);
  w.Line(c.Viscosity_Unit);
  w.Line(Gas_Print_Form(h.HV_Method));
  w.Line(Gas_Bare_Form(c.Heating_Value));
  w.Line(Gas_Bare_Form(c.Viscosity));
  w.Line(Gas_Bare_Form(c.Specific_Gravity));
  w.Line(Gas_Bare_Form(c.Specific_Heat_Ratio));
  for (auto o : h.Override_Flags) w.Line(Gas_Print_Form(o));
  w.Line(Gas_Print_Form(c.Real_Gas_Flag));
  return w.Bytes();
}

}  // namespace kx
