#include "runtime/windows/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <iostream>
#include <map>
#include <string_view>

#include "runtime/files/driver.h"
#include "runtime/threads/scheduler.h"
#include "runtime/threads/threads.h"
#include "runtime/windows/display.h"
#include "runtime/windows/drop_list_access.h"
#include "runtime/windows/frame.h"
#include "runtime/windows/input_router.h"
#include "runtime/windows/look.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

std::map<KeyCode, KeyCode> aliases;

// Once rt_run's `main` has returned, nobody is left to answer a message.
bool main_returned = false;

QtMessageHandler usual_handler = nullptr;
// For saying what is lacking, should no display open, and for telling which opened.
DisplayFacts display_facts;
WithoutDisplay without_display = WithoutDisplay::say_what_is_lacking;

[[noreturn]] void end_for_want_of_display() {
    if (without_display == WithoutDisplay::say_what_is_lacking) {
        display_facts.wayland_plugin = rt_wayland_plugin_installed();
        std::cerr << rt_choose_display(display_facts).trouble << '\n';
    }
    std::_Exit(1);
}

// Qt's own options, as it takes them from the command line, in either of the spellings -name and --name.
struct ToolkitOption {
    std::string_view name;
    bool valued;
    bool also_joined = false;  // also -name=value
};
constexpr ToolkitOption toolkit_options[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"name", true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
};

const ToolkitOption* toolkit_option(std::string_view word, bool& joined) {
    if (!word.starts_with('-')) return nullptr;
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    for (const ToolkitOption& option : toolkit_options) {
        joined = word.size() > option.name.size() && word.starts_with(option.name) && word[option.name.size()] == '=';
        if (word == option.name || (joined && option.also_joined)) return &option;
    }
    return nullptr;
}

// The value of Qt's option -display, which Qt takes over DISPLAY.
std::string x_display_option(int argc, char** argv) {
    std::string named;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "-display" || word == "--display") named = argv[++i];
    }
    return named;
}

// Qt would abort, and advise installing the program again.
void end_if_no_display(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) return usual_handler(type, context, text);
    end_for_want_of_display();
}

// The platforms chosen, for Qt alone: whatever the program starts sees the user's own choice.
class PlatformChosen {
public:
    explicit PlatformChosen(const std::string& platform) : users_(qgetenv(variable)) {
        qputenv(variable, QByteArray::fromStdString(platform));
    }
    ~PlatformChosen() { users_.isNull() ? qunsetenv(variable) : qputenv(variable, users_); }

private:
    static constexpr const char* variable = "QT_QPA_PLATFORM";
    QByteArray users_;
};

// The same on every desktop, with enough air that a number does not run into the text of the next column.
struct Style : QProxyStyle {
    Style() : QProxyStyle("Fusion") {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 4;
        return metric == PM_HeaderMargin ? 4 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The bar's buttons are flat, and cheap to draw at the start, but raised where the pointer or the focus is.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButtonBevel && button && button->features & QStyleOptionButton::Flat &&
            option->state & (State_HasFocus | State_MouseOver)) {
            QStyleOptionButton raised(*button);
            raised.features &= ~QStyleOptionButton::Flat;
            return QProxyStyle::drawControl(element, &raised, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // An arrow's drawing is kept under its colour and under the identity of its palette, and a highlighted menu item
    // has its arrow drawn in a palette made afresh at each paint: each would be kept again. Drawn in one palette for
    // each colour, an arrow is kept once.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (!option || element < PE_IndicatorArrowDown || element > PE_IndicatorArrowUp) {
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        QStyleOption plain(*option);
        plain.type = QStyleOption::SO_Default;
        const QRgb color = option->palette.windowText().color().rgba();
        auto [kept, made] = arrow_palettes_.try_emplace(color, QApplication::palette());
        if (made) kept->second.setColor(QPalette::WindowText, QColor::fromRgba(color));
        plain.palette = kept->second;
        QProxyStyle::drawPrimitive(element, &plain, painter, widget);
    }

    // A window that waits for another is disabled, and must stay readable: the user may be copying from it. Said
    // here, the palette stays the one that every widget shares; set on the application, it would be copied afresh
    // into each new widget, and the style's cache of drawn pieces, keyed by palette, would fill with pieces of
    // windows long closed.
    void polish(QPalette& palette) override {
        QProxyStyle::polish(palette);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(QPalette::Disabled, role, QColor(0x8C8C8C));
        }
    }
    using QProxyStyle::polish;

private:
    mutable std::map<QRgb, QPalette> arrow_palettes_;
};

bool is_input(const QEvent& event) { return event.isInputEvent() || event.type() == QEvent::Shortcut; }

// Keys that belong to the frame wherever the focus is.
bool taken_by_frame(const QObject* receiver, const QEvent& event) {
    Frame* frame = Frame::instance();
    if (event.type() != QEvent::KeyPress || !frame || receiver != frame->windowHandle()) return false;
    if (QApplication::activePopupWidget() || open_message_box()) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (const auto alias = aliases.find(key_code(key)); alias != aliases.end()) return frame->press(alias->second);
    return frame->take_key(key);
}

}  // namespace

class Application::Gui : public QApplication {
public:
    using QApplication::QApplication;

    // Threads answer each key before the next is delivered, so that typing ahead lands in the window it is meant for.
    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver->isWindowType()) receiver = router_.route(static_cast<QWindow*>(receiver), *event);
        if (!receiver) return event->ignore(), true;
        const bool outermost_input = depth_ == 0 && is_input(*event);
        ++depth_;
        const bool handled = taken_by_frame(receiver, *event) || QApplication::notify(receiver, event);
        if (outermost_input) scheduler::run();
        --depth_;
        return handled;
    }

private:
    InputRouter router_;
    int depth_ = 0;
};

CommandWords rt_part_command_line(const std::vector<std::string>& words) {
    CommandWords parted;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "--") {
            parted.program.insert(parted.program.end(), word, words.end());
            break;
        }
        bool joined = false;
        const ToolkitOption* option = toolkit_option(*word, joined);
        if (!option) {
            parted.program.push_back(*word);
            continue;
        }
        if (option->valued && !joined && std::next(word) == words.end()) {
            parted.trouble = "The option " + *word + " needs a value.";
            break;
        }
        parted.toolkit.push_back(*word);
        if (option->valued && !joined) parted.toolkit.push_back(*++word);
    }
    return parted;
}

Application::Application(int& argc, char** argv, WithoutDisplay without) {
    without_display = without;
    display_facts = rt_display_facts(x_display_option(argc, argv));
    const std::string platform = rt_choose_display(display_facts).platform;
    if (platform.empty()) end_for_want_of_display();
    {
        const PlatformChosen chosen(platform);
        usual_handler = qInstallMessageHandler(end_if_no_display);
        gui_ = std::make_unique<Gui>(argc, argv);
        qInstallMessageHandler(usual_handler);
    }
    rt_end_on_loss_of_display();
    QApplication::setStyle(new Style);
    QApplication::setFont(font_for({}));
    // Until the program names its icon, the one that a child window would draw for itself; made here once, as each
    // window would make its own, whose drawings the style's cache would then keep.
    QApplication::setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    name_drop_lists_by_their_prompts();
    QApplication::setQuitOnLastWindowClosed(false);
    scheduler::hear_the_outside();
}

Application::~Application() {
    rt_stop_threads();
    rt_close_data_set();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DisplayNames rt_display_names() {
    const auto variable = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    return {.platform = QGuiApplication::platformName().toStdString(),
            .x = display_facts.x_display,
            .wayland = variable("WAYLAND_DISPLAY"),
            .runtime_folder = variable("XDG_RUNTIME_DIR")};
}

void rt_tell(const Message& message) {
    std::cerr << message.text << '\n';
    if (!QCoreApplication::instance()) return;
    rt_start_thread([message] {
        if (!main_returned) rt_message(message);
    });
}

int rt_run(const Step& main) {
    const EndingOnSignals on_signals;
    main_returned = false;
    rt_start_thread([&] {
        // Also when it ends alone, as the program ends without asking; a halt has given the status already.
        const struct Ended {
            ~Ended() {
                main_returned = true;
                if (!rt_end_text()) QCoreApplication::exit(0);
            }
        } ended;
        main();
    });
    const int status = QApplication::exec();
    scheduler::write_end_text();
    rt_stop_threads();
    return status;
}

bool rt_idle() { return scheduler::all_waiting() && !WindowState::any_ticking(); }

void rt_alias_key(KeyCode key, KeyCode acts_as) { aliases[key] = acts_as; }

void rt_set_program_icon(const Icon& icon) { QApplication::setWindowIcon(icon_for(icon)); }

}  // namespace zam
