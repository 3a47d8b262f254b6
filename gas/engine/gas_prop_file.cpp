#include "gas/engine/gas_prop_file.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/notices.h"
#include "common/units.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_prop_calc.h"
#include "gas/engine/gpa2172.h"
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

int To_Screen_Order_Index(int equation_index) {
  for (int i = 0; i < Gas_Components; ++i)
    if (Screen_To_Equation[static_cast<size_t>(i)] == equation_index) return i;
  return equation_index;
}

Gas_Composition To_Screen_Order(const Gas_Composition& equation) {
  Gas_Composition sc{};
  for (int i = 0; i < Gas_Components; ++i) sc[i] = equation[Screen_To_Equation[i]];
  return sc;
}

namespace {
bool Is_Own_Path(const std::string& name) { return name.size() <= 1 || name.find_first_of("/\\:") != std::string::npos; }
}  // namespace

std::string Gas_Prop_Path(const std::string& name) { return Is_Own_Path(name) ? name : Folders().Files_Dir + name; }

namespace {

constexpr int Max_Decimals_Index = 1000;

// Reads item by item and keeps going past a damaged one; `ok` turns false at the first item
// that could not be read.
class Item_Reader {
 public:
  explicit Item_Reader(Calc_Reader& f) : f_(f) {}
  bool ok = true;
  template <class T>
  std::optional<T> Num() {
    T v{};
    if (f_.Number(v)) return v;
    ok = false;
    return std::nullopt;
  }
  std::optional<std::string> Text() {
    std::string v;
    if (f_.Item(v)) return v;
    ok = false;
    return std::nullopt;
  }
  void Line() {
    std::string v;
    if (!f_.Line(v)) ok = false;
  }
  // n decimals entries from `first` on.
  void Decimals(Gas_Prop_Items& out, int first, int n) {
    for (int i = 0; i < n; ++i)
      if (auto d = Num<std::int16_t>()) out.Decimals.emplace_back(first + i, *d);
  }

 private:
  Calc_Reader& f_;
};

}  // namespace

int Gas_Prop_Version(const std::string& signature) {
  static const std::map<std::string, int> versions{{"KX54_PRP", 54}, {"KX53_PRP", 53}, {"KX52_PRP", 52},
                                                   {"KX51_PRP", 51}, {"KX50_PRP", 50}, {"KX40_PRP", 40}};
  const auto v = versions.find(signature);
  return v == versions.end() ? 0 : v->second;
}

Gas_Prop_Items Read_Gas_Prop_Items(int version, Calc_Reader& file) {
  Gas_Prop_Items out;
  out.Version = version;
  if (version == 0) return out;
  Item_Reader f(file);
  bool bounds_ok = true;
  // A bound from a damaged file is held to what a file can hold.
  auto bound = [&](std::optional<std::int16_t> v, int fallback, int low, int high) {
    if (!v) return fallback;
    if (*v < low || *v > high) {
      bounds_ok = false;
      return std::clamp<int>(*v, low, high);
    }
    return static_cast<int>(*v);
  };
  if (version == 54) {
    f.Line();  // the revision line
    const int n2 = bound(f.Num<std::int16_t>(), gprop::Total, gprop::Heating_Value - 1,
                         Max_Decimals_Index + gprop::Heating_Value);
    const int n1 = bound(f.Num<std::int16_t>(), 1, 0, Max_Decimals_Index);
    out.Result_Max = n2;
    f.Decimals(out, gprop::First_Component, n1 + 1);
    f.Decimals(out, gprop::Heating_Value, n2 - gprop::Heating_Value + 1);
  } else if (version == 53) {
    // A number nothing uses, the count of result decimals less one, then one decimals count
    // for every composition field.
    f.Num<std::int16_t>();
    const int n = bound(f.Num<std::int16_t>(), 3, 0, Max_Decimals_Index);
    if (auto d = f.Num<std::int16_t>())
      for (int i = 0; i < Gas_Components; ++i) out.Decimals.emplace_back(i, *d);
    out.Result_Max = gprop::Heating_Value + n;
    f.Decimals(out, gprop::Heating_Value, n + 1);
  } else if (version >= 50) {
    // Three numbers, the third the upper index of the decimals that follow.
    f.Num<std::int16_t>();
    f.Num<std::int16_t>();
    const int n = bound(f.Num<std::int16_t>(), 3, 0, Max_Decimals_Index);
    for (int i = 0; i <= n; ++i) f.Num<std::int16_t>();
  } else {
    f.Decimals(out, gprop::First_Component, 1);
    f.Decimals(out, gprop::Heating_Value, 4);
  }
  // Versions 50 and 40 store the components in the equations' order.
  const bool equation_order = version <= 50;
  for (int i = 0; i < Gas_Components; ++i) {
    const auto v = f.Num<float>();
    out.Composition[static_cast<size_t>(equation_order ? To_Screen_Order_Index(i) : i)] = v;
  }
  if (version >= 52) {
    out.Heating_Value_Unit = f.Text();
    out.Viscosity_Unit = f.Text();
    out.HV_Method = f.Num<std::int16_t>();
  } else {
    out.Heating_Value_Unit_Position = f.Num<std::int16_t>();
    out.Heating_Value_Unit = f.Text();
    out.Viscosity_Unit_Position = f.Num<std::int16_t>();
    out.Viscosity_Unit = f.Text();
    f.Num<std::int16_t>();
    out.HV_Method_Name = f.Text();
  }
  for (auto& p : out.Properties) p = f.Num<float>();
  if (version == 54 || version == 53) {
    for (auto& o : out.Overrides) o = f.Num<std::int16_t>();
    out.Real_Gas_Flag = f.Num<std::int16_t>();
  }
  out.Complete = f.ok && bounds_ok;
  return out;
}

bool Read_Gas_Prop_Screen_File(const std::string& signature, Calc_Reader& file, std::vector<std::int16_t>& decimals,
                               Engine_File_Read& out) {
  const int version = Gas_Prop_Version(signature);
  if (version != 54 && version != 53 && version != 40) return false;
  const Gas_Prop_Items items = Read_Gas_Prop_Items(version, file);
  if (items.Result_Max >= static_cast<int>(decimals.size())) decimals.assign(static_cast<size_t>(items.Result_Max) + 1, 0);
  for (const auto& [entry, count] : items.Decimals)
    if (entry >= 0 && entry < static_cast<int>(decimals.size())) decimals[static_cast<size_t>(entry)] = count;
  auto shown = [&decimals](int entry) {
    return entry < static_cast<int>(decimals.size()) ? std::clamp<int>(decimals[static_cast<size_t>(entry)], 0, File_Max_Decimals)
                                                     : 3;
  };
  using K = File_Line::Kind;
  Calc_Snapshot& read = out.read;
  // A value shown with the decimals of its entry, its exact number behind it (four-decimal
  // percentages shown with three still total 100); a component of 0 is an empty field.
  auto value = [&](int dat, int entry, const std::optional<float>& v, bool zero_is_empty) {
    out.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = dat});
    if (!v) return;
    Control_State& c = read.controls[{Role::DAT, dat}];
    if (zero_is_empty && *v == 0) return;
    c.text = Format_Value(*v, shown(entry));
    c.exact = Exact_Value_Text(*v);
  };
  for (int i = 0; i < Gas_Components; ++i)
    value(gprop::First_Component + i, gprop::First_Component, items.Composition[static_cast<size_t>(i)], true);
  if (version == 40) {
    // An entry by its place; a place the list lacks marks the file damaged.
    for (const auto& [list, position] : {std::pair{gprop::Heating_Value, items.Heating_Value_Unit_Position},
                                         std::pair{gprop::Viscosity, items.Viscosity_Unit_Position}}) {
      out.lines.push_back({.kind = K::List_Code, .role = Role::UNIT_LST, .index = list, .minus_index = true});
      if (position && *position >= 0) read.controls[{Role::UNIT_LST, list}].entry = *position;
    }
  } else {
    // A unit the list lacks selects its first entry; no unit at all (a file saved before one
    // was chosen) leaves the list as it is.
    for (const auto& [list, unit] : {std::pair{gprop::Heating_Value, &items.Heating_Value_Unit},
                                       std::pair{gprop::Viscosity, &items.Viscosity_Unit}}) {
      out.lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = list, .first_when_missing = true,
                           .keep_when_empty = true});
      if (*unit) read.controls[{Role::UNIT_LST, list}].text = **unit;
    }
  }
  // Written -1 while no method is chosen, as Gas_Prop_Lines writes it.
  out.lines.push_back({.kind = K::List_Code, .role = Role::LST, .index = gprop::Heating_Method, .no_code = -1});
  if (version == 40 && items.HV_Method_Name) {
    std::string name = *items.HV_Method_Name;
    const size_t first = name.find_first_not_of(" \t\r\n\v\f");
    name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t\r\n\v\f") - first + 1);
    read.controls[{Role::LST, gprop::Heating_Method}].code = Upper_Case(name) == "GPA 2172" ? HV_GPA2172_86 : HV_GPSA_1998;
  } else if (version != 40 && items.HV_Method) {
    read.controls[{Role::LST, gprop::Heating_Method}].code = *items.HV_Method;
  }
  for (int i = 0; i < 4; ++i)
    value(gprop::Heating_Value + i, gprop::Heating_Value + i, items.Properties[static_cast<size_t>(i)], false);
  for (int i = gprop::Keep_Heating_Value; i <= gprop::Real_Gas; ++i) {
    out.lines.push_back({.kind = K::Check, .role = Role::CK, .index = i});
    const std::optional<std::int16_t>& mark = i < gprop::Real_Gas ? items.Overrides[static_cast<size_t>(i)] : items.Real_Gas_Flag;
    if (version == 40)
      read.controls[{Role::CK, i}].checked = false;  // every property calculated, ideal gas
    else if (mark)
      read.controls[{Role::CK, i}].checked = *mark != 0;
  }
  out.gas_record = version != 40;
  out.title_and_notes = version == 40;
  out.damaged = !items.Complete;
  return true;
}

Gas_Prop_Contents Parse_Gas_Prop(std::string_view bytes) {
  Gas_Prop_Contents c;
  Calc_Reader r(bytes);
  std::string sig;
  if (!r.Item(sig)) return c;
  const Gas_Prop_Items items = Read_Gas_Prop_Items(Gas_Prop_Version(sig), r);
  c.Version = items.Version;
  if (c.Version == 0) return c;
  if (!items.Complete) {
    // Half a gas is no gas: a calculation must not run on what a damaged file still holds.
    c.Version = -1;
    return c;
  }
  for (int i = 0; i < Gas_Components; ++i) c.Composition[static_cast<size_t>(i)] = *items.Composition[static_cast<size_t>(i)];
  c.Heating_Value_Unit = *items.Heating_Value_Unit;
  c.Viscosity_Unit = *items.Viscosity_Unit;
  c.Heating_Value = *items.Properties[0];
  c.Viscosity = *items.Properties[1];
  c.Specific_Gravity = *items.Properties[2];
  c.Specific_Heat_Ratio = *items.Properties[3];
  c.Real_Gas_Flag = items.Real_Gas_Flag.value_or(0);
  return c;
}

int& Gas_Prop_Recheck_Ms() {
  static int ms = 2;
  return ms;
}

namespace {
// The time to the clock's tick (a few milliseconds), which is all the recheck asks: read at
// every compressibility of a file's gas, the precise clock costs a fifth of a Z.
std::chrono::steady_clock::time_point Coarse_Now() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec t{};
  if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
#endif
  return std::chrono::steady_clock::now();
}

struct Kept_Entry {
  gas::File_Stamp stamp;
  std::chrono::steady_clock::time_point checked;
  std::shared_ptr<const Gas_Prop_Contents> contents;
};
std::mutex lock;
std::map<std::string, Kept_Entry> kept;
std::map<std::string, std::shared_ptr<const Gas_Prop_Contents>> held;
unsigned long held_count = 0;
// Counts the kept copies dropped or replaced, under the lock.
std::atomic<unsigned long> kept_generation{0};

// A thread's own note of the kept copy it took last, so that a run asking for one gas state
// after state takes it without the lock or the file's path: it stands while no kept copy has
// been dropped or replaced since and the copy was checked as recently as the recheck asks.
struct Thread_Note {
  std::string name, folder;  // as asked, and the Files folder a bare name was looked up in
  unsigned long generation = 0;
  std::chrono::steady_clock::time_point checked;
  std::shared_ptr<const Gas_Prop_Contents> contents;
};
thread_local Thread_Note note;
}  // namespace

void Gas_Prop_File_Changed(const std::string& name) {
  std::lock_guard<std::mutex> g(lock);
  kept.erase(Gas_Prop_Path(name));
  kept_generation.fetch_add(1, std::memory_order_release);
}

Held_Gas_Prop::Held_Gas_Prop(std::string_view bytes) {
  auto parsed = std::make_shared<const Gas_Prop_Contents>(Parse_Gas_Prop(bytes));
  std::lock_guard<std::mutex> g(lock);
  // A name no file of the Files folder can have: it starts with a NUL.
  name_ = std::string(1, '\0') + "held gas " + std::to_string(++held_count);
  held[name_] = std::move(parsed);
}

Held_Gas_Prop::~Held_Gas_Prop() {
  std::lock_guard<std::mutex> g(lock);
  held.erase(name_);
}

std::shared_ptr<const Gas_Prop_Contents> Gas_Prop_Of(const std::string& name) {
  if (!name.empty() && name[0] == '\0') {
    std::lock_guard<std::mutex> g(lock);
    const auto it = held.find(name);
    return it == held.end() ? nullptr : it->second;
  }
  if (!gas::Names_A_File(name)) return nullptr;
  const bool own_path = Is_Own_Path(name);
  const auto now = Coarse_Now();
  const auto recheck = std::chrono::milliseconds(Gas_Prop_Recheck_Ms());
  if (note.contents && note.generation == kept_generation.load(std::memory_order_acquire) &&
      now - note.checked < recheck && note.name == name && (own_path || note.folder == Folders().Files_Dir))
    return note.contents;
  // A name that is its own path is looked up as it stands, without a copy.
  std::string joined;
  const std::string& path = own_path ? name : (joined = Gas_Prop_Path(name));
  // Under the lock: the entry taken, noted for this thread.
  auto take = [&](const Kept_Entry& e) {
    note.name = name;
    note.folder = own_path ? std::string() : Folders().Files_Dir;
    note.generation = kept_generation.load(std::memory_order_relaxed);
    note.checked = e.checked;
    note.contents = e.contents;
    return e.contents;
  };
  {
    // Asking the file system costs more than the whole compressibility calculation: a copy
    // looked at a moment ago is taken as it is.
    std::lock_guard<std::mutex> g(lock);
    auto it = kept.find(path);
    if (it != kept.end() && now - it->second.checked < recheck) return take(it->second);
  }
  auto stamp = gas::Stamp_Of(path);
  if (!stamp) {
    std::lock_guard<std::mutex> g(lock);
    if (kept.erase(path) != 0) kept_generation.fetch_add(1, std::memory_order_release);
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> g(lock);
    auto it = kept.find(path);
    if (it != kept.end() && it->second.stamp == *stamp) {
      it->second.checked = now;
      return take(it->second);
    }
  }
  auto bytes = Read_File(path);
  if (!bytes) return nullptr;
  auto parsed = std::make_shared<Gas_Prop_Contents>(Parse_Gas_Prop(*bytes));
  std::lock_guard<std::mutex> g(lock);
  Kept_Entry& e = kept[path];
  e = Kept_Entry{*stamp, now, parsed};
  kept_generation.fetch_add(1, std::memory_order_release);
  return take(e);
}

std::shared_ptr<const Gas_Prop_Contents> Usable_Gas_Prop(const std::string& name, Calc_Dialogue& dialogue) {
  auto c = Gas_Prop_Of(name);
  if (!c || c->Version <= 0) {
    dialogue.Tell(Error_Request("Error Reading Gas Properties File " + name + "..."));
    return nullptr;
  }
  return c;
}

std::optional<Gas_Composition> Composition_For(const std::string& name, bool equation_order, Calc_Dialogue& dialogue) {
  auto c = Usable_Gas_Prop(name, dialogue);
  if (!c) return std::nullopt;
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

const std::vector<File_Line>& Gas_Prop_Lines() {
  static const std::vector<File_Line> lines = [] {
    using K = File_Line::Kind;
    std::string (*bare)(double) = [](double value) { return Gas_Bare_Form(static_cast<float>(value)); };
    std::vector<File_Line> l;
    for (int i = 0; i < Gas_Components; ++i) l.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = i, .number_form = bare});
    l.push_back({.kind = K::Whole_Line, .role = Role::UNIT_LST, .index = gprop::Heating_Value});
    l.push_back({.kind = K::Whole_Line, .role = Role::UNIT_LST, .index = gprop::Viscosity});
    l.push_back({.kind = K::List_Code, .role = Role::LST, .index = gprop::Heating_Method, .no_code = -1});
    for (int i = gprop::Heating_Value; i <= gprop::Heat_Ratio; ++i)
      l.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = i, .number_form = bare});
    for (int i = gprop::Keep_Heating_Value; i <= gprop::Real_Gas; ++i)
      l.push_back({.kind = K::Check, .role = Role::CK, .index = i});
    return l;
  }();
  return lines;
}

void Write_Gas_Prop_Items(Calc_Writer& w, const Gas_Prop_Contents& c, std::int16_t hv_method,
                          const std::array<std::int16_t, 4>& override_flags) {
  Calc_Snapshot s;
  for (int i = 0; i < Gas_Components; ++i)
    s.Set_Text(Role::DAT, gprop::First_Component + i, Exact_Value_Text(c.Composition[static_cast<size_t>(i)]));
  s.Set_Text(Role::UNIT_LST, gprop::Heating_Value, c.Heating_Value_Unit);
  s.Set_Text(Role::UNIT_LST, gprop::Viscosity, c.Viscosity_Unit);
  s.Set(Role::LST, gprop::Heating_Method, Control_State{.code = hv_method});
  const float properties[] = {c.Heating_Value, c.Viscosity, c.Specific_Gravity, c.Specific_Heat_Ratio};
  for (int i = 0; i < 4; ++i) s.Set_Text(Role::DAT, gprop::Heating_Value + i, Exact_Value_Text(properties[i]));
  for (int i = 0; i < 4; ++i)
    s.Set(Role::CK, gprop::Keep_Heating_Value + i, Control_State{.checked = override_flags[static_cast<size_t>(i)] != 0});
  s.Set(Role::CK, gprop::Real_Gas, Control_State{.checked = c.Real_Gas_Flag != 0});
  Write_Calc_Lines(w, Gas_Prop_Lines(), s);
}

std::string Gas_Prop_Bytes(const Gas_Prop_Contents& c, const Gas_Prop_Header& h) {
  Calc_Writer w;
  std::vector<std::int16_t> decimals(105, 3);
  for (size_t i = 0; i < h.Input_Decimals.size(); ++i) decimals[i] = h.Input_Decimals[i];
  for (size_t i = 0; i < h.Result_Decimals.size(); ++i) decimals[100 + i] = h.Result_Decimals[i];
  Write_Calc_Header(w, "KX54_PRP", 104, 1, decimals);
  Write_Gas_Prop_Items(w, c, h.HV_Method, h.Override_Flags);
  return w.Bytes();
}

}  // namespace kx
