// The list control: a table that holds one page, and a scroll bar of its own that asks the owner for the next.
#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "runtime/qt_text.h"
#include "runtime/windows/look.h"
#include "runtime/windows/view.h"

namespace zam {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Holds its own copy of the rows, so that show() can tell whether the owner has changed them
// since. Each row must have a cell for every column, as data() looks them up unchecked.
class PageModel : public QAbstractTableModel {
public:
    PageModel(std::vector<ListColumn> columns, QObject* parent)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    // False if it showed them already.
    bool show(const Rows& rows) {
        // A reset makes the table drop its current cell and selection, so it is worth avoiding;
        // display() sets both again afterwards.
        if (rows == rows_) return false;
        beginResetModel();
        rows_ = rows;
        endResetModel();
        return true;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : std::ssize(rows_); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : std::ssize(columns_); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) return alignment_for(columns_[index.column()].align).toInt();
        if (role != Qt::DisplayRole) return {};
        // A line break would otherwise split the text inside a row that is one line high.
        return qt(rows_[index.row()][index.column()]).replace('\n', ' ');
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= std::ssize(columns_)) return {};
        if (role == Qt::TextAlignmentRole) return alignment_for(columns_[section].align).toInt();
        return role == Qt::DisplayRole ? qt(columns_[section].header) : QVariant();
    }

private:
    std::vector<ListColumn> columns_;
    Rows rows_;
};

std::optional<ListMove> move_for_key(int key) {
    switch (key) {
        case Qt::Key_Up: return ListMove::up;
        case Qt::Key_Down: return ListMove::down;
        case Qt::Key_Left: return ListMove::left;
        case Qt::Key_Right: return ListMove::right;
        case Qt::Key_PageUp: return ListMove::page_up;
        case Qt::Key_PageDown: return ListMove::page_down;
        case Qt::Key_Home: return ListMove::top;
        case Qt::Key_End: return ListMove::bottom;
        default: return std::nullopt;
    }
}

// The table never moves its own highlight on a key or click. Input is caught in eventFilter() and
// handed to the listener as a step, the step calls the owner's handler in box_, and display() then
// copies the box to the widgets. Only scrolling sideways and dragging column widths are left to
// Qt, and measure() brings those widths back into the box.
class ListView : public View {
public:
    ListView(const ControlTraits& traits, QWidget* parent, Listener& listener)
        : View(traits), box_(*traits.list), listener_(listener) {
        widget = new QWidget(parent);
        table_ = new QTableView(widget);
        // The model copies the columns, so widths that measure() writes to the box do not reach
        // it; the table's header holds the widths on the screen.
        model_ = new PageModel(box_.columns, table_);
        bar_ = new QScrollBar(Qt::Vertical, widget);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(table_);
        layout->addWidget(bar_);
        set_up_table();
        set_up_bar();
    }

    QList<QWidget*> focus_widgets() const override { return {table_}; }

    QSize needed_size() const override {
        // A list that fills its window asks only for a minimum; otherwise it wants room for all
        // its columns.
        if (traits.fills) return {pixels(80), pixels(40)};
        return {std::max(full_width(), pixels(traits.width)), pixels(std::max(traits.height, 40))};
    }

    int full_width() const override {
        return table_->horizontalHeader()->length() + 2 * table_->frameWidth() + bar_->sizeHint().width();
    }

    void display() override {
        if (model_->show(box_.rows)) make_room_for_numbers();
        // NoUpdate has no bits set, so adding it leaves a single cell selected, while Rows extends
        // the selection to the whole row.
        const auto whole_row = box_.column ? QItemSelectionModel::NoUpdate : QItemSelectionModel::Rows;
        // A row of -1 gives an invalid index, which leaves no row highlighted.
        table_->selectionModel()->setCurrentIndex(model_->index(box_.row, box_.column.value_or(0)),
                                                  QItemSelectionModel::ClearAndSelect | whole_row);
        // While the user holds the thumb it stays under the mouse; sliderReleased compares where
        // it was let go with box_.thumb.
        if (!bar_->isSliderDown()) bar_->setValue(box_.thumb);
    }

    void measure() override {
        for (int i = 0; i < std::ssize(box_.columns); ++i) box_.columns[i].width = units(table_->columnWidth(i));
        const int page_size = rows_that_fit();
        // The new size is stored before on_resize runs, so the owner sees it there. A size of 0
        // means never measured: the first measurement does not count as a change.
        const int before = std::exchange(box_.page_size, page_size);
        if (before != 0 && before != page_size) run_step(box_.on_resize);
    }

private:
    void set_up_table() {
        table_->setModel(model_);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setTabKeyNavigation(false);
        table_->setAutoScroll(false);
        table_->setWordWrap(false);
        table_->setAlternatingRowColors(!box_.column);
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // on_key() moves this scroll bar by pixels; scrolling per item would make its value count
        // columns instead.
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setMinimumSectionSize(1);
        table_->verticalHeader()->setDefaultSectionSize(pixels(9.5));
        QHeaderView* header = table_->horizontalHeader();
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
        header->setMinimumSectionSize(pixels(4));
        // Done before sectionResized is connected, so that setting the first widths does not post
        // a resize for each column.
        for (int i = 0; i < std::ssize(box_.columns); ++i) header->resizeSection(i, first_width(box_.columns[i]));
        connect(header, &QHeaderView::sectionResized, this, [this] { listener_.post_resized(); });
        // Keys arrive at the table, but mouse events at its viewport, so both need the filter.
        table_->installEventFilter(this);
        table_->viewport()->installEventFilter(this);
    }

    void set_up_bar() {
        bar_->setRange(0, 100);
        bar_->setPageStep(25);
        // Only the kind of action matters, not the value the bar reaches by it: display() puts the
        // thumb back to box_.thumb. A drag gives none of these actions and waits for the release.
        connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
            if (action == QScrollBar::SliderSingleStepSub) post(ListMove::up);
            if (action == QScrollBar::SliderSingleStepAdd) post(ListMove::down);
            if (action == QScrollBar::SliderPageStepSub) post(ListMove::page_up);
            if (action == QScrollBar::SliderPageStepAdd) post(ListMove::page_down);
            if (action == QScrollBar::SliderToMinimum) post(ListMove::top);
            if (action == QScrollBar::SliderToMaximum) post(ListMove::bottom);
        });
        // The thumb knows only top, middle and bottom: dragging it to an end goes there, anywhere else turns a page.
        connect(bar_, &QScrollBar::sliderReleased, this, [this] {
            const int place = bar_->sliderPosition();
            if (place == box_.thumb) return;
            // With the thumb at 50, a release at 5 goes to the top, at 30 a page up, at 70 a page
            // down and at 95 to the bottom.
            if (place < box_.thumb) return post(place < 10 ? ListMove::top : ListMove::page_up);
            post(place > 90 ? ListMove::bottom : ListMove::page_down);
        });
        bar_->installEventFilter(this);
    }

    // In whole units, as widths are saved: a list that fitted its window must fit it the next time too.
    int cell_width(int content) const { return pixels(units(content) + 6); }

    int first_width(const ListColumn& column) const {
        if (!box_.widen_columns) return pixels(column.width);
        const int header = table_->fontMetrics().horizontalAdvance(qt(column.header));
        // A text of more than 40 characters does not claim its full width at the start: its column
        // gets the larger of its set width and what the header needs.
        const bool long_text = column.picture.kind() == Picture::Kind::text && column.picture.width() > 40;
        const int content = long_text ? 0 : picture_width(column.picture, table_->font());
        return std::max(pixels(column.width), cell_width(std::max(header, content)));
    }

    // Columns only grow here, so paging through rows of different lengths does not make them jump
    // back and forth. Text columns keep their width.
    void make_room_for_numbers() {
        for (int i = 0; i < std::ssize(box_.columns); ++i) {
            if (box_.columns[i].picture.kind() == Picture::Kind::text) continue;
            for (const auto& row : box_.rows) {
                const int needed = cell_width(table_->fontMetrics().horizontalAdvance(qt(row[i])));
                if (needed > table_->columnWidth(i)) table_->setColumnWidth(i, needed);
            }
        }
    }

    // Worked out rather than read off the viewport, which Qt lays out only later.
    int rows_that_fit() const {
        const int frame = 2 * table_->frameWidth();
        const bool scrolls = full_width() > widget->width();
        // With a height of 200, a frame of 2 in all, a header of 24 and rows of 19, 174 are left
        // and 9 whole rows fit. A widget too low for even one still reports 1.
        const int room = widget->height() - frame - table_->horizontalHeader()->sizeHint().height() -
                         (scrolls ? table_->horizontalScrollBar()->sizeHint().height() : 0);
        return std::max(room / table_->verticalHeader()->defaultSectionSize(), 1);
    }

    // The step runs later, so the move is captured by value. on_move is called without a check and
    // must be set.
    void post(ListMove move) {
        listener_.post_step([this, move] { box_.on_move(move); });
    }

    // Returning true keeps an event from Qt's own handling. Mouse moves and releases over the rows
    // are swallowed so that dragging cannot change the selection behind the owner's back.
    bool eventFilter(QObject* target, QEvent* event) override {
        const bool on_rows = target == table_->viewport();
        switch (event->type()) {
            case QEvent::Resize: listener_.post_resized(); return false;
            case QEvent::KeyPress: return target == table_ && on_key(static_cast<QKeyEvent&>(*event));
            case QEvent::Wheel: return on_wheel(static_cast<QWheelEvent&>(*event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: return on_rows && on_click(static_cast<QMouseEvent&>(*event));
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease: return on_rows;
            default: return false;
        }
    }

    bool on_key(const QKeyEvent& key) {
        // Let through so that Qt can move the focus on. All other keys end here, used or not,
        // which also keeps the table's own key search from starting.
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
        const auto move = move_for_key(key.key());
        const QString text = key.text();
        // When whole rows are highlighted there is no cell to move to, so left and right scroll
        // the columns by 40 units.
        if (!box_.column && (move == ListMove::left || move == ListMove::right)) {
            QScrollBar* sideways = table_->horizontalScrollBar();
            sideways->setValue(sideways->value() + pixels(move == ListMove::left ? -40 : 40));
        } else if (move) {
            post(*move);
        } else if (box_.on_character && !text.isEmpty() && text[0].isPrint() && !text[0].isSpace() &&
                   !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The text is copied into the step, as the key event is gone by the time it runs.
            listener_.post_step([this, character = text.toStdString()] { box_.on_character(character); });
        }
        return true;
    }

    bool on_wheel(const QWheelEvent& wheel) {
        // A mostly sideways turn is left to Qt, which scrolls the columns.
        if (std::abs(wheel.angleDelta().x()) > std::abs(wheel.angleDelta().y())) return false;
        // A usual wheel notch is 120, so a row takes 40 and one notch gives three moves. Finer
        // turns add up: two of 25 make 50, which gives one move and leaves 10 for the next event.
        constexpr int turn_per_row = QWheelEvent::DefaultDeltasPerStep / 3;
        for (turned_ += wheel.angleDelta().y(); std::abs(turned_) >= turn_per_row;) {
            post(turned_ > 0 ? ListMove::wheel_up : ListMove::wheel_down);
            turned_ += turned_ > 0 ? -turn_per_row : turn_per_row;
        }
        return true;
    }

    bool on_click(const QMouseEvent& mouse) {
        const QPoint point = mouse.position().toPoint();
        const int row = table_->rowAt(point.y());
        // Right of the last column columnAt() gives -1, which counts as the first column. Below
        // the last row the -1 from rowAt() stays, and the click is dropped.
        const int column = std::max(table_->columnAt(point.x()), 0);
        if (row < 0 || mouse.button() != Qt::LeftButton) return true;
        listener_.post_step([this, row, column, twice = mouse.type() == QEvent::MouseButtonDblClick] {
            // The owner may have put fewer rows in the box between the click and this step.
            if (row >= std::ssize(box_.rows)) return;
            // Qt reports a double click as a press and then a double-click event, so on_click runs
            // for both, the second time just before on_double_click.
            box_.on_click(row, column);
            if (twice) run_step(box_.on_double_click);
        });
        return true;
    }

    // A reference to the list in the traits, which is shared with the owner and must outlive this
    // view.
    ListBox& box_;
    Listener& listener_;
    QTableView* table_;
    PageModel* model_;
    QScrollBar* bar_;
    // The wheel's turn not yet used up, between -39 and 39 once on_wheel() is done.
    int turned_ = 0;
};

}  // namespace

// The traits must have a list, as the constructor dereferences it at once.
std::unique_ptr<View> make_list_view(const ControlTraits& traits, QWidget* parent, Listener& listener) {
    return std::make_unique<ListView>(traits, parent, listener);
}

}  // namespace zam
