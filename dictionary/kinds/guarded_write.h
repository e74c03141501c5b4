// Writes that never overwrite another station's work unseen. Each is one transaction. One that fails is rolled back
// before its warning shows, and leaves every record buffer as it was.
#pragma once

#include <string>
#include <vector>

#include "runtime/files/driver.h"

namespace zam {

// Fields that other procedures write without asking, such as who signed in last.
using WrittenElsewhere = std::vector<Ref<const Variable>>;

// A file's current record as it was read, memo included.
struct Snapshot {
    explicit Snapshot(File& file, WrittenElsewhere elsewhere = {})
        : file(&file), position(rt_position(file)), bytes(file.RECORD.bytes()), elsewhere(std::move(elsewhere)) {}

    File* file;
    Position position;
    std::string bytes;
    // Another station's change to these is no reason to refuse a write, which keeps what is stored in them.
    WrittenElsewhere elsewhere;
};

// Runs inside the transaction, just before the write, and stands or falls with it. It may throw a Refusal or a
// FileError. It must not wait, so it can open neither a window nor a file.
//
// The buffer holds the record to be added or put, which the step may still amend, or the one to be deleted.
// To read other records of the same file, keep this one in a KeptRecords meanwhile.
using WriteStep = Step;

// What a warning calls a unique key.
struct KeyText {
    const Key& key;
    std::string text;
};

enum class Written {
    yes,
    failed,   // trying again may help
    refused,  // the record itself has to change first
};

ZAM_API Written guarded_add(File& file, const std::vector<KeyText>& unique_keys = {}, const WriteStep& step = {});
// Both go ahead only if the stored record is still what the snapshot holds.
ZAM_API Written guarded_update(const Snapshot& snapshot, const WriteStep& step = {});
ZAM_API Written guarded_delete(const Snapshot& snapshot, const WriteStep& step = {});

}  // namespace zam
