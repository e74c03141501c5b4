/*
 * Shows the standard warnings one by one, with a driver error set beforehand, and compares
 * caption, words, the answer that Enter gives and the text the program ends with. The table in
 * all_warnings holds one row for each case, and warn() runs the procedure that asks. A warning
 * that ends the program does not return, so its answer stays none.
 */
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using enum Answer;
using testing::HasSubstr;
using testing::Not;

struct Expected {
    int number;
    std::string caption;
    std::string words;
    Answer on_enter = ok;  // none if the program ends
    // Empty if the program goes on after the answer.
    std::string end_text;
    // The blanks at the end must be cut off before the text goes into the message, as in
    // "accessing One." with no gap before the full stop.
    std::string text1 = "One  ";
};

std::vector<Expected> all_warnings() {
    // The words are parts of the message, enough to show where the texts and the driver's "Broken
    // (7)" go. Numbers 29 and 31 stand twice because their first text chooses the wording: "Down "
    // gives the end of the file and "down" its beginning, so letter case counts and trailing
    // blanks do not. "Put" gives the PUT message, and the default text the DELETE one. "Onehas"
    // and "Onewas" are expected as they stand, without a blank.
    return {
        {1, "Invalid File", "Error: (Broken (7)) accessing One.  Press OK", none, "Invalid File!"},
        {2, "Invalid Key", "One key file is invalid.", yes},
        {3, "Key Rebuild Error", "(Broken (7)) repairing key for One.", none, "Error Rebuilding Key!"},
        {4, "File Creation Error", "(Broken (7)) creating One.", none, "File Creation Error!"},
        {5, "File Creation Error", "(Broken (7)) opening created file:One.", none, "File Creation Error!"},
        {6, "Procedure not defined", "The Procedure Onehas not been defined."},
        {7, "Insert Aborted", "keyed record.  Error: Broken (7).  Insert Aborted"},
        {8, "Range Error", "One must be lower than Two."},
        {9, "Range Error", "One must be higher than Two."},
        {10, "Range Error", "One must be between Two and Three."},
        {11, "Field Contents Error", "One must be found in the Two file."},
        {12, "Referential Integrity Update Error", "the file One.  Linking field(s)"},
        {13, "Referential Integrity Delete Error", "the file One.  This record cannot be deleted"},
        {14, "Record Insert Error", "update of record.  Error: Broken (7)."},
        {15, "Update Operation Error", "Probable Cause: One."},
        {16, "Record Update Error", "changing this record.", cancel},
        {17, "Delete Operation Error", "delete a record from the file One."},
        {18, "Record Update Error", "deleting this record.", cancel},
        {19, "Invalid Request", "inserts are not allowed"},
        {20, "Invalid Request", "changes are not allowed"},
        {21, "Invalid Request", "deletions are not allowed"},
        {22, "File Creation Not Allowed", "The File Onewas not found", none, "File Creation Error!"},
        {23, "Update Cancelled", "save the changes to this record?", no},
        {24, "Duplicate Key Error", "for the key:One"},
        {25, "Auto Increment Error", "have failed.  Error: Broken (7).", cancel},
        {26, "File Load Error", "One File Load Error.  Error: Broken (7)."},
        {27, "Cancel Request", "stop loading One?", cancel},
        {28, "File Load Error", "contains no text."},
        {29, "End of File Error", "start again from the beginning?", yes, "", "Down "},
        {29, "Beginning of File Error", "start again from the end", yes, "", "down"},
        {30, "File Access Error", "File (One) could not be opened.  Error: Broken (7)."},
        {31, "Process PUT Error", "making changes to the Two file.", ok, "", "Put"},
        {31, "Process DELETE Error", "deleting a record from the Two file."},
    };
}

class Warnings : public AtTheScreen {
protected:
    void warn(int number, const std::string& text1) {
        // Reset here, as a warning that ends the program or is still waiting would otherwise show
        // the answer of the one before.
        answered = none;
        start([=, this] {
            (void)rt_set_error({.code = Error::driver, .driver_text = "Broken", .driver_code = 7});
            answered = STANDARDWARNING(Warning(number), text1, "Two", "Three", "Four");
        });
    }

    Answer answered = none;
};

TEST_F(Warnings, EachHasItsWordsItsDefaultAnswerAndItsEnd) {
    for (const Expected& warning : all_warnings()) {
        SCOPED_TRACE(warning.number);
        warn(warning.number, warning.text1);
        EXPECT_EQ(title(), warning.caption);
        // There is one text in the window, and the fourth argument must not turn up in it for any
        // of these warnings.
        EXPECT_THAT(texts(), testing::ElementsAre(AllOf(HasSubstr(warning.words), Not(HasSubstr("Four")))));
        keys("Return");
        EXPECT_EQ(answered, warning.on_enter);
        EXPECT_EQ(rt_end_text().value_or(""), warning.end_text);
        // Clears away the ended or finished program, so that the next warning starts without its
        // end text.
        rt_stop_threads();
    }
}

TEST_F(Warnings, OtherNumbersShowNothing) {
    // The numbers just outside 1 to 31, and a negative one.
    for (const int number : {0, 32, -1}) {
        warn(number, "One");
        EXPECT_EQ(title(), "");
    }
}

TEST_F(Warnings, EscapeNeverDiscardsChangesAndBracesInATextAreJustText) {
    warn(23, "");
    keys("Esc");
    // Enter gives No to the same question in the table above; Esc has to give Cancel, so that
    // leaving in haste does not throw the changes away.
    EXPECT_EQ(answered, cancel);
    // The text is put into the message as it is: neither the number in braces nor the unclosed
    // brace may be read as a place to fill in.
    warn(24, "{2} {error");
    EXPECT_THAT(answer("Duplicate Key Error"), testing::EndsWith("key:{2} {error"));
}

}  // namespace
}  // namespace zam::test
