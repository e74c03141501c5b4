/*
 * Restores a window's place and size from the INI section named after its procedure, and writes
 * them back under the same entry names.
 */
#include "dictionary/services/window_places.h"

#include "runtime/values/ini.h"
#include "runtime/windows/window.h"

namespace zam {

void INIRESTOREWINDOW(std::string_view procedure, std::string_view ini_file) {
    const auto number = [&](const char* entry) {
        // A missing entry becomes 0, which the tests below take as not saved.
        return rt_get_ini_number(procedure, entry, ini_file, 32767).value_or(0);
    };
    const Place saved{number("XPosit"), number("YPosit"), number("Width"), number("Height")};
    // Without a saved x nothing is restored, not even the maximized state.
    if (saved.x == 0) return;
    const bool has_size = saved.width > 0 && saved.height > 0;
    // A resizable window also needs a positive width and height; one of fixed size is placed
    // without them.
    if (!rt_window_maximized() && saved.y != 0 && (has_size || !rt_window_resizable())) rt_set_window_place(saved);
    if (rt_get_ini(procedure, "Maximize", ini_file) == "Yes") rt_maximize_window();
}

// Where the desktop places the window itself, the place that was saved where it did not (on X, say) is kept.
void INISAVEWINDOW(std::string_view procedure, std::string_view ini_file) {
    const Place place = rt_window_place();
    IniEntries entries = {{"Maximize", rt_window_maximized() ? "Yes" : "No"}};
    if (rt_window_place_known()) {
        entries.insert(entries.end(), {{"XPosit", std::to_string(place.x)}, {"YPosit", std::to_string(place.y)}});
    }
    entries.insert(entries.end(), {{"Width", std::to_string(place.width)}, {"Height", std::to_string(place.height)}});
    rt_put_ini(procedure, entries, ini_file, "The window's place and size");
}

}  // namespace zam
