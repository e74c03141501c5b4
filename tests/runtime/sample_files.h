// Two small files in a data set of their own, for the tests of the file driver.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/files/driver.h"
#include "tests/support/data_set.h"
#include "tests/support/disk.h"

namespace zam::test {

struct Items : File {
    Items() : File("ITEMS", "Test") {}
    String code{RECORD, "CODE", 4};
    String name{RECORD, "NAME", 20};
    Long count{RECORD, "COUNT"};
    Real price{RECORD, "PRICE"};
    String secret{RECORD, "SECRET", 4, Type::Binary};
    String notes{RECORD, "NOTES", 5000, Type::Memo};
    Key by_code{RECORD, "KEY1", unique, {code}};
    Key by_name{RECORD, "KEY2", duplicates, {name}};
};

struct Log : File {
    explicit Log(std::string label = "LOG") : File(std::move(label), "Test", Creation::with_data_set) {}
    Long number{RECORD, "NUMBER"};
};

class SampleFiles : public testing::Test {
protected:
    void open_files() {
        must(rt_create_file(items));
        must(rt_open_file(items));
        must(rt_open_file(log));
    }

    Error add_item(std::string_view code, std::string_view name = "") {
        items.code = code;
        items.name = name;
        return rt_add_record(items);
    }

    Error get_item(std::string_view code) {
        items.code = code;
        return rt_get_by_key(items.by_code);
    }

    Row codes_in(const Key& key) {
        Row codes;
        for (rt_set_key_order(key); found(rt_next_record(items));) codes.push_back(items.code.text());
        return codes;
    }

    // Runs `work` in a new process. This one lets go of the data set first: a connection cannot cross a fork.
    static pid_t start_station(const Step& work) {
        rt_close_data_set();
        std::fflush(stdout);
        if (const pid_t child = fork()) return child;
        EXPECT_NO_THROW(work()) << rt_error_text();
        std::fflush(stdout);
        _exit(HasFailure());
    }

    // Its wait status: 0 if all its expectations held.
    static int end_of(pid_t station) {
        int status = -1;
        waitpid(station, &status, 0);
        return status;
    }

    Disk disk;
    Items items;
    Log log;
    TemporaryDataSet data_set;
};

// Nothing is write-protected for root, so a station that must meet write protection becomes the data set's owner.
inline void become_ordinary_owner() {
    constexpr uid_t nobody = 65534;
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(".", nobody, nobody) | chown("zam.db", nobody, nobody) | setuid(nobody), 0);
}

// How something that may throw ended.
inline Error outcome_of(const Step& step) {
    try {
        step();
        return Error::none;
    } catch (const FileError& error) {
        return error.fault.code;
    }
}

}  // namespace zam::test
