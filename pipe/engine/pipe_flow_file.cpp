#include "pipe/engine/pipe_flow_file.h"

#include <algorithm>
#include <cmath>

#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "gas/engine/base_cond.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

namespace {

// Reads one file item by item; every accessor answers nullopt for a missing or unreadable
// item, which has then been consumed.
struct Items {
  Calc_Reader& r;

  std::optional<double> Number() {
    double v = 0;
    if (r.At_End() || !r.Number(v) || !std::isfinite(v)) return std::nullopt;
    return v;
  }
  std::optional<int> Integer() {
    auto v = Number();
    if (!v || std::fabs(*v) > 2147483647.0) return std::nullopt;
    return static_cast<int>(std::lround(*v));
  }
  std::optional<std::string> Item() {
    std::string s;
    if (!r.Item(s)) return std::nullopt;
    return s;
  }
  std::optional<std::string> Line() {
    std::string s;
    if (!r.Line(s)) return std::nullopt;
    return s;
  }
  // The rest of the file, lines joined with CR LF; empty at the end of the file.
  std::string Rest() {
    std::string all, line;
    bool first = true;
    while (r.Line(line)) {
      if (!first) all += "\r\n";
      all += line;
      first = false;
    }
    return all;
  }
};

void Read_Decimals(Items& in, Pipe_Flow_File& f, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (auto v = in.Integer()) f.Decimals[i] = *v;
  }
}

void Read_Value(Items& in, Pipe_Flow_File& f, int dat, int decimals_entry) {
  // Fields hold single-precision values; one beyond their range is an unreadable item.
  if (auto v = in.Number()) {
    if (const std::optional<float> single = To_Single(*v)) f.Values[dat] = {*single, decimals_entry};
  }
}

void Read_Unit(Items& in, Pipe_Flow_File& f, int index) {
  if (auto v = in.Item()) f.Units[index] = *v;
}

void Read_Components(Items& in, Pipe_Flow_File& f, bool fitting_names) {
  const std::optional<int> n = in.Integer();
  std::vector<std::string> entries;
  // A count beyond any list a screen holds comes from a damaged file: read what is there.
  const int count = n ? std::min(*n, 32766) + 1 : 0;
  for (int i = 0; i < count && !in.r.At_End(); ++i) {
    auto item = in.Item();
    if (!item) continue;
    std::string entry = fitting_names ? Fitting_Entry_Of(*item) : *item;
    if (!entry.empty()) entries.push_back(entry);
  }
  f.Components = entries;
}

int Old_Unknown_Index(int index) {
  if (index == 6) return 5;
  if (index == 7) return 6;
  return index;
}

int Old_ZF_Number(int number) {
  switch (number) {
    case 3: return 4;
    case 4: return 5;
    case 5: return 8;
    default: return 0;
  }
}

int Eq_Code_Of_Short_Name(const std::string& name) {
  for (const Flow_Eq_Info& e : Flow_Eq_Table()) {
    if (name == e.Short_Name && *e.Short_Name != '\0') return e.Code;
  }
  return 0;
}

void Read_Eq_Name(Items& in, Pipe_Flow_File& f) {
  if (auto name = in.Item()) f.Eq_Code = Eq_Code_Of_Short_Name(*name);
}

void Read_ZF_Name(Items& in, Pipe_Flow_File& f) {
  if (auto name = in.Item()) f.ZF_Method = Get_ZF_Method_Code(*name);
}

// The inputs of "KX52_CLC", "KX51_CLC" and "KX50_CLC", from DAT(1) to the gas block.
void Read_Inputs(Items& in, Pipe_Flow_File& f, const Gas_Record& gas) {
  const std::string& sig = f.Signature;
  for (int i = 1; i <= 19; ++i) Read_Value(in, f, i, i);
  if (auto pipe = in.Line()) f.Pipe = *pipe;
  for (int u : {0, 1, 2, 3, 4, 5, 7, 9, 12, 14, 100}) Read_Unit(in, f, u);
  if (sig == "KX50_CLC") {
    Read_Eq_Name(in, f);
  } else if (auto code = in.Integer()) {
    f.Eq_Code = *code;
  }
  f.Heat_Method = in.Item();
  f.Sizing_Group = in.Item();
  const int checks = sig == "KX52_CLC" ? 3 : 2;
  for (int c = 0; c < checks; ++c) {
    if (auto v = in.Integer()) f.Checks[c] = *v;
  }
  f.Unknown_Index = in.Integer();
  Read_Components(in, f, false);
  Gas_Record record = gas;
  Read_Gas_Record(in.r, record);
  f.Gas = record;
}

void Read_Current(Items& in, Pipe_Flow_File& f, const Gas_Record& gas) {
  in.Line();  // the writing program's revision
  const std::optional<int> r_max = in.Integer();
  const std::optional<int> i_max = in.Integer();
  if (r_max) f.Result_Dec_Max = *r_max;
  // Bounds from a damaged file are held to the table's reach.
  Read_Decimals(in, f, 0, std::clamp(i_max.value_or(-1), -1, 99));
  Read_Decimals(in, f, 100, std::clamp(r_max.value_or(99), 99, 1000));
  Read_Inputs(in, f, gas);
  f.Title = in.Line();
  f.Project_ID = in.Line();
  f.Prepared_By = in.Line();
  f.Reviewed_By = in.Line();
  f.Notes = in.Rest();
}

// "KX41_CLC" and "KX40_CLC".
void Read_KX4x(Items& in, Pipe_Flow_File& f) {
  const bool kx41 = f.Signature == "KX41_CLC";
  Read_Decimals(in, f, 0, kx41 ? 24 : 20);
  for (int k = 0; k < 10; ++k) Read_Value(in, f, k + 1, k);
  for (int k = 0; k < 4; ++k) Read_Value(in, f, 14 - k, 10 + k);
  if (kx41) {
    for (int k = 0; k < 4; ++k) Read_Value(in, f, 15 + k, 21 + k);
  }
  f.Pipe = in.Line();
  for (int u : {0, 1, 2, 3, 4}) Read_Unit(in, f, u);
  Read_Eq_Name(in, f);
  for (int u : {5, 7, 9}) Read_Unit(in, f, u);
  Read_ZF_Name(in, f);
  Read_Unit(in, f, 100);
  f.Sizing_Group = in.Item();
  f.Heat_Method = in.Item();
  Read_Unit(in, f, 12);
  if (auto v = in.Integer()) f.Checks[0] = *v;
  if (auto v = in.Integer()) f.Unknown_Index = *v;
  Read_Components(in, f, true);
  f.Title = in.Line();
  f.Notes = in.Rest();
}

// "KX31_PIPE", "KX30_PIPE" and "KX20_PIPE".
void Read_KX2x_3x(Items& in, Pipe_Flow_File& f) {
  const std::string& sig = f.Signature;
  for (int k = 0; k < 10; ++k) Read_Value(in, f, k + 1, k);
  f.Pipe = in.Line();
  for (int u : {0, 1, 2, 3, 4}) Read_Unit(in, f, u);
  Read_Eq_Name(in, f);
  for (int u : {5, 7, 9}) Read_Unit(in, f, u);
  if (sig != "KX20_PIPE") Read_ZF_Name(in, f);
  if (sig == "KX31_PIPE") Read_Unit(in, f, 100);
  if (auto v = in.Integer()) f.Unknown_Index = Old_Unknown_Index(*v);
  if (sig == "KX20_PIPE") {
    if (auto v = in.Integer()) f.ZF_Method = Old_ZF_Number(*v);
  }
  f.Title = in.Line();
  f.Notes = in.Rest();
  f.Components = std::vector<std::string>{};
}

}  // namespace

const std::vector<std::string>& Pipe_Flow_Signatures() {
  static const std::vector<std::string> signatures = {"KX52_CLC", "KX51_CLC", "KX50_CLC", "KX41_CLC",
                                                      "KX40_CLC", "KX31_PIPE", "KX30_PIPE", "KX20_PIPE"};
  return signatures;
}

bool Is_Pipe_Flow_Signature(const std::string& text) {
  for (const std::string& s : Pipe_Flow_Signatures()) {
    if (s == text) return true;
  }
  return false;
}

std::string Fitting_Entry_Of(std::string name) {
  const size_t nul = name.find('\0');
  if (nul != std::string::npos) name.resize(nul);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return "";
  return "F: " + name + "  Qty: 1";
}

void Read_Pipe_Flow_Inputs(Calc_Reader& reader, const std::string& signature, Pipe_Flow_File& f,
                           const Gas_Record& gas) {
  Items in{reader};
  f.Signature = signature;
  Read_Inputs(in, f, gas);
}

void Read_Pipe_Flow_Rest(Calc_Reader& reader, const std::string& signature, Pipe_Flow_File& f,
                         const Gas_Record& gas) {
  if (!Is_Pipe_Flow_Signature(signature)) return;
  Items in{reader};
  f.Signature = signature;
  if (f.Signature == "KX52_CLC" || f.Signature == "KX51_CLC" || f.Signature == "KX50_CLC") {
    Read_Current(in, f, gas);
  } else if (f.Signature == "KX41_CLC" || f.Signature == "KX40_CLC") {
    f.Older = true;
    Read_KX4x(in, f);
  } else {
    f.Older = true;
    Read_KX2x_3x(in, f);
  }
}

Pipe_Flow_File Read_Pipe_Flow_File(std::string_view bytes, const Gas_Record& gas) {
  Pipe_Flow_File f;
  Calc_Reader reader(bytes);
  std::string sig;
  if (reader.Item(sig)) Read_Pipe_Flow_Rest(reader, sig, f, gas);
  return f;
}

void Write_Pipe_Flow_File(Calc_Writer& w, const Pipe_Flow_Data& d) {
  // Entries the data lacks are written as 0.
  std::vector<std::int16_t> decimals(static_cast<size_t>(std::max(d.Result_Dec_Max, 0) + 1), 0);
  for (size_t i = 0; i < decimals.size() && i < d.Decimals.size(); ++i)
    decimals[i] = static_cast<std::int16_t>(d.Decimals[i]);
  Write_Calc_Header(w, Pipe_Flow_Signature, d.Result_Dec_Max, d.Input_Dec_Max, decimals);
  Write_Pipe_Flow_Inputs(w, d);
  Write_Calc_Notes(w, {d.Title, d.Project_ID, d.Prepared_By, d.Reviewed_By, d.Notes});
}

void Write_Pipe_Flow_Inputs(Calc_Writer& w, const Pipe_Flow_Data& d) {
  for (int i = 1; i <= 19; ++i) w.Value_Number(d.Values[i], Num_Kind::Double);
  w.Line(d.Pipe);
  for (int u : {0, 1, 2, 3, 4, 5, 7, 9, 12, 14, 100}) {
    auto it = d.Units.find(u);
    w.Print_Text(it == d.Units.end() ? std::string() : it->second);
  }
  w.Print_Number(d.Eq_Code, Num_Kind::Integer);
  w.Print_Text(d.Heat_Method);
  w.Print_Text(d.Sizing_Group);
  for (int c : d.Checks) w.Print_Number(c, Num_Kind::Integer);
  w.Print_Number(d.Unknown_Index, Num_Kind::Integer);
  w.Print_Number(static_cast<double>(d.Components.size()) - 1, Num_Kind::Integer);
  for (const std::string& c : d.Components) {
    const size_t b = c.find_first_not_of(' ');
    const size_t e = c.find_last_not_of(' ');
    w.Print_Text(b == std::string::npos ? std::string() : c.substr(b, e - b + 1));
  }
  Write_Gas_Record(w, d.Gas);
}

}  // namespace kx
