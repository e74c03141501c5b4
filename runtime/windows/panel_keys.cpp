// The keys that a window takes before its focused control sees them.
#include <QKeyEvent>

#include "runtime/windows/look.h"
#include "runtime/windows/panel.h"

namespace zam {

using Kind = ControlTraits::Kind;

bool Panel::eventFilter(QObject* target, QEvent* event) {
    if (!listener_) return false;
    if (event->type() == QEvent::FocusIn) {
        const auto view = std::ranges::find_if(views_, [&](auto& v) { return v->focus_widgets().contains(target); });
        if (view != views_.end() && std::exchange(focused_, view->get()) != view->get()) show_hint();
        listener_->post(Event::selected);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    const Step work = focused_ ? meaning_of(key) : nullptr;
    // Qt would type the letter of an Alt key that nobody wants.
    if (!work) return event->type() == QEvent::KeyPress && key.modifiers() == Qt::AltModifier && key.key() < 0x80;
    // Accepting the override keeps the key from the frame's menus, and has it come back as a key press.
    event->accept();
    if (event->type() == QEvent::KeyPress) work();
    return true;
}

Step Panel::meaning_of(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const KeyCode code = key_code(key);
    const bool typing = focused_->traits.kind == Kind::entry || focused_->traits.kind == Kind::memo;
    if (code != KeyCode::none && !(typing && code == KeyCode::remove)) {
        if (View* button = button_with_key(code)) return pressing(button);
    }
    if (modifiers == Qt::AltModifier && key.key() < 0x80) return meaning_of_letter(QChar(key.key()));
    if (key.key() == Qt::Key_Escape && !modifiers && closes_on_escape_) {
        return [this] { listener_->post(Event::close_request); };
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return nullptr;
    // In a memo Enter starts a line, and Ctrl+Enter does what Enter does elsewhere.
    return focused_->traits.kind == Kind::memo && code != KeyCode::ctrl_enter ? nullptr : meaning_of_enter();
}

Step Panel::meaning_of_enter() {
    if (focused_->traits.kind == Kind::button || focused_->traits.accepts_on_enter) return pressing(focused_);
    const auto found = std::ranges::find_if(views_, [](const auto& view) { return view->traits.is_default; });
    return pressing(found == views_.end() ? nullptr : found->get());
}

// A letter that several controls share goes from one to the next, and presses none.
Step Panel::meaning_of_letter(QChar letter) {
    std::vector<View*> marked;
    std::size_t next = 0;
    for (const auto& view : views_) {
        const ControlTraits& traits = view->traits;
        if (marked_letter(traits.prompt.value_or(traits.text)) == letter && takes_focus(*view)) {
            marked.push_back(view.get());
        }
        if (view.get() == focused_) next = marked.size();
    }
    if (marked.empty()) return nullptr;
    View* view = marked[next % marked.size()];
    if (marked.size() == 1 && view->traits.kind == Kind::button) return pressing(view);
    return [this, view] { select(*view); };
}

View* Panel::button_with_key(KeyCode key) const {
    const auto corner = [this](const View& view) { return view.widget->mapTo(this, QPoint()); };
    // The nearest row counts first; in it, a button to the right comes before one to the left.
    const auto distance = [&](const View& view) {
        const QPoint apart = corner(view) - corner(*focused_);
        return std::tuple(std::abs(apart.y()), apart.x() < 0, std::abs(apart.x()));
    };
    View* nearest = nullptr;
    for (const auto& view : views_) {
        if (view->traits.key != key || !view->widget->isVisibleTo(this)) continue;
        if (!nearest || distance(*view) < distance(*nearest)) nearest = view.get();
    }
    return nearest;
}

// Whether the button may be pressed is for its thread to say.
Step Panel::pressing(View* button) {
    return [this, button] {
        if (button) listener_->post_accepted(*button);
    };
}

}  // namespace zam
