/*
 * Drives the menus, the button bar and the windows inside the frame of a running program. The
 * fixture starts the program anew for each test, which then acts by clicks or keys and looks at
 * titles, values or the Qt widgets themselves. The helpers search all widgets of the application,
 * hidden ones included, which is how a test can tell a menu or button that is not made yet from
 * one that is merely not shown.
 */
#include <QApplication>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <map>

#include "shell/work_areas.h"
#include "tests/shell/program.h"

namespace zam::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes out the ampersands that mark the access keys, since menu items are looked up here by their
// plain text.
std::string unmarked(std::string text) { return std::erase(text, '&'), text; }

// A hint that means different things in different work areas is listed with its area.
std::string window_opened_by(const WorkArea& area, const Task& task) {
    static const std::map<std::string, std::string> titles = {
        {"Customer Invoices", "A/R Invoices"},
        {"A/R Invoices", "A/R Invoices"},
        {"Cash Receipts", "Cash Receipts"},
        {"Checkbooks", "Not Installed"},
        {"G/L Transactions", "G/L Transactions"},
        {"Payroll Entry", "Payroll Entries"},
        {"Customers", "Customers"},
        {"Sales Reps", "Sales Reps"},
        {"Ship Via Codes", "Ship Via Codes"},
        {"Territories", "Territories"},
        {"Customer Statements", "Customer Statements"},
        {"Aging Report", "A/R Aging"},
        {"Accounts Receivable: Update Balances", "Update Balances"},
        {"A/R Setup", "Change A/R Settings"},
        {"Vendors", "Vendors"},
        {"G/L Batch Transactions", "G/L Transactions"},
        {"General Ledger Accounts", "G/L Accounts"},
        {"General Ledger: Categories", "Categories"},
        {"Profit Centers", "Profit Centers"},
        {"Order Entry", "Current Orders"},
        {"Inventory Items", "Inventory Items"},
        {"Employees", "Employees"},
        {"Users", "Users"},
        {"Modules", "Modules"},
        {"Access Levels", "Accesses"},
        {"Change User", "System Security"},
        {"System Settings", "Add :  (New)"},
    };
    // The name with its area is tried first, so "General Ledger: Categories" finds its window,
    // while a Categories task of another area falls through to the end.
    for (const std::string& name : {area.hint + ": " + task.hint, task.hint}) {
        if (titles.contains(name)) return titles.at(name);
    }
    // A task without an entry above is expected to be unavailable, so one that gains a window of
    // its own fails the test until it is listed.
    return "Not Available";
}

QMdiSubWindow& window_titled(const QString& title) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget); window && window->windowTitle() == title) {
            return *window;
        }
    }
    throw std::runtime_error("no window " + title.toStdString());
}

// The accessible names of the buttons that the bar has made, shown or not. None of them takes the focus from the
// window in which the user is working.
Texts bar_buttons() {
    Texts names;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
            for (const QPushButton* button : dock->findChildren<QPushButton*>()) {
                names.push_back(button->accessibleName().toStdString());
                // Qt::TabFocus leaves out focus by click, which is what would pull the keys away
                // from a form.
                EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << names.back();
            }
        }
    }
    return names;
}

// How many items the menu of that title holds; -1 if there is no such menu.
qsizetype items_in(const std::string& title) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && unmarked(menu->title().toStdString()) == title) {
            return menu->actions().size();
        }
    }
    return -1;
}

class Menu : public Program {
protected:
    Menu() { start_program(); }

    // Closes the one window that is open, and tells its title.
    std::string close_window() {
        // The title is read before Esc, while there is still a window to ask. The checks around it
        // make sure that exactly one window was open and that none is left for the next step.
        const std::string opened = title();
        EXPECT_THAT(titles(), ElementsAre(opened));
        keys("Esc");
        EXPECT_THAT(titles(), IsEmpty());
        return opened;
    }
};

TEST_F(Menu, EveryTaskOpensItsWindowFromTheMenuAndFromTheBar) {
    for (const WorkArea& area : work_areas()) {
        // Brings the area's group to the front of the bar, where its tasks are pressed below.
        press(area.hint);
        for (const Task& task : area.tasks) {
            if (task.text.empty()) continue;
            SCOPED_TRACE(area.hint + ": " + task.hint);
            menu({"File", unmarked(area.text), unmarked(task.text)});
            EXPECT_EQ(close_window(), window_opened_by(area, task));
            // Where a task has the same hint as its area, number 0 is the area's own button and
            // number 1 the task's.
            press(task.hint, task.hint == area.hint ? 1 : 0);
            EXPECT_EQ(close_window(), window_opened_by(area, task));
        }
    }
}

TEST_F(Menu, EveryWayToTheHelpTopicsLeadsThere) {
    keys("Alt+F1");
    const std::string topics = close_window();
    EXPECT_THAT(topics, testing::HasSubstr("Help"));
    press("Help Topics");
    EXPECT_EQ(close_window(), topics);
    menu({"Help", "Search for Help On..."});
    EXPECT_EQ(close_window(), topics);
}

TEST_F(Menu, TheBarLeavesTheKeysWithTheWindowInFront) {
    type_a_profit_center();
    press("Payroll");
    press("Departments");
    press("Cancel");
    // Goes on from "North" only if the focus and the cursor are still where they were before the
    // three clicks.
    type("ern");
    EXPECT_EQ(value("Description"), "Northern");
}

TEST_F(Menu, TheBarWaitsForNotAvailableButNotForOtherWindows) {
    press("Checkbooks");
    press("Checkbooks");
    press("System Settings");
    // Counted from 0, so this is the fifth button of that name. Its window blocks the bar, as Quit
    // shows, while the two Checkbooks windows before it did not.
    press("Not Available", 4);
    EXPECT_THAT(titles(), ElementsAre("Not Installed", "Not Installed", "Not Available"));
    EXPECT_FALSE(enabled("Quit"));
    press("Cancel");
    EXPECT_TRUE(enabled("Quit"));
    EXPECT_EQ(title(), "Not Installed");
}

TEST_F(Menu, AMenuIsFilledWhenItIsFirstOpenedAndThenWorksByKeys) {
    // Here 0 means that the menu exists but is still empty, and -1 that it has not been made.
    // Opening File makes the area menus, and only the one that is opened is filled: 13 items for
    // G/L, none for A/R. The second opening must not add them again.
    EXPECT_EQ(items_in("File"), 0);
    EXPECT_EQ(items_in("G/L Menu"), -1);
    EXPECT_EQ(items_in("Help"), 5) << "for its key";
    keys("Alt+F, G, P");
    EXPECT_EQ(close_window(), "Profit Centers");
    EXPECT_EQ(items_in("G/L Menu"), 13);
    EXPECT_EQ(items_in("A/R Menu"), 0);
    EXPECT_EQ(items_in("Edit"), 0);
    keys("Alt+F, G, A");
    EXPECT_EQ(close_window(), "G/L Accounts");
    EXPECT_EQ(items_in("G/L Menu"), 13);
}

TEST_F(Menu, TheBarMakesTheButtonsOfAGroupOnlyWhenItIsFirstShown) {
    EXPECT_EQ(bar_buttons().size(), 20);
    EXPECT_THAT(bar_buttons(), Contains("Scheduling"));
    EXPECT_THAT(bar_buttons(), testing::Not(Contains("Liability Checks")));
    press("Payroll");
    EXPECT_EQ(bar_buttons().size(), 30);
    EXPECT_THAT(bar_buttons(), Contains("Liability Checks"));
    press("Daily Work");
    press("Payroll");
    // Still the 20 buttons from the start and the 10 that Payroll added: coming back to a group
    // shows its buttons and makes no second set.
    EXPECT_EQ(bar_buttons().size(), 30);
    press("Employees");
    EXPECT_EQ(close_window(), "Employees");
}

TEST_F(Menu, TheBarClosesAndStartsAgainOnItsFirstGroup) {
    const Step by_menu = [&] { menu({"Window", "Button Bar"}); };
    const Step by_close_box = [&] { press("Close"); };
    for (const Step& close_bar : {by_menu, by_close_box}) {
        // Moves the bar off its first group, so that seeing Scheduling again proves a fresh start
        // and not a bar left as it was.
        press("Payroll");
        EXPECT_FALSE(visible("Scheduling"));
        close_bar();
        EXPECT_FALSE(visible("Quit"));
        by_menu();
        EXPECT_TRUE(visible("Scheduling"));
    }
}

TEST_F(Menu, WhatTheEditMenuDoesIsSaved) {
    type_a_profit_center();
    keys("Ctrl+A");
    menu({"Edit", "Cut"});
    EXPECT_EQ(value("Description"), "");
    menu({"Edit", "Undo"});
    // Selects the last two letters of the restored "North", so "th" is copied. Pasted into the
    // reopened form, it replaces the whole description.
    keys("End, Shift+Left, Shift+Left");
    menu({"Edit", "Copy"});
    press("OK");

    press("Change");
    fill("Code", "N");
    keys("Tab");
    menu({"Edit", "Paste"});
    press("OK");
    EXPECT_THAT(highlighted(), ElementsAre("N", "th"));
}

TEST_F(Menu, WindowsAreListedArrangedAndWorkedByKeys) {
    keys("Alt+F, G, P, Alt+F, G, A");
    const QMdiSubWindow& first = window_titled("Profit Centers");
    const QMdiSubWindow& second = window_titled("G/L Accounts");

    keys("Alt+W, 1");
    EXPECT_EQ(title(), "Profit Centers");
    keys("Ctrl+F6");
    EXPECT_EQ(title(), "G/L Accounts");
    keys("Alt+W, C");
    EXPECT_EQ(first.pos(), QPoint());
    // With true, QRect counts only points inside the edges, so the second window has to be set off
    // both down and to the right.
    EXPECT_TRUE(first.geometry().contains(second.pos(), true));

    keys("Alt+-, X");
    EXPECT_TRUE(second.isMaximized());
    keys("Alt+W, I");
    EXPECT_FALSE(second.isMaximized());
    EXPECT_FALSE(first.geometry().intersects(second.geometry()));
    EXPECT_TRUE(first.parentWidget()->rect().contains(first.geometry() | second.geometry()));

    keys("Alt+-, N, Ctrl+Tab");
    keys("Alt+W, A");
    EXPECT_TRUE(second.isMinimized());
    EXPECT_EQ(second.geometry().bottomLeft(), second.parentWidget()->rect().bottomLeft());
}

TEST_F(Menu, TheWindowThatIsUncoveredGetsTheKeys) {
    keys("Alt+F, G, P, Alt+F, G, A, Alt+H, V");
    EXPECT_THAT(texts(), Contains("Checkbook Not Installed!"));
    keys("Return");
    EXPECT_EQ(title(), "G/L Accounts");
    for (const std::string window : {"Alt+H, A", "Alt+H, H", "Alt+F, R", "Alt+F, X"}) {
        // Esc closes the window just opened, and Ins then has to reach the list beneath without a
        // click. The form it opens is closed again for the next round.
        keys(window + ", Esc, Ins");
        EXPECT_EQ(title(), "Add G/L Account  (New)") << window;
        keys("Esc");
    }
}

TEST_F(Menu, PrintSetupReplacesAPrinterThatIsGoneOnlyOnOk) {
    choose_printer("Gone");
    menu({"File", "Print Setup..."});
    EXPECT_EQ(value("Printer"), "PDF file");
    press("Cancel");
    // The dialog already showed another printer, but showing it must not change the stored choice.
    EXPECT_EQ(chosen_printer(), "Gone");
    menu({"File", "Print Setup..."});
    press("OK");
    EXPECT_EQ(chosen_printer(), "");
}

}  // namespace
}  // namespace zam::test
