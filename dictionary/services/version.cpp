/*
 * Builds a library's version line from its title, a fixed version and date, and the time the
 * caller passes.
 */
#include "dictionary/services/version.h"

#include "runtime/values/dates.h"
#include "runtime/values/picture.h"

namespace zam {

std::string version_text(const std::string& title, int build_time) {
    return title + " V1.0a " + Picture("d2").format(rt_date(12, 18, 1994)) + ' ' + Picture("t3").format(build_time);
}

std::string DBVER() { return version_text("Data Dictionary", rt_time(12, 0)); }

}  // namespace zam
