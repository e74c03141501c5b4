/*
 * Looks up single records by key and walks sets of them. A walk begins with start, which loads the
 * range's values into the record's fields and sets the position; next or previous then reads until
 * a record passes every test.
 */
#include "dictionary/services/records.h"

#include <algorithm>
#include <stdexcept>

namespace zam {
namespace {

bool found_or_cleared(File& file, Error outcome) {
    if (outcome != Error::none) file.RECORD.clear();
    return found(outcome);
}

}  // namespace

bool fetch(const Key& key, std::initializer_list<Ref<const Variable>> values) {
    auto component = key.components().begin();
    // Values fill the key's components in order, so there must not be more values than components.
    for (const Ref<const Variable>& value : values) (component++)->field->assign(*value);
    return found_or_cleared(key.file(), rt_get_by_key(key));
}

bool fetch_first(File& file) {
    rt_set_file_order(file);
    return found_or_cleared(file, rt_next_record(file));
}

void fetch_all(const std::vector<Link>& links) {
    // A code that is not found clears that file's record, so no earlier one lingers.
    for (const auto& [code, key] : links) fetch(key, {code});
}

RecordSet::RecordSet(const Key& key, Range range, Condition filter, Where only)
    : file_(&key.file()), key_(&key), range_(std::move(range)), filter_(std::move(filter)), only_(std::move(only)) {
    for (const Where::Test& test : only_.tests()) {
        if (test.field->file() != file_) throw std::invalid_argument("a condition on a field of another file");
    }
}

bool RecordSet::in_range() const {
    return std::ranges::all_of(range_, [](const Match& match) { return same_key_value(match.field, match.value); });
}

bool RecordSet::contains() const { return in_range() && (!filter_ || filter_()) && only_.holds(); }

void RecordSet::prime() const {
    for (const auto& [field, value] : range_) field.assign(value);
}

void RecordSet::start() const {
    prime();
    // Only the range's components position the key; without a key the walk follows file order.
    key_ ? rt_set_key_start(*key_, range_.size(), only_) : rt_set_file_order(*file_);
}

void RecordSet::start_at(std::size_t components) const { rt_set_key_start(*key_, components, only_); }

void RecordSet::go_on_from(const Position& position, From from) const {
    rt_reset_to_position(*key_, position, from, only_);
}

bool RecordSet::next() const { return read_on(rt_next_record); }
bool RecordSet::previous() const { return read_on(rt_previous_record); }

bool RecordSet::read_on(Error (*read)(File&)) const {
    // Leaving the range ends the walk, while failing the filter only skips a record. For a range
    // of 5, the values 5, 5, 6 stop at the 6.
    while (found(read(*file_)) && in_range()) {
        if (contains()) return true;
    }
    // The last record read may lie outside the range.
    rt_forget_record(*file_);
    return false;
}

void RecordSet::for_each(const Step& step) const {
    for (start(); next();) step();
}

}  // namespace zam
