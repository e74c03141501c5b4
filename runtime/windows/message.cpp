#include "runtime/windows/message.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>

#include "runtime/qt_text.h"
#include "runtime/threads/scheduler.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

QMessageBox::StandardButton button_for(Answer answer) {
    switch (answer) {
        case Answer::yes: return QMessageBox::Yes;
        case Answer::no: return QMessageBox::No;
        case Answer::retry: return QMessageBox::Retry;
        case Answer::cancel: return QMessageBox::Cancel;
        default: return QMessageBox::Ok;
    }
}

}  // namespace

Answer rt_message(const Message& message) {
    WindowState* asking = WindowState::current();
    if (asking) asking->come_forward();
    const QPointer<QWidget> parent = asking ? asking->top_level() : WindowState::any_top_level();

    const Owned<QMessageBox> box(new QMessageBox(parent));
    box->setIcon(message.icon == MessageIcon::exclamation ? QMessageBox::Warning : QMessageBox::Information);
    box->setWindowTitle(qt(message.caption));
    box->setTextFormat(Qt::PlainText);
    box->setText(qt(message.text));
    for (const Answer answer : message.buttons) box->addButton(button_for(answer));
    box->setDefaultButton(button_for(message.default_button));
    const Answer escape = std::ranges::max(message.buttons);
    box->setEscapeButton(button_for(escape));
    QObject::connect(box.get(), &QDialog::finished, scheduler::wake);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    box->activateWindow();

    scheduler::wait_until([&] { return !box || !box->isVisible(); });
    if (parent) parent->activateWindow();
    for (const Answer answer : message.buttons) {
        if (box && box->clickedButton() == box->button(button_for(answer))) return answer;
    }
    return escape;
}

}  // namespace zam
