// Writes that never overwrite another station's work unseen. Each is one transaction. One that fails is rolled back
// before its warning shows, and leaves every record buffer as it was.
#pragma once

#include <string>
#include <vector>

#include "runtime/files/driver.h"

namespace zam {

// A file's current record as it was read, memo included.
struct Snapshot {
    explicit Snapshot(File& file) : file(&file), position(rt_position(file)), bytes(file.RECORD.bytes()) {}

    File* file;
    Position position;
    std::string bytes;
};

// Steps inside the transaction, which stand or fall with the write. Either may throw a Refusal or a FileError.
// They must not wait, so they can open neither a window nor a file.
struct WriteSteps {
    // The buffer holds the record to be added or put, which may still be amended, or the one to be deleted.
    // To read other records of the same file, keep this one in a KeptRecords meanwhile.
    Step before;
    Step after;
};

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

ZAM_API Written guarded_add(File& file, const std::vector<KeyText>& unique_keys = {}, const WriteSteps& steps = {});
// Both go ahead only if the stored record is still what the snapshot holds.
ZAM_API Written guarded_update(const Snapshot& snapshot, const WriteSteps& steps = {});
ZAM_API Written guarded_delete(const Snapshot& snapshot, const WriteSteps& steps = {});

}  // namespace zam
