// ZAM10 [FOLDER]: the data set is zam.db in FOLDER, by default in the current folder. Qt's own options are Qt's.
#include <unistd.h>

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

// Why a folder that is not there cannot be made where it is to be, as the system answers for the nearest folder
// above it that is there; nothing if it could be.
std::string why_not_made(const fs::path& folder) {
    std::error_code error;
    fs::path above = fs::absolute(folder, error).parent_path();
    while (above.has_relative_path() && !fs::exists(fs::symlink_status(above, error))) above = above.parent_path();
    if (!fs::is_directory(above, error)) return std::make_error_code(std::errc::not_a_directory).message();
    if (access(above.c_str(), W_OK | X_OK) != 0) return std::error_code(errno, std::generic_category()).message();
    return "";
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
        const std::string why = folder.empty() ? "" : why_not_made(folder);
        return {.trouble = "There is no folder " + in_quotes(folder) + (why.empty() ? "" : ", and it cannot be made: " + why) + "."};
    }
    if (error) return {.trouble = cannot_open(folder, error)};
    if (!fs::is_directory(status)) return {.trouble = in_quotes(folder) + " is no folder."};
    return {.folder = folder};
}

CommandLine take_command_line(const CommandWords& words) {
    CommandLine command_line = read_command_line(words.program);
    if (command_line.help) return command_line;
    if (command_line.trouble.empty()) command_line.trouble = words.trouble;
    std::error_code error;
    if (command_line.trouble.empty() && !command_line.folder.empty()) fs::current_path(command_line.folder, error);
    if (error) command_line.trouble = cannot_open(command_line.folder, error);
    return command_line;
}

}  // namespace zam
