#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cstring>
#include <optional>

#include "runtime/windows/application.h"
#include "runtime/windows/input_router.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

// In a folder that only this user can enter; empty if there is none.
QString meeting_place() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray display = qgetenv("DISPLAY") + '|' + qgetenv("WAYLAND_DISPLAY");
    const QByteArray name = QCryptographicHash::hash(display, QCryptographicHash::Sha256).toHex().left(12);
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
