/*
 * Turns typed text, or the key value in the buffer, into a place for the pager to start its page.
 * Searched picks the key component to fill and how many components count, with those before it
 * taken from the highlighted record. The text then goes into that field, and Pager::locate reads
 * on from there.
 */
#include "dictionary/kinds/locating.h"

#include <algorithm>

#include "runtime/values/text.h"

namespace zam {
namespace {

// The component of a sort order that is searched, with those before it set in the buffer.
struct Searched {
    Searched(Pager& pager, const SortOrder& order) : components(pager.records().range_size()) {
        const auto& all = order.key.components();
        if (order.search) {
            components = std::ranges::find(all, order.search.get(), &KeyComponent::field) - all.begin();
            // Without a highlighted record, the components before the searched one are blank
            // rather than left over from an earlier read.
            if (!pager.fetch_highlighted()) order.key.file().RECORD.clear();
        }
        // With no search field named, this is the component after the fixed range: a range of 1 in
        // a key of three gives index 1 and a count of 2.
        field = all.at(std::min(components++, all.size() - 1)).field;
        pager.records().prime();
    }

    Variable* field;
    std::size_t components;  // up to and including the field
};

// Whether a record has the buffer's values in so many components.
bool on_file(const Key& key, const Searched& searched) {
    const KeptRecords kept(key.file());
    // A copy, because the read below puts another record into the same field.
    const String wanted(searched.field->width(), searched.field->text());
    rt_set_key_start(key, searched.components);
    return found(rt_next_record(key.file())) && same_key_value(*searched.field, wanted);
}

std::string value_of(const Key& key) {
    std::string bytes;
    for (const KeyComponent& component : key.components()) bytes += component.field->bytes();
    return bytes;
}

bool current_record_has_buffers_key(const RecordSet& records) {
    const KeptRecords kept(records.file());
    const std::string wanted = value_of(*records.key());
    const Position current = rt_position(records.file());
    // The record is read again, so its stored key is compared, not what the buffer held.
    return current && found(rt_reget(records.file(), current)) && records.contains() &&
           value_of(*records.key()) == wanted;
}

}  // namespace

void search(Pager& pager, const SortOrder& order, const std::vector<Column>& columns, const std::string& text) {
    const Searched searched(pager, order);
    Variable& field = *searched.field;
    const auto column = std::ranges::find(columns, &field, [](const Column& each) { return each.field.get(); });
    const Picture picture = column == columns.end() ? Picture() : column->heading.picture;

    // A run of digits under a date is a day number.
    const bool through_picture = field.numeric() ? !all_digits(text) : picture.shows_number();
    const bool read = through_picture && !picture.read(text, field).has_value();
    // Under a numeric picture, 100 may become 0100 in a text field. That reading stays only if
    // such a record exists; otherwise the search uses the text as typed.
    if (!read || (!field.numeric() && !on_file(order.key, searched))) field.set_text(text);
    pager.locate(searched.components);
}

void type_ahead(Pager& pager, const SortOrder& order, const std::string& character) {
    const Searched searched(pager, order);
    searched.field->set_text(character);
    pager.locate(searched.components);
}

void locate_buffer(Pager& pager) {
    const RecordSet& records = pager.records();
    // A search by key would stop at the first of several equal keys, so the current record is
    // shown by its position.
    if (current_record_has_buffers_key(records)) return pager.show(rt_position(records.file()));
    pager.locate(records.key()->components().size());
}

}  // namespace zam
