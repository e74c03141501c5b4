/*
 * Runs small procedures that fail on purpose and checks that the program ends with a text that
 * names the cause, with no window left open. Most of these ends are recorded and can be read with
 * rt_end_text. A wait during unwinding ends the whole process, so that test needs a child process.
 */
#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::HasSubstr;
using testing::Optional;
using Procedures = AtTheScreen;

// Has no base class and no text of its own, so its type name is all that can be reported.
struct Unheard {};

TEST_F(Procedures, WhatNothingCatchesEndsTheProgramWithWords) {
    const std::pair<Procedure, std::string> cases[] = {
        {[] { throw Refusal("Caption", "Text"); }, "Internal error: zam::Refusal was not caught"},
        {[] { throw PrintError{"Out of paper"}; }, "Internal error: a report that was not caught: Out of paper"},
        {[] { throw Unheard{}; }, "Unheard was not caught"},
        {[] { throw 7; }, "Internal error: int was not caught"},
        {[] { throw std::out_of_range("nothing there"); }, "Internal error: nothing there"},
        {[] {
             String size(1);
             (void)option("&Size", size, {});
         },
         "Internal error: an option or drop list without choices: &Size"},
        // Every fiber shares the exceptions under way, so a wait there would mix up the threads' own.
        {[] {
             try {
                 throw 7;
             } catch (int) {
                 // The exception is still being handled here, so the message must not come up; the
                 // program ends instead.
                 rt_message({"Caption", "Text"});
             }
         },
         "Internal error: a wait inside a catch block"},
    };
    for (const auto& [procedure, end_text] : cases) {
        SCOPED_TRACE(end_text);
        start(procedure);
        EXPECT_THAT(rt_end_text(), Optional(HasSubstr(end_text)));
        EXPECT_EQ(title(), "");
        rt_stop_threads();
    }
}

TEST_F(Procedures, AWaitInADestructorWhileUnwindingEndsTheProgramWithWords) {
    struct WaitsOnItsWayOut {
        // Runs while Unheard is passing through, when a wait would suspend the thread in the
        // middle of unwinding.
        ~WaitsOnItsWayOut() { rt_message({"Caption", "Text"}); }
    };
    const auto unwind_through_it = [this] {
        start([] {
            const WaitsOnItsWayOut waits;
            throw Unheard{};
        });
    };
    // The statement runs in a child process, which must exit with code 1 and write the text to its
    // standard error.
    EXPECT_EXIT(unwind_through_it(), testing::ExitedWithCode(1), "Internal error: a wait inside a destructor");
}

TEST_F(Procedures, ACallThatThrowsLeavesNoRequestBehind) {
    start([] {
        try {
            call([] { throw Refusal("Caption", "Text"); }, Request::change);
        } catch (const Refusal&) {
        }
        // The call sets a request for the procedure it runs. Left standing after the exception, it
        // would be taken for the request of whatever runs next.
        EXPECT_EQ(GLOBALREQUEST, Request::none);
    });
    EXPECT_EQ(rt_end_text(), std::nullopt);
}

}  // namespace
}  // namespace zam::test
