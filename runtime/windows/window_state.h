// Private to the run time: an open window, its queue of events and what each of them means.
#pragma once

#include <QTimer>
#include <deque>
#include <optional>

#include "runtime/windows/host.h"
#include "runtime/windows/look.h"
#include "runtime/windows/panel.h"

namespace zam {

class WindowState final : public PanelListener {
public:
    explicit WindowState(WindowDeclaration declaration);
    ~WindowState();

    // The innermost window of the running thread, and the outermost of any thread.
    static WindowState* current();
    static WindowState* outermost(int thread);
    // The frame, or before it opens the newest dialog.
    static QWidget* front_top_level();
    static bool any_ticking();

    // Once the program is to end without asking: from then on no window asks before it closes, and every window that
    // is open or opens is closed, newest first, its thread's innermost before its caller and the frame last.
    static void end_without_asking();
    static bool ending_without_asking();

    // From anywhere.
    void post(Event event) override;
    void post_accepted(View& view) override;
    void post_step(Step step) override;
    void post_resized() override { post(Event::resized); }
    void typed() override { panel_->show_hint(); }

    // From its own thread.
    bool accept_next();
    bool accept_all();
    void close() { closing_ = true; }
    void select(const ControlName& name) { wanted_focus_ = name; }
    void type(const ControlName& name, const std::string& text);
    void complain(const std::string& text) { complaint_ = text; }
    // Shows what it has so far, in front of the others: its thread is about to ask something.
    void come_forward();

    Event event() const { return event_; }
    Panel& panel() const { return *panel_; }
    Host& host() const { return *host_; }
    QWidget* top_level() const { return host_->widget()->window(); }

private:
    struct Posted {
        Event event;
        View* view = nullptr;
        Step step;
    };

    // False as soon as one stays open.
    static bool close_down_all_but(const WindowState* kept);

    void enqueue(Posted posted);
    Posted take_event();
    void handle(const Posted& posted);
    void display();
    void refresh();
    void press(View& view);
    bool accept_edits(const View* except = nullptr);
    bool accept(View& view);
    bool refuse(View& view, std::string complaint);
    bool may_close();
    void set_callee(WindowState* callee);
    bool takes_focus() const;
    void activate();

    const WindowDeclaration declaration_;
    const int thread_;
    WindowState* const caller_;
    WindowState* callee_ = nullptr;

    std::deque<Posted> queue_;
    Event event_ = Event::none;
    bool closing_ = false;
    bool asked_to_close_down_ = false;
    // Where the threads that closed it down wait for the answer.
    std::shared_ptr<std::optional<bool>> closed_down_;
    std::optional<ControlName> wanted_focus_;
    std::string complaint_;
    const View* unreadable_ = nullptr;
    QTimer timer_;

    QPointer<Panel> panel_;
    std::unique_ptr<Host> host_;
};

}  // namespace zam
