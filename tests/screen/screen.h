// A person at the screen: real keys and clicks, on real windows, over a data set of the test's own.
//
// Everything is done in, and read from, the window in front, which may be a message box. A control is named by its
// prompt or text (without '&') or by its status-bar text; `nth` tells apart those of one name, in tab order.
// Every action returns when the program is idle again. What is not there throws, and so fails the test.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary.h"
#include "tests/support/data_set.h"

namespace zam::test {

using Texts = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// One step on the way from a list to the windows it opens: keys, or else a button, and the title of the window they
// bring to the front.
struct Move {
    std::string keys;
    std::string title;
    std::string button = {};
    int nth = 0;
};

class Screen {
public:
    // Nobody has signed in: the no-security user, at level 0.
    Screen();
    // Ends every thread.
    ~Screen();

    // Starts a procedure in a thread of its own, in an empty frame.
    void open(const Procedure& procedure, Request request = Request::none);
    // Opens the list and makes the moves, checking each window's title and that its controls have room.
    void walk(const Procedure& list, const std::vector<Move>& moves);
    // The same without a frame, as the program starts.
    void start(const Procedure& procedure, Request request = Request::none);
    // How the procedure that ended last did.
    Response response() const { return response_; }

    void press(const std::string& button, int nth = 0);
    // Clicks into each entry, types over what it holds, and leaves the focus in the last.
    void fill(const Entries& entries);
    void fill(const std::string& entry, const std::string& text, int nth = 0);
    // A radio of an option, or an item of a drop list.
    void choose(const std::string& control, const std::string& choice);
    void click_row(int row, int column = 0);
    void double_click_row(int row, int column = 0);
    void turn_wheel(int notches_down);
    // Such as "Tab", "Alt+P", or "End, Up, Ctrl+Return".
    void keys(const std::string& keys);
    void type(const std::string& text);
    void menu(const Texts& path);
    void click_close_box();
    void close_frame();
    // In pixels.
    void resize(int width, int height);
    void switch_to(const std::string& title, int nth = 0);
    // Expects a message box with this caption, presses a button in it and returns its text.
    std::string answer(const std::string& caption, const std::string& button = "OK");

    // Empty if no window is open.
    std::string title() const;
    // Of the windows in the frame, in order of opening.
    Texts titles() const;
    // Every string that is shown, the status bar included.
    Texts texts() const;
    // Of an entry or memo, or the choice of an option or drop list.
    std::string value(const std::string& control, int nth = 0) const;
    bool enabled(const std::string& control, int nth = 0) const;
    bool visible(const std::string& control) const;
    // The names of those that can be used, in tab order.
    Texts buttons() const;
    Texts entries() const;
    // The name of the control that has the focus.
    std::string focus() const;
    Texts headers() const;
    Rows rows() const;
    Texts column(int index) const;
    // Empty if no row is.
    Row highlighted() const;
    // The controls that lie over each other or reach beyond their window.
    Texts layout_faults() const;
    void save_picture(const std::string& path) const;

    // The text of each page of the report that a "Report Saved" box, which this closes, has announced.
    Texts saved_report();
    // The words of such a report's first page, where they are. In points from the top left corner of the page.
    struct PrintedWord {
        std::string text;
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    std::vector<PrintedWord> saved_report_words();
    // Of each page of any PDF file, as saved_report gives them.
    static Texts pages_of(const std::string& pdf);

    static void settle();
    // For a step of the program: has the person act as soon as that step's thread waits.
    static void interrupt(Step action);

private:
    TemporaryDataSet data_set_;
    Response response_ = Response::none;
    bool framed_ = false;
};

// While it exists, every action ends with the windows read as a screen reader reads them through its bridge: every
// object in them, its name, its state and its children. (Offscreen there is no bridge that the program would tell of
// its changes.)
class ScreenReader {
public:
    ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ~ScreenReader();
};

// The fixture of tests that work windows.
class AtTheScreen : public testing::Test, public Screen {
protected:
    // Makes the files, so that `station` can fill them.
    static void create(const Files& files) { const OpenFiles open(files); }

    AnotherStation station;
};

}  // namespace zam::test
