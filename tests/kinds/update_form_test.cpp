/*
 * Drives the shop's item form by keys, buttons and typed text, and checks the response, the
 * messages and the stored rows. A test that needs a special step or control puts it into item_form
 * before it calls open_form, which without an argument opens a change. Leaving with unsaved edits
 * brings up the "Update Cancelled" question, and its answer decides between saving, staying and
 * giving up. The last test does the same with a settings form, whose file holds a single record.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

using Form = Shop;

TEST_F(Form, EachRequestHasItsTitleAndItsWrite) {
    int saves = 0;
    // Only a call outside a transaction is counted, so three saves mean that on_saved ran after
    // each write was finished.
    item_form.on_saved = [&] { saves += !rt_in_transaction(); };
    // The cases build on each other and must keep their order: the change turns 0100 into 0008,
    // and the delete then removes 0008. The 200 typed into the delete form is ignored, so 0200
    // stays.
    const struct {
        Request request;
        std::string title, typed;
        Row codes;
    } cases[] = {{Request::insert, "Add Item  (New)", "7", {"0100", "0200", "0300", "0007"}},
                 {Request::change, "Change Item  (0100)", "8", {"0008", "0200", "0300", "0007"}},
                 {Request::remove, "Delete Item  (0008)", "200", {"0200", "0300", "0007"}}};
    for (const auto& each : cases) {
        open_form(each.request);
        EXPECT_EQ(title(), each.title);
        type(each.typed + '\n');
        EXPECT_EQ(response(), Response::completed);
        EXPECT_EQ(station.column("SELECT code FROM shop_items ORDER BY record_number"), each.codes);
    }
    EXPECT_EQ(saves, 3);
}

TEST_F(Form, AnyKindOfChangeIsAskedAboutOnLeaving) {
    // This value belongs to no record, yet choosing Yes in place of No has to count as a change
    // too.
    String local(3, "No");
    item_form.controls.push_back(drop_list("Local", local, {"Yes", "No"}).at(200, 60));
    const Step edits[] = {
        [this] { fill("Name", "Still being typed"); },
        [this] { fill("Price", "unreadable"); },
        [this] { fill("Notes", "A note"), keys("Tab"); },
        [this] { choose("Unit", "Box"); },
        [this] { choose("Local", "Yes"); },
        [this] { keys("Alt+M, F2, Up, Return"); },
    };
    for (const Step& edit : edits) {
        SCOPED_TRACE(&edit - edits);
        open_form();
        edit();
        press("Cancel");
        answer("Update Cancelled", "No");
        EXPECT_THAT(titles(), IsEmpty());
        EXPECT_EQ(response(), Response::cancelled);
    }
    // Name, maker, unit and notes joined give just "SawB", so neither the note nor the unit of the
    // abandoned edits was stored.
    EXPECT_THAT(stored("name || maker || unit || notes"), Contains("SawB"));
}

TEST_F(Form, NothingIsAskedWithoutAChangeOrInADelete) {
    open_form();
    // Saw is the stored name and 100 becomes the stored code 0100, so retyping them leaves nothing
    // to ask about.
    fill({{"Name", "Saw"}, {"Code", "100"}});
    keys("Tab, Esc");
    open_form(Request::remove);
    fill("Name", "Changed");
    click_close_box();
    EXPECT_THAT(titles(), IsEmpty());
    // All three records are still there, so closing the delete form deleted nothing.
    EXPECT_EQ(stored("name").size(), 3u);
}

TEST_F(Form, OnLeavingCancelStaysAndYesSaves) {
    open_form();
    fill("Name", "Rip saw");
    click_close_box();
    answer("Update Cancelled", "Cancel");
    // Cancel returns to the form with the focus on its first entry, not on the name that was
    // edited. The edit is kept, since the next Esc asks again.
    EXPECT_EQ(focus(), "Code");
    keys("Esc");
    answer("Update Cancelled", "Yes");
    EXPECT_EQ(response(), Response::completed);
    EXPECT_THAT(stored("name"), Contains("Rip saw"));
}

TEST_F(Form, CloseDownIsNoSuccessUntilTheRecordIsWritten) {
    open_form(Request::insert);
    fill("Code", "100");
    close_frame();
    // Yes tries to save, but 100 becomes 0100, which exists. The form therefore stays open, asks
    // again on Esc, and ends as cancelled and not as completed.
    answer("Update Cancelled", "Yes");
    answer("Duplicate Key Error");
    keys("Esc");
    answer("Update Cancelled", "No");
    EXPECT_EQ(response(), Response::cancelled);
}

TEST_F(Form, ADuplicateNamesItsKey) {
    station.sql("UPDATE shop_items SET barcode = 'X1' WHERE code = '0100'");
    open_form(Request::insert);
    // Both keys are taken, and x1 clashes with X1 in spite of its case. The item code is reported
    // first. Once it is changed to 101, the bar code is the one named.
    fill({{"Code", "100"}, {"Barcode", "x1"}});
    press("OK");
    EXPECT_THAT(answer("Duplicate Key Error"), testing::EndsWith("key:Item Code"));
    type("101\n");
    EXPECT_THAT(answer("Duplicate Key Error"), testing::EndsWith("key:Bar Code"));
    EXPECT_EQ(stored("code").size(), 3u);
}

TEST_F(Form, UnreadableOrMissingInputKeepsTheFocusAndSaysWhy) {
    // February has no 30th, a price of -1 is refused like 12x, and 41 letters are one more than
    // the notes can take. In each case the text stays as it was typed, so that it can be
    // corrected.
    const struct {
        std::string entry, text, complaint;
    } cases[] = {{"Price", "12x", "Enter a number"},
                 {"Price", "-1", "Enter a number"},
                 {"Since", "02/30/95", "Enter a date"},
                 {"Name", "Пила", "Western European"},
                 {"Notes", std::string(41, 'n'), "at most 40"},
                 {"Code", "", "required"}};
    for (const auto& [entry, text, complaint] : cases) {
        SCOPED_TRACE(entry + ' ' + text);
        open_form();
        fill(entry, text);
        press("OK");
        EXPECT_EQ(focus(), entry);
        EXPECT_EQ(value(entry), text);
        EXPECT_THAT(texts(), Contains(HasSubstr(complaint)));
        keys("Esc");
        answer("Update Cancelled", "No");
    }
}

TEST_F(Form, AOneLineEntryRefusesAPastedLineBreakOrTab) {
    for (const char* pasted : {"Saw\nblade", "Saw\tblade"}) {
        open_form();
        // Emptying the entry first makes the pasted text its whole content.
        fill("Name", "");
        QGuiApplication::clipboard()->setText(pasted);
        keys("Ctrl+V");
        press("OK");
        EXPECT_EQ(focus(), "Name");
        EXPECT_THAT(texts(), Contains(HasSubstr("Western European characters only")));
        keys("Esc");
        answer("Update Cancelled", "No");
    }
    EXPECT_THAT(stored("name"), Contains("Saw"));
}

TEST_F(Form, WhatWasNotEditedIsStoredAsItWas) {
    // The form would not write these values this way itself: a negative price with five decimals,
    // a negative date, and notes with a carriage return, a line feed, a tab and a no-break space.
    station.sql(
        "UPDATE shop_items SET code = 'A-1', unit = '?', price = -1.23456, since = -5,"
        " notes = 'a' || char(13, 10, 9, 160) || 'b' WHERE code = '0100'");
    const Row before = stored("code || unit || price || since || notes");
    open_form();
    // Tabbing through the controls gives them the chance to accept their text. A control that
    // wrote back what it shows, and not only what was edited, would change the record here.
    for (int control = 0; control < 12; ++control) keys("Tab");
    press("OK");
    EXPECT_EQ(response(), Response::completed);
    EXPECT_EQ(stored("code || unit || price || since || notes"), before);
}

TEST_F(Form, AMemoTakesLinesUntilCtrlEnter) {
    open_form();
    fill("Notes", "Café\nsecond");
    // A plain Return belongs to the memo's text as a new line, so Ctrl+Return is what saves from
    // there.
    keys("Ctrl+Return");
    EXPECT_THAT(stored("notes"), Contains("Café\nsecond"));
}

TEST_F(Form, ADescriptionFollowsItsCode) {
    open_form();
    EXPECT_THAT(texts(), Contains("Birch"));
    fill("Maker", "a");
    keys("Tab");
    EXPECT_THAT(texts(), Contains("Alder"));
    // No maker has the code AA, so the look-up opens at the next one, B. Esc keeps the typed AA
    // without a description, while Return takes B and its name.
    fill("Maker", "AA");
    keys("F2");
    EXPECT_THAT(highlighted(), ElementsAre("B", "Birch"));
    keys("Esc");
    EXPECT_EQ(value("Maker"), "AA");
    EXPECT_THAT(texts(), Not(Contains(testing::AnyOf("Alder", "Birch"))));
    keys("F2, Return");
    EXPECT_EQ(value("Maker"), "B");
    EXPECT_THAT(texts(), Contains("Birch"));
}

TEST_F(Form, NoDescriptionOutlivesItsCodeWhenAStepFails) {
    // The added step reads the makers at a refresh, so after break_reading the refresh itself
    // fails. Birch, the name for the old code, must not stay beside the new one.
    item_form.controls.front().on_refresh([] { fetch_first(makers); });
    open_form();
    fill("Maker", "A");
    break_reading();
    keys("Tab");
    answer("File Load Error");
    EXPECT_THAT(texts(), Not(Contains("Birch")));
}

TEST_F(Form, TheCalendarChangesTheDateOnlyOnSelect) {
    open_form();
    fill("Since", "1/31/95");
    // Right goes on by one day, from January 31 to February 1. Esc drops that and Return takes it.
    keys("F2, Right, Esc");
    EXPECT_EQ(value("Since"), "01/31/1995");
    keys("F2, Right, Return");
    EXPECT_EQ(value("Since"), "02/01/1995");
}

TEST_F(Form, AnEditStepThatFailedRunsAgainBeforeAnythingIsSaved) {
    // The step copies the first maker's name into the bar code. It fails at the first OK, which
    // puts the focus back on Name. The second OK must run it again although nothing was typed
    // since, or the record would be saved without Alder.
    item_form.controls[1].on_edit([] { fetch_first(makers), items.barcode = makers.name; });
    open_form();
    fill("Name", "New");
    break_reading();
    press("OK");
    answer("File Load Error");
    EXPECT_EQ(focus(), "Name");
    repair();
    press("OK");
    EXPECT_THAT(stored("name || barcode"), Contains("NewAlder"));
}

TEST_F(Form, ItDoesNotOpenOnAFailedRead) {
    // The failure is reported and no window appears, but the caller still gets a response,
    // cancelled.
    item_form.on_open = [] { throw FileError{{Error::locked}}; };
    open_form();
    answer("File Load Error");
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_EQ(response(), Response::cancelled);
}

TEST_F(Form, SavingAndMovingOnStartsAfreshOnTheNextRecord) {
    item_form.controls.push_back(
        button("Next", [] { save_and_move_on([] { return RecordSet(items).next(); }); }).at(200, 32));
    open_form();
    // There are four names for three records. After Three there is no next record, so the form
    // stays on 0300 and Last replaces Three.
    for (const char* name : {"One", "Two", "Three", "Last"}) {
        fill("Name", name);
        press("Next");
    }
    EXPECT_EQ(title(), "Change Item  (0300)");
    // Everything was saved by Next, so Esc closes the form without a question.
    keys("Esc");
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_THAT(stored("name || price"), ElementsAre("One0.0", "Two0.0", "Last0.0"));
}

TEST_F(Form, ASettingsFormMakesItsOneRecordAndChangesIt) {
    const UpdateForm settings{.caption = "Settings",
                              .file = GENSTDHD,
                              .controls = {entry("Year", GST::CURYEAR, "s2").at(4, 4), ok_button().at(4, 20)}};
    // The first pass finds no record and makes one with 94. The second changes that same record to
    // 95, so the column never has a second row.
    for (const std::string year : {"94", "95"}) {
        open([&] { settings_form(settings); });
        EXPECT_EQ(title(), "Change Settings");
        type(year + '\n');
        EXPECT_EQ(response(), Response::completed);
        EXPECT_THAT(station.column("SELECT curyear FROM genfiles_genstdhd"), ElementsAre(year));
    }
    open([&] { settings_form(settings); });
    // The record changes in the database while the form is open on it. The save is refused, and No
    // to the next question ends the form as cancelled.
    station.sql("UPDATE genfiles_genstdhd SET curperi = '12'");
    press("OK");
    answer("Update Operation Error");
    answer("Record Update Error", "No");
    EXPECT_EQ(response(), Response::cancelled);
}

}  // namespace
}  // namespace zam::test
