// Private to the run time: the application frame, with its menus and the area in which other windows live.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <vector>

#include "runtime/windows/view.h"
#include "runtime/windows/window.h"

namespace zam {

// A widget shown while its window already stands asks to be painted by a posted event, which the event loop hands
// over only after it has painted the window for the desktop: what the window showed at once would be painted twice.
// Handed over at once, those asks join the window's first paint.
void join_first_paint();

class Frame : public QMainWindow {
public:
    Frame(const std::vector<MenuItem>& menu, Listener& listener);
    // Its window has closed: from now on it refers to nothing.
    void detach();
    // None while no frame is open.
    static Frame* instance();

    QMdiArea* area() const { return area_; }
    void dock(QDockWidget* bar);
    void enable_menu(bool enabled);
    // Sets the check marks.
    void display();

    // Works the menu item that has this key; false if none has.
    bool press(KeyCode key);
    // F10 opens the menu and Alt+Minus that of the window in front; Ctrl+Tab and Ctrl+F6 go to the next window.
    bool take_key(const QKeyEvent& key);

private:
    void add_items(QWidget* menu, const std::vector<MenuItem>& items);
    void add_command(QWidget* menu, const MenuItem& item);
    void perform(StandardAction action);
    void list_windows(QMenu* menu);
    void activate(QMdiSubWindow* window);
    void activate_next(bool forward);
    QList<QMdiSubWindow*> windows_to_arrange();
    void tile();
    void cascade();
    void arrange_icons();

    Listener* listener_;
    QMdiArea* area_;
    std::vector<std::pair<QAction*, const MenuItem*>> commands_;
    QList<QAction*> window_list_;
};

}  // namespace zam
