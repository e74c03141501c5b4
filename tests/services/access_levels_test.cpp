/*
 * Checks how ACCLEV files the levels for adding, deleting and editing under a procedure's name on
 * the first call and answers from that record later. The record is sealed, so one altered by plain
 * SQL is replaced by the defaults of the next call.
 */
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::FieldsAre;

class AccessLevels : public AtTheScreen {
protected:
    Rows on_file() {
        return station.query("SELECT prcname, prcdesc, addlevl, dellevl, edtlevl FROM sysfiles_syscol40");
    }
};

TEST_F(AccessLevels, TheFirstCallFilesItsDefaultsAndLaterOnesFindThemInAnyLetterCase) {
    EXPECT_THAT(ACCLEV("Usrlst", "Users", {1, 2, 3}), FieldsAre(1, 2, 3));
    EXPECT_THAT(ACCLEV("USRLST", "Others", {9, 9, 9}), FieldsAre(1, 2, 3));
    EXPECT_EQ(on_file(), (Rows{{"Usrlst", "Users", "1", "2", "3"}}));
}

TEST_F(AccessLevels, ARecordChangedFromOutsideGoesBackToTheDefaults) {
    for (const std::string change : {"addlevl = 9", "dellevl = 9", "edtlevl = 9", "prcdesc = 'Other'"}) {
        SCOPED_TRACE(change);
        ACCLEV("Usrlst", "Users", {1, 2, 3});
        station.sql("UPDATE sysfiles_syscol40 SET " + change);
        // Different defaults from the first call show that the answer is neither the altered
        // record nor the original 1, 2, 3.
        EXPECT_THAT(ACCLEV("Usrlst", "Users", {4, 5, 6}), FieldsAre(4, 5, 6));
        EXPECT_THAT(ACCLEV("Usrlst", "Users", {7, 7, 7}), FieldsAre(4, 5, 6)) << "it is sealed again";
        station.sql("DELETE FROM sysfiles_syscol40");
    }
}

TEST_F(AccessLevels, AFileThatCannotBeReadGrantsNothing) {
    // Opened before the lock, so that it is the read that fails and not the opening.
    const OpenFiles open{SYSCOL40};
    station.lock_out_everybody();
    EXPECT_THAT(ACCLEV("Usrlst", "Users", {9, 9, 9}), FieldsAre(0, 0, 0));
}

}  // namespace
}  // namespace zam::test
