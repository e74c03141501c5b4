// Opening data files: by their first user, in whatever thread, to be closed by their last.
#pragma once

#include <vector>

#include "runtime/files/driver.h"

namespace zam {

using Files = std::vector<Ref<File>>;

// Returns with the file open, having created it or rebuilt its keys if need be, or else ends the program.
ZAM_API void CHECKOPEN(File& file, bool may_create = true, int mode = shared_access);
// Ends the program, with the last error, over a file that cannot be used.
[[noreturn]] ZAM_API void halt_on_file_error(const File& file);

// Counts as one user of each of its files for as long as it exists. Not to be made inside a transaction.
class ZAM_API OpenFiles {
public:
    explicit OpenFiles(Files files);
    OpenFiles(std::initializer_list<Ref<File>> files) : OpenFiles(Files(files)) {}
    OpenFiles(const OpenFiles&) = delete;
    ~OpenFiles();

private:
    OpenFiles() = default;

    Files files_;
};

}  // namespace zam
