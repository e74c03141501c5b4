#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>

#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The desktop of a busy machine: it holds back its answers to what the program asks for a window, until the test
// gives them in an order that such a desktop was seen to give.
class BusyDesktop : public QObject {
public:
    BusyDesktop() { qApp->installEventFilter(this); }
    ~BusyDesktop() override { qApp->removeEventFilter(this); }

    // From here on it answers at once.
    void go_on() { holding_ = false; }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        return holding_ && target->isWindowType() && event->spontaneous() &&
               (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange);
    }

    bool holding_ = true;
};

QDialog& dialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) return *dialog;
    }
    throw std::runtime_error("no dialog");
}

class WindowPlaces : public AtTheScreen {
protected:
    // Opens a window at 10, 20 of 200 by 100, notes how it has come up, and closes it.
    void show(bool resizable, const Step& then = {}) {
        open([&] {
            String text(10);
            Control control = memo(text).size(40, 20);
            run_window(
                "Trial",
                {.place = {10, 20, 200, 100}, .controls = {resizable ? control.fills() : control}, .on_open = [&] {
                     place = rt_window_place();
                     maximized = rt_window_maximized();
                     run_step(then);
                 }});
        });
        keys("Esc");
    }

    // The same as a window of its own on the desktop, as before the frame opens; it stays open.
    void start_alone() {
        start([] {
            String text(10);
            run_window("Trial", {.place = {10, 20, 200, 100}, .controls = {memo(text).size(40, 20).fills()}});
        });
    }

    static Texts saved() {
        Texts values;
        for (const char* entry : {"Maximize", "XPosit", "YPosit", "Width", "Height"}) {
            values.push_back(rt_get_ini("Trial", entry, "ZAM10.ini"));
        }
        return values;
    }

    static void save(const Texts& values) {
        const Texts entries = {"XPosit", "YPosit", "Width", "Height", "Maximize"};
        for (std::size_t i = 0; i < entries.size(); ++i) rt_put_ini("Trial", {{entries[i], values[i]}}, "ZAM10.ini");
    }

    Place place;
    bool maximized = false;
};

TEST_F(WindowPlaces, AWindowComesBackAsItWasLeftAndAMaximizedOneKeepsItsNormalPlace) {
    show(true, [] { rt_set_window_place({30, 40, 250, 150}); });
    show(true, rt_maximize_window);
    EXPECT_THAT(place, FieldsAre(30, 40, 250, 150));
    EXPECT_FALSE(maximized);
    show(true);
    EXPECT_THAT(place, FieldsAre(30, 40, 250, 150));
    EXPECT_TRUE(maximized);
}

TEST_F(WindowPlaces, WhatTheDesktopDoesOnTheWayToMaximizingARestoredWindowNeverBecomesItsNormalPlace) {
    start_alone();
    const QRect first = dialog().geometry();
    keys("Esc");
    // What the desktop says and does about the window, in orders seen on a busy machine.
    const auto report = [&](QWindow& window, const std::string& what) {
        if (what == "maximized") window.setWindowStates(Qt::WindowMaximized);
        if (what == "not maximized") window.setWindowStates(Qt::WindowNoState);
        if (what == "at its first place") window.setGeometry(first);
        if (what == "at the maximized size") {
            window.setGeometry({window.position(), QGuiApplication::primaryScreen()->availableGeometry().size()});
        }
        if (what == "moved by the user") window.setGeometry({50, 60, 300, 200});
        settle();
    };
    const Texts orders[] = {
        {"maximized"},
        {"not maximized", "at the maximized size", "maximized"},
        {"not maximized", "at its first place", "maximized"},
        {"not maximized", "at its first place", "at the maximized size", "maximized"},
    };
    for (const Texts& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        save({"30", "40", "250", "150", "Yes"});
        BusyDesktop desktop;
        start_alone();
        desktop.go_on();
        for (const std::string& what : order) report(*dialog().windowHandle(), what);
        EXPECT_TRUE(dialog().isMaximized());
        keys("Esc");
        EXPECT_THAT(saved(), ElementsAre("Yes", "30", "40", "250", "150"));
    }

    // Once the desktop has maximized it, what the user does counts.
    BusyDesktop desktop;
    start_alone();
    desktop.go_on();
    for (const char* what : {"maximized", "not maximized", "moved by the user"}) report(*dialog().windowHandle(), what);
    keys("Esc");
    EXPECT_THAT(saved(), ElementsAre("No", "25", "30", "150", "100"));
}

TEST_F(WindowPlaces, AnEntryThatIsBadCountsAsAbsent) {
    const struct {
        Texts saved;
        int x;
        bool maximized;
    } cases[] = {
        {{"30.4", "40", "250", "150", "yes"}, 30, false}, {{"0", "40", "250", "150", "Yes"}, 10, false},
        {{"30", "40", "250", "", "Yes"}, 10, true},       {{"left", "40", "250", "150", "No"}, 10, false},
        {{"30", "1e99", "250", "150", "No"}, 10, false},  {{"30", "40", "-250", "150", "No"}, 10, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.saved));
        save(each.saved);
        show(true);
        EXPECT_EQ(place.x, each.x);
        EXPECT_EQ(maximized, each.maximized);
    }
}

TEST_F(WindowPlaces, AFixedWindowKeepsItsSizeAndOneOffTheScreenComesIntoView) {
    save({"30000", "-500", "20", "20", "Yes"});
    show(false);
    EXPECT_THAT(place, FieldsAre(testing::Lt(640 - 200), 0, 200, testing::Ge(100)));
    EXPECT_FALSE(maximized);
}

}  // namespace
}  // namespace zam::test
