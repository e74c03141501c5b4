// What all windows have in common: keys, focus and layout.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTableView>
#include <QTest>
#include <map>
#include <random>
#include <ranges>

#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

class Windows : public Shop {
protected:
    // The step holds its own copy of the controls, so the list passed in need not outlive this
    // call.
    void show(const Controls& controls) {
        open([=] { plain_window({.title = "Plain", .controls = controls}); });
    }

    // A button that records its own text when pressed, including any & that marks its letter.
    Control noting(const std::string& text) {
        return button(text, [=, this] { pressed.push_back(text); });
    }

    // Where the focus is after each of so many strokes of a key.
    Texts focus_after(const std::string& key, int times) {
        Texts names;
        while (times-- > 0) keys(key), names.push_back(focus());
        return names;
    }

    String first{10};
    String second{10};
    Texts pressed;
};

// How often each widget was painted.
class Paints : public QObject {
public:
    // The filter sits on the application and so sees the paint events of all its widgets for as
    // long as this object lives. It has to exist before the window is shown.
    Paints() { QCoreApplication::instance()->installEventFilter(this); }
    ~Paints() override { QCoreApplication::instance()->removeEventFilter(this); }

    int most() const { return std::ranges::max(counts_ | std::views::values); }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts_[target];
        return false;
    }

    // The entry for no widget keeps the map from being empty, since std::ranges::max needs at
    // least one element.
    std::map<QObject*, int> counts_{{nullptr, 0}};
};

TEST_F(Windows, WhatAFrameShowsAtItsFirstShowIsPaintedOnce) {
    const Paints paints;
    start([] { run_window("", {.kind = WindowKind::frame, .place = {0, 0, 640, 360}}); });
    EXPECT_EQ(paints.most(), 1);
}

TEST_F(Windows, TabGoesRoundInTheOrderOfDeclarationPastWhatCannotBeUsed) {
    // Lower is declared first and has the focus at the start, though it lies at the bottom. The
    // read-only, disabled and hidden controls are passed over in both directions.
    show({entry("Lower", first, "s10").then(noting("Beside")).at(4, 100),
          entry("Fixed", first, "s10").read_only().at(4, 80), noting("Off").enabled_if([] { return false; }).at(4, 60),
          noting("Hidden").visible_if([] { return false; }).at(4, 40),
          group("Box", {option("Upper", second, {"A", "B", "C"}).at(4, 0)}).at(4, 4)});
    EXPECT_THAT(focus_after("Tab", 4), ElementsAre("Beside", "Upper", "Lower", "Beside"));
    EXPECT_THAT(focus_after("Shift+Tab", 3), ElementsAre("Lower", "Upper", "Beside"));
    EXPECT_TRUE(second.blank()) << "passing an option chooses nothing";
}

// An icon button hidden where another lies is made only once it is shown, at its place in the tab order.
TEST_F(Windows, AButtonMadeWhenItIsFirstShownTakesItsPlaceInTheTabOrder) {
    bool flipped = false;
    const Icon icon{"bank"};
    show({button("Flip", [&] { flipped = true; }).at(4, 4), noting("Next").at(40, 4),
          icon_button("Before", icon, [] {}).size(24, 20).visible_if([&] { return !flipped; }).at(76, 4),
          icon_button("After", icon, [] {}).size(24, 20).visible_if([&] { return flipped; }).at(76, 4),
          noting("Last").at(112, 4)});
    EXPECT_FALSE(visible("After"));
    press("Flip");
    EXPECT_FALSE(visible("Before"));
    // The focus is on Flip, which was pressed, so four strokes lead once round. After comes
    // between Next and Last, as declared.
    EXPECT_THAT(focus_after("Tab", 4), ElementsAre("Next", "After", "Last", "Flip"));
}

TEST_F(Windows, AMarkedLetterPressesOrSelectsAndASharedOneGoesRound) {
    show({noting("&Go").at(4, 4), entry("&Price", first, "s10").hint("Without tax").at(4, 20),
          noting("&Print").at(4, 36)});
    // Price and Print share the P, so the key only moves the focus from one to the other. Print is
    // never pressed, as the list of pressed buttons shows.
    EXPECT_THAT(focus_after("Alt+P", 3), ElementsAre("Price", "Print", "Price"));
    EXPECT_THAT(texts(), Contains("Without tax"));
    type("12");
    keys("Alt+G");
    EXPECT_THAT(pressed, ElementsAre("&Go"));
    EXPECT_EQ(first.text(), "12") << "a button finds the typing accepted";
}

TEST_F(Windows, EnterPressesTheFocusedButtonOrElseTheDefault) {
    show({entry("Plain", first, "s10").at(4, 4), entry("Moves on", second, "s10").accepts_on_enter().at(4, 20),
          noting("Other").at(4, 36), noting("Default").as_default().at(4, 52)});
    // Return in the first entry presses Default. In the second, Enter moves on to Other instead,
    // where Return presses Other itself. Esc then closes the window.
    keys("Return, Tab, Enter, Return, Esc");
    EXPECT_THAT(pressed, ElementsAre("Default", "Other"));
    EXPECT_THAT(titles(), IsEmpty());
}

TEST_F(Windows, OfButtonsWithOneKeyTheVisibleOneBesideTheFocusIsPressed) {
    const auto f2 = [this](const char* text) { return noting(text).key(KeyCode::f2); };
    show({entry("Left", first, "s10").then(f2("1")).at(4, 4), entry("Right", second, "s10").then(f2("2")).at(120, 4),
          entry("Below", first, "s10").at(4, 20), f2("Hidden").visible_if([] { return false; }).at(120, 20),
          f2("3").at(120, 20)});
    // F2 belongs to several buttons. From Left it presses 1, two Tabs on from Right it presses 2,
    // and from Below it presses 3, because the button at the same place is hidden.
    keys("F2, Tab, Tab, F2, Tab, Tab, F2");
    EXPECT_THAT(pressed, ElementsAre("1", "2", "3"));
}

TEST_F(Windows, TypingAheadLandsInTheWindowItIsMeantFor) {
    open_list();
    // One string finds 0200, opens it, goes to its name, saves it and does the same with 0300. No
    // key may be lost or land in the window before while a form opens or closes.
    type("200\n\n\tHatchet\n300\n\n\tTack\n");
    EXPECT_THAT(column(1), ElementsAre("Saw", "Hatchet", "Tack"));
}

TEST_F(Windows, ACallerTakesNoInputAndHandsTheUserOn) {
    open_list();
    keys("Return, Backspace");
    // The list has called the form, so switching to it leads back to the form. The 5 becomes the
    // item's code and does not search the list.
    switch_to("Items");
    EXPECT_EQ(title(), "Change Item  (0100)");
    type("5\n");
    EXPECT_EQ(highlighted_code(), "0005");
}

TEST_F(Windows, AClickOnACallerDoesNothingLaterEither) {
    open_list();
    // The view has to be looked up now, while the list has the focus. After Return the focus is in
    // the form.
    QWidget* rows = qobject_cast<QTableView*>(QApplication::focusWidget())->viewport();
    keys("Return");
    QTest::mouseDClick(rows, Qt::LeftButton, {}, {5, 30});
    settle();
    // Had the double click been kept for later, it would show once the form is closed, as another
    // highlighted row or a form opened again.
    keys("Esc");
    EXPECT_EQ(title(), "Items");
    EXPECT_EQ(highlighted_code(), "0100");
}

TEST_F(Windows, ControlsNeverOverlapWhereverTheyWishToBe) {
    // The fixed seed gives the same forty windows on every run, so a failure can be repeated by
    // its window number.
    std::mt19937 random(3);
    for (int window = 0; window < 40; ++window) {
        Controls controls;
        for (int i = 0; i < 10; ++i) {
            const Controls kinds = {entry("A long prompt", first, "s10").then(noting("...")),
                                    noting("Button"),
                                    option("Of", second, {"A", "B", "C"}).columns(2),
                                    memo(first),
                                    label("Text"),
                                    group("Box", {shown("In", first, "s10").at(4, 0), noting("It").at(8, 4)})};
            // No two at the very same place, which would be theirs to share.
            const int x = 4 + 30 * (i % 5) + static_cast<int>(random() % 2) * 7;
            // The first five controls start at heights 4 to 24, the other five at 28 to 48. The
            // eighth, with i = 7, gets x = 64 or 71.
            controls.push_back(Control(kinds[random() % kinds.size()]).at(x, 4 + 24 * (i / 5) + random() % 6 * 4));
        }
        show(controls);
        EXPECT_THAT(layout_faults(), IsEmpty()) << "window " << window;
        click_close_box();
    }
}

TEST_F(Windows, AWindowLargerThanTheFrameScrollsToWhereTheFocusGoes) {
    show({entry("Near", first, "s10").at(4, 4), entry("Far", second, "s10").at(400, 300)});
    auto* frame = qobject_cast<QMainWindow*>(QApplication::activeWindow());
    ASSERT_NE(frame, nullptr);
    frame->resize(420, 320);
    settle();
    const QWidget* inside = frame->findChild<QMdiArea*>()->viewport();
    // The control with the focus must lie wholly inside the visible part. The focus is asked for
    // anew at each call, since it moves between the calls.
    const auto in_sight = [&] {
        const QWidget* focus = QApplication::focusWidget();
        return inside->rect().contains(QRect(focus->mapTo(inside, QPoint()), focus->size()));
    };
    for (const char* name : {"Far", "Near", "Far"}) {
        keys("Tab");
        EXPECT_EQ(focus(), name);
        EXPECT_TRUE(in_sight()) << name;
    }
}

}  // namespace
}  // namespace zam::test
