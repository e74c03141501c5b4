// Random operations on the driver, beside a model that keeps its records in a map and sorts them whenever asked.
#include <algorithm>
#include <map>
#include <random>

#include "runtime/values/text.h"
#include "tests/runtime/sample_files.h"

namespace zam::test {
namespace {

struct Mixed : File {
    Mixed() : File("MIXED", "Test") {}
    String code{RECORD, "CODE", 3};
    // Spans the four bytes that follow it, three of aisle and one of shelf. key2 thus has two
    // components, place and count, but three columns.
    String place{RECORD, "PLACE", 4, Type::Group};
    String aisle{RECORD, "AISLE", 3};
    Byte shelf{RECORD, "SHELF"};
    Long count{RECORD, "COUNT"};
    Real price{RECORD, "PRICE"};
    Key key1{RECORD, "KEY1", unique | optional, {code, shelf}};
    Key key2{RECORD, "KEY2", duplicates, {place, descending(count)}};
    Key key3{RECORD, "KEY3", duplicates | optional, {descending(aisle), price}};
    Key key4{RECORD, "KEY4", unique, {descending(price), descending(count), aisle, code}};
};

// One column of a key, as it sorts.
struct Value {
    double number;
    std::string text;
    bool descending;

    bool operator==(const Value&) const = default;
    bool operator<(const Value& other) const {
        const auto mine = std::tie(number, text), theirs = std::tie(other.number, other.text);
        return descending ? theirs < mine : mine < theirs;
    }
};
using Values = std::vector<Value>;

struct Entry {
    std::int64_t number = 0;
    std::string bytes;
    std::map<const Key*, Values> values;

    // In record order if there is no key.
    Values place_in(const Key* key) const {
        Values place = key ? values.at(key) : Values{};
        // The record number comes last and ascending, which puts equal keys in a definite order
        // and makes every place unique. In key2, aisle "a", shelf 100, count 6 and record 7 give
        // {a, 100, 6, 7}.
        place.push_back({static_cast<double>(number)});
        return place;
    }
};

// An operation works out the expected outcome from `stored`, makes the same call on the driver and
// compares the two. The record buffer is shared by both sides, so the model has to take its copy
// before a read replaces it.
class Model : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        must(rt_create_file(file));
        must(rt_open_file(file));
    }

    int below(std::size_t limit) { return static_cast<int>(random() % limit); }
    const Key& any_key() { return *file.keys()[below(file.keys().size())]; }

    void fill_buffer() {
        // Few and similar on purpose, so that keys often collide: pairs that differ in case, the
        // wildcards _ and %, a leading blank, letters of two and three bytes. The empty text is
        // there twice to make blank keys common.
        constexpr std::array texts = {"", "", "a", "A", "ab", "Ab", "a b", " a", "B", "_", "%", "z", "é", "É", "€"};
        file.code = texts[below(texts.size())];
        file.aisle = texts[below(texts.size())];
        file.shelf = below(3) * 100;
        file.count = below(4) * 6 - 6;
        // Gives -1.25, 0 or 1.25, which binary numbers hold exactly, so equality can be relied on.
        file.price = below(3) * 1.25 - 1.25;
    }

    Entry buffer_as(std::int64_t number) const {
        Entry entry{number, file.RECORD.bytes()};
        for (const Key* key : file.keys()) {
            for (const auto& [field, descending] : key->columns()) {
                // Text is lowered first, so "A" and "a" are the same key and only the bytes tell
                // them apart.
                entry.values[key].push_back(field->numeric() ? Value{field->number(), "", descending}
                                                             : Value{0, rt_lower(field->text()), descending});
            }
        }
        return entry;
    }

    // Goes through the records by number, so among duplicates the lowest is expected. The entry's
    // own number is passed over, or a changed record would collide with its former self; number 0,
    // which no record has, compares with all.
    const Entry* first_match(const Entry& entry, const Key& key) const {
        for (const auto& [number, other] : stored) {
            if (number != entry.number && other.values.at(&key) == entry.values.at(&key)) return &other;
        }
        return nullptr;
    }

    bool collides(const Entry& entry, const Key& key) const {
        const auto blank = [](const Value& value) { return value.number == 0 && value.text.empty(); };
        // An optional key is exempt only when all its columns are blank: in key1 an empty code
        // with shelf 0 may repeat, but an empty code with shelf 100 may not.
        const bool exempt = key.is_optional() && std::ranges::all_of(entry.values.at(&key), blank);
        return key.is_unique() && !exempt && first_match(entry, key);
    }

    Error store(const Entry& entry) {
        // All keys are tested before anything is stored, so a refusal leaves the model as it was.
        for (const Key* key : file.keys()) {
            if (collides(entry, *key)) return Error::duplicate_key;
        }
        stored[entry.number] = entry;
        return Error::none;
    }

    void expect_read(Error outcome, const Entry* entry) {
        ASSERT_EQ(outcome, entry ? Error::none : Error::no_record);
        ASSERT_EQ(rt_position(file).record_number, entry ? entry->number : 0);
        if (!entry) return;
        EXPECT_EQ(file.RECORD.bytes(), entry->bytes);
        visited.emplace_back(rt_position(file), *entry);
    }

    // Reads any record that there is or ever was.
    bool read_any() {
        // Runs from 0 to last_number + 1. Neither end is ever a record, and those between may have
        // been deleted.
        const std::int64_t number = below(last_number + 2);
        const Entry* entry = stored.contains(number) ? &stored[number] : nullptr;
        expect_read(rt_get_by_pointer(file, number), entry);
        return entry;
    }

    // A few steps either way from `start`, which may fix only the first columns of the key.
    void walk(const Key* key, Values start, bool inclusive) {
        for (int steps = 0; steps < 6; ++steps) {
            const bool forward = below(2);
            std::map<Values, const Entry*> ahead;
            for (const auto& [number, entry] : stored) {
                const Values place = entry.place_in(key);
                // Cut to the length of `start`, so a start of {a} equals every place whose first
                // column is a. An empty start equals all places, and an inclusive walk then begins
                // at either end.
                const Values fixed(place.begin(), place.begin() + std::ssize(start));
                if (fixed == start ? inclusive : (start < fixed) == forward) ahead[place] = &entry;
            }
            const Entry* next = ahead.empty() ? nullptr : forward ? ahead.begin()->second : ahead.rbegin()->second;
            expect_read(forward ? rt_next_record(file) : rt_previous_record(file), next);
            // Running off an end leaves `start` alone: after the last record, a step forward finds
            // nothing and a step back then gives the last but one.
            if (!next) continue;
            start = next->place_in(key);
            inclusive = false;
        }
    }

    void add() {
        fill_buffer();
        const Error expected = store(buffer_as(last_number + 1));
        // A refused record uses up no number.
        last_number += expected == Error::none;
        EXPECT_EQ(rt_add_record(file), expected);
    }

    void put() {
        const bool there = read_any();
        // Filled only after the read, which overwrites the buffer.
        fill_buffer();
        const Error expected = there ? store(buffer_as(rt_position(file).record_number)) : Error::no_record;
        EXPECT_EQ(rt_put_record(file), expected);
    }

    void erase() {
        const bool there = read_any();
        // After a failed read the position is 0, which erases nothing.
        stored.erase(rt_position(file).record_number);
        EXPECT_EQ(rt_delete_record(file), there ? Error::none : Error::no_record);
    }

    void look_up() {
        fill_buffer();
        const Key& key = any_key();
        const Entry wanted = buffer_as(0);
        // Must come before the read below, which replaces the values being looked up.
        EXPECT_EQ(rt_duplicate_key(key), collides(wanted, key) ? Error::duplicate_key : Error::none);
        expect_read(rt_get_by_key(key), first_match(wanted, key));
    }

    void walk_from_an_end() {
        const Key* key = below(3) ? &any_key() : nullptr;
        key ? rt_set_key_order(*key) : rt_set_file_order(file);
        walk(key, {}, true);
    }

    void walk_from_a_value() {
        fill_buffer();
        const Key& key = any_key();
        const int components = below(key.components().size() + 1);
        Values start = buffer_as(0).values[&key];
        // One component of key2 makes two columns and two make three; none stays none.
        start.resize(components + (&key == &file.key2 && components > 0));  // its group is two columns
        rt_set_key_start(key, components);
        walk(&key, start, true);
    }

    // The record may since have been changed or deleted.
    void walk_from_a_position() {
        if (visited.empty()) return;
        // A copy, not a reference: walk() appends to `visited`, which may move its elements. The
        // walk starts from the values the record had when it was visited.
        const auto [position, entry] = visited[below(visited.size())];
        const Key& key = any_key();
        const bool inclusive = below(2);
        rt_reset_to_position(key, position, inclusive ? From::record : From::neighbour);
        walk(&key, entry.place_in(&key), inclusive);
    }

    void transact() {
        const auto before = std::pair(stored, last_number);
        Transaction transaction;
        add(), put(), erase(), add();
        if (below(2)) return transaction.commit();
        // Without commit() the driver undoes the work as `transaction` goes out of scope. The last
        // number goes back too, since the undone numbers are given out again.
        std::tie(stored, last_number) = before;
    }

    void do_anything() {
        constexpr std::array operations = {&Model::add,
                                           &Model::put,
                                           &Model::erase,
                                           &Model::look_up,
                                           &Model::walk_from_an_end,
                                           &Model::walk_from_a_value,
                                           &Model::walk_from_a_position,
                                           &Model::transact};
        (this->*operations[below(operations.size())])();
        EXPECT_EQ(rt_file_records(file), std::ssize(stored));
    }

    Disk disk;
    Mixed file;
    TemporaryDataSet data_set;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
    std::map<std::int64_t, Entry> stored;
    std::int64_t last_number = 0;
    std::vector<std::pair<Position, Entry>> visited;
};

TEST_P(Model, AgreesWithTheDriver) {
    std::optional<SharedReads> reads;
    // Seeds 1 and 3 run wholly under shared reads, 0 and 2 without.
    if (GetParam() % 2) reads.emplace();
    for (int step = 0; step < 800; ++step) {
        do_anything();
        ASSERT_FALSE(HasFailure()) << "at step " << step;
    }
    // Guards against a run in which nearly every add was refused and little was compared.
    EXPECT_GT(stored.size(), 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Model, testing::Range(0, 4));

}  // namespace
}  // namespace zam::test
