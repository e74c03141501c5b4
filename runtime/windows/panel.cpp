#include "runtime/windows/panel.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "runtime/qt_text.h"
#include "runtime/windows/layout.h"
#include "runtime/windows/look.h"

namespace zam {
namespace {

using Kind = ControlTraits::Kind;

// In window units.
constexpr int widest_at_first = 540;
constexpr int room_for_complaints = 140;

bool holds(const ControlTraits& traits, const View* leader, Condition ControlTraits::*condition);

bool holds(const View& view, Condition ControlTraits::*condition) { return holds(view.traits, view.leader, condition); }

bool holds(const ControlTraits& traits, const View* leader, Condition ControlTraits::*condition) {
    const Condition& own = traits.*condition;
    return (!own || own()) && (!leader || holds(*leader, condition));
}

bool is_icon_button(const ControlTraits& traits) {
    return traits.kind == Kind::button && !traits.icon.name.empty() && traits.text.empty();
}

// An icon button that is hidden at first and lies just where one that is made lies, as those of the groups of a button
// bar that are not shown do, is made only when it is first shown: its window then opens with fewer widgets to make, to
// lay out and to hide. A screen reader meets it, under the same name, once it can be seen. Returns the index of the one
// that is made, or -1.
int twin_of(const ControlTraits& traits, const std::vector<std::vector<View*>>& made) {
    if (!is_icon_button(traits) || traits.prompt || !traits.followers.empty() || traits.on_refresh) return -1;
    if (!traits.visible_if || traits.visible_if()) return -1;
    const auto twin = std::ranges::find_if(made, [&](const std::vector<View*>& strip) {
        const ControlTraits& other = strip.front()->traits;
        return is_icon_button(other) && other.x == traits.x && other.y == traits.y && other.width == traits.width &&
               other.height == traits.height && strip.size() == 1;
    });
    return twin == made.end() ? -1 : static_cast<int>(twin - made.begin());
}

// What a screen reader calls it.
QString name_of(const View& view) {
    const ControlTraits& traits = view.traits;
    const QString name = plain_name(traits.prompt.value_or(traits.text));
    return name.isEmpty() ? qt(traits.hint) : name;
}

void describe(const View& view) {
    const bool holds_focus = view.focus_widgets().size() == 1;
    if (view.traits.kind != Kind::string) {
        (holds_focus ? view.focus_widget() : view.widget)->setAccessibleName(name_of(view));
    }
    view.widget->setAccessibleDescription(qt(view.traits.hint));
    for (QWidget* widget : view.focus_widgets()) widget->setAccessibleDescription(qt(view.traits.hint));
}

void set_shown(QWidget* widget, bool visible, bool enabled) {
    if (!widget) return;
    if (widget->isHidden() == visible) widget->setVisible(visible);
    widget->setEnabled(enabled);
}

}  // namespace

Panel::Panel(const WindowDeclaration& declaration, PanelListener& listener)
    : listener_(&listener),
      zone_text_(declaration.status_zone),
      gap_(pixels(declaration.kind == WindowKind::bar ? 0 : 3)),
      closes_on_escape_(declaration.kind == WindowKind::child),
      in_bar_(declaration.kind == WindowKind::bar) {
    const int edge = pixels(declaration.kind == WindowKind::bar ? 1 : margin);
    QSize needed = build(declaration.controls, this, nullptr, {}) + QSize(edge, edge);
    QSize stated(pixels(declaration.place.width), pixels(declaration.place.height));
    if (filler_) {
        const int full = filler_->widget->x() + filler_->full_width() + edge;
        stated.setWidth(std::max(stated.width(), std::min(full, pixels(widest_at_first))));
    }
    if (declaration.kind == WindowKind::child && needs_status_bar()) {
        const QSize bar = build_status_bar();
        needed = {std::max(needed.width(), bar.width()), needed.height() + bar.height()};
        stated.rheight() += bar.height();
    }
    resize(needed.expandedTo(stated));
    resizable() ? setMinimumSize(needed) : setFixedSize(size());
}

void Panel::detach() {
    listener_ = nullptr;
    focused_ = filler_ = nullptr;
    views_.clear();
    ranks_.clear();
    unmade_.clear();
}

View& Panel::add_view(const ControlTraits& traits, QWidget* parent, const View* leader, int rank) {
    QLabel* prompt = traits.prompt ? new QLabel(qt(*traits.prompt), parent) : nullptr;
    const auto at = std::ranges::upper_bound(ranks_, rank) - ranks_.begin();
    ranks_.insert(ranks_.begin() + at, rank);
    View& view = **views_.insert(views_.begin() + at, make_view(traits, parent, *listener_));
    // A click in the bar leaves the focus with the window in which the user is working.
    if (in_bar_ && traits.kind == Kind::button) view.widget->setFocusPolicy(Qt::TabFocus);
    view.leader = leader;
    view.prompt = prompt;
    if (prompt) prompt->setBuddy(view.focus_widgets().value(0, view.widget));
    if (traits.font) view.widget->setFont(font_for(*traits.font));
    if (traits.fills) filler_ = &view;
    describe(view);
    for (QWidget* widget : view.focus_widgets()) widget->installEventFilter(this);
    if (traits.kind == Kind::group) {
        const QPoint inside(0, traits.text.empty() ? 0 : view.widget->fontMetrics().height() + pixels(2));
        const QSize content = build(traits.children, view.widget, &view, inside);
        view.widget->setMinimumSize(content + QSize(pixels(margin), inside.y() + pixels(margin)));
    }
    return view;
}

// Makes the views of some controls and puts them in their places. Returns the room they take.
QSize Panel::build(const Controls& controls, QWidget* parent, const View* leader, QPoint origin) {
    const auto prompt_width = [&](const View& view) {
        return view.prompt ? view.prompt->sizeHint().width() + gap_ : 0;
    };
    const int follower_gap = pixels(2);
    std::vector<Strip> strips;
    std::vector<std::vector<View*>> members;
    std::vector<std::pair<int, Unmade>> hidden;  // with the index of the strip whose place each takes
    for (const Control& control : controls) {
        if (const int twin = twin_of(control.traits(), members); twin >= 0) {
            hidden.emplace_back(twin, Unmade{&control.traits(), parent, leader, next_rank_++, {}});
            continue;
        }
        View& head = add_view(control.traits(), parent, leader, next_rank_++);
        Strip strip{
            {pixels(head.traits.x), pixels(head.traits.y)}, head.prompt ? prompt_width(head) : -1, head.needed_size()};
        members.push_back({&head});
        for_each_control(head.traits.followers, [&](const ControlTraits& traits) {
            View& follower = add_view(traits, parent, &head, next_rank_++);
            strip.size.rwidth() += follower_gap + prompt_width(follower) + follower.needed_size().width();
            members.back().push_back(&follower);
        });
        strips.push_back(strip);
    }

    const QSize whole = arrange(strips, pixels(row_height), gap_);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        QPoint at = origin + strips[i].place.topLeft();
        for (View* view : members[i]) {
            if (view->prompt) {
                const int width = view == members[i].front() ? strips[i].prompt_width : prompt_width(*view);
                view->prompt->setGeometry({at, QSize(width, pixels(row_height))});
                at.rx() += width;
            }
            view->widget->setGeometry({at, view->needed_size()});
            at.rx() += view->widget->width() + follower_gap;
        }
    }
    for (auto& [twin, control] : hidden) {
        control.place = members[twin].front()->widget->geometry();
        unmade_.push_back(control);
    }
    return whole;
}

void Panel::make_shown_controls() {
    std::erase_if(unmade_, [this](const Unmade& control) {
        if (!holds(*control.traits, control.leader, &ControlTraits::visible_if)) return false;
        add_view(*control.traits, control.parent, control.leader, control.rank).widget->setGeometry(control.place);
        return true;
    });
}

// A button's hint is also its tool tip, which is enough for a window of buttons.
bool Panel::needs_status_bar() const {
    return zone_text_ || std::ranges::any_of(views_, [](const auto& view) {
               return view->is_input() || (!view->traits.hint.empty() && view->traits.kind != Kind::button);
           });
}

// Returns the size that its texts need.
QSize Panel::build_status_bar() {
    auto* bar = new QFrame(this);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFixedHeight(pixels(row_height));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(pixels(margin), 0, pixels(margin), 0);
    status_ = new QLabel(bar);
    status_->setTextFormat(Qt::PlainText);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(status_, 1);
    status_bar_ = bar;

    int width = 0;
    for (const auto& view : views_) width = std::max(width, fontMetrics().horizontalAdvance(qt(view->traits.hint)));
    if (zone_text_) {
        zone_ = new QLabel(qt(zone_text_()), bar);
        layout->addWidget(zone_);
        width += zone_->sizeHint().width() + pixels(2 * margin);
    }
    return {std::max(width, pixels(room_for_complaints)) + pixels(2 * margin + 2), bar->height()};
}

void Panel::resizeEvent(QResizeEvent*) {
    const int bottom = height() - (status_bar_ ? status_bar_->height() : 0);
    if (status_bar_) status_bar_->setGeometry(0, bottom, width(), status_bar_->height());
    if (!filler_) return;
    QWidget& filler = *filler_->widget;
    filler.resize(width() - filler.x() - pixels(margin), bottom - filler.y() - pixels(margin));
}

View* Panel::find(const ControlName& name) const {
    for (const auto& view : views_) {
        const ControlTraits& traits = view->traits;
        const bool named = name.variable          ? traits.variable.get() == name.variable
                           : name.list            ? traits.list.get() == name.list
                           : !name.button.empty() ? plain_name(traits.text) == plain_name(name.button)
                                                  : true;
        if (named && takes_focus(*view)) return view.get();
    }
    return nullptr;
}

bool Panel::usable(const View& view) {
    return holds(view, &ControlTraits::visible_if) && holds(view, &ControlTraits::enabled_if);
}

void Panel::display() {
    make_shown_controls();
    for (const auto& view : views_) {
        const bool visible = holds(*view, &ControlTraits::visible_if);
        const bool enabled = holds(*view, &ControlTraits::enabled_if);
        set_shown(view->widget, visible, enabled);
        set_shown(view->prompt, visible, enabled);
        view->display();
    }
    if (zone_) zone_->setText(qt(zone_text_()));
}

bool Panel::takes_focus(const View& view) const {
    const QWidget* widget = view.focus_widget();
    return widget && widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(this) && widget->isEnabledTo(this);
}

void Panel::select(View& view) {
    focused_ = &view;
    view.focus_widget()->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(view.widget)) edit->selectAll();
    show_hint();
}

void Panel::select_next(bool forward) {
    const auto count = std::ssize(views_);
    const auto from = std::ranges::find(views_, focused_, &std::unique_ptr<View>::get) - views_.begin();
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        View& view = *views_[((from == count && forward ? -1 : from) + (forward ? step : count - step)) % count];
        if (takes_focus(view)) return select(view);
    }
}

void Panel::restore_focus() {
    if (!focused_ || !takes_focus(*focused_)) return select_next();
    focused_->focus_widget()->setFocus(Qt::OtherFocusReason);
}

// Tab goes round within the window.
bool Panel::focusNextPrevChild(bool next) {
    if (isEnabled()) select_next(next);
    return isEnabled();
}

void Panel::show_hint() {
    if (!status_) return;
    status_->setPalette(palette());
    status_->setText(focused_ ? qt(focused_->traits.hint) : QString());
    status_->setToolTip({});
    if (zone_) zone_->show();
}

void Panel::show_complaint(const QString& text) {
    if (!status_) return;
    QPalette red = palette();
    red.setColor(QPalette::WindowText, QColor(0xB00020));
    status_->setPalette(red);
    status_->setText(text);
    status_->setToolTip(text);
    if (zone_) zone_->hide();
}

}  // namespace zam
