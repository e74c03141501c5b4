// Declarations of controls: entry("&Code", GPR::PROCODE, "s2").required().hint("Profit Center Code").at(4, 4)
//
// Places and sizes are in window units, about 2 pixels at Arial 10; a row is 12 to 16 apart from the next. A place is
// a wish: controls at one x stay in line with each other, as do those at one y, and all move right or down as far as
// it takes for nothing to overlap. Tab follows the order of declaration.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/values/picture.h"
#include "runtime/windows/list_box.h"

namespace zam {

enum class KeyCode { none, insert, remove, ctrl_enter, page_up, page_down, f1, alt_f1, f2, f6, f8 };

// One of the icons compiled into the program.
struct Icon {
    std::string name;
    unsigned color = 0x000000;
};

struct Font {
    std::string family = "Arial";
    int size = 10;
    bool bold = false;
};

class Control;
using Controls = std::vector<Control>;

struct ControlTraits {
    enum class Kind { string, entry, memo, button, option, drop_list, list, group, image, progress };

    Kind kind;
    std::optional<std::string> prompt;
    std::string text;
    Ref<Variable> variable;
    Picture picture;
    std::vector<std::string> choices;
    std::optional<std::string> otherwise;
    Ref<ListBox> list;
    Icon icon;
    Controls children;
    Controls followers;

    std::string hint;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int columns = 0;
    Align align = Align::left;
    std::optional<Font> font;
    KeyCode key = KeyCode::none;
    bool fills = false;
    bool required = false;
    bool read_only = false;
    bool password = false;
    bool accepts_on_enter = false;
    bool is_default = false;
    bool skips_checks = false;
    bool by_position = false;

    Condition enabled_if;
    Condition visible_if;
    Step on_edit;
    Step on_accept;
    Step on_refresh;
    std::vector<File*> files;
};

class Control {
public:
    explicit Control(ControlTraits traits) : traits_(std::move(traits)) {}
    const ControlTraits& traits() const { return traits_; }

    // Where it goes. The prompts of all controls at one x share one width, so that the controls line up.
    Control& at(int x, int y) { return traits_.x = x, traits_.y = y, *this; }
    // Without one, a control is as large as its text or picture needs.
    Control& size(int width, int height = 0) { return traits_.width = width, traits_.height = height, *this; }
    // Takes the rest of the window, to the right and down, and makes the window resizable.
    Control& fills() { return traits_.fills = true, *this; }
    // Puts another control right beside this one, and next in the tab order.
    Control& then(Control next) { return traits_.followers.push_back(std::move(next)), *this; }
    // Of an option: so many radios to a row.
    Control& columns(int count) { return traits_.columns = count, *this; }
    Control& align(Align align) { return traits_.align = align, *this; }
    Control& font(Font font) { return traits_.font = std::move(font), *this; }
    // The status-bar text.
    Control& hint(std::string text) { return traits_.hint = std::move(text), *this; }

    // Of an entry. The accept-all pass stops at a required one that is blank.
    Control& required() { return traits_.required = true, *this; }
    Control& read_only() { return traits_.read_only = true, *this; }
    Control& password() { return traits_.password = true, *this; }
    // Enter accepts it, edited or not, and moves on like Tab instead of pressing the default button.
    Control& accepts_on_enter() { return traits_.accepts_on_enter = true, *this; }

    // Of an option or drop list: what it shows, and the accept-all pass stores, when the variable holds none of the
    // choices. "" shows none and stores a blank. Without this such a value is left alone.
    Control& otherwise(std::string choice) { return traits_.otherwise = std::move(choice), *this; }
    // Of an option or drop list: the variable holds the number of the choice, counting from 1, and not its text.
    // So two choices that differ only in trailing blanks are still told apart.
    Control& by_position() { return traits_.by_position = true, *this; }

    // Of a button. Of two with one key, the one beside the focus is pressed.
    Control& key(KeyCode key) { return traits_.key = key, *this; }
    Control& as_default(bool is = true) { return traits_.is_default = is, *this; }
    // It can be pressed while an entry holds something unreadable, and leaves that entry unaccepted.
    Control& skips_checks() { return traits_.skips_checks = true, *this; }

    // Asked at every display, and again when the control is used. Followers go with their leader.
    Control& enabled_if(Condition condition) { return traits_.enabled_if = std::move(condition), *this; }
    Control& visible_if(Condition condition) { return traits_.visible_if = std::move(condition), *this; }

    // Runs once the user has given the variable a value, before on_accept.
    Control& on_edit(Step step) { return traits_.on_edit = std::move(step), *this; }
    // Runs then too, and in every accept-all pass. Of a button: when it is pressed.
    Control& on_accept(Step step) { return traits_.on_accept = std::move(step), *this; }
    // Brings what the control shows up to date: runs at opening, on gaining the focus and after any accepted step.
    Control& on_refresh(Step step) { return traits_.on_refresh = std::move(step), *this; }
    // A file that its steps need open, besides that of its variable.
    Control& uses(File& file) { return traits_.files.push_back(&file), *this; }

private:
    ControlTraits traits_;
};

// A prompt may mark a letter with '&'. An empty prompt still lines its control up with the others.

// A fixed text.
ZAM_API Control label(std::string text);
// A value that is only shown.
ZAM_API Control shown(Variable& variable, Picture picture);
ZAM_API Control shown(std::string prompt, Variable& variable, Picture picture);
ZAM_API Control entry(Variable& variable, Picture picture);
ZAM_API Control entry(std::string prompt, Variable& variable, Picture picture);
// Text of several lines.
ZAM_API Control memo(Variable& variable);
ZAM_API Control button(std::string text, Step on_press);
// The text is its tool tip and its name.
ZAM_API Control icon_button(std::string text, Icon icon, Step on_press);
// Both store the chosen text, cut to the variable's width: "Debit" in one character is "D".
ZAM_API Control option(std::string prompt, Variable& variable, std::vector<std::string> choices);
ZAM_API Control drop_list(std::string prompt, Variable& variable, std::vector<std::string> choices);
ZAM_API Control list(ListBox& box);
// A box around controls, whose places count from its own corner.
ZAM_API Control group(std::string title, Controls children);
ZAM_API Control image(Icon icon);
// The picture in the file that the variable names, on a framed white sheet.
ZAM_API Control image(Variable& file_name);
ZAM_API Control progress_bar(Variable& percent);

// Visits every control in tab order, children and followers included.
ZAM_API void for_each_control(const Controls& controls, const std::function<void(const ControlTraits&)>& visit);

}  // namespace zam
