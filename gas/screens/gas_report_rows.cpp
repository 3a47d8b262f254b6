/*
 * Builds report rows as data; the only printing is inside the callback of Text_Lines_Row. The
 * functions passed in are moved into their rows and called with the screen's print data, so their
 * texts reflect that data and not the moment the row was declared.
 */
#include "gas/screens/gas_report_rows.h"

#include "common/file_utils.h"
#include "report/engine/report.h"

namespace kx {

Report_Row Condition_Heads_Row() {
  Report_Row row;
  row.kind = Report_Kind::Three;
  row.columns = {{""}, {"First Conditions..."}, {"Second Conditions..."}};
  return row;
}

Report_Row Conditions_Row(std::string label, Report_Cell first, Report_Cell second) {
  Report_Row row;
  row.kind = Report_Kind::Three;
  // Three columns, matching Condition_Heads_Row, whose empty first column stands over the label.
  row.columns = {{std::move(label)}, std::move(first), std::move(second)};
  return row;
}

Report_Cell Condition_Cell(Control_Ref value, std::optional<Control_Ref> units) {
  return {.value = value, .units = units};
}

std::vector<Report_Row> Results_Comment_Rows(std::string comment) {
  std::vector<Report_Row> rows = {Report_Text("Comments:"), Report_Text(std::move(comment), 0.1)};
  // Heading and comment share one condition, so neither is printed without the other.
  for (Report_Row& row : rows) row.when = Report_When::Results;
  return rows;
}

Report_Row Text_Lines_Row(std::function<std::string(const Calc_Print_Data&)> text) {
  Report_Row row = Report_Custom([text = std::move(text)](const Calc_Print_Data& s, std::int16_t& page) {
    std::string lines = text(s);
    Print_Lines(Trim_Null(lines), page);
  });
  return row;
}

Report_Row Reference_Text_Rows(std::function<std::vector<std::string>(const Calc_Print_Data&)> texts) {
  return Report_Expanded([texts = std::move(texts)](const Calc_Print_Data& s) {
    std::vector<Report_Row> rows;
    for (std::string& text : texts(s)) rows.push_back(Report_Text(std::move(text), 0.1));
    return rows;
  });
}

}  // namespace kx
