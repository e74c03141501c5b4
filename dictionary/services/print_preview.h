// A report's pages, two at a time, before they are printed.
#pragma once

#include <string>
#include <vector>

#include "runtime/basics.h"

namespace zam {

// The picture file of each page, in page order.
extern ZAM_API std::vector<std::string> preview_pages;

// Responds "completed" to Print and "cancelled" to Close. Any other way out leaves the response alone.
ZAM_API void REPORTPREVIEW();

}  // namespace zam
