// The browse: a list of a file's records, from which the user inserts, changes and deletes them.
// Called with the request "select", it opens on the record in the buffer and leaves the selected one there.
#pragma once

#include <map>

#include "dictionary/kinds/plain_window.h"
#include "dictionary/services/access_levels.h"
#include "dictionary/services/records.h"

namespace zam {

struct SortOrder {
    const Key& key;
    // Named orders are offered in a drop list, with a search field beside it; otherwise a typed character searches.
    std::string name;
    // The component that is searched, if not the first after the range. Those before it stay the highlighted record's.
    Ref<Variable> search;
};

// A quantity is aligned right and anything else left, unless the column says otherwise.
struct ZAM_API Column {
    Column(std::string header, const Variable& field, int width, Picture picture, std::optional<Align> align = {});
    // Worked out from the record in the buffer.
    Column(std::string header, std::function<double()> value, int width, Picture picture);

    ListColumn heading;
    Ref<const Variable> field;
    std::function<double()> value;
};

struct BrowseTexts {
    std::string insert = "&Insert";
    std::string change = "&Change";
    std::string remove = "&Delete";
    std::string select = "&Select";
    std::string close = "Close";
    std::string sort = "&Sort by";
    std::string search = "S&earch for";
    Picture search_picture = "s60";
};
// Buttons without marked letters.
inline const BrowseTexts unmarked_buttons{"Insert", "Change", "Delete", "Select"};
// Prompts without marked letters, and a short search text.
inline const BrowseTexts unmarked_prompts{.sort = "Sort by", .search = "Search for", .search_picture = "s10"};

enum class Tab { list, insert, change, remove, select, close, extras, sort, search };

struct Browse {
    std::string name;  // its section of the INI file and its record in the access file
    std::string title;
    Place place;
    std::vector<SortOrder> orders;
    // Only the records whose leading key fields have these values; a new record starts with them.
    Range range;
    // Only the records whose stored fields meet this: the data set finds them itself, so that a page costs a page
    // however few of the file's records there are among them.
    Where only;
    // Only the records for which this is true. Tried on every record read, so that a list of few reads the file: for
    // what the stored fields alone cannot tell.
    Condition filter;
    // Read for each row, before its columns. Never the file of a calling form: that would wipe what was typed there.
    std::vector<Link> look_ups;
    std::vector<Column> columns;
    Levels levels;  // the defaults
    // Called with the request and the record in the buffer. Without it the three buttons only refresh the list.
    Procedure update;
    // The standard buttons take y 4 from x 4 to 200, the sort order and the search y 20. An extra button finds the
    // highlighted record in the buffer, and the list is refreshed after it.
    Controls extras;
    Files files;  // besides those of the keys, look-ups and extras

    BrowseTexts texts;
    std::map<Tab, std::string> hints;  // the status-bar texts of the standard controls
    // Those left out follow in the order of the enum.
    std::vector<Tab> tab_order;
    bool hides_select = false;     // outside select mode, rather than only disabling it
    bool opens_in_search = false;  // with the focus in the search field, rather than the list
    bool clock = false;
};

ZAM_API void browse(const Browse& declaration);

}  // namespace zam
