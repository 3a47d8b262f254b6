// The Pipe Flow report: segment data and end conditions as entered, components, sizing and
// heat-transfer inputs, the results of the last calculation, the gas properties, notes on what
// was calculated, references and the user's notes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "pipe/screens/calc_pipe_flow.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {

void CalcPipeFlow::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int list) { return UNIT_LST(list)->currentText().toStdString(); };
  auto caption = [](QLabel* l) { return l ? l->text().toStdString() : std::string(); };
  const std::string p_unit = unit(5);
  const float p_factor = Get_Unit_Factor("PUS", p_unit);
  const int patm_method = Screen_Gas_Record.Patm_Method;
  const int unknown = Solve_For_Index;
  auto field = [&](const std::string& label, const std::string& value) {
    run.Step([&] { Print_Field(label, value, page); });
  };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto wrap = [&](const std::string& t, double indent) { run.Step([&] { Print_Wrapped(t, indent, page); }); };
  auto three = [&](const std::string& label, const std::string& in, const std::string& out) {
    run.Step([&] { Print_Three_Fields(label, "", "", "  " + in, "", "  " + out, page); });
  };

  if (run.Begin()) {
    run.Step([&] { Print_Title("Pipe Flow Calculation", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    blank();

    field("Flow Equation", LST(0)->currentText().toStdString());
    blank();
    run.Step([&] {
      std::string diameter_label;
      Print_Pipe_Size(DAT_LST(0)->currentText().toStdString(), "Pipe Size/Type", diameter_label, unit(0), 1, 1,
                      Trim_Caption(caption(CALC(0))), page);
    });
    field("Length", text(1) + " " + unit(1));
    field("Efficiency", text(2) + " " + unit(2));
    if (CALC(3)->isEnabled()) field("Roughness", text(3) + " " + unit(3));
    field("Flow Rate", text(4) + " " + unit(4));
    blank();

    run.Step([&] {
      Print_Three_Fields("", "", "Inlet (Upstream) Values...", "", "Outlet (Downstream) Values...", "", page);
    });
    three("Pressure:", text(5) + " " + p_unit, text(6) + " " + p_unit);
    if (patm_method == 11) {
      three("Atmospheric Pressure:", text(7) + " " + unit(7), text(8) + " " + unit(7));
    } else {
      three("Elevation:", text(7) + " " + unit(7), text(8) + " " + unit(7));
      const int decimals = Decimals_Of(5);
      three("Atmospheric Pressure:", Format_Value(In_Atm_Pressure / p_factor, decimals) + " " + p_unit,
            Format_Value(Out_Atm_Pressure / p_factor, decimals) + " " + p_unit);
    }
    three("Temperature:", text(9) + " " + unit(9), text(10) + " " + unit(9));

    QListWidget* comp = COMP(0);
    if (comp->count() > 0) {
      blank();
      wrap("Additional Components...", 0);
      for (int i = 0; i < comp->count(); ++i)
        wrap(std::to_string(i + 1) + ") " + comp->item(i)->text().toStdString(), 0.1);
      blank();
      wrap("Total Equivalent Length Of The Additional Components = " + text(100) + " " + unit(1), 0.1);
    }

    if (unknown == 0) {
      blank();
      field("Sizing Group", LST(4)->currentText().toStdString());
      field("Allowable Velocity", text(19) + " " + caption(UNITS(19)));
    }

    blank();
    const int heat_code = Get_List_Data(LST(2));
    field("Heat Loss Or Gain Calculation Method", LST(2)->currentText().toStdString());
    if (heat_code != 0) {
      for (int i = 11; i <= 18; ++i) {
        if (LBL(i)->isHidden()) continue;
        std::string u = caption(UNITS(i));
        if ((i == 12 || i == 14) && (!UNITS(i) || UNITS(i)->isHidden())) u = unit(i);
        field("  " + Trim_Caption(caption(LBL(i))), text(i) + " " + u);
      }
    }
    int jt_flag = 0;
    if (CK(0)->isChecked()) {
      blank();
      wrap("Joules-Thomson Cooling Was Included", 0);
      jt_flag = 1;
    }

    blank();
    field("Linear Pressure Drop", text(102));
    field("Minimum/Maximum Velocity", text(106) + " " + unit(100));
    field("Line Volume At Average Pressure", text(105));
    field("Average Pressure", text(103));
    const float v_factor = Get_Unit_Factor("VELUS", unit(100));
    field("Velocity Limit", Format_Value(Velocity_Limit / (v_factor != 0 ? v_factor : 1), Decimals_Of(106)) + " " +
                                unit(100));
    blank();
    // The compressibilities the calculation used: at the base conditions and at the line's
    // average conditions.
    field("Compressibility Factor (Base)",
          Results_Shown ? Format_Value(Report_Base_Compressibility, Decimals_Of(104)) : std::string());
    field("Average Compressibility", text(104));
    field("Calculation Method", Get_ZF_Method_Name(Screen_Gas_Record.ZF_Method));
    if (unknown == 0) {
      blank();
      field("Selected Pipe Sizes", text(107));
    }

    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Specific_Gravity = 1;
      flags.Gas_File = flags.Atm_Pressure = flags.Atm_Method = flags.Compressibility = 1;
      flags.Compressibility_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Mean_Atm_Pressure, Report_Compressibility, page);
    });

    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    int temperature_flag = 0;
    const bool notice = LBL(117) && !LBL(117)->isHidden();
    const std::string notice_text = caption(LBL(117));
    if (!Results_Shown) {
      wrap("*** Calculation Not Completed ***", 0);
      temperature_flag = heat_code != 0 ? 1 : 0;
    } else {
      static const char* const calculated[7] = {
          "The Inside Diameter value was calculated.", "The Length value was calculated.",
          "The Efficiency value was calculated.",      "The Roughness value was calculated.",
          "The Flow value was calculated.",            "The Inlet (Upstream) Pressure value was calculated.",
          "The Outlet (Downstream) Pressure value was calculated."};
      if (unknown >= 0 && unknown <= 6) wrap(calculated[unknown], 0);
      if (notice) {
        blank();
        wrap(notice_text, 0);
      }
      temperature_flag = (LST(2)->currentText() != "None" || CK(0)->isChecked()) ? 1 : 0;
      if (temperature_flag) wrap("The Outlet (Downstream) Temperature was calculated.", 0);
      if (Violation_Ignored) {
        blank();
        wrap("*** At Least One Calculation Violation Was Ignored ***", 0);
      }
      blank();
      wrap("Comments:", 0);
      wrap("These calculations are only valid within the applicabile range of the selected flow equation.", 0.1);
      if (temperature_flag) {
        blank();
        wrap("Temperature calculations are only valid within the applicabile range of the selected method.", 0.1);
      }
      if (jt_flag) {
        blank();
        wrap("Temperature calculations based on Joule-Thomson Cooling are approximate and only valid for high "
             "methane content natural gas.",
             0.1);
      }
      blank();
      const bool sized = unknown == 0;
      wrap("The Minimum Velocity value is based on the " +
               std::string(sized ? "larger of the inside diameter value of the larger Selected Pipe Size"
                                 : "larger of the inside diameter value of the specified pipe Size/Type") +
               " and any attached components, and the Inlet Pressure and AverageTemperature values.",
           0.1);
      wrap("The Maximum Velocity value is based on the " +
               std::string(sized ? "smaller of the inside diameter value of the Smaller Selected Pipe"
                                 : "smaller of the inside diameter value of the specified pipe Size/Type") +
               " and any attached components, and the Outlet Pressure and Average Temperature values.",
           0.1);
      if (notice) {
        blank();
        wrap(notice_text, 0.1);
      }
    }

    blank();
    wrap("References:", 0);
    wrap("Flow Equation - " + Pipe_Eq_Ref(Get_List_Data(LST(0))), 0.1);
    wrap("Compressibility - " + ZF_Method_Ref(Screen_Gas_Record.ZF_Method), 0.1);
    wrap("Atmospheric Pressure - " + Patm_Method_Ref(patm_method), 0.1);
    if (temperature_flag) wrap("Temperature Calculation - Derived. See Calculation Reference For Documentation.", 0.1);

    blank();
    wrap("Notes:", 0);
    wrap(Notes.Notes_Text, 0.1);
  }
  run.Finish();
}

}  // namespace kx
