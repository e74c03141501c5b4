// Private to the run time: measures, fonts, icons and keys as Qt wants them.
#pragma once

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <utility>

#include "runtime/windows/control.h"

namespace zam {

// In window units.
constexpr int margin = 4;
constexpr int row_height = 11;

int pixels(double units);
int units(int pixels);

QFont font_for(const Font& font);
QIcon icon_for(const Icon& icon);
Qt::Alignment alignment_for(Align align);
// Room for whatever the picture may show.
int picture_width(const Picture& picture, const QFont& font);

QKeyCombination key_combination(KeyCode code);
KeyCode key_code(const QKeyEvent& event);

// "&Code" is called "Code" and has the letter 'C'.
QString plain_name(const std::string& text);
QChar marked_letter(const std::string& text);

// A widget that a thread owns. It goes only once Qt is out of its handlers, or earlier with its parent.
template <class Widget>
class Owned {
public:
    explicit Owned(Widget* widget) : widget_(widget) {}
    Owned(const Owned&) = delete;
    ~Owned() {
        if (!widget_) return;
        widget_->hide();
        widget_->deleteLater();
    }

    explicit operator bool() const { return !widget_.isNull(); }
    Widget* operator->() const { return widget_; }
    Widget* get() const { return widget_; }
    Widget* release() { return std::exchange(widget_, nullptr); }

private:
    QPointer<Widget> widget_;
};

}  // namespace zam
