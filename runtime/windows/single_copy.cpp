#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/windows/application.h"
#include "runtime/windows/display.h"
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
    const std::string key = rt_display_key(rt_display_names());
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

// A visit is one line each way: the visitor's folder, then the folder of the copy that runs. A path is at most this
// long on Linux; a line that is longer, or holds a control character, or is no full path, is no folder.
constexpr std::size_t longest_line = 4096;

std::string line_for(const std::string& folder) { return folder + '\n'; }

std::optional<std::string> folder_in(const std::string& line) {
    if (line.size() < 2 || line.size() > longest_line || !line.ends_with('\n') || !line.starts_with('/')) return {};
    const std::string folder = line.substr(0, line.size() - 1);
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    if (std::ranges::any_of(folder, control)) return {};
    return folder;
}

std::string current_folder() {
    std::error_code error;
    return resolved(fs::current_path(error));
}

// Reads until the other end has said all, within the time left; false at the deadline.
bool read_all(int socket, std::string& text, QDeadlineTimer deadline) {
    char buffer[512];
    while (text.size() <= longest_line) {
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        const int waited = poll(&ready, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
        if (waited < 0 && errno == EINTR) continue;
        if (waited <= 0) {
            if (deadline.hasExpired() || waited < 0) return false;
            continue;
        }
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

std::optional<RunningCopy> visit(const QString& place) {
    const auto address = socket_address(place);
    if (!address) return RunningCopy{};
    // The other copy may have started a moment ago, and not be listening yet.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int visitor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (visitor < 0) return RunningCopy{};
        if (connect(visitor, as_address(*address), sizeof *address) != 0) {
            close(visitor);
            QThread::msleep(50);
            continue;
        }
        const std::string folder = current_folder();
        const std::string said = line_for(folder);
        std::string answer;
        const bool heard = send(visitor, said.data(), said.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(said.size()) &&
                           shutdown(visitor, SHUT_WR) == 0 && read_all(visitor, answer, QDeadlineTimer(5000));
        close(visitor);
        RunningCopy running{.folder = heard ? folder_in(answer).value_or("") : ""};
        running.in_this_folder = running.folder == folder;
        running.brought_to_front = running.in_this_folder && !rt_desktop_places_windows();
        return running;
    }
    return RunningCopy{};
}

void come_to_front() {
    QWidget* window = WindowState::front_top_level();
    if (window) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    activate_front_window();
}

// One visit: the visitor says its folder, and is told this copy's, which comes to the front if it is the same.
class Visit : public QObject {
public:
    Visit(int visitor, QObject* door)
        : QObject(door), visitor_(visitor), said_(new QSocketNotifier(visitor_, QSocketNotifier::Read, this)) {
        connect(said_, &QSocketNotifier::activated, this, &Visit::hear);
        // A visitor that says nothing is not waited for.
        QTimer::singleShot(5000, this, [this] { deleteLater(); });
    }
    ~Visit() override { close(visitor_); }

private:
    void hear() {
        char buffer[512];
        const ssize_t got = recv(visitor_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got > 0 && heard_.size() <= longest_line) {
            heard_.append(buffer, static_cast<std::size_t>(got));
            if (!heard_.ends_with('\n')) return;
        }
        const std::string folder = current_folder();
        if (folder_in(heard_) == folder) come_to_front();
        const std::string answer = line_for(folder);
        send(visitor_, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        said_->setEnabled(false);
        deleteLater();
    }

    int visitor_;
    QSocketNotifier* said_;
    std::string heard_;
};

// Hears other copies visit, for as long as the application lives, and then takes its socket away.
class Door : public QObject {
public:
    Door(int listener, QByteArray name) : QObject(qApp), listener_(listener), name_(std::move(name)) {
        auto* bell = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
        connect(bell, &QSocketNotifier::activated, [this] {
            for (int visitor; (visitor = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
                new Visit(visitor, this);
            }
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

std::optional<RunningCopy> rt_claim_desktop() {
    const QString place = meeting_place();
    if (place.isEmpty()) return std::nullopt;
    if (held_by_another_copy(place + ".lock")) return visit(place);
    open_the_door(place);
    return std::nullopt;
}

}  // namespace zam
