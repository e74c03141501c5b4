#include "dictionary/services/open_files.h"

#include <algorithm>

#include "dictionary/services/globals.h"
#include "dictionary/services/warnings.h"
#include "runtime/threads/threads.h"

namespace zam {
namespace {

// Another station's lock passes, so the user may try again for as long as they like.
Error despite_locks(const File& file, const std::function<Error()>& operation) {
    while (operation() == Error::locked) {
        const Message busy{"File In Use",
                           "File (" + file.physical_name() + ") is in use by another station.",
                           MessageIcon::exclamation,
                           {Answer::retry, Answer::cancel},
                           Answer::retry};
        if (rt_message(busy) == Answer::retry) continue;
        // The program is ending as it was asked to, and this thread no longer needs the file: it ends, and the others
        // end as they were asked to. The lock is no failure of the disk.
        if (rt_ending_without_asking()) rt_end_thread();
        halt_on_file_error(file);
    }
    return rt_error_code();
}

bool opened(File& file, int mode) {
    const Error outcome = despite_locks(file, [&] { return rt_open_file(file, mode); });
    return outcome == Error::none || outcome == Error::already_open;
}

}  // namespace

void CHECKOPEN(File& file, bool may_create, int mode) {
    if (opened(file, GLO::FILEACC != 0 ? GLO::FILEACC & 0xFFFF : mode)) return;
    const std::string name = file.physical_name();
    switch (rt_error_code()) {
        case Error::file_not_found:
            if (!may_create || despite_locks(file, [&] { return rt_create_file(file); }) != Error::none) {
                STANDARDWARNING(Warning::create_failed, name);
            }
            if (!opened(file, mode)) STANDARDWARNING(Warning::open_created_failed, name);
            return;
        case Error::invalid_file: STANDARDWARNING(Warning::invalid_file, name); break;
        case Error::invalid_key:
            STANDARDWARNING(Warning::invalid_key, name);
            if (despite_locks(file, [&] { return rt_build_keys(file); }) != Error::none) {
                STANDARDWARNING(Warning::rebuild_failed, name);
            }
            if (opened(file, mode)) return;
            break;
        default: break;
    }
    halt_on_file_error(file);
}

void halt_on_file_error(const File& file) {
    STANDARDWARNING(Warning::open_failed, file.physical_name());
    rt_halt_with_message("Disk Error");
}

// Delegating makes the destructor run for the files opened so far, should the program end on a later one.
OpenFiles::OpenFiles(Files files) : OpenFiles() {
    std::ranges::sort(files, {}, [](const Ref<File>& file) { return file->label(); });
    for (const Ref<File>& file : files) {
        if (file->USED == 0) CHECKOPEN(*file, file->creation() == Creation::on_first_use);
        ++file->USED;
        files_.push_back(file);
    }
}

OpenFiles::~OpenFiles() {
    for (const Ref<File>& file : files_) {
        if (--file->USED == 0) rt_close_file(*file);
    }
}

}  // namespace zam
