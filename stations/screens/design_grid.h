// The station's design grids on its Design page: GRD(0) "Intended Operational Limits..." (a row
// per declared limit, 6 columns) and GRD(1) "Minimum Pipe Strength && Flange-Body Rating
// Requirements..." (a row per declared requirement, 7 columns), from the station's
// Design_Grid_Rows. Row 0 and the first column(s) are headings; yellow cells are the
// calculation's and take no edit. A white cell opens its editor on a click or Enter: a text
// box, or for a grade or rating a list of the pipe grades or fitting ratings of the row's item
// ("N/A" first, but for a steel pipe of a station without it), in which a text may be typed too.
// Enter, a choice in the list, a click elsewhere and Hide_Edit(true) take the edit (its text
// without trailing blanks, and a grade's or rating's strength or rating as the row's data);
// Escape and Hide_Edit(false) drop it.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <optional>
#include <string>
#include <vector>

#include "stations/engine/station_design.h"

namespace kx {

class Design_Table;

class Design_Delegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit Design_Delegate(Design_Table* table);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  QWidget* Open_Editor() const { return open_; }
  void Forget() const { open_ = nullptr; }

 private:
  Design_Table* table_;
  mutable QPointer<QWidget> open_;
};

class Design_Table : public QTableWidget {
  Q_OBJECT

 public:
  // index 0 the operational limits, 1 the strength and rating requirements.
  Design_Table(int index, const std::string& pressure_unit, const Design_Grid_Rows& rows, QWidget* parent = nullptr);

  int Index() const { return index_; }
  const Design_Grid_Rows& Rows() const { return rows_; }
  // The grades or ratings the list editor offers for a row, "N/A" first where it has it.
  std::vector<std::string> Specifications(int row) const;
  std::string Cell(int row, int col) const;
  void Set_Cell(int row, int col, const std::string& text);
  // The row data of GRD(1): a grade's or rating's strength or rating in psi, -1 for none.
  int Row_Data(int row) const;
  void Set_Row_Data(int row, int value);
  bool Yellow(int row, int col) const;
  bool Fixed(int row, int col) const;
  // Opens the editor of a cell (a click on it); a heading or yellow cell opens none.
  void Click_Cell(int row, int col);
  // Takes (keep) or drops an open edit; nothing when none is open.
  void Hide_Edit(bool keep);
  QWidget* Open_Editor() const { return delegate_->Open_Editor(); }
  // Blanks the calculated columns (GRD(0) 3 and 5; GRD(1) 4 to 6).
  void Clear_Calculated();
  // The first white cell of the limits grid whose text no engineer could mean, held to the
  // rules of a field: a text wholly one number of its kind, a limit in its row's unit (a flow not
  // below zero, a pressure above zero absolute with the screen's atmosphere, psia, and not below
  // the atmosphere); then a limit's range the wrong way round (its Minimum above its Maximum).
  // Its row, column and the refusal that names them. The strength grid refuses none: a design
  // factor that is no number above 0 counts as 1.
  struct Refused_Cell {
    int row = 0, col = 0;
    std::string message;
  };
  std::optional<Refused_Cell> Refused(double atmosphere) const;
  // Whether a cell holds what the user typed into it (no file, sample or share has set it since).
  bool Typed(int row, int col) const;
  static constexpr int Typed_Role = Qt::UserRole + 1;

 signals:
  // An edit was taken into a cell: the results follow (recalculated or cleared).
  void Taken();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  friend class Design_Delegate;
  QTableWidgetItem* Item(int row, int col);
  // "Unacceptable <column heading> Value - <row>...".
  std::string Refusal_Text(int row, int col) const;
  int index_;
  const Design_Grid_Rows& rows_;
  Design_Delegate* delegate_;
  bool taken_ = false;
};

}  // namespace kx
