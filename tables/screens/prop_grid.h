// One tab's grid of the property-table editor: a view over the tab's Table_Grid (row 0 the
// captions in the header, data row r at view row r - 1, column 0 the record number) with the
// two in-cell editors, a text box and a pick-only list, as delegates.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <string>

#include "common/lists.h"
#include "tables/engine/table_grid.h"
#include "tables/screens/prop_grid_host.h"

class QComboBox;
class QLineEdit;

namespace kx {

class Prop_Table_Model : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit Prop_Table_Model(Table_Tab& tab, QObject* parent = nullptr) : QAbstractTableModel(parent), tab_(tab) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  void Reset() { beginResetModel(); endResetModel(); }
  void Cells_Changed();

 private:
  Table_Tab& tab_;
};

// Which editor the next placement opens.
enum class Editor_Kind { Text, List };

class Prop_Cell_Delegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  Prop_Cell_Delegate(Prop_Grid_Host& window, int tab, QObject* parent) : QStyledItemDelegate(parent), window_(window), tab_(tab) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  Editor_Kind next_kind = Editor_Kind::Text;
  List_Entries next_entries;

 private:
  Prop_Grid_Host& window_;
  int tab_;
};

class Prop_Grid : public QTableView {
  Q_OBJECT
 public:
  Prop_Grid(Prop_Grid_Host& window, int tab, Table_Tab& table);
  Prop_Table_Model* Model() const { return model_; }
  Prop_Cell_Delegate* Delegate() const { return delegate_; }

  // Opens an editor over the current cell.
  void Open_Editor(Editor_Kind kind, const List_Entries& entries);
  // The open editor (nullptr when idle), and ending it.
  QWidget* Editor() const { return editor_; }
  QLineEdit* Text_Editor() const;
  QComboBox* List_Editor() const;
  void End_Edit(bool keep);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class Prop_Cell_Delegate;
  Prop_Grid_Host& window_;
  int tab_;
  Prop_Table_Model* model_;
  Prop_Cell_Delegate* delegate_;
  QPointer<QWidget> editor_;
  QModelIndex editor_index_;
  bool pressing_ = false;
  bool swallow_click_ = false;
};

}  // namespace kx
