#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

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

void knock(const QString& socket_name) {
    // The other copy may have started a moment ago, and not be listening yet.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socket_name);
        if (socket.waitForConnected(500)) return;
        QThread::msleep(50);
    }
}

void come_to_front() {
    QWidget* window = WindowState::front_top_level();
    if (window) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    activate_front_window();
}

}  // namespace

bool rt_claim_desktop() {
    const QString place = meeting_place();
    if (place.isEmpty()) return true;
    if (held_by_another_copy(place + ".lock")) {
        knock(place);
        return false;
    }
    auto* server = new QLocalServer(qApp);
    QLocalServer::removeServer(place);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->listen(place);
    QObject::connect(server, &QLocalServer::newConnection, [server] {
        while (QLocalSocket* visitor = server->nextPendingConnection()) visitor->deleteLater();
        come_to_front();
    });
    return true;
}

}  // namespace zam
