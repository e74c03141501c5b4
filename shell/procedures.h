// ZAM10, the main program.
#pragma once

#include "dictionary/dictionary.h"

namespace zam {

inline const Icon program_icon = Icon{"journal-bookmark-fill", 0xD98E04};

// Returns the exit status.
int STARTAPP(int argc, char** argv);

inline const std::string usage =
    "Usage: ZAM10 [FOLDER]\nStarts ZAM on the data set zam.db in FOLDER, by default in the current folder.";
// What the command line asks for, once Qt's own options are set apart.
struct CommandLine {
    std::string folder;  // empty for the current one
    bool help = false;
    std::string trouble;  // why it cannot be used, if it cannot
};
CommandLine read_command_line(const std::vector<std::string>& arguments);
// Reads the program's words, and goes into the folder that they name, unless the usage is asked for or the words
// cannot be used, as Qt's cannot where an option lacks its value.
CommandLine take_command_line(const CommandWords& words);

// Why the program does not start, or does not open what it was asked to.
struct StartRefused {
    std::string caption;
    std::string text;
};
// Whatever can be checked before a display opens: the command line taken, then the system's settings, which are read
// once, before anything is written, so that no change to the file while the program runs can hand out a right.
std::optional<StartRefused> refusal_to_start(const CommandLine& command_line);
// Tells the user, with status 1: on standard error as it is called, and then on the screen, unless no display opens.
int refuse(const StartRefused& refusal, int argc, char** argv);
// For a start on a display where a copy runs already, which keeps it: the exit status, once the user knows what
// became of this start.
int leave_to(const RunningCopy& running);

void PROGBODY();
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
