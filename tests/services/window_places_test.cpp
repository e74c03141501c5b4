#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::FieldsAre;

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
