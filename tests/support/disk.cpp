/*
 * Puts a thin layer over SQLite's default file system, so that a test can refuse single operations
 * or count them. Registering it as the default makes new connections open their files through it;
 * each file then gets a copy of its real methods in which a few first ask the current Disk. The
 * layer's state is global, so there can be only one Disk at a time, and it should outlive the
 * connections it is to act on.
 */
#include "tests/support/disk.h"

#include <sqlite3.h>

#include <map>

namespace zam::test {
namespace {

Disk* disk = nullptr;
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs shim_vfs;

// SQLite sees only the base part; real gets back from there to the methods that do the work.
struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

const sqlite3_io_methods& real(sqlite3_file* file) { return *static_cast<const Methods*>(file->pMethods)->real; }

int ask(Io io) { return disk && disk->before ? disk->before(io) : SQLITE_OK; }

Methods shim_for(const sqlite3_io_methods* methods) {
    // Starts as a full copy, so operations that are not replaced below go straight to the real
    // ones.
    Methods shim{*methods, methods};
    shim.xRead = [](sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
        if (const int fault = ask(Io::read)) return fault;
        return real(file).xRead(file, data, size, offset);
    };
    shim.xWrite = [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
        if (const int fault = ask(Io::write)) return fault;
        return real(file).xWrite(file, data, size, offset);
    };
    shim.xSync = [](sqlite3_file*, int) { return ask(Io::sync); };
    shim.xLock = [](sqlite3_file* file, int level) {
        // Only the step to a shared lock, with which reading starts, is asked about; the higher
        // levels pass.
        if (const int fault = level == SQLITE_LOCK_SHARED ? ask(Io::first_lock) : SQLITE_OK) return fault;
        return real(file).xLock(file, level);
    };
    return shim;
}

int open_file(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* granted) {
    // A database and its journal have different methods.
    static std::map<const sqlite3_io_methods*, Methods> shims;
    const int result = real_vfs->xOpen(real_vfs, name, file, flags, granted);
    // The methods are null if the open failed. A map never moves its elements, so the pointers
    // given to files stay good as further kinds are added.
    if (file->pMethods) file->pMethods = &shims.emplace(file->pMethods, shim_for(file->pMethods)).first->second;
    return result;
}

int remove_file(sqlite3_vfs*, const char* name, int /*sync_folder*/) {
    if (const int fault = ask(Io::remove)) return fault;
    // The 0 leaves out the sync of the folder, in keeping with xSync.
    return real_vfs->xDelete(real_vfs, name, 0);
}

}  // namespace

Disk::Disk() {
    disk = this;
    real_vfs = sqlite3_vfs_find(nullptr);
    // The copy keeps the size SQLite must set aside for a file, which has to suit the real xOpen.
    shim_vfs = *real_vfs;
    shim_vfs.zName = "test disk";
    shim_vfs.xOpen = open_file;
    shim_vfs.xDelete = remove_file;
    sqlite3_vfs_register(&shim_vfs, 1);
}

Disk::~Disk() {
    // The real file system becomes the default again before the Disk is forgotten.
    sqlite3_vfs_unregister(&shim_vfs);
    sqlite3_vfs_register(real_vfs, 1);
    disk = nullptr;
}

}  // namespace zam::test
