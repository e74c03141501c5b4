#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/windows/application.h"
#include "runtime/windows/input_router.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

namespace fs = std::filesystem;

std::string lower_case(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A path as the system finds it: through its links, and without "." and "..".
std::string resolved(const fs::path& path) {
    std::error_code error;
    const fs::path found = fs::weakly_canonical(path, error);
    return (error ? path.lexically_normal() : found).string();
}

// Digits alone, at most nine of them.
std::optional<unsigned long> number_in(std::string_view digits) {
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (digits.empty() || digits.size() > 9 || !std::ranges::all_of(digits, digit)) return std::nullopt;
    return std::stoul(std::string(digits));
}

// [PROTOCOL/][HOST]:NUMBER[.SCREEN], or the path of the server's socket. The screen is a part of the display.
std::string x_display(const std::string& display) {
    if (display.starts_with('/')) {
        const std::string path = resolved(display);
        const std::string_view local_socket = "/tmp/.X11-unix/X";
        const auto number = path.starts_with(local_socket) ? number_in(path.substr(local_socket.size())) : std::nullopt;
        return number ? "local:" + std::to_string(*number) : path;
    }
    const std::string spelt = lower_case(display);
    const std::size_t colon = spelt.rfind(':');
    if (colon == std::string::npos) return display;
    const std::string_view after = std::string_view(spelt).substr(colon + 1);
    const std::size_t dot = after.find('.');
    const auto number = number_in(after.substr(0, dot));
    if (!number || (dot != std::string_view::npos && !number_in(after.substr(dot + 1)))) return display;

    std::string_view host = std::string_view(spelt).substr(0, colon);
    std::string_view protocol;
    if (const std::size_t slash = host.find('/'); slash != std::string_view::npos) {
        protocol = host.substr(0, slash);
        host.remove_prefix(slash + 1);
    }
    const bool network = protocol == "tcp" || protocol == "inet" || protocol == "inet6";
    if (host.empty() || host == "unix") host = network ? "localhost" : "local";
    return std::string(host) + ':' + std::to_string(*number);
}

// A name is that of a socket in the runtime folder; "wayland-0" if none is given.
std::string wayland_display(const std::string& display, const std::string& runtime_folder) {
    const fs::path name = display.empty() ? "wayland-0" : display;
    return resolved(name.is_absolute() ? name : fs::path(runtime_folder) / name);
}

// In a folder that only this user can enter; empty if there is none.
QString meeting_place() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const std::string key = rt_display_key({.platform = QGuiApplication::platformName().toStdString(),
                                            .x = qgetenv("DISPLAY").toStdString(),
                                            .wayland = qgetenv("WAYLAND_DISPLAY").toStdString(),
                                            .runtime_folder = qgetenv("XDG_RUNTIME_DIR").toStdString()});
    const QByteArray name =
        QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256).toHex().left(12);
    return folder.isEmpty() ? QString() : folder + "/zam-" + name;
}

// The system frees the lock when its holder ends, however it ends.
bool held_by_another_copy(const QString& lock_file) {
    const int file = open(lock_file.toLocal8Bit(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0 || flock(file, LOCK_EX | LOCK_NB) == 0) return false;
    const bool held = errno == EWOULDBLOCK;
    close(file);
    return held;
}

// The other copy listens on a socket in the meeting place. Nothing if its name is too long for one.
std::optional<sockaddr_un> socket_address(const QString& place) {
    const QByteArray name = place.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

const sockaddr* as_address(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

void knock(const QString& place) {
    const auto address = socket_address(place);
    if (!address) return;
    // The other copy may have started a moment ago, and not be listening yet.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int knocker = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool heard = knocker >= 0 && connect(knocker, as_address(*address), sizeof *address) == 0;
        if (knocker >= 0) close(knocker);
        if (heard) return;
        QThread::msleep(50);
    }
}

void come_to_front() {
    QWidget* window = WindowState::front_top_level();
    if (window) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    activate_front_window();
}

// Hears another copy knock, for as long as the application lives, and then takes its socket away.
class Door : public QObject {
public:
    Door(int listener, QByteArray name) : QObject(qApp), listener_(listener), name_(std::move(name)) {
        auto* bell = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
        connect(bell, &QSocketNotifier::activated, [this] {
            for (int visitor; (visitor = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) close(visitor);
            come_to_front();
        });
    }
    ~Door() override {
        close(listener_);
        unlink(name_.constData());
    }

private:
    int listener_;
    QByteArray name_;
};

void open_the_door(const QString& place) {
    const auto address = socket_address(place);
    if (!address) return;
    unlink(address->sun_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) return;
    // The meeting place is this user's alone, and so is the socket.
    if (bind(listener, as_address(*address), sizeof *address) != 0 ||
        chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || listen(listener, 8) != 0) {
        close(listener);
        return;
    }
    new Door(listener, address->sun_path);
}

}  // namespace

std::string rt_display_key(const DisplayNames& names) {
    if (names.platform == "xcb") return "x:" + x_display(names.x);
    if (names.platform.starts_with("wayland")) return "wayland:" + wayland_display(names.wayland, names.runtime_folder);
    return names.platform + ':' + names.x + '|' + names.wayland;
}

bool rt_claim_desktop() {
    const QString place = meeting_place();
    if (place.isEmpty()) return true;
    if (held_by_another_copy(place + ".lock")) {
        knock(place);
        return false;
    }
    open_the_door(place);
    return true;
}

}  // namespace zam
