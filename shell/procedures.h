// ZAM10, the main program.
#pragma once

#include "dictionary/dictionary.h"

namespace zam {

inline const Icon program_icon = Icon{"journal-bookmark-fill", 0xD98E04};

// Returns the exit status.
int STARTAPP(int argc, char** argv);

inline const std::string usage =
    "Usage: ZAM10 [FOLDER]\nStarts ZAM on the data set zam.db in FOLDER, by default in the current folder.";
// What the command line asks for, once the toolkit has taken its own options.
struct CommandLine {
    std::string folder;  // empty for the current one
    bool help = false;
    std::string trouble;  // why it cannot be used, if it cannot
};
CommandLine read_command_line(const std::vector<std::string>& arguments);
// Goes into the folder that the command line names. Otherwise, the exit status: 0 once the usage has been shown as
// asked, 1 once the program has said why the command line cannot be used.
std::optional<int> take_command_line(int argc, char** argv);

void PROGBODY();
// Says why the program cannot start, on the screen and on standard error, and ends it with status 1.
[[noreturn]] void refuse_to_start(const std::string& trouble);
void Main();

// Signs somebody in, with the log-in window if security is in use. False if nobody is.
bool sign_in();

// The button bar, and whether it runs.
void BUTTONS();
inline bool bar_switch = false;

void UNAVAL();
// Whether the user confirmed.
bool EXITAP();
// Asks, and then has the frame close.
void exit_if_confirmed();
void ABOUT();
void VERINFO();
void how_to_use_help();
void print_setup();

}  // namespace zam
