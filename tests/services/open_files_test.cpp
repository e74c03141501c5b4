/*
 * Puts a data file into a missing, damaged or locked state, lets CHECKOPEN deal with it, and
 * answers the messages it shows. A caller that gets past CHECKOPEN notes the record count;
 * otherwise the end text tells how the program stopped. Tests that try twice stop the threads in
 * between, so that the second attempt starts afresh.
 */
#include <fstream>

#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::HasSubstr;

class OpeningAFile : public AtTheScreen {
protected:
    void check_open(bool may_create = true) {
        start([=, this] {
            CHECKOPEN(GENPROHD, may_create);
            records = rt_file_records(GENPROHD);
        });
    }

    // Leaves one record on file before the damage is done, so a count of 1 later shows that it was
    // kept.
    void file_with(const std::string& damage) {
        create({GENPROHD});
        station.sql("INSERT INTO genfiles_genprohd (procode) VALUES ('N');" + damage);
    }

    bool has_index() { return !station.query("SELECT 1 FROM sqlite_schema WHERE name = '" + index + "'").empty(); }

    const std::string index = "genfiles_genprohd_key1";
    // Nothing unless the caller went on with an open file.
    std::optional<std::int64_t> records;
};

TEST_F(OpeningAFile, AMissingOneIsCreatedOnlyIfThatIsAllowed) {
    check_open(false);
    EXPECT_THAT(answer("File Creation Error"), HasSubstr("creating " + GENPROHD.physical_name()));
    EXPECT_EQ(rt_end_text(), "File Creation Error!");
    EXPECT_FALSE(records);

    rt_stop_threads();
    check_open();
    EXPECT_EQ(records, 0);
}

TEST_F(OpeningAFile, AMissingIndexIsRebuiltOnlyAfterYes) {
    // The table itself stays whole; the index alone is gone, and No must leave it so.
    file_with("DROP INDEX " + index);
    check_open();
    answer("Invalid Key", "No");
    EXPECT_EQ(rt_end_text(), "Invalid Key!");
    EXPECT_FALSE(has_index());

    rt_stop_threads();
    check_open();
    answer("Invalid Key", "Yes");
    EXPECT_TRUE(has_index());
    EXPECT_EQ(records, 1);
}

TEST_F(OpeningAFile, AnIndexThatCannotBeRebuiltEndsTheProgramAndCostsNoRecord) {
    // The index has to go first: without it a second record with the same procode can be added,
    // and these duplicates then keep the index from being built.
    file_with("DROP INDEX " + index + "; INSERT INTO genfiles_genprohd (procode) VALUES ('N')");
    check_open();
    answer("Invalid Key", "Yes");
    answer("Key Rebuild Error");
    EXPECT_EQ(rt_end_text(), "Error Rebuilding Key!");
    EXPECT_EQ(station.value("SELECT count(*) FROM genfiles_genprohd"), "2");
}

TEST_F(OpeningAFile, ADamagedDataSetEndsTheProgramAndIsLeftAsItIs) {
    const std::string garbage(5000, 'x');
    // The unnamed stream closes at the end of the statement, so the garbage is on disk before the
    // file is opened.
    std::ofstream("zam.db") << garbage;
    check_open();
    EXPECT_THAT(answer("Invalid File"), HasSubstr("(47)) accessing " + GENPROHD.physical_name()));
    EXPECT_EQ(rt_end_text(), "Invalid File!");
    std::string left;
    // Reading stops at white space, but the garbage has none, so one read brings back the whole
    // file.
    std::ifstream("zam.db") >> left;
    EXPECT_EQ(left, garbage);
}

TEST_F(OpeningAFile, ALockEndsTheProgramOnlyOnCancel) {
    file_with("");
    station.lock_out_everybody();
    check_open();
    answer("File In Use", "Cancel");
    EXPECT_THAT(answer("File Access Error"), HasSubstr("Another station"));
    EXPECT_EQ(rt_end_text(), "Disk Error");

    rt_stop_threads();
    check_open();
    // The lock is lifted while the question is still on the screen, so Retry finds the file free.
    station.unlock();
    answer("File In Use", "Retry");
    EXPECT_EQ(records, 1);
}

}  // namespace
}  // namespace zam::test
