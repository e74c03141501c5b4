// Private to the run time: a control on the screen.
//
// Variables belong to whichever thread is running, so a view touches its own only when its thread calls it.
// Qt's signals do no more than post events.
#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <optional>

#include "runtime/windows/control.h"

namespace zam {

class View;

// What a view tells its window.
class Listener {
public:
    virtual void post_accepted(View& view) = 0;
    virtual void post_step(Step step) = 0;
    virtual void post_resized() = 0;
    virtual void typed() = 0;

protected:
    ~Listener() = default;
};

// Being a QObject, it takes its connections with it.
class View : public QObject {
public:
    explicit View(const ControlTraits& traits) : traits(traits) {}

    // From the variable to the screen, unless the user is editing.
    virtual void display() {}
    // Entries, memos, options and drop lists.
    virtual bool is_input() const { return false; }
    virtual bool edited() const { return false; }
    // Whether the screen says something else than the variable.
    virtual bool differs() const { return edited(); }
    // From the screen to the variable, if the user edited it. If that cannot be, a few words on what is expected.
    virtual std::optional<std::string> read() { return std::nullopt; }
    // What the accept-all pass does to a control that the user left alone.
    virtual void settle() {}
    // Takes note of what the user did to its size.
    virtual void measure() {}
    virtual void type(const std::string&) {}

    // The widgets that can hold the focus, and the one of them that gets it now.
    virtual QList<QWidget*> focus_widgets() const { return {}; }
    virtual QWidget* focus_widget() const { return focus_widgets().value(0); }
    virtual QSize needed_size() const = 0;
    // Of a control that fills its window: the width at which it shows everything.
    virtual int full_width() const { return 0; }

    const ControlTraits& traits;
    QWidget* widget = nullptr;
    QLabel* prompt = nullptr;
    const View* leader = nullptr;  // the control it follows or lies in
    bool edit_step_due = false;
};

std::unique_ptr<View> make_view(const ControlTraits& traits, QWidget* parent, Listener& listener);
std::unique_ptr<View> make_input_view(const ControlTraits& traits, QWidget* parent, Listener& listener);
std::unique_ptr<View> make_list_view(const ControlTraits& traits, QWidget* parent, Listener& listener);

}  // namespace zam
