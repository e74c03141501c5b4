// The connection itself, below the driver: built from the run time's own objects, so that its private parts are there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "runtime/files/database.h"

namespace zam {
namespace {

namespace fs = std::filesystem;

class Statements : public testing::Test {
protected:
    Statements() {
        fs::create_directory(folder_);
        fs::current_path(folder_);
    }
    ~Statements() override {
        Database::instance().let_go();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

private:
    fs::path previous_ = fs::current_path();
    fs::path folder_ = fs::temp_directory_path() / ("zam-statements-" + std::to_string(getpid()));
};

TEST_F(Statements, KeepNothingOfTheValuesOfAnEarlierCall) {
    Database& database = Database::instance();
    {
        const std::string gone(100, 'x');
        EXPECT_EQ(std::get<std::string>(database.read("SELECT ?", {gone}).at(0).at(0)), gone);
    }
    // A value that is not given is NULL, whatever the last call's was.
    EXPECT_EQ(std::get<std::string>(database.read("SELECT ?").at(0).at(0)), "");
}

}  // namespace
}  // namespace zam
