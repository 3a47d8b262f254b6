#include "gas/screens/calc_gas_prop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "common/notices.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_prop_calc.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gpa2172.h"

namespace kx {

Report_Spec Gas_Prop_Report();  // calc_gas_prop_report.cpp

namespace {

// The command the screen adds under the composition.
constexpr int Force_Total = 8;  // CMD

Screen_Spec Gas_Prop_Spec() {
  using namespace gprop;
  Screen_Spec s = Catalogue_Spec("CalcGasProp");  // 11, "Physical Properties...", "prp", KX54/53/40
  s.dialog_title = "Pyhsical Properties";  // the dialog's title as users know it
  // Every version through the one reader the gas engine uses too; the last inputs of the
  // version before the current one are not taken up.
  s.engine_reader = Read_Gas_Prop_Screen_File;
  s.last_inputs_not_read = {"KX53_PRP"};
  s.save_asks_to_calculate = true;  // a gas file is read for its properties by other screens
  s.input_decimals_max = 1;
  s.result_decimals_max = 104;
  // The properties beside the composition: the results stay in view of the 24 components.
  s.frames = {{Composition_Frame, "Enter Gas Composition (%)..."},
              {.index = Property_Frame, .caption = "Property Values...", .beside_previous = true}};
  static const char* const captions[Component_Count] = {
      "Methane (CH4):",        "Ethylene (C2H4):",      "Ethane (C2H6):",       "Propane (C3H8):",
      "I-Butane (iC4H10):",    "N-Butane (nC4H10):",    "I-Pentane (iC5H12):",  "N-Pentane (nC5H12):",
      "Hexane (C6H14): ",      "Heptane (C7H16):",      "Octane (C8H18):",      "Nonane (C9H20):",
      "Decane (C10H22):",      "Air (N2+O2):",          "Water (H2O):",         "Argon (Ar):",
      "Carbon Monoxide (CO):", "Carbon Dioxide (CO2):", "Hydro Sulfide (H2S):", "Helium (He):",
      "Hydrogen (H2):",        "Nitrogen (N2):",        "Oxygen (O2):",         "Other:"};
  // One decimals entry (0) for every component and the total.
  for (int i = 0; i < Component_Count; ++i)
    s.fields.push_back(
        {.dat = First_Component + i, .caption = captions[i], .lbl = First_Component + i, .frame = Composition_Frame, .decimals = 0});
  s.fields.push_back({.dat = Total, .caption = "Total %:", .lbl = Total, .frame = Composition_Frame, .decimals = 0});
  s.fields.push_back({.dat = Heating_Value, .caption = "Heating:", .lbl = Heating_Value, .unit_list = "HVUS",
                      .unit = "Btu/cf", .frame = Property_Frame});
  s.fields.push_back(
      {.dat = Viscosity, .caption = "Viscosity:", .lbl = Viscosity, .unit_list = "VUS", .unit = "Micropoise", .frame = Property_Frame});
  s.fields.push_back({.dat = Gravity, .caption = "Specific Gravity:", .lbl = Gravity, .frame = Property_Frame});
  s.fields.push_back({.dat = Heat_Ratio, .caption = "Specific Heat Ratio:", .lbl = Heat_Ratio, .frame = Property_Frame});
  // No entry is chosen on a first start: the user picks the method.
  s.lists = {{.index = Heating_Method, .caption = "Heating Value Method:", .lbl = Heating_Method_Label,
              .entries = {{"American Gas Association Report No 8 1992", HV_AGA8_1992},
                          {"Gas Processors Association 2172 1986", HV_GPA2172_86},
                          {"Gas Processors Association 2172 2009", HV_GPA2172_09},
                          {"Gas Processors Association 2172 2009 C6+ Method-1", HV_GPA2172_C6_1},
                          {"Gas Processors Association 2172 2009 C6+ Method-2", HV_GPA2172_C6_2},
                          {"Gas Processors Suppliers Association 1998", HV_GPSA_1998}},
              .default_entry = -1,
              .frame = Composition_Frame,
              .tooltip = "Heating Value Calculation Method - Select One From The List",
              .kept_by_clear = true}};
  for (int i = Keep_Heating_Value; i <= Keep_Heat_Ratio; ++i)
    s.checks.push_back({.index = i, .caption = "Override", .frame = Property_Frame, .tooltip = "Check To Allow Manual Value Entry",
                        .kept_by_clear = true});
  s.checks.push_back({.index = Real_Gas, .caption = "Real", .frame = Property_Frame,
                      .tooltip = "Check If Specific Gravity Represents The Real Gas Value", .kept_by_clear = true});
  s.commands = {{0, Command::Calculate}, {1, Command::Notes}, {2, Command::Open},  {3, Command::Close},
                {4, Command::Clear},     {5, Command::Save},  {6, Command::Print}, {7, Command::Base_Conditions},
                {9, Command::Cancel},    {10, Command::Help}};
  // The gas engine's layout of the gas-property file: it writes these files for the other
  // programs too, and its one reader reads them back in every version (engine_reader).
  s.file_lines = Gas_Prop_Lines();
  s.gas_record = true;
  s.base_cond_screen = true;
  s.report = Gas_Prop_Report();
  s.sample = {"Pipeline Quality Natural Gas",
              {{{Role::LST, Heating_Method}, "Gas Processors Suppliers Association 1998"},
               {{Role::UNIT_LST, Heating_Value}, "Btu/cf"},
               {{Role::UNIT_LST, Viscosity}, "Micropoise"},
               {{Role::DAT, First_Component}, "90.6724"},
               {{Role::DAT, First_Component + 2}, "4.5279"},
               {{Role::DAT, First_Component + 3}, "0.8280"},
               {{Role::DAT, First_Component + 4}, "0.1037"},
               {{Role::DAT, First_Component + 5}, "0.1563"},
               {{Role::DAT, First_Component + 6}, "0.0321"},
               {{Role::DAT, First_Component + 7}, "0.0443"},
               {{Role::DAT, First_Component + 8}, "0.0393"},
               {{Role::DAT, First_Component + 17}, "0.4676"},
               {{Role::DAT, First_Component + 21}, "3.1284"}}};
  s.help = {"The heating value, absolute viscosity, specific gravity and specific heat ratio of a gas mixture of "
            "up to 24 components at the base conditions; any of the four can be entered instead, and the specific "
            "gravity and heating value turned into real-gas values. The file saved is the gas-property file that "
            "the other screens name for their gas.",
            {"Heating Value - Gas Processors Suppliers Association, Engineering Data Book, 1998; Gas Processors "
             "Association, GPA Standard 2172-86 and 2172-09; American Gas Association, Report No.8, 1992 (heats of "
             "combustion carried to the base temperature).",
             "Viscosity - American Gas Association, GEOP Series, Book D-1, 1990.",
             "Specific Gravity - Industrial Press, Gas Engineers Handbook, 1965.",
             "Specific Heat Ratio - Gas Processors Association, GPA Standard 2145-09, 2009."}};
  return s;
}

}  // namespace

CalcGasProp::CalcGasProp() : Calc_Screen(Gas_Prop_Spec()) {}

std::string CalcGasProp::Temp_File_Path() { return Folders().Ini_Dir + "gp_temp.prp"; }

void CalcGasProp::Set_Up() {
  using namespace gprop;
  if (set_up_) return;
  set_up_ = true;
  // The override boxes sit beside their values and change the field's style, not the results.
  if (auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, Property_Frame)))
    if (auto* grid = qobject_cast<QGridLayout*>(frame->layout()))
      for (int i = Keep_Heating_Value; i <= Keep_Heat_Ratio; ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        const int at = grid->indexOf(DAT(Heating_Value + i));
        if (at < 0) continue;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->removeWidget(CK(i));
        grid->addWidget(CK(i), row, 3);
        if (i == Keep_Gravity) {
          grid->removeWidget(CK(Real_Gas));
          grid->addWidget(CK(Real_Gas), row, 4);
        }
      }
  for (int i = Keep_Heating_Value; i <= Keep_Heat_Ratio; ++i) {
    disconnect(CK(i), &QCheckBox::toggled, this, nullptr);
    connect(CK(i), &QCheckBox::toggled, this, Guarded([this, i] { Override_Click(i); }));
  }
  for (int i = 0; i < Component_Count; ++i)
    connect(DAT(First_Component + i), &QLineEdit::textChanged, this, [this] { Update_Total(); });
  if (auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, Composition_Frame)))
    if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) {
      auto* force = new QPushButton(QStringLiteral("&Force Composition To Total 100%"));
      Tag_Control(force, Role::CMD, Force_Total);
      force->setToolTip(QStringLiteral("Click To Automatically Adjust Composition Values To Total 100%"));
      force->setAutoDefault(false);
      grid->addWidget(force, grid->rowCount(), 0, 1, 3);
      connect(force, &QPushButton::clicked, this, Guarded([this] { Force_Composition_Total(); }));
    }
  // The current base conditions replace those of the last inputs. Without a base-conditions
  // file the record stays as the last inputs left it; the file is asked for where it is used.
  std::string base_cond_path;
  if (!gas::Find_Last_Inputs("setbasecond", base_cond_path).empty()) {
    Notices found;
    Get_Base_Cond(1, Screen_Gas_Record, found);
    Show_Notices(found);
  }
  Show_Override_Styles();
  Update_Total();
  file_values_shown_ = false;  // the last inputs' values go with the first change
}

bool CalcGasProp::Keeps_Result(int dat) const {
  using namespace gprop;
  // The values a file gave stay shown through its own opening; the first change after it
  // clears them with the other results.
  if (dat == Total || (file_values_shown_ && Holding_Results())) return true;
  const QCheckBox* box = dat >= Heating_Value && dat <= Heat_Ratio ? CK(dat - Heating_Value) : nullptr;
  return box && box->isChecked();
}

void CalcGasProp::Show_Override_Styles() {
  using namespace gprop;
  for (int i = Keep_Heating_Value; i <= Keep_Heat_Ratio; ++i)
    Set_Input_Style(DAT(Heating_Value + i), CK(i)->isChecked() ? 0 : 1);
}

void CalcGasProp::Override_Click(int i) {
  using namespace gprop;
  Inputs_Changed = true;
  QLineEdit* field = DAT(Heating_Value + i);
  if (CK(i)->isChecked()) {
    Set_Input_Style(field, 0);
    if (!Is_Loading) field->setFocus();
    return;
  }
  Set_Input_Style(field, 1);
  if (Is_Loading) return;
  if (Is_Calculated)
    Calculate();
  else
    Clear_Form();
}

void CalcGasProp::Clear_Over() {
  using namespace gprop;
  for (int i = Keep_Heating_Value; i <= Real_Gas; ++i) CK(i)->setChecked(false);
  Show_Override_Styles();
}

void CalcGasProp::Update_Total() {
  using namespace gprop;
  // The total of the components as typed; none while one of them is a text Calculate refuses.
  float total = 0;
  bool taken = true;
  for (const Field_Spec& f : Spec().fields)
    if (f.dat >= First_Component && f.dat < First_Component + Component_Count) {
      taken = taken && Takes_Input_Text(f);
      total += static_cast<float>(Value_Of(f.dat));
    }
  DAT(Total)->setText(taken && std::isfinite(total)
                          ? QString::fromStdString(Format_Value(total, Decimals_Of(First_Component)))
                          : QString());
}

void CalcGasProp::Edit_Field_Decimals(int dat) {
  using namespace gprop;
  if (dat >= Heating_Value && dat != Total) {
    Calc_Screen::Edit_Field_Decimals(dat);
    return;
  }
  // The composition fields and their total share one entry: all are shown again with it.
  Decimals_To_Edit() = Decimals_Of(First_Component);
  Dialog_Flag() = -1;
  if (Show_Decimals_Dialog() != 0) return;
  Field_Decimals[0] = static_cast<std::int16_t>(std::clamp(Decimals_To_Edit(), 0, File_Max_Decimals));
  for (int dat = First_Component; dat < First_Component + Component_Count; ++dat)
    if (!DAT(dat)->text().trimmed().isEmpty())
      DAT(dat)->setText(QString::fromStdString(Format_Value(Value_Of(dat), Decimals_Of(First_Component))));
  Update_Total();
}

void CalcGasProp::Force_Composition_Total() {
  using namespace gprop;
  std::array<std::string, Component_Count> texts;
  for (int i = 0; i < Component_Count; ++i)
    texts[static_cast<size_t>(i)] = DAT(First_Component + i)->text().trimmed().toStdString();
  Messenger_Dialogue dialogue;
  std::optional<std::array<std::string, Component_Count>> adjusted;
  try {
    adjusted = kx::Force_Composition_Total(texts, Decimals_Of(First_Component), dialogue);
  } catch (...) {
    Msg().Error("A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...");
    return;
  }
  if (!adjusted) return;
  for (int i = 0; i < Component_Count; ++i) {
    const std::string& t = (*adjusted)[static_cast<size_t>(i)];
    if (t != texts[static_cast<size_t>(i)]) DAT(First_Component + i)->setText(QString::fromStdString(t));
  }
  Clear_Form();
}

void CalcGasProp::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  std::optional<Held_Gas_Prop> held;
  const Gas_Prop_Run run = Run_Gas_Prop(Snapshot(report), Screen_Gas_Record, dialogue, [this, &held] {
    // The composition on the screen is written beside the last inputs, as it always was; the
    // compressibility methods take it from memory, so that another window or instance writing
    // that file at the same moment never hands this run its gas. Writing it changes neither
    // the screen's own file nor its changed mark.
    const std::string path = Temp_File_Path();
    const std::string bytes = File_Bytes();
    if (!Write_Scratch_File(path, bytes)) return Gas_Prop_Temp_File{path, false};
    Gas_Prop_File_Changed(path);
    held.emplace(bytes);
    return Gas_Prop_Temp_File{held->Name(), true};
  });
  Keep_Run(run);
  Show_Outcome(run, report);
}

bool CalcGasProp::eventFilter(QObject* watched, QEvent* event) {
  using namespace gprop;
  // Enter in a value entered by hand behaves as in any input.
  if (event->type() == QEvent::KeyPress) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    const auto* k = static_cast<QKeyEvent*>(event);
    for (int i = Heating_Value; i <= Heat_Ratio; ++i)
      if (field && field == DAT(i) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        if (Is_Calculated)
          Calculate();
        else
          Next_Field(field);
        return true;
      }
  }
  return Calc_Screen::eventFilter(watched, event);
}

void CalcGasProp::File_Read() {
  // The values the file gave stay shown through its opening; the override boxes set the styles.
  file_values_shown_ = true;
  Show_Override_Styles();
}

QWidget* Create_CalcGasProp() { return Create_Screen<CalcGasProp>(); }

}  // namespace kx
