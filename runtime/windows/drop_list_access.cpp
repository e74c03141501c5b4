/*
 * Gives Qt's accessibility layer its own description of each combo box: the current choice is
 * reported as the value, and the name is left to the base class. A factory hands these objects out
 * whenever Qt asks about a combo box, so it has to be installed before Qt first does.
 */
#include "runtime/windows/drop_list_access.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace zam {
namespace {

class DropListAccess : public QAccessibleWidget {
public:
    explicit DropListAccess(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text what) const override {
        return what == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(what);
    }

    // Its one child is the list of choices, in which the current one is selected.
    int childCount() const override { return 1; }
    // Comparing pointers works because Qt keeps one interface for each object and returns it
    // again.
    int indexOfChild(const QAccessibleInterface* child) const override { return child == this->child(0) ? 0 : -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both actions do the same: they open the list, or close it if it is open.
    void doAction(const QString&) override { box()->view()->isVisible() ? box()->hidePopup() : box()->showPopup(); }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

}  // namespace

void name_drop_lists_by_their_prompts() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* box = qobject_cast<QComboBox*>(object);
        // Null leaves any other object to Qt's other factories. Qt owns the interface that is
        // returned.
        return box ? new DropListAccess(box) : nullptr;
    });
}

}  // namespace zam
