// From what a person types to a place in a list.
#pragma once

#include "dictionary/kinds/browse.h"
#include "dictionary/kinds/paging.h"

namespace zam {

// Shows the page from the first record at or after a search text. The text is read as its column shows the field:
// a date finds that day, and 100 finds account 0100 if there is one.
void search(Pager& pager, const SortOrder& order, const std::vector<Column>& columns, const std::string& text);
// The same for the first character of a value, which is taken as it is.
void type_ahead(Pager& pager, const SortOrder& order, const std::string& character);
// The same for the key value in the buffer. Among equal keys, the file's current record is the one that is meant.
void locate_buffer(Pager& pager);

}  // namespace zam
