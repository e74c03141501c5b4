// Each window of accounts receivable, reached by keys alone as a new user reaches it.
#include "receivables/procedures.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

class Windows : public AtTheScreen {};

TEST_F(Windows, EveryWindowIsReachedByKeyAndHasRoomForItsControls) {
    const Entries customer_to_terms = {{"Ins", "Add Customer  (New)"},
                                       {"Alt+B, F2", "Bill to Customers"},
                                       {"Ins", "Add Bill-to  (New)"},
                                       {"Alt+T, F2", "Terms"},
                                       {"Ins", "Add "}};
    const struct {
        Procedure list;
        Entries keys_and_titles;
    } ways[] = {
        {CUSLST, customer_to_terms},
        {CUSLST,
         {{"Ins", "Add Customer  (New)"}, {"Alt+B, F2, Ins", "Add Bill-to  (New)"}, {"Alt+H", "Customer History"}}},
        {REPLST, {{"Ins", "Add Sales Rep.  (New)"}}},
        {TERLST, {{"Ins", "Add Territory  (New)"}}},
        {SVCLST, {{"Ins", "Add Ship Via Code  (New)"}}},
        {CSTLST, {}},
        {ARALST, {}},
        {BALUPD, {}},
        {RECSET, {{"Alt+G", "Change A/R - G/L Codes"}}},
        {ARILST,
         {{"Ins", "Add A/R Invoice  (New)"},
          {"Alt+A", "A/R Apply"},
          {"Ins", "Add A/R Apply  (New)"},
          {"Tab, Tab, Tab, F2", "Current Jobs"}}},
        {CRWLST, {{"Ins", "Add Cash Receipt  (New)"}}},
    };
    for (const auto& [list, keys_and_titles] : ways) {
        open(list);
        EXPECT_EQ(layout_faults(), Texts()) << title();
        for (const auto& [strokes, expected_title] : keys_and_titles) {
            keys(strokes);
            EXPECT_EQ(title(), expected_title);
            EXPECT_EQ(layout_faults(), Texts()) << title();
        }
    }
}

}  // namespace
}  // namespace zam::test
