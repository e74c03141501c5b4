#include "runtime/windows/window_state.h"

#include <QApplication>
#include <algorithm>

#include "runtime/qt_text.h"
#include "runtime/threads/scheduler.h"
#include "runtime/threads/threads.h"

namespace zam {
namespace {

// In order of opening.
std::vector<WindowState*> open_windows;
unsigned focus_changes = 0;
bool without_asking = false;

// These say that something is so, not that it happened: once in the queue is enough, and what the user did comes first.
bool is_state(Event event) {
    return event == Event::selected || event == Event::gained_focus || event == Event::resized || event == Event::timer;
}

}  // namespace

WindowState::WindowState(WindowDeclaration declaration)
    : declaration_(std::move(declaration)), thread_(rt_thread()), caller_(current()) {
    if (caller_) caller_->display();
    queue_.push_back({Event::opened});
    timer_.setSingleShot(true);
    timer_.setInterval(declaration_.timer > 1 ? declaration_.timer * 10 : 0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { post(Event::timer); });

    panel_ = new Panel(declaration_, *this);
    host_ = Host::open(declaration_, panel_, *this);
    open_windows.push_back(this);
    host_->activate();
    if (caller_) caller_->set_callee(this);
    if (takes_focus()) select({});
}

WindowState::~WindowState() {
    std::erase(open_windows, this);
    if (closed_down_) *closed_down_ = true;
    if (panel_) panel_->detach();
    host_.reset();
    if (caller_) caller_->set_callee(nullptr);
    scheduler::wake();
}

WindowState* WindowState::current() {
    const auto found =
        std::ranges::find(open_windows.rbegin(), open_windows.rend(), rt_thread(), &WindowState::thread_);
    return found == open_windows.rend() ? nullptr : *found;
}

WindowState* WindowState::outermost(int thread) {
    const auto found = std::ranges::find(open_windows, thread, &WindowState::thread_);
    return found == open_windows.end() ? nullptr : *found;
}

QWidget* WindowState::front_top_level() { return open_windows.empty() ? nullptr : open_windows.back()->top_level(); }

bool WindowState::any_ticking() {
    return std::ranges::any_of(
        open_windows, [](auto* window) { return window->timer_.isActive() && window->timer_.interval() == 0; });
}

void WindowState::set_callee(WindowState* callee) {
    callee_ = callee;
    host_->set_blocked(callee != nullptr);
    if (callee) {
        std::erase_if(queue_, [](const Posted& posted) { return posted.event == Event::accepted; });
    } else {
        activate();
    }
}

// The bar leaves the focus with the window in which the user is working.
bool WindowState::takes_focus() const { return declaration_.kind != WindowKind::bar || open_windows.size() <= 2; }

void WindowState::activate() {
    host_->activate();
    if (declaration_.kind != WindowKind::frame && takes_focus()) panel_->restore_focus();
}

void WindowState::come_forward() {
    display();
    host_->activate();
}

void WindowState::post(Event event) {
    if (event == Event::gained_focus) ++focus_changes;
    // A window that waits for another hands the user on to that one, unless the focus has moved on by then: Qt
    // gives it to some window for a moment whenever one closes.
    if (callee_ && (event == Event::gained_focus || (event == Event::close_request && rt_thread() == 0))) {
        WindowState* innermost = callee_;
        while (innermost->callee_) innermost = innermost->callee_;
        const auto hand_on = [innermost, changes = focus_changes] {
            if (changes == focus_changes) innermost->activate();
        };
        QMetaObject::invokeMethod(&innermost->timer_, hand_on, Qt::QueuedConnection);
        return;
    }
    if (is_state(event) && std::ranges::count(queue_, event, &Posted::event) > 0) return;
    enqueue({event});
}

void WindowState::post_accepted(View& view) { enqueue({Event::accepted, &view}); }

void WindowState::post_step(Step step) { enqueue({Event::accepted, nullptr, std::move(step)}); }

void WindowState::enqueue(Posted posted) {
    if (callee_ && posted.event == Event::accepted) return;
    queue_.push_back(std::move(posted));
    scheduler::wake();
}

WindowState::Posted WindowState::take_event() {
    scheduler::wait_until([this] { return !queue_.empty(); });
    auto next = std::ranges::find_if(queue_, [](const Posted& posted) { return !is_state(posted.event); });
    if (next == queue_.end()) next = queue_.begin();
    Posted posted = std::move(*next);
    queue_.erase(next);
    return posted;
}

bool WindowState::accept_next() {
    if (closing_) return false;
    if (std::exchange(asked_to_close_down_, false) && closed_down_) *std::exchange(closed_down_, nullptr) = false;
    if (event_ != Event::none) display();
    if (declaration_.timer > 0 && !timer_.isActive()) timer_.start();
    const Posted posted = take_event();
    event_ = posted.event;
    asked_to_close_down_ = event_ == Event::close_down;
    handle(posted);
    return !closing_;
}

void WindowState::handle(const Posted& posted) {
    for (const auto& view : panel_->views()) view->measure();
    switch (posted.event) {
        case Event::opened: run_step(declaration_.on_open), refresh(); break;
        case Event::gained_focus: run_step(declaration_.on_focus), refresh(); break;
        case Event::selected:
            // Two unreadable entries would otherwise call the focus back and forth for ever.
            if (panel_->focused() != unreadable_) accept_edits(panel_->focused());
            break;
        case Event::accepted: posted.view ? press(*posted.view) : posted.step(); break;
        case Event::timer: run_step(declaration_.on_timer); break;
        case Event::completed: run_step(declaration_.on_completed); break;
        case Event::close_request:
        case Event::close_down: closing_ = may_close() || closing_; break;
        case Event::resized:
        case Event::none: break;
    }
}

void WindowState::display() {
    host_->display();
    panel_->display();
    if (const auto name = std::exchange(wanted_focus_, std::nullopt)) {
        View* view = panel_->find(*name);
        if (view || (view = panel_->find({}))) panel_->select(*view);
    }
    if (!complaint_.empty()) panel_->show_complaint(qt(std::exchange(complaint_, {})));
}

void WindowState::refresh() {
    if (closing_) return;
    for (const auto& view : panel_->views()) run_step(view->traits.on_refresh);
    run_step(declaration_.on_refresh);
}

void WindowState::type(const ControlName& name, const std::string& text) {
    if (View* view = panel_->find(name)) {
        panel_->select(*view);
        view->type(text);
    }
}

void WindowState::press(View& view) {
    if (!view.traits.skips_checks && !accept_edits(&view)) {
        if (view.is_input() && view.edited() && view.traits.kind != ControlTraits::Kind::entry) accept(view);
        return;
    }
    if (!Panel::usable(view)) return;
    if (!view.is_input()) {
        run_step(view.traits.on_accept);
        if (!view.traits.skips_checks) refresh();
    } else if (view.edited() || view.traits.accepts_on_enter) {
        if (!accept(view) || !view.traits.accepts_on_enter || wanted_focus_) return;
        display();
        panel_->select_next();
    }
}

// Accepts what the user has typed and left. False if that is unreadable.
bool WindowState::accept_edits(const View* except) {
    return std::ranges::all_of(
        panel_->views(), [&](const auto& view) { return view.get() == except || !view->edited() || accept(*view); });
}

bool WindowState::accept(View& view) {
    const bool edited = view.edited();
    if (edited) {
        std::optional<std::string> complaint = view.read();
        unreadable_ = complaint ? &view : nullptr;
        if (complaint) return refuse(view, std::move(*complaint));
        view.edit_step_due = true;
    }
    try {
        // It stays due if it fails, so that the next pass cannot save without it.
        if (view.edit_step_due) run_step(view.traits.on_edit);
        view.edit_step_due = false;
        run_step(view.traits.on_accept);
    } catch (...) {
        select(*view.traits.variable);
        throw;
    }
    if (edited) refresh();
    return true;
}

bool WindowState::refuse(View& view, std::string complaint) {
    select(*view.traits.variable);
    complain(std::move(complaint));
    return false;
}

bool WindowState::accept_all() {
    if (!accept_edits()) return false;
    for (const auto& view : panel_->views()) {
        if (!view->is_input() || !Panel::usable(*view)) continue;
        view->settle();
        if (!accept(*view)) return false;
        if (view->traits.required && view->traits.variable->blank()) return refuse(*view, "This entry is required.");
    }
    return true;
}

bool WindowState::may_close() {
    if (declaration_.on_close && !without_asking && !declaration_.on_close()) return false;
    if (declaration_.kind != WindowKind::frame) return true;
    const bool all_closed = close_down_all_but(this);
    queue_.clear();
    return all_closed;
}

// Newest first, so each thread's innermost window before its caller; the bar next to last, as it stays if any other
// does, and the frame last.
bool WindowState::close_down_all_but(const WindowState* kept) {
    while (open_windows.size() > (kept ? 1 : 0)) {
        const auto rank = [&](const WindowState* window) {
            const WindowKind kind = window->declaration_.kind;
            return window == kept ? 0 : kind == WindowKind::frame ? 1 : kind == WindowKind::bar ? 2 : 3;
        };
        WindowState* window = *std::ranges::max_element(open_windows.rbegin(), open_windows.rend(), {}, rank);
        // Another thread may be waiting for the same window already: both hear the one answer.
        if (!window->closed_down_) window->closed_down_ = std::make_shared<std::optional<bool>>();
        const auto answer = window->closed_down_;
        window->post(Event::close_down);
        scheduler::wait_until([&] { return answer->has_value(); });
        if (!**answer) return false;
    }
    return true;
}

void WindowState::end_without_asking() {
    if (std::exchange(without_asking, true)) return;
    // A window that asks, or a message box, may be open already: its answer is taken as it stands.
    scheduler::wake();
    // For as long as the thread that closes them: until every thread ends.
    const std::shared_ptr<void> ending(nullptr, [](void*) { without_asking = false; });
    rt_start_thread([ending] {
        for (;;) {
            scheduler::wait_until([] { return !open_windows.empty(); });
            close_down_all_but(nullptr);
        }
    });
}

bool WindowState::ending_without_asking() { return without_asking; }

}  // namespace zam
