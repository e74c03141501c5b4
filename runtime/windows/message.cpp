#include "runtime/windows/message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "runtime/qt_text.h"
#include "runtime/threads/scheduler.h"
#include "runtime/windows/input_router.h"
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

// In order of opening.
std::vector<QPointer<QMessageBox>> boxes;

class Box : public QMessageBox {
public:
    Box(const Message& message, QWidget* parent) : QMessageBox(parent) {
        setIcon(message.icon == MessageIcon::exclamation ? Warning : Information);
        setWindowTitle(qt(message.caption));
        setTextFormat(Qt::PlainText);
        setText(qt(message.text));
        for (const Answer answer : message.buttons) addButton(button_for(answer));
        setDefaultButton(button_for(message.default_button));
        setEscapeButton(button_for(std::ranges::max(message.buttons)));
        setModal(false);  // the input router sees to that
    }

    // No key may fall between the two windows: the focus goes back first, and the box is hidden, not yet destroyed.
    void done(int) override {
        if (parentWidget()) parentWidget()->activateWindow();
        hide();
        scheduler::wake();
    }

private:
    // Qt would press a marked letter's button only after a pause, and the keys typed meanwhile would be lost.
    bool event(QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        QAbstractButton* button = key ? marked_button(static_cast<QKeyEvent&>(*event)) : nullptr;
        if (!button) return QMessageBox::event(event);
        event->accept();
        if (event->type() == QEvent::KeyPress) button->click();
        return true;
    }

    QAbstractButton* marked_button(const QKeyEvent& key) const {
        if (key.modifiers() & Qt::ControlModifier) return nullptr;
        for (QAbstractButton* button : buttons()) {
            if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == key.key()) return button;
        }
        return nullptr;
    }
};

}  // namespace

bool rt_ending_without_asking() { return WindowState::ending_without_asking(); }

QWidget* open_message_box() {
    std::erase_if(boxes, [](const auto& box) { return !box || !box->isVisible(); });
    return boxes.empty() ? nullptr : boxes.back();
}

Answer rt_message(const Message& message) {
    // What Esc answers: the answer that does least.
    const Answer cautious = std::ranges::max(message.buttons);
    if (WindowState::ending_without_asking()) return cautious;
    if (WindowState* asking = WindowState::current()) asking->come_forward();
    Owned<QMessageBox> box(new Box(message, WindowState::front_top_level()));
    while (QWidget* menu = QApplication::activePopupWidget()) menu->hide();
    box->show();
    boxes.emplace_back(box.get());
    activate_front_window();

    scheduler::wait_until([&] { return !box || !box->isVisible() || WindowState::ending_without_asking(); });
    if (box) box->hide();
    activate_front_window();
    Answer given = cautious;
    for (const Answer answer : message.buttons) {
        if (box && box->clickedButton() == box->button(button_for(answer))) given = answer;
    }
    // Keys that are still on their way to the box would be lost with it.
    if (box && box->parent()) QTimer::singleShot(1000, box.release(), &QObject::deleteLater);
    return given;
}

}  // namespace zam
