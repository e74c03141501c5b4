/*
 * Takes the program from its command line to its event loop, or ends it early with a message.
 * STARTAPP sets Qt's words apart, checks what can refuse the start, makes the application, claims
 * the desktop and runs PROGBODY, in that order. The usage and a copy already running in the same
 * folder give status 0, a refusal or a copy in another folder gives 1. ToolkitWords owns the
 * argument array that either application object is given, so it is made first and outlives both.
 */
#include <filesystem>
#include <iostream>

#include "shell/procedures.h"

namespace zam {
namespace {

// The words for Qt, which keeps them as long as the application lives.
class ToolkitWords {
public:
    ToolkitWords(const char* program, const std::vector<std::string>& options) : words_{program} {
        words_.insert(words_.end(), options.begin(), options.end());
        // Pointers are taken once words_ is complete, since a later insertion could move the
        // strings and leave them dangling.
        for (std::string& word : words_) pointers_.push_back(word.data());
        // The array ends in a null pointer that the count leaves out: a program name and two
        // options give a count of 3 and four pointers.
        pointers_.push_back(nullptr);
        count_ = static_cast<int>(words_.size());
    }
    // The pointers of a copy would still lead into the words of the original.
    ToolkitWords(const ToolkitWords&) = delete;
    int& count() { return count_; }
    char** words() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

std::string in_quotes(const std::string& text) { return '"' + text + '"'; }

}  // namespace

int STARTAPP(int argc, char** argv) {
    rt_hear_ending_signals();
    const CommandWords words = rt_part_command_line({argv + 1, argv + argc});
    const CommandLine command_line = take_command_line(words);
    if (command_line.help) {
        std::cout << usage << '\n';
        return 0;
    }
    ToolkitWords toolkit(argv[0], words.toolkit);
    // This has to come before the application below is made: refuse makes one of its own, and Qt
    // allows one at a time.
    if (const auto refusal = refusal_to_start(command_line)) return refuse(*refusal, toolkit.count(), toolkit.words());

    const Application application(toolkit.count(), toolkit.words());
    rt_set_program_icon(program_icon);
    if (const auto running = rt_claim_desktop()) return leave_to(*running);
    return rt_run(PROGBODY);
}

void PROGBODY() {
    ININAM = "ZAM10.ini";
    GLO::FILEACC = shared_access;
    Main();
}

std::optional<StartRefused> refusal_to_start(const CommandLine& command_line) {
    // Unusable words are reported first, and the settings are then not read at all.
    if (!command_line.trouble.empty()) return StartRefused{"Starting ZAM", command_line.trouble + '\n' + usage};
    if (const auto trouble = read_system_settings()) {
        return StartRefused{"System Settings", *trouble + " Nobody can sign in until an administrator puts that right."};
    }
    return std::nullopt;
}

int refuse(const StartRefused& refusal, int argc, char** argv) {
    std::cerr << refusal.text << std::endl;
    const Application application(argc, argv, WithoutDisplay::say_nothing);
    rt_set_program_icon(program_icon);
    rt_run([&] { rt_message({.caption = refusal.caption, .text = refusal.text, .icon = MessageIcon::exclamation}); });
    return 1;
}

int leave_to(const RunningCopy& running) {
    if (running.in_this_folder) {
        std::cerr << "ZAM is running on this display already"
                  << (running.brought_to_front ? ", and has been brought to the front.\n" : ".\n");
        return 0;
    }
    // With an error code, current_path returns an empty path on failure instead of throwing, so
    // the message still appears, with nothing between the quotes.
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    std::string text = "The folder " + in_quotes(here) +
                       " was not opened: one copy of ZAM runs for each user and display, and the copy running on this "
                       "display ";
    text += running.folder.empty() ? "did not say which folder it has open."
                                   : "has the folder " + in_quotes(running.folder) + " open.";
    std::cerr << text << std::endl;
    // Uses the application that STARTAPP has made by now, unlike refuse.
    rt_run([&] { rt_message({.caption = "Starting ZAM", .text = text, .icon = MessageIcon::exclamation}); });
    return 1;
}

}  // namespace zam
