#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;

class Reporting : public Shop {
protected:
    Reporting() { stock_up(100); }

    // With an action, the person or the world interferes after the 45th line, on the second page.
    void print(const Step& action = {}) {
        total = 0;
        listing.after_line = [=, this] {
            total += items.price;
            if (items.price == 45 && action) interrupt(action);
        };
        open([this] { report(listing); });
    }

    static Texts files() {
        Texts names;
        std::error_code no_folder;
        for (const auto& file : fs::directory_iterator("reports", no_folder)) names.push_back(file.path().filename());
        return names;
    }

    void expect_nothing_printed() {
        EXPECT_THAT(titles(), IsEmpty());
        EXPECT_EQ(response(), Response::cancelled);
        EXPECT_THAT(files(), IsEmpty());
    }

    Real total;
    Listing listing{
        .title = "All Items",
        .records = RecordSet(items.by_code),
        .look_ups = {{items.maker, makers.by_code}},
        .lines_per_tick = 1,
        .layout = {.header = {{500, 500, 7500, 500}, {printed("Page").at(0), page_number("n3").at(500)}},
                   .body = {500, 1000, 7500, 8000},
                   .detail = {200, {printed(items.code, "s4").at(0), printed(makers.name, "s20").at(1000)}},
                   .footer = {{500, 9500, 7500, 500}, {printed("Total").at(0), printed(total, "n8.2").at(1000)}}}};
};

TEST_F(Reporting, EveryLineIsOnItsPageWithTheTotalSoFar) {
    print();
    const Texts pages = saved_report();
    ASSERT_EQ(pages.size(), 3u);
    const Texts makers = {" Alder", " Birch", ""};
    for (int page = 0, line = 0; page < 3; ++page) {
        std::string expected = "Page " + std::to_string(page + 1);
        while (line < std::min(40 * (page + 1), 100)) {
            ++line;
            expected += ' ' + Picture("n_4").format(line) + makers[line % 3];
        }
        EXPECT_EQ(pages[page], expected + " Total " + std::to_string(line * (line + 1) / 2) + ".00");
    }
    EXPECT_EQ(response(), Response::completed);
}

TEST_F(Reporting, AFullPageIsNotFollowedByAnEmptyOneAndNoFileIsReplaced) {
    stock_up(40);
    for (int copy = 0; copy < 3; ++copy) {
        print();
        EXPECT_EQ(saved_report().size(), 1u);
    }
    EXPECT_THAT(files(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith(".pdf"))));
}

TEST_F(Reporting, NoRecordsMakeNoReport) {
    station.sql("DELETE FROM shop_items");
    print();
    expect_nothing_printed();
}

TEST_F(Reporting, ClosingTheProgressWindowInAnyWayLeavesNothing) {
    const Step ways[] = {[this] { press("Cancel"); }, [this] { keys("Esc"); }, [this] { keys("Return"); },
                         [this] { click_close_box(); }, [this] { close_frame(); }};
    for (const Step& way : ways) {
        SCOPED_TRACE(&way - ways);
        print([&] {
            EXPECT_THAT(texts(), Contains("46.0% Completed"));
            way();
        });
        expect_nothing_printed();
    }
}

TEST_F(Reporting, OtherStationsAndWindowsWorkOnBetweenItsTicks) {
    print([this] {
        station.sql("INSERT INTO shop_items (code, price) VALUES ('0101', 0.5)");
        rt_start_thread([] { RecordSet(items.by_name).last(); });
    });
    EXPECT_THAT(saved_report().back(), testing::EndsWith("0101 Total 5050.50"));
}

TEST_F(Reporting, AReadErrorIsNotTheEndOfTheFile) {
    print([this] { break_reading(); });
    EXPECT_THAT(answer("File Load Error"), HasSubstr("could not be read"));
    expect_nothing_printed();
}

TEST_F(Reporting, WhatCannotBePrintedOrSavedIsSaidSo) {
    choose_printer("no-such-printer");
    print();
    EXPECT_THAT(answer("Report Error"), HasSubstr("no-such-printer"));
    expect_nothing_printed();
    choose_printer("");

    std::ofstream("reports") << "in the way";
    print();
    EXPECT_THAT(answer("Report Error"), HasSubstr("could not be saved"));
    expect_nothing_printed();
    fs::remove("reports");

    // As a full disk would, this lets the file be begun but not ended.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{2000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    print();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(answer("Report Error"),
                HasSubstr("could not be saved in " + fs::absolute("reports").string() + ": " + std::strerror(EFBIG)));
    expect_nothing_printed();
}

}  // namespace
}  // namespace zam::test
