// Private to the run time: how a file lies in the database. Every failure throws FileError.
#pragma once

#include <string>
#include <string_view>

#include "runtime/files/file.h"

namespace zam::schema {

std::string quoted(std::string_view identifier);
std::string column(const Variable& field);
// The column as a key compares it.
std::string key_column(const Variable& field);
std::string index(const std::string& table, const Key& key);

// Gives a data set without any table the files that are made with it.
void prepare_new_data_set();
// Throws unless the table is there, in the file's shape, with all its keys.
void check(const File& file);
// Does nothing if another station was faster.
void create(const File& file);
void rebuild_keys(const File& file);

}  // namespace zam::schema
