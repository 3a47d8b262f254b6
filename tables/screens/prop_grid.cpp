/*
 * Shows a tab's Table_Grid as a Qt table and turns clicks, keys and finished edits into calls on
 * the host window. Open_Editor(), not the view's own triggers, starts an edit, and the delegate
 * then builds a text box or a list over the current cell. A kept edit goes through setModelData(),
 * which writes to the grid with Commit_Cell and refreshes the view with Cells_Changed(). The model
 * holds no copy of the cells, so code that changes the grid elsewhere has to announce it through
 * the model.
 */
#include "tables/screens/prop_grid.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "common/notices.h"
#include "common/units.h"
#include "tables/engine/prop_editor.h"

namespace kx {

namespace {

Qt::Alignment Qt_Align(Cell_Align a) {
  switch (a) {
    case Cell_Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Cell_Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Cell_Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
QColor Qt_Colour(std::int32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The keys of an in-cell editor: Enter commits and Escape abandons at once (nothing waits
// for the event loop); in the text box every key counts as a change, Escape included.
class Editor_Keys : public QObject {
 public:
  // The parent is the editor widget itself, so the filter is deleted together with it.
  Editor_Keys(Prop_Grid_Host& window, int tab, bool text, QObject* parent)
      : QObject(parent), window_(window), tab_(tab), text_(text) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    if (text_) window_.mark_changed(tab_);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // In a list, moving through the entries is not yet a change; Enter makes it one. The text
      // box was already marked above.
      if (!text_) window_.mark_changed(tab_);
      window_.end_edit(tab_, true);
      return true;
    }
    if (key == Qt::Key_Escape) {
      window_.end_edit(tab_, false);
      return true;
    }
    return false;
  }

 private:
  Prop_Grid_Host& window_;
  int tab_;
  bool text_;
};

}  // namespace

// ---- model

int Prop_Table_Model::rowCount(const QModelIndex& parent) const {
  // Grid row 0 holds the captions, so 5 grid rows show as 4; the max keeps an empty grid at 0
  // instead of -1. A valid parent has no children, as the table is flat.
  return parent.isValid() ? 0 : std::max(tab_.grid.Rows() - 1, 0);
}

int Prop_Table_Model::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : tab_.grid.Cols();
}

QVariant Prop_Table_Model::data(const QModelIndex& index, int role) const {
  // View row 0 is grid row 1.
  const int r = index.row() + 1, c = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return QString::fromStdString(tab_.grid.Cell(r, c));
    case Qt::TextAlignmentRole:
      // The alignment list may be shorter than the grid is wide; columns beyond its end are
      // left-aligned.
      return QVariant::fromValue(Qt_Align(c < static_cast<int>(tab_.grid.aligns.size()) ? tab_.grid.aligns[static_cast<size_t>(c)] : Cell_Align::Left));
    case Qt::BackgroundRole: {
      // A colour set on the cell wins over the grey of column 0.
      std::int32_t k = tab_.grid.Colour(r, c);
      if (k != Default_Colour) return Qt_Colour(k);
      if (c == 0) return QColor(240, 240, 240);  // the fixed record-number column
      return {};
    }
    default: return {};
  }
}

QVariant Prop_Table_Model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(tab_.grid.Cell(0, section));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(section == 0 ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
      std::int32_t k = tab_.grid.Colour(0, section);
      return k != Default_Colour ? QVariant(Qt_Colour(k)) : QVariant();
    }
    default: return {};
  }
}

// Every cell is editable here because the view refuses to open an editor on one that is not;
// whether an edit starts is left to the window, which is told of the click.
Qt::ItemFlags Prop_Table_Model::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Announces the whole grid and its captions, not just one cell, because Commit_Cell is given the
// whole grid. The checks avoid building an index in an empty table. A changed number of rows or
// columns needs Reset() instead.
void Prop_Table_Model::Cells_Changed() {
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// ---- delegate

QWidget* Prop_Cell_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  // window_.grid() must already return this tab's grid, since the editor is recorded there at the
  // end for End_Edit() to find.
  auto* grid = window_.grid(tab_);
  QWidget* editor = nullptr;
  // Open_Editor() sets next_kind and next_entries just before the view calls this.
  if (next_kind == Editor_Kind::Text) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString("DAT_%1").arg(tab_));
    box->installEventFilter(new Editor_Keys(window_, tab_, true, box));
    editor = box;
  } else {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString("LST_%1").arg(tab_));
    list->setEditable(false);
    list->installEventFilter(new Editor_Keys(window_, tab_, false, list));
    for (const List_Entry& e : next_entries) list->addItem(QString::fromStdString(e.text), e.code);
    // A pick commits at once and closes the list.
    auto* self = const_cast<Prop_Cell_Delegate*>(this);
    // activated comes only from the user, not from setCurrentIndex(). commitData leads the view to
    // setModelData() and closeEditor to Prop_Grid::closeEditor(), so the value is stored before
    // the list goes away.
    connect(list, &QComboBox::activated, self, [self, list, this] {
      window_.mark_changed(tab_);
      emit self->commitData(list);
      emit self->closeEditor(list, QAbstractItemDelegate::NoHint);
    });
    editor = list;
  }
  grid->editor_ = editor;
  grid->editor_index_ = index;
  return editor;
}

void Prop_Cell_Delegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Placed once: later changes of the grid do not overwrite what is being typed.
  if (editor->property("kxPlaced").toBool()) return;
  // The view calls this again when dataChanged covers the open cell, as Cells_Changed() makes it
  // do. The mark sits on the widget, so a new editor starts without it.
  editor->setProperty("kxPlaced", true);
  const std::string text = index.data(Qt::EditRole).toString().toStdString();
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    box->setText(QString::fromStdString(text));
    box->selectAll();
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // A text that is not among the entries leaves the list without a pick, so that ending
    // the edit keeps it.
    const QSignalBlocker placing(list);
    // The first entry that matches without regard to case is picked, so "psi" finds "Psi"; -1
    // means no pick.
    int found = -1;
    for (int i = 0; i < list->count() && found < 0; ++i)
      if (Upper_Case(list->itemText(i).toStdString()) == Upper_Case(text)) found = i;
    list->setCurrentIndex(found);
  }
}

// Stores the edit in the tab's grid directly, leaving the model argument unused. It is reached
// from End_Edit() and from a pick in the list. The tab number doubles as the Table_Kind value, so
// the two numberings must stay in step.
void Prop_Cell_Delegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  if (!window_.Load_Complete) return;
  std::string text;
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    text = box->text().toStdString();
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // No pick means the cell's text was not among the entries; returning here keeps that text.
    if (list->currentIndex() < 0) return;
    text = list->currentText().toStdString();
  } else {
    return;
  }
  Table_Tab& tab = window_.table(tab_);
  Notices found;
  Commit_Cell(static_cast<Table_Kind>(tab_), tab.grid, index.row() + 1, index.column(), text, window_.Edit_Old_Text,
              found);
  Show_Notices(found);
  window_.grid(tab_)->Model()->Cells_Changed();
}

// ---- grid

Prop_Grid::Prop_Grid(Prop_Grid_Host& window, int tab, Table_Tab& table)
    : window_(window), tab_(tab), model_(new Prop_Table_Model(table, this)), delegate_(new Prop_Cell_Delegate(window, tab, this)) {
  setObjectName(QString("GRD_%1").arg(tab));
  setModel(model_);
  setItemDelegate(delegate_);
  verticalHeader()->hide();
  // Switches off the view's own ways of starting an edit; Open_Editor() still works because it
  // calls edit() itself.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setToolTip("Click To Edit A Cell");
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    window_.User_Click = true;
    window_.caption_clicked(tab_, c);
  });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex&) {
    // The flag cancels a single click and is cleared by it, so the next click is reported again.
    if (swallow_click_) {
      swallow_click_ = false;
      return;
    }
    window_.cell_clicked(tab_);
  });
  // Scrolling would move the cell away from under its editor, so it ends the edit and keeps the
  // value.
  auto commit = [this] { window_.end_edit(tab_, true); };
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, commit);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, commit);
}

// Gives nullptr when no editor is open and also when the open one is a list.
QLineEdit* Prop_Grid::Text_Editor() const { return qobject_cast<QLineEdit*>(editor_.data()); }
QComboBox* Prop_Grid::List_Editor() const { return qobject_cast<QComboBox*>(editor_.data()); }

void Prop_Grid::Open_Editor(Editor_Kind kind, const List_Entries& entries) {
  // Both must be set before edit(), which calls createEditor() before it returns.
  delegate_->next_kind = kind;
  delegate_->next_entries = entries;
  edit(currentIndex());
  // edit() opens nothing when there is no valid current cell, hence the check.
  if (editor_) editor_->setFocus();
}

// Does nothing when idle. The pointer is copied because closeEditor() clears editor_. The stored
// index is a plain QModelIndex, so an edit has to end before the model is reset.
void Prop_Grid::End_Edit(bool keep) {
  if (!editor_) return;
  QWidget* editor = editor_;
  if (keep) delegate_->setModelData(editor, model_, editor_index_);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Prop_Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The view also comes here by itself, for example after a pick, so editor_ is cleared here and
  // not in End_Edit(). The comparison keeps the close of an older editor from forgetting a newer
  // one.
  if (editor == editor_) editor_ = nullptr;
  QTableView::closeEditor(editor, hint);
}

void Prop_Grid::keyPressEvent(QKeyEvent* event) {
  // Without an open editor, Enter acts as a click on the current cell, or on its column's caption
  // while the mouse is over the header.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !editor_) {
    window_.User_Click = true;
    if (horizontalHeader()->underMouse()) window_.caption_clicked(tab_, currentIndex().column());
    else window_.cell_clicked(tab_);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void Prop_Grid::mousePressEvent(QMouseEvent* event) {
  // The base class changes the current cell within this call, so currentChanged() can tell a mouse
  // press from a move by key or by code.
  pressing_ = true;
  QTableView::mousePressEvent(event);
  pressing_ = false;
}

void Prop_Grid::mouseReleaseEvent(QMouseEvent* event) {
  // Set before the base class runs, because that call emits clicked and so reaches cell_clicked().
  window_.User_Click = true;
  QTableView::mouseReleaseEvent(event);
}

void Prop_Grid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  // The release that ends a double-click opens no second editor.
  swallow_click_ = true;
  window_.cell_double_clicked(tab_);
}

void Prop_Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // A press on the cell that is already current does not come here, so its click is reported as
  // usual, and so is one on a row that is not offered.
  if (window_.picking() && current.isValid() && window_.row_offered(tab_, current.row() + 1) && pressing_)
    swallow_click_ = true;  // the click that picked a row opens no editor
}

}  // namespace kx
