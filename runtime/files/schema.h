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
// Of the index that holds only the records that meet the condition.
std::string index(const std::string& table, const Key& key, const Where& where);
// As SQL that a query must repeat word for word to use that index, which can hold no bound values: so the values,
// which are declared and never typed, are written out.
std::string condition(const Where& where);

// Gives a data set without any table the files that are made with it.
void prepare_new_data_set();
// Throws unless the table is there, in the file's shape, with all its keys.
void check(const File& file);
// Does nothing if another station was faster.
void create(const File& file);
void rebuild_keys(const File& file);
// Makes the index of a key that holds only the records that meet the condition, unless it is there already.
// False if it is not there and could not be made now, as in a data set that is read-only or busy.
bool prepare_index(const File& file, const Key& key, const Where& where);

}  // namespace zam::schema
