// Private to the run time: the inside of a window, with its controls, its focus, its keys and its status bar.
#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <vector>

#include "runtime/windows/view.h"
#include "runtime/windows/window.h"

namespace zam {

class PanelListener : public Listener {
public:
    virtual void post(Event event) = 0;

protected:
    ~PanelListener() = default;
};

class Panel : public QWidget {
public:
    Panel(const WindowDeclaration& declaration, PanelListener& listener);
    // The window has closed: from now on the panel is a dead picture that refers to nothing.
    void detach();

    // In tab order. Only those that have been made: see `twin_of`.
    const std::vector<std::unique_ptr<View>>& views() const { return views_; }
    View* find(const ControlName& name) const;
    // The control that has the focus, or had it last.
    View* focused() const { return focused_; }
    bool resizable() const { return filler_ != nullptr; }

    // Only from the window's thread.
    void display();
    static bool usable(const View& view);

    void select(View& view);
    void select_next(bool forward = true);
    void restore_focus();
    void show_hint();
    void show_complaint(const QString& text);

private:
    // At its place in the tab order, which is its `rank` among all the window's controls.
    View& add_view(const ControlTraits& traits, QWidget* parent, const View* leader, int rank);
    QSize build(const Controls& controls, QWidget* parent, const View* leader, QPoint origin);
    void make_shown_controls();
    bool needs_status_bar() const;
    QSize build_status_bar();
    bool takes_focus(const View& view) const;

    // The work that a key asks for; empty if it is the focused control's own.
    Step meaning_of(const QKeyEvent& key);
    Step meaning_of_enter();
    Step meaning_of_letter(QChar letter);
    View* button_with_key(KeyCode key) const;
    Step pressing(View* button);

    bool eventFilter(QObject* target, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

    PanelListener* listener_;
    std::function<std::string()> zone_text_;
    std::vector<std::unique_ptr<View>> views_;
    std::vector<int> ranks_;  // of views_

    // A control that is still to be made, when it is first shown.
    struct Unmade {
        const ControlTraits* traits;
        QWidget* parent;
        const View* leader;
        int rank;
        QRect place;
    };
    std::vector<Unmade> unmade_;
    int next_rank_ = 0;
    View* focused_ = nullptr;
    View* filler_ = nullptr;
    QWidget* status_bar_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* zone_ = nullptr;
    int gap_;
    bool closes_on_escape_;
    bool in_bar_;
};

}  // namespace zam
