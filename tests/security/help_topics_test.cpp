/*
 * Tests paging, saving and deleting in the help topic form, opened from its list. The fixture
 * inserts three topics out of order, which the program shows as A 001, A 002, B 001, and stored()
 * reads back what was saved.
 */
#include "security/security.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

class HelpTopics : public AtTheScreen {
protected:
    HelpTopics() {
        // The table has to exist before station can insert into it.
        create({SYSHLP40});
        station.sql(
            "INSERT INTO sysfiles_syshlp40 (prcname, prcpage, hlpdata) "
            "VALUES ('B', '001', 'three'), ('A', '002', 'two'), ('A', '001', 'one')");
        open(HLPLST);
    }

    Row stored() { return station.column("SELECT hlpdata FROM sysfiles_syshlp40 ORDER BY prcname, prcpage"); }
};

TEST_F(HelpTopics, NextAndPrevSaveAndStopAtTheEnds) {
    keys("Return, PgUp");
    EXPECT_EQ(focus(), "Help Data");
    fill("Help Data", "first\nof all");
    keys("PgDown");
    EXPECT_EQ(value("Help Data"), "two");
    // The second PgDown finds no further topic and stays on B.
    keys("PgDown, PgDown");
    EXPECT_EQ(title(), "Change Help Topic  (B)");
    fill("Help Data", "last");
    press("Prev");
    EXPECT_EQ(value("Page #"), "002");
    keys("Esc");
    EXPECT_EQ(title(), "Help Topics");
    EXPECT_EQ(stored(), (Row{"first\nof all", "two", "last"}));
}

TEST_F(HelpTopics, ARefusedSaveStaysOnTheTopic) {
    keys("Return");
    fill("Help Data", "mine");
    // Alters the topic after the form has loaded it, so the save must be refused.
    station.sql("UPDATE sysfiles_syshlp40 SET hlpdata = 'theirs' WHERE hlpdata = 'one'");
    press("Next");
    answer("Update Operation Error");
    EXPECT_EQ(value("Help Data"), "mine");
    EXPECT_EQ(stored().at(0), "theirs");
}

TEST_F(HelpTopics, NextNeverMovesADeletionToAnotherTopic) {
    // PgDown must do nothing here, or OK would delete "two" instead of "one".
    keys("Del, PgDown");
    press("OK");
    EXPECT_EQ(stored(), (Row{"two", "three"}));
}

}  // namespace
}  // namespace zam::test
