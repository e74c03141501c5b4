// ZAM10 [FOLDER]: the data set is zam.db in FOLDER, by default in the current folder.
#include <filesystem>
#include <iostream>

#include "shell/procedures.h"

namespace zam {
namespace {

namespace fs = std::filesystem;

std::string in_quotes(const std::string& text) { return '"' + text + '"'; }

std::string cannot_open(const std::string& folder, const std::error_code& error) {
    return "The folder " + in_quotes(folder) + " cannot be opened: " + error.message() + ".";
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string>& arguments) {
    std::vector<std::string> folders;
    bool options_end = false;
    for (const std::string& argument : arguments) {
        if (options_end || !argument.starts_with('-')) {
            folders.push_back(argument);
        } else if (argument == "--") {
            options_end = true;
        } else if (argument == "--help" || argument == "-h") {
            return {.help = true};
        } else {
            return {.trouble = "There is no option " + in_quotes(argument) + "."};
        }
    }
    if (folders.empty()) return {};
    if (folders.size() > 1) return {.trouble = "Only one folder can be given, not " + std::to_string(folders.size()) + "."};

    const std::string& folder = folders.front();
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found || folder.empty()) {
        return {.trouble = "There is no folder " + in_quotes(folder) + "."};
    }
    if (error) return {.trouble = cannot_open(folder, error)};
    if (!fs::is_directory(status)) return {.trouble = in_quotes(folder) + " is no folder."};
    return {.folder = folder};
}

std::optional<int> take_command_line(int argc, char** argv) {
    CommandLine command_line = read_command_line({argv + 1, argv + argc});
    if (command_line.help) {
        std::cout << usage << '\n';
        return 0;
    }
    std::error_code error;
    if (command_line.trouble.empty() && !command_line.folder.empty()) fs::current_path(command_line.folder, error);
    if (error) command_line.trouble = cannot_open(command_line.folder, error);
    if (command_line.trouble.empty()) return std::nullopt;

    const std::string text = command_line.trouble + '\n' + usage;
    return rt_run([&] {
        rt_halt_with_message(text, [&] {
            rt_message({.caption = "Starting ZAM", .text = text, .icon = MessageIcon::exclamation});
        });
    });
}

}  // namespace zam
