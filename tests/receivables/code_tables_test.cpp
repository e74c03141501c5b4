// The code tables where they behave in their own way.
#include "receivables/procedures.h"
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CodeTables : public AtTheScreen {
protected:
    CodeTables() { create({RECTERMS, JCSJOBHD}); }
};

TEST_F(CodeTables, TheTermsFormStartsOnOkAndItsTitleNamesNoCode) {
    station.sql("INSERT INTO recfiles_recterms (trmcode, trmdesc) VALUES ('30', 'Net 30')");
    open(TRMLST);
    keys("Ins");
    EXPECT_EQ(title(), "Add ");
    EXPECT_EQ(focus(), "OK");
    // Code 30 is already on file, so OK is refused and the form remains open for Cancel.
    fill({{"Code", "30"}, {"Descr.", "Again"}});
    press("OK");
    EXPECT_THAT(answer("Duplicate Key Error"), HasSubstr("Trm:Key1"));
    EXPECT_EQ(focus(), "OK");
    press("Cancel");
    answer("Update Cancelled", "No");
    // The given-up form has closed, so Return acts on the list and opens the stored code.
    keys("Return");
    EXPECT_EQ(title(), "Change ");
}

TEST_F(CodeTables, TheJobLookUpOffersActiveJobsFromTheCodeItIsGiven) {
    // A lower-case status counts as well: J3 with 'a' is offered, while J2 with 'C' is left out.
    station.sql(
        "INSERT INTO ckbfiles_jcsjobhd (jobcode, jobname, curstat) "
        "VALUES ('J1', 'Roof', 'A'), ('J2', 'Done', 'C'), ('J3', 'Porch', 'a'), ('K1', 'Kiln', 'A')");
    // J2 is not among the rows offered, so the highlight falls on the next code, J3.
    JOB::JOBCODE = "J2";
    open(JOBLST1, Request::select);
    EXPECT_THAT(column(0), ElementsAre("J1", "J3", "K1"));
    EXPECT_EQ(highlighted().at(0), "J3");
    choose("Sort by", "Name");
    fill("Search for", "L");
    keys("Return");
    EXPECT_EQ(highlighted().at(0), "J3") << "Porch follows L";
    press("Select");
    EXPECT_EQ(response(), Response::completed);
    // The selection reaches the caller through the record buffer, where J3 has replaced the J2 it
    // started with.
    EXPECT_EQ(JOB::JOBCODE.text(), "J3");
}

}  // namespace
}  // namespace zam::test
