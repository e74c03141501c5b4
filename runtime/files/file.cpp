/*
 * Registers the declared files and keys, derives a file's names, and saves and restores reading
 * state. Each File enters itself in one list when constructed and leaves it when destroyed; each
 * Key adds itself to its file. KeptRecords walks that list to copy buffers, current records and
 * cursors.
 */
#include "runtime/files/file.h"

#include <algorithm>

#include "runtime/files/table.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

std::vector<File*>& declared_files() {
    // Created on first call, so files declared as globals in other sources can register whatever
    // the order of initialization.
    static std::vector<File*> files;
    return files;
}

}  // namespace

const std::vector<File*>& rt_files() { return declared_files(); }

File::File(std::string label, std::string container, Creation creation)
    : label_(std::move(label)), container_(std::move(container)), creation_(creation) {
    declared_files().push_back(this);
}

File::File(std::string label, std::string container, const String& table, std::string table_label)
    : File(std::move(label), std::move(container)) {
    // Only the address is kept, so the String must live as long as the file's name is asked for.
    variable_table_ = &table;
    variable_table_label_ = std::move(table_label);
}

File::~File() { std::erase(declared_files(), this); }

// The label must not be empty, or substr(1) throws.
std::string File::title() const { return label_.substr(0, 1) + rt_lower(label_.substr(1)); }

std::string File::physical_name() const {
    return container_ + "\\!" + (variable_table_ ? '!' + variable_table_label_ : title());
}

std::string File::table_name() const {
    const std::string table = variable_table_ ? variable_table_->text() : label_;
    if (table.empty() || table.find('\0') != std::string::npos) return {};
    return rt_lower(container_ + '_' + table);
}

Key::Key(Record& record, std::string name, KeyFlags flags, std::initializer_list<KeyComponent> components)
    : file_(record.file()), name_(std::move(name)), flags_(flags), components_(components) {
    for (const KeyComponent& component : components_) {
        // A group's direction passes to each of its members.
        for (Variable* member : component.field->members()) columns_.emplace_back(*member, component.descending);
    }
    file_.keys_.push_back(this);
}

KeptRecords::KeptRecords() {
    files_.reserve(rt_files().size());
    for (File* file : rt_files()) keep(*file);
}

KeptRecords::KeptRecords(File& file) { keep(file); }

void KeptRecords::keep(File& file) {
    files_.push_back({&file, file.current_, file.cursor_});
    buffers_ += file.RECORD.bytes();
}

void KeptRecords::restore() {
    // The buffers lie end to end without stored lengths, so they are cut apart in the order they
    // were kept, by each record's present size.
    std::string_view buffers = buffers_;
    for (auto& [file, current, cursor] : files_) {
        file->RECORD.set_bytes(buffers);
        buffers.remove_prefix(file->RECORD.bytes().size());
        file->current_ = std::move(current);
        file->cursor_ = std::move(cursor);
    }
    // Emptying the list keeps the destructor from restoring a second time.
    release();
}

}  // namespace zam
