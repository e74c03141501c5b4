/*
 * Builds each kind of control by filling in only the traits that kind needs, leaving the others at
 * their defaults. Most functions differ just in the kind and in which trait receives an argument.
 * Controls nest through their children and followers, and for_each_control walks that tree.
 */
#include "runtime/windows/control.h"

#include <stdexcept>

namespace zam {

using Kind = ControlTraits::Kind;

// Shares its kind with the shown controls, but carries a fixed text instead of a variable.
Control label(std::string text) { return Control({.kind = Kind::string, .text = std::move(text)}); }

Control shown(Variable& variable, Picture picture) {
    return Control({.kind = Kind::string, .variable = variable, .picture = std::move(picture)});
}

Control shown(std::string prompt, Variable& variable, Picture picture) {
    return Control(
        {.kind = Kind::string, .prompt = std::move(prompt), .variable = variable, .picture = std::move(picture)});
}

Control entry(Variable& variable, Picture picture) {
    return Control({.kind = Kind::entry, .variable = variable, .picture = std::move(picture)});
}

Control entry(std::string prompt, Variable& variable, Picture picture) {
    return Control(
        {.kind = Kind::entry, .prompt = std::move(prompt), .variable = variable, .picture = std::move(picture)});
}

Control memo(Variable& variable) {
    // The picture is derived from the variable's width, so the two cannot disagree: a width of 500
    // gives "s500".
    const std::string picture = 's' + std::to_string(variable.width());
    return Control({.kind = Kind::memo, .variable = variable, .picture = picture.c_str()});
}

Control button(std::string text, Step on_press) {
    return Control({.kind = Kind::button, .text = std::move(text), .on_accept = std::move(on_press)});
}

Control icon_button(std::string text, Icon icon, Step on_press) {
    // The text becomes the hint rather than the button's text, so the icon stands alone on its
    // face.
    return Control(
        {.kind = Kind::button, .icon = std::move(icon), .hint = std::move(text), .on_accept = std::move(on_press)});
}

namespace {

// Without one, nothing could be chosen, shown or given the focus.
void require_choices(const std::string& prompt, const std::vector<std::string>& choices) {
    // The prompt in the message tells which control is at fault. Only the number of choices is
    // checked, so a single empty string passes.
    if (choices.empty()) throw std::invalid_argument("an option or drop list without choices: " + prompt);
}

}  // namespace

Control option(std::string prompt, Variable& variable, std::vector<std::string> choices) {
    // Must come before the moves below, which may leave both the prompt and the choices empty.
    require_choices(prompt, choices);
    return Control(
        {.kind = Kind::option, .prompt = std::move(prompt), .variable = variable, .choices = std::move(choices)});
}

Control drop_list(std::string prompt, Variable& variable, std::vector<std::string> choices) {
    require_choices(prompt, choices);
    return Control(
        {.kind = Kind::drop_list, .prompt = std::move(prompt), .variable = variable, .choices = std::move(choices)});
}

Control list(ListBox& box) { return Control({.kind = Kind::list, .list = box}); }

Control group(std::string title, Controls children) {
    return Control({.kind = Kind::group, .text = std::move(title), .children = std::move(children)});
}

Control image(Icon icon) { return Control({.kind = Kind::image, .icon = std::move(icon)}); }

// The argument's type picks the overload: an Icon is given directly, while a Variable supplies the
// name of a file.
Control image(Variable& file_name) { return Control({.kind = Kind::image, .variable = file_name}); }

Control progress_bar(Variable& percent) { return Control({.kind = Kind::progress, .variable = percent}); }

void for_each_control(const Controls& controls, const std::function<void(const ControlTraits&)>& visit) {
    for (const Control& control : controls) {
        // A control is visited before what hangs on it, its children before its followers. A group
        // G with children A and B and follower F, then a control C, gives G, A, B, F, C. Empty
        // lists end the recursion.
        visit(control.traits());
        for_each_control(control.traits().children, visit);
        for_each_control(control.traits().followers, visit);
    }
}

}  // namespace zam
