/*
 * Runs an add, a change or a delete as one transaction and turns what goes wrong into a warning
 * and an outcome. Each public function hands guarded a step that does the file work. For a change
 * or a delete, that step reads the stored record again, compares it with the snapshot, runs the
 * caller's step, returns to the record and only then writes. An exception on the way skips the
 * commit.
 */
#include "dictionary/kinds/guarded_write.h"

#include "dictionary/services/warnings.h"
#include "runtime/windows/window.h"

namespace zam {
namespace {

// Another station was faster.
struct Overtaken {
    const char* cause;
};

// The record's bytes, with the fields that are written elsewhere as `stored` holds them.
std::string with_stored_elsewhere(std::string bytes, const std::string& stored, const WrittenElsewhere& fields) {
    // Each field is replaced by as many bytes as it had, so the offsets of the later fields stay
    // right.
    for (const Ref<const Variable>& field : fields) {
        bytes.replace(field->offset(), field->width(), stored, field->offset(), field->width());
    }
    return bytes;
}

// Reads the record again, which leaves it in the buffer.
void require_unchanged(const Snapshot& snapshot) {
    if (!found(rt_reget(*snapshot.file, snapshot.position))) {
        throw Overtaken{"Record Changed/Deleted by Another Station"};
    }
    const std::string& stored = snapshot.file->RECORD.bytes();
    // The stored values of the excepted fields go into both sides, so a difference in those alone
    // passes.
    if (with_stored_elsewhere(snapshot.bytes, stored, snapshot.elsewhere) != stored) {
        throw Overtaken{"Record Changed by Another Station"};
    }
}

// Makes the snapshot's record the current one again, wherever a step has been reading.
void return_to(const Snapshot& snapshot) {
    if (rt_position(*snapshot.file) == snapshot.position) return;
    // Reading the record again overwrites the buffer, so the values about to be written, with the
    // step's amendments, are put aside and set again.
    const std::string values = snapshot.file->RECORD.bytes();
    must(rt_reget(*snapshot.file, snapshot.position));
    snapshot.file->RECORD.set_bytes(values);
}

Written guarded(File& file, const Step& write, Warning on_failure) {
    // Only a Refusal changes this; a FileError or a lost race stays `failed`, which lets a form
    // offer another try.
    Written outcome = Written::failed;
    Message message;
    try {
        const BusyCursor busy;
        // Lives inside the try block, so it has ended before a handler runs and before the message
        // waits for the user.
        Transaction transaction;
        write();
        transaction.commit();
        return Written::yes;
    } catch (const Refusal& refusal) {
        outcome = Written::refused;
        message = refusal.message;
    } catch (const FileError& error) {
        message = Refusal(on_failure, error.fault.file.empty() ? file.title() : error.fault.file).message;
    } catch (const Overtaken& overtaken) {
        (void)rt_set_error({Error::record_changed});
        const bool deleting = on_failure == Warning::delete_failed;
        message = Refusal(on_failure, (deleting ? file.title() + ".  Probable Cause: " : "") + overtaken.cause).message;
    }
    rt_message(message);
    return outcome;
}

}  // namespace

Written guarded_add(File& file, const std::vector<KeyText>& unique_keys, const WriteStep& step) {
    const auto add = [&] {
        // The step may still amend key fields, so the keys are checked after it.
        run_step(step);
        for (const auto& [key, text] : unique_keys) {
            if (rt_duplicate_key(key) == Error::duplicate_key) throw Refusal(Warning::duplicate_key, text);
        }
        must(rt_add_record(file));
    };
    return guarded(file, add, Warning::insert_failed);
}

Written guarded_update(const Snapshot& snapshot, const WriteStep& step) {
    File& file = *snapshot.file;
    const auto put = [&] {
        // The check below reads the stored record over the user's values, so they are copied
        // first.
        const std::string values = file.RECORD.bytes();
        require_unchanged(snapshot);
        // The user's values return, but the fields written elsewhere keep what was stored a moment
        // ago.
        file.RECORD.set_bytes(with_stored_elsewhere(values, file.RECORD.bytes(), snapshot.elsewhere));
        run_step(step);
        return_to(snapshot);
        must(rt_put_record(file));
    };
    return guarded(file, put, Warning::update_failed);
}

Written guarded_delete(const Snapshot& snapshot, const WriteStep& step) {
    const auto remove = [&] {
        require_unchanged(snapshot);
        run_step(step);
        return_to(snapshot);
        must(rt_delete_record(*snapshot.file));
    };
    return guarded(*snapshot.file, remove, Warning::delete_failed);
}

}  // namespace zam
