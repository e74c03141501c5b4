// Private to the run time: what surrounds a panel. A child of the frame, a dialog, the dock, or the frame itself.
#pragma once

#include <QWidget>
#include <memory>

#include "runtime/windows/panel.h"

namespace zam {

class Host : public QObject {
public:
    // Shows the panel, which the host then owns, and tells the listener of close requests and of gaining the focus.
    static std::unique_ptr<Host> open(const WindowDeclaration& declaration, Panel* panel, PanelListener& listener);

    virtual QWidget* widget() const = 0;
    virtual void activate() = 0;
    // While its thread works in another window.
    virtual void set_blocked(bool blocked) = 0;
    // Only from the window's thread.
    virtual void display() {}

    // In pixels: its corner and the size of its inside, when it is not maximized.
    virtual QRect place() const = 0;
    // Brings it into view.
    virtual void set_place(QRect place) = 0;
    virtual bool resizable() const = 0;
    // Asks the desktop to maximize it.
    virtual void maximize() { widget()->showMaximized(); }
};

}  // namespace zam
