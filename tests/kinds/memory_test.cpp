// Windows that come and go leave nothing behind: no widgets, no objects, and nothing that the style would keep
// drawings of, with or without a screen reader's bridge asking about them.
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <optional>
#include <set>

#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

// Stands under the program's style and notes what it is given to draw with. The style keeps what it draws under the
// identity of the palette and of the icon, so that each new one costs a new drawing, kept until the cache is full.
class Witness : public QProxyStyle {
public:
    Witness() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        note(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        note(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // A title bar's palette is made anew whenever another window becomes active, and the bar is drawn afresh
        // each time: only its icon is kept.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option)) {
            seen.insert(bar->icon.cacheKey());
        } else {
            note(option);
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable std::set<qint64> seen;

private:
    void note(const QStyleOption* option) const {
        if (option) seen.insert(option->palette.cacheKey());
    }
};

class Memory : public Shop {
protected:
    Memory() : witness_(new Witness) { program_style().setBaseStyle(witness_); }
    ~Memory() override { program_style().setBaseStyle(QStyleFactory::create("Fusion")); }

    static QProxyStyle& program_style() { return *static_cast<QProxyStyle*>(QApplication::style()); }

    // What the style was given to draw with that it had not been given before.
    std::set<qint64> new_since(const std::set<qint64>& before) const {
        std::set<qint64> added;
        std::ranges::set_difference(witness_->seen, before, std::inserter(added, added.end()));
        return added;
    }

    Witness* witness_;
};

int live_objects() {
    qsizetype count = qApp->findChildren<QObject*>().size();
    for (const QWidget* widget : QApplication::topLevelWidgets()) count += 1 + widget->findChildren<QObject*>().size();
    return static_cast<int>(count);
}

TEST_F(Memory, AListAndItsFormsOpenedAgainAndAgainHoldNoMoreThanOnce) {
    stock_up(200);
    for (const bool bridge : {false, true}) {
        const std::optional<ScreenReader> reader = bridge ? std::make_optional<ScreenReader>() : std::nullopt;
        const auto round = [&] {
            open_list();
            keys("PgDown, Return");
            EXPECT_EQ(title(), "Change Item  (0008)");
            keys("Esc, Insert, Esc, Esc");
        };
        round();
        const auto widgets = QApplication::allWidgets().size();
        const int objects = live_objects();
        const std::set<qint64> drawn_with = witness_->seen;
        for (int again = 0; again < 4; ++again) round();
        EXPECT_LE(QApplication::allWidgets().size(), widgets) << "bridge " << bridge;
        EXPECT_LE(live_objects(), objects) << "bridge " << bridge;
        EXPECT_THAT(new_since(drawn_with), IsEmpty()) << "bridge " << bridge;
    }
}

TEST_F(Memory, AHighlightedSubmenuIsDrawnWithWhatItWasDrawnWithBefore) {
    QMenu menu;
    QMenu* inner = menu.addMenu("Inner");
    inner->addAction("Item");
    menu.setActiveAction(inner->menuAction());
    (void)menu.grab();
    const std::set<qint64> drawn_with = witness_->seen;
    for (int again = 0; again < 5; ++again) (void)menu.grab();
    EXPECT_THAT(new_since(drawn_with), IsEmpty());
}

}  // namespace
}  // namespace zam::test
