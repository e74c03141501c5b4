#include "dictionary/services/records.h"

#include <algorithm>

namespace zam {
namespace {

bool found_or_cleared(File& file, Error outcome) {
    if (outcome != Error::none) file.RECORD.clear();
    return found(outcome);
}

}  // namespace

bool fetch(const Key& key, std::initializer_list<Ref<const Variable>> values) {
    auto component = key.components().begin();
    for (const Ref<const Variable>& value : values) (component++)->field->assign(*value);
    return found_or_cleared(key.file(), rt_get_by_key(key));
}

bool fetch_first(File& file) {
    rt_set_file_order(file);
    return found_or_cleared(file, rt_next_record(file));
}

void fetch_all(const std::vector<Link>& links) {
    for (const auto& [code, key] : links) fetch(key, {code});
}

RecordSet::RecordSet(const Key& key, Range range, Condition filter)
    : file_(&key.file()), key_(&key), range_(std::move(range)), filter_(std::move(filter)) {}

bool RecordSet::in_range() const {
    return std::ranges::all_of(range_, [](const Match& match) { return same_key_value(match.field, match.value); });
}

bool RecordSet::contains() const { return in_range() && (!filter_ || filter_()); }

void RecordSet::prime() const {
    for (const auto& [field, value] : range_) field.assign(value);
}

void RecordSet::start() const {
    prime();
    key_ ? rt_set_key_start(*key_, range_.size()) : rt_set_file_order(*file_);
}

bool RecordSet::next() const { return read_on(rt_next_record); }
bool RecordSet::previous() const { return read_on(rt_previous_record); }

bool RecordSet::read_on(Error (*read)(File&)) const {
    while (found(read(*file_)) && in_range()) {
        if (contains()) return true;
    }
    rt_forget_record(*file_);
    return false;
}

void RecordSet::for_each(const Step& step) const {
    for (start(); next();) step();
}

}  // namespace zam
