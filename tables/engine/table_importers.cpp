// The importers of the pipe, compressor, well, fitting and valve tables of older versions, of
// the sibling product's tables and of the version-4 lists. Each is a layout of the import
// frame; most rows are turned into the kind's current record and shown by the current
// reader's cell rules, so that an imported row looks exactly like a loaded one.
#include "common/file_utils.h"
#include "common/number_entry.h"
#include "common/text_codec.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/import_devices.h"
#include "tables/engine/old_records.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/record_io.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_import.h"
#include "tables/engine/table_units.h"

namespace kx {

namespace {

// An older text field as the importers show it: cut at its first NUL, then stripped of
// trailing blanks, leading blanks kept (older files pad with blanks before a NUL too).
template <int W>
std::string Trimmed(const Fixed_Text<W>& field) {
  std::string raw = field.Raw();
  return Trim_Null(raw);
}

struct Trim_Texts {
  void operator()(std::int16_t&) const {}
  void operator()(float&) const {}
  template <int W> void operator()(Fixed_Text<W>& t) const { t.Set_Raw(Trimmed(t)); }
  template <int W> void operator()(Reserved<W>&) const {}
};

// Shows a row in the current layout by the current reader's cell rules, its texts trimmed.
template <class Rec>
void Show_As_Current(Table_Kind kind, Rec current, Table_Grid& g, int r) {
  Rec::For_Each_Field(current, Trim_Texts{});
  Record_Bytes_To_Row(kind, Encode_Record(current), g, r);
}

// Every imported pipe row marks its calculated "Inside Dia".
template <class Rec>
void Show_Pipe(const Rec& current, Table_Grid& g, int r) {
  Show_As_Current(Table_Kind::Pipe, current, g, r);
  g.Set_Colour(r, pipe_col::Inside_Dia, Colour_Yellow);
}

// A row of an older layout that is the current one cut short.
template <class Rec>
void Show_Prefix(Table_Kind kind, std::string_view record, int length, Table_Grid& g, int r) {
  Show_As_Current(kind, Decode_Record<Rec>(record.substr(0, static_cast<size_t>(length))), g, r);
}

// A text cell written directly.
template <int W>
std::string Text(const Fixed_Text<W>& field) { return Cp1252_To_Utf8(Trimmed(field)); }

// The nominal size of a version-4 code, in general form.
std::string Nominal_Size_Of(const Fixed_Text<15>& code) { return General_Number_Double(Leading_Size(Trimmed(code))); }

// A number kept as text: the whole field, padding and all, read as a value.
std::string Text_Number(const Fixed_Text<10>& field, const char* format) {
  return Format_Value(Table_Text_To_Value(field.Raw()), format);
}

const Old_Layout& Pipe_KX50() {
  static const Old_Layout layout{Old_File_Form::Table, Pipe_KX50_Length, true,
                                 [](std::string_view b, Table_Grid& g, int r, const std::string&) {
                                   Show_Pipe(Convert_Pipe_Row(Decode_Record<Pipe_Record_KX50>(b)), g, r);
                                 }};
  return layout;
}

const Old_Layout& Pipe_KX51() {
  static const Old_Layout layout{Old_File_Form::Table, Pipe_KX51_Length, true,
                                 [](std::string_view b, Table_Grid& g, int r, const std::string&) {
                                   Show_Pipe(Convert_Pipe_Row(Decode_Record<Pipe_Record_KX51>(b)), g, r);
                                 }};
  return layout;
}

// Version-4 pipes are shown, not used in sizing, in group 10, with SMYS units "Psi"; they
// have no efficiency, SMYS or description, and their reference names the list.
const Old_Layout& Pipe_KX40() {
  static const Old_Layout layout{
      Old_File_Form::List, Pipe_KX40_Length, true, [](std::string_view b, Table_Grid& g, int r, const std::string& path) {
        auto old = Decode_Record<Pipe_List_Record_KX40>(b);
        Pipe_Record p;
        p.code.Set_Raw(old.code.Raw());
        p.display = 1;
        p.use_sizing = 0;
        p.sizing_group = 9;
        p.od = old.od;
        p.wall = old.wall;
        p.id = old.id;
        p.roughness = old.roughness;
        p.drt_units = old.drt_units;
        p.s_units.Set_Plain("Psi");
        Show_Pipe(p, g, r);
        g.Cell(r, pipe_col::Nominal_Size) = Nominal_Size_Of(old.code);
        g.Cell(r, pipe_col::Efficiency) = "";
        g.Cell(r, pipe_col::SMYS) = "";
        g.Cell(r, pipe_col::Reference) = Version4_Marker("Pipe", path);
      }};
  return layout;
}

const Old_Layout& Compressor_KX50() {
  static const Old_Layout layout{Old_File_Form::Table, Compressor_KX50_Length, false,
                                 [](std::string_view b, Table_Grid& g, int r, const std::string&) {
                                   Show_Prefix<Compressor_Record>(Table_Kind::Compressor, b, Compressor_KX50_Length, g, r);
                                 }};
  return layout;
}

const Old_Layout& Well_KX50() {
  static const Old_Layout layout{Old_File_Form::Table, Well_KX50_Length, false,
                                 [](std::string_view b, Table_Grid& g, int r, const std::string&) {
                                   Show_Prefix<Well_Record>(Table_Kind::Well, b, Well_KX50_Length, g, r);
                                 }};
  return layout;
}

template <class Old, int Length>
const Old_Layout& Fitting_Table() {
  static const Old_Layout layout{Old_File_Form::Table, Length, false,
                                 [](std::string_view b, Table_Grid& g, int r, const std::string&) {
                                   Show_As_Current(Table_Kind::Fitting, Convert_Fitting_Row(Decode_Record<Old>(b)), g, r);
                                 }};
  return layout;
}

// Version-4 fittings are shown, in the sizing group "Any" for every pipe size, with the
// roughness and efficiency the lists assumed; their reference names the list.
const Old_Layout& Fitting_KX40() {
  static const Old_Layout layout{
      Old_File_Form::List, Fitting_KX40_Length, false, [](std::string_view b, Table_Grid& g, int r, const std::string& path) {
        auto old = Decode_Record<Fitting_List_Record_KX40>(b);
        Fitting_Record f;
        f.code.Set_Raw(old.code.Raw());
        f.display = 1;
        f.equiv_dia = old.equiv_dia;
        f.drs_units = old.drs_units;
        f.equiv_length = old.equiv_length;
        f.l_units = old.l_units;
        f.efficiency = 1;
        f.sizing_group = 99;
        f.min_pipe_id = 0;
        f.max_pipe_id = 9999;
        Show_As_Current(Table_Kind::Fitting, f, g, r);
        g.Cell(r, fitting_col::Nominal_Size) = Nominal_Size_Of(old.code);
        g.Cell(r, fitting_col::Roughness) = "0.0007";
        g.Cell(r, fitting_col::Reference) = Version4_Marker("Fitting", path);
      }};
  return layout;
}

const Old_Layout& Valve_KX50() {
  static const Old_Layout layout{Old_File_Form::Table, Valve_KX50_Length, false,
                                 [](std::string_view b, Table_Grid& g, int r, const std::string&) {
                                   Show_Prefix<Valve_Record>(Table_Kind::Valve, b, Valve_KX50_Length, g, r);
                                 }};
  return layout;
}

// The sibling product's valves: equation names put into their standard form (an unknown one
// empty), numbers read from their texts; no pressure rating, so the rating of every row is
// "10000" "Psi".
const Old_Layout& Valve_NV92() {
  static const Old_Layout layout{
      Old_File_Form::Table, Valve_NV92_Length, false, [](std::string_view b, Table_Grid& g, int r, const std::string&) {
        using namespace valve_col;
        auto v = Decode_Record<Valve_Record_NV92>(b);
        g.Cell(r, Display) = v.display != 0 ? "Yes" : "No";
        g.Cell(r, Code) = Text(v.code);
        g.Cell(r, Equation) = Get_Valve_Eq_Name(Get_Valve_Eq_Code(Text(v.equation)));
        g.Cell(r, Equiv_Dia) = Text_Number(v.equiv_dia, "0.000");
        g.Cell(r, D_Units) = Text(v.d_units);
        g.Cell(r, Valve_Factor) = Text_Number(v.valve_factor, "0.000");
        g.Cell(r, P1) = Text_Number(v.p1, "0.000");
        g.Cell(r, Pressure_Rating) = "10000";
        g.Cell(r, P_Units) = "Psi";
        g.Cell(r, Description) = Text(v.description);
        g.Cell(r, Reference) = Text(v.reference);
        g.Cell(r, Specification) = "";
      }};
  return layout;
}

// Version-4 valves are shown and have no description or data-sheet name; their reference
// names the list.
const Old_Layout& Valve_KX40() {
  static const Old_Layout layout{
      Old_File_Form::List, Valve_KX40_Length, false, [](std::string_view b, Table_Grid& g, int r, const std::string& path) {
        auto old = Decode_Record<Valve_List_Record_KX40>(b);
        Valve_Record v;
        v.code = old.code;
        v.equation = static_cast<std::int16_t>(old.Equation());
        v.equiv_dia = old.equiv_dia;
        v.d_units = old.d_units;
        v.valve_factor = old.valve_factor;
        v.p1 = old.p1;
        v.pressure_rating = old.pressure_rating;
        v.p_units = old.p_units;
        v.display = 1;
        Show_As_Current(Table_Kind::Valve, v, g, r);
        g.Cell(r, valve_col::Reference) = Version4_Marker("Valve", path);
      }};
  return layout;
}

Table_Importer Importer_Of(const Old_Layout& layout) {
  return [&layout](Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path) {
    return Import_Old_Table(kind, tab, start_row, path, layout);
  };
}

}  // namespace

void Install_Table_Importers() {
  const struct {
    Table_Kind kind;
    const char* tag;
    const Old_Layout& layout;
  } importers[] = {
      {Table_Kind::Pipe, "KX.5.0", Pipe_KX50()},
      {Table_Kind::Pipe, "NV.9.2", Pipe_KX50()},
      {Table_Kind::Pipe, "KX.5.1", Pipe_KX51()},
      {Table_Kind::Pipe, "KX40", Pipe_KX40()},
      {Table_Kind::Compressor, "KX.5.0", Compressor_KX50()},
      {Table_Kind::Compressor, "NV.9.2", Compressor_KX50()},
      {Table_Kind::Well, "KX.5.0", Well_KX50()},
      {Table_Kind::Well, "NV.9.2", Well_KX50()},
      {Table_Kind::Fitting, "KX.5.0", Fitting_Table<Fitting_Record_KX50, Fitting_KX50_Length>()},
      {Table_Kind::Fitting, "NV.9.3", Fitting_Table<Fitting_Record_KX50, Fitting_KX50_Length>()},
      {Table_Kind::Fitting, "KX.5.1", Fitting_Table<Fitting_Record_KX51, Fitting_KX51_Length>()},
      {Table_Kind::Fitting, "KX.5.2", Fitting_Table<Fitting_Record_KX52, Fitting_KX52_Length>()},
      {Table_Kind::Fitting, "KX40", Fitting_KX40()},
      {Table_Kind::Valve, "KX.5.0", Valve_KX50()},
      {Table_Kind::Valve, "KX.5.2", Valve_KX50()},
      {Table_Kind::Valve, "NV.9.2", Valve_NV92()},
      {Table_Kind::Valve, "KX40", Valve_KX40()},
  };
  for (const auto& i : importers) Set_Table_Importer(i.kind, i.tag, Importer_Of(i.layout));
  Install_Device_Importers();
}

}  // namespace kx
