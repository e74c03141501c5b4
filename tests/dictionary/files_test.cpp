// The data dictionary: stored data depends on these layouts, and the driver must be able to keep every one of them.
#include "dictionary/files/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "runtime/files/driver.h"
#include "tests/support/data_set.h"

namespace zam {
namespace {

using testing::ElementsAre;

// Record lengths in bytes by file label. The whole map is compared, so a file that is added or
// dropped fails the test just as a changed width does.
const std::map<std::string, std::size_t> record_lengths = {
    {"CHKAPLD0", 28},  {"CHKBKSD0", 72},  {"CHKBKSHD", 74},  {"CHKDSCHD", 32},  {"CHKPSTWK", 8},   {"CHKRPTWK", 56},
    {"CHKSTMDT", 13},  {"CHKSTMHD", 37},  {"GENACTHD", 59},  {"GENPLSHD", 39},  {"GENPROHD", 32},  {"GENRECWK", 82},
    {"GENSRCHD", 31},  {"GENSTDHD", 78},  {"GENSUMCY", 41},  {"GENTRXDT", 82},  {"GENTRXWK", 86},  {"GENTYPHD", 32},
    {"INVITMHD", 175}, {"INVLNGHD", 32},  {"INVPRIHD", 34},  {"JCSJOBDT", 72},  {"JCSJOBHD", 79},  {"PAYGAPDT", 38},
    {"PAYGAPWK", 24},  {"PAYGENST", 31},  {"PAYPAPDT", 47},  {"PAYPAPWK", 59},  {"PAYPMTWK", 94},  {"PAYRTYHD", 33},
    {"PAYTRXDT", 91},  {"PAYTRXWK", 86},  {"PAYVENHD", 276}, {"PAYVENRE", 48},  {"PAYVTYHD", 21},  {"PRLDEDDT", 27},
    {"PRLDEDHD", 49},  {"PRLEMPHD", 160}, {"PRLFTAHD", 21},  {"PRLFTXHD", 37},  {"PRLHSTDE", 40},  {"PRLHSTHD", 66},
    {"PRLHSTTM", 59},  {"PRLHSTWD", 44},  {"PRLHSTWK", 66},  {"PRLHSTWT", 59},  {"PRLLIADT", 24},  {"PRLLIAHD", 134},
    {"PRLLIAWK", 30},  {"PRLSTDHD", 30},  {"PRLYTDDT", 25},  {"RECBILHD", 403}, {"RECCUSHD", 463}, {"RECCUSRE", 48},
    {"RECFTYHD", 30},  {"RECGAPDT", 38},  {"RECGAPWK", 24},  {"RECGENST", 39},  {"RECPMTWK", 92},  {"RECRAPDT", 47},
    {"RECREPHD", 41},  {"RECRTYHD", 33},  {"RECSTDHD", 290}, {"RECSVCHD", 22},  {"RECTERHD", 36},  {"RECTERMS", 39},
    {"RECTRXDT", 83},  {"RECTRXWK", 87},  {"RECZONHD", 9},   {"SLSORDDT", 178}, {"SLSORDHD", 594}, {"SYSCOL40", 65},
    {"SYSHLP40", 46},  {"SYSMOD40", 36},  {"SYSPRG40", 72},  {"SYSPRT40", 178}, {"SYSSTD40", 302}, {"SYSUSR40", 104},
};

// Fills each field to its full width with a value that its neighbours do not have.
void fill(Record& record) {
    // The count goes up before its first use: a numeric first field gets 1.25, and a three-byte
    // string in second place gets "CCC". The quarter is exact in binary floating point, so the
    // value carries no rounding error of its own.
    int value = 0;
    for (Variable* field : record.fields()) {
        ++value;
        if (field->numeric()) {
            field->set_number(value + 0.25);
        } else {
            // The full width is filled so that a field cut short or running into its neighbour
            // shows up when the bytes are compared.
            field->set_bytes(std::string(field->width(), static_cast<char>('A' + value)));
        }
    }
}

TEST(Layouts, EveryFileHasItsRecordLength) {
    std::map<std::string, std::size_t> declared;
    for (const File* file : rt_files()) declared[file->label()] = file->RECORD.length();
    EXPECT_THAT(declared, testing::ContainerEq(record_lengths));
}

// A flag or a field changed by mistake changes what is stored, so the whole dictionary is counted.
TEST(Layouts, HoldTheKnownNumbersOfFieldsKeysAndMemos) {
    std::map<std::string, int> counted;
    for (const File* file : rt_files()) {
        for (const Variable* entry : file->RECORD.entries()) {
            // Indexed by the number of the entry's type, so the order has to follow that
            // enumeration. Two of the types share the name STRING and are counted together.
            constexpr const char* names[] = {"BYTE", "SHORT", "LONG", "REAL", "STRING", "STRING", "GROUP", "memo"};
            ++counted[names[static_cast<int>(entry->type())]];
        }
        for (const Key* key : file->keys()) {
            ++counted["keys"];
            // Adding a bool counts 1 for true. The entry is made even when false is added, so a
            // count of zero would still stand in the map.
            counted["unique"] += key->is_unique();
            counted["blank values apart"] += key->is_optional();
            // Counts columns and not keys: a key with two descending columns would add 2.
            counted["descending"] += std::ranges::count(key->columns(), true, &KeyComponent::descending);
        }
    }
    EXPECT_THAT(counted, testing::ContainerEq(std::map<std::string, int>{{"BYTE", 27},
                                                                         {"SHORT", 14},
                                                                         {"LONG", 102},
                                                                         {"REAL", 124},
                                                                         {"STRING", 498},
                                                                         {"GROUP", 11},
                                                                         {"memo", 4},
                                                                         {"keys", 132},
                                                                         {"unique", 66},
                                                                         {"blank values apart", 75},
                                                                         {"descending", 2}}));
}

// A group's width is the one thing that is stated twice.
TEST(Layouts, EveryGroupIsAsWideAsItsMembers) {
    for (const File* file : rt_files()) {
        for (Variable* entry : file->RECORD.entries()) {
            std::size_t width = 0;
            // The sum is checked for every entry and not just for groups, so a plain field's
            // members have to add up to its own width too.
            for (const Variable* member : entry->members()) width += member->width();
            EXPECT_EQ(width, entry->width()) << file->label() << ' ' << entry->name();
        }
    }
}

// Gives each test a temporary data set, and leaves the global names and record buffers as the next
// test expects them.
class DataFiles : public testing::Test {
protected:
    // A failed ASSERT_EQ returns from this function only, so the calling test goes on after it,
    // with the failure recorded.
    static void create_and_open(File& file) {
        ASSERT_EQ(rt_create_file(file), Error::none) << rt_error_text();
        ASSERT_EQ(rt_open_file(file), Error::none) << rt_error_text();
    }

    // Both names are globals that outlive the test which sets them. This runs while the data set
    // still exists, as members are destroyed later.
    void TearDown() override {
        MEM::CKBNAME.clear();
        MEM::APLNAME.clear();
    }

    // Members are destroyed in reverse order, so this one goes after the data set.
    KeptRecords blank_buffers_;
    test::TemporaryDataSet data_set_;
};

TEST_F(DataFiles, EachKeepsARecordAndFindsItByEveryKey) {
    MEM::CKBNAME = "Register";
    MEM::APLNAME = "Lines";
    for (File* file : rt_files()) {
        SCOPED_TRACE(file->label());
        create_and_open(*file);
        fill(file->RECORD);
        // Taken before the record is added, so that it is what the test filled in and not what the
        // driver gave back.
        const std::string written = file->RECORD.bytes();
        ASSERT_EQ(rt_add_record(*file), Error::none) << rt_error_text();
        // The buffer supplies the values to look for. With a single record in the file, a look-up
        // that succeeds leaves the same values there for the next key.
        for (const Key* key : file->keys()) EXPECT_EQ(rt_get_by_key(*key), Error::none) << key->name();

        // Emptied first, so that the bytes compared below can only have come from reading the
        // file.
        file->RECORD.clear();
        rt_set_file_order(*file);
        ASSERT_EQ(rt_next_record(*file), Error::none);
        EXPECT_EQ(file->RECORD.bytes(), written);
    }
}

TEST_F(DataFiles, ANewDataSetHasTheFilesThatNoProcedureCreates) {
    // One file is opened and none is created by a call here, yet seven tables are expected, those
    // of the payroll history among them.
    ASSERT_EQ(rt_open_file(PAYVENHD), Error::none) << rt_error_text();
    EXPECT_THAT(test::AnotherStation().column(
                    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"),
                ElementsAre("payfiles_paytrxdt", "payfiles_payvenhd", "payfiles_payvenre", "prlfiles_prlhsthd",
                            "prlfiles_prlhstwd", "prlfiles_prlhstwk", "prlfiles_prlhstwt"));
}

TEST_F(DataFiles, UniqueKeysThatNoFormFillsAdmitASecondRecord) {
    // Each pair holds the field that tells the records apart and the unique key that stays blank.
    // They are references, so setting the code in the loop writes into the file's own record
    // buffer.
    const std::pair<String&, const Key&> cases[] = {{INV::INVCODE, INV::KEY4}, {PWH::EMPCODE, PWH::KEY2}};
    for (const auto& [code, blank_key] : cases) {
        File& file = blank_key.file();
        SCOPED_TRACE(file.label());
        create_and_open(file);
        // B goes in before A, so that the order in the list below can tell the order of entry from
        // the order of the codes.
        for (const char* text : {"B", "A"}) {
            code = text;
            EXPECT_EQ(rt_add_record(file), Error::none);
        }
        // The code is still "A", so this is the second record over again. It must be refused,
        // which shows that blank values in one key do not switch off uniqueness elsewhere.
        EXPECT_EQ(rt_add_record(file), Error::duplicate_key);

        std::string listed;
        rt_set_key_order(blank_key);
        while (found(rt_next_record(file))) listed += code.text();
        // Both records are blank in this key and so equal in its order. They come in the order of
        // entry, where sorting by code would give "AB".
        EXPECT_EQ(listed, "BA");
    }
}

}  // namespace
}  // namespace zam
