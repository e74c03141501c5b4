// The program as a whole.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basics.h"
#include "runtime/windows/control.h"
#include "runtime/windows/message.h"

namespace zam {

// The command line parted between Qt and the program. Qt's options, with their values, are Qt's; every other word is
// the program's, and so is everything after "--", which the program keeps, so that a folder named "-reverse" is never
// taken by Qt for an option of its own.
struct CommandWords {
    std::vector<std::string> toolkit;
    std::vector<std::string> program;
    std::string trouble;  // an option of Qt's that lacks its value
};
ZAM_API CommandWords rt_part_command_line(const std::vector<std::string>& words);

// What becomes of a start without a display: it says what is lacking, or, as when it has already said on standard
// error why it would not start anyway, it says nothing more.
enum class WithoutDisplay { say_what_is_lacking, say_nothing };

// Must exist, once, before any thread or window does. It opens the display that rt_choose_display chooses, or the X
// display that Qt's option -display names; with none that opens, it ends the program, with status 1.
class ZAM_API Application {
public:
    Application(int& argc, char** argv, WithoutDisplay without = WithoutDisplay::say_what_is_lacking);
    ~Application();

private:
    class Gui;
    std::unique_ptr<Gui> gui_;
};

// The copy that runs already for this user on this display, as a later start finds it.
struct RunningCopy {
    std::string folder;       // the folder it works in, through its links; empty if it did not say
    bool in_this_folder{};    // whether that is this copy's current folder, through its links
    bool brought_to_front{};  // false where it has another folder open, or where the desktop lets no program raise
                              // itself (Wayland's): it was then left as it is
};
// One copy runs for each user and display. Nothing if this is the one. Otherwise the copy that runs, which has been
// told this copy's current folder and, if it works in that one, asked to come to the front.
ZAM_API std::optional<RunningCopy> rt_claim_desktop();

// The display that a start is on, as the environment spells it.
struct DisplayNames {
    std::string platform;        // the toolkit's: "xcb" for X, "wayland"
    std::string x;               // $DISPLAY
    std::string wayland;         // $WAYLAND_DISPLAY
    std::string runtime_folder;  // $XDG_RUNTIME_DIR
};
// The display that this program opened.
ZAM_API DisplayNames rt_display_names();
// One text for each display, however it is spelt: X's ":0", ":0.0" and "unix:0" are one, and so are Wayland's
// "wayland-0" and its socket's full path. "localhost:0" is another: it goes through the network, where another server
// may answer, as one does for ssh -X.
ZAM_API std::string rt_display_key(const DisplayNames& names);

// From now until the process has ended, SIGTERM, SIGHUP and SIGINT (a shutdown, a log-out, a closed terminal, Ctrl+C)
// no longer end it by their default action: each is noted, for an EndingOnSignals to hear. One that the program was
// started to ignore stays ignored. Then the three are let through, if held back: one that came while they were is
// heard now. The program's very first step, before the application, so that a signal in the first moments of a start
// is heard too; again after a signal's handling has been changed, to hear it once more.
ZAM_API void rt_hear_ending_signals();

// While one lives, the signals that rt_hear_ending_signals notes, also those noted before, end the program as closing
// the frame does, but without a question: every window closes, newest first, and keeps its place; what a form had not
// saved is not saved, and a report under way is cancelled and leaves no file. However many come, they end it once.
// rt_run has one, for as long as its event loop runs.
class ZAM_API EndingOnSignals {
public:
    EndingOnSignals();
    EndingOnSignals(const EndingOnSignals&) = delete;
    ~EndingOnSignals();

private:
    class Ear;
    std::unique_ptr<Ear> ear_;
};

// The exit status of a program whose display went away under it, as when a remote session drops or the X server stops.
inline constexpr int display_lost_status = 2;
// From now on, should the display go away, the program ends as a signal has it end, as far as that can go without a
// display, and then with display_lost_status: what File > Exit keeps is kept, with each window's place as last known.
// The application does so once its display is open.
ZAM_API void rt_end_on_loss_of_display();

// Runs `main` as thread 1 until it returns or a thread halts, then ends all threads. Returns the exit status.
ZAM_API int rt_run(const Step& main);

// For what the user should hear of but that stops nothing, from a caller that must not wait (inside a transaction, say,
// or as the program ends): the text goes to standard error at once, and a thread of its own shows the message, unless
// the program has ended by then, as it has when rt_run's `main` told it on its way out.
ZAM_API void rt_tell(const Message& message);

// Whether nothing more will happen until the user does something, the ticking of clocks aside.
ZAM_API bool rt_idle();

// From now on `key` works the menu item whose key is `acts_as`.
ZAM_API void rt_alias_key(KeyCode key, KeyCode acts_as);

// Of every window.
ZAM_API void rt_set_program_icon(const Icon& icon);

}  // namespace zam
