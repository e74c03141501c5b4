// The settings form: an update form that always changes the one record of a file without keys.
#pragma once

#include "dictionary/kinds/update_form.h"

namespace zam {

ZAM_API void settings_form(const UpdateForm& declaration);

// Reads the settings record, first making a blank one if there is none. Throws FileError.
ZAM_API void fetch_settings(File& file);

}  // namespace zam
