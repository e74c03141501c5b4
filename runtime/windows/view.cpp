// The controls that hold no input: strings, buttons, groups, images and progress bars.
#include "runtime/windows/view.h"

#include <QGroupBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "runtime/qt_text.h"
#include "runtime/values/text.h"
#include "runtime/windows/look.h"

namespace zam {
namespace {

using Kind = ControlTraits::Kind;

// A text of wide letters that outgrows its picture's width ends in dots, as in a list, and not in half a letter.
// A text of several lines is measured as a whole, and so shown as it is.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;

private:
    // It elides anew at each paint and leaves text() whole, so a label that grows wider shows more
    // of its text without being set again.
    void paintEvent(QPaintEvent* event) override {
        if (text().contains('\n') || fontMetrics().horizontalAdvance(text()) <= width()) {
            return QLabel::paintEvent(event);
        }
        QPainter(this).drawText(rect(), alignment(), fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

// The label starts with the declared text. If there is a variable, each display() replaces that
// text with the variable's value as the picture formats it; without one the text stays as
// declared.
class StringView : public View {
public:
    StringView(const ControlTraits& traits, QWidget* parent) : View(traits), label_(new ElidingLabel(parent)) {
        // Left to itself, QLabel guesses from the content whether a text is markup, and a value
        // such as "<b>" would vanish instead of being shown.
        label_->setTextFormat(Qt::PlainText);
        label_->setText(qt(traits.text));
        label_->setAlignment(alignment_for(traits.align));
        widget = label_;
    }

    void display() override {
        if (traits.variable) label_->setText(qt(rt_trim(traits.picture.format(*traits.variable))));
    }

    QSize needed_size() const override {
        const QSize text = label_->sizeHint();
        // With a variable the width comes from the picture and not from the value on show, so the
        // layout does not shift as values change.
        const int width = traits.variable ? picture_width(traits.picture, label_->font()) : text.width();
        return {std::max(width, pixels(traits.width)), std::max(text.height(), pixels(row_height))};
    }

private:
    QLabel* label_;
};

class ButtonView : public View {
public:
    ButtonView(const ControlTraits& traits, QWidget* parent, Listener& listener) : View(traits) {
        auto* button = new QPushButton(qt(rt_trim(traits.text)), parent);
        // In a dialog Qt makes push buttons auto-default, so that Enter would press whichever has
        // the focus. Here is_default alone decides.
        button->setAutoDefault(false);
        button->setDefault(traits.is_default);
        // A click must not take the focus out of an unreadable entry, which would call it straight back.
        button->setFocusPolicy(traits.skips_checks ? Qt::TabFocus : Qt::StrongFocus);
        button->setToolTip(qt(traits.hint));
        if (!traits.icon.name.empty()) {
            button->setIcon(icon_for(traits.icon));
            button->setIconSize({pixels(12), pixels(12)});
            button->setStatusTip(qt(traits.hint));
            button->setFlat(true);
        }
        // The click only posts; the button's step runs when the window's own thread takes the
        // event. The listener is held by reference and must outlive this view, whose end also ends
        // the connection.
        connect(button, &QPushButton::clicked, this, [this, &listener] { listener.post_accepted(*this); });
        widget = button;
    }

    QList<QWidget*> focus_widgets() const override { return {widget}; }

    QSize needed_size() const override {
        const int text = widget->fontMetrics().horizontalAdvance(plain_name(traits.text)) + pixels(6);
        // The text may widen the button but never narrows it. With no declared width, a text of 20
        // units needs 20 + 6 = 26 and gets 36; one of 40 units gets 46.
        return {std::max(text, pixels(traits.width ? traits.width : 36)), pixels(std::max(traits.height, row_height))};
    }
};

class GroupView : public View {
public:
    GroupView(const ControlTraits& traits, QWidget* parent) : View(traits) {
        widget = new QGroupBox(qt(traits.text), parent);
    }

    // The layout of its children has set the least size.
    QSize needed_size() const override {
        // Each dimension takes the larger value by itself: a least size of 200 by 50 and a
        // declared one of 150 by 80 give 200 by 80.
        return widget->minimumSize().expandedTo({pixels(traits.width), pixels(traits.height)});
    }
};

// Without a variable it shows a fixed icon, set once in the constructor. With one, the variable
// holds the name of a picture file, which display() loads into a framed box.
class ImageView : public View {
public:
    ImageView(const ControlTraits& traits, QWidget* parent) : View(traits), label_(new QLabel(parent)) {
        label_->setAlignment(Qt::AlignCenter);
        if (traits.variable) {
            label_->setFrameShape(QFrame::Box);
            label_->setBackgroundRole(QPalette::Base);
            label_->setAutoFillBackground(true);
        } else {
            // needed_size() can be called this early because it reads only traits, which the base
            // class has already set.
            label_->setPixmap(icon_for(traits.icon).pixmap(needed_size(), label_->devicePixelRatio()));
        }
        widget = label_;
    }

    void display() override {
        // Display runs again and again, so a picture is read and scaled only when the name differs
        // from the last one loaded.
        if (!traits.variable || traits.variable->text() == file_name_) return;
        file_name_ = traits.variable->text();
        QPixmap picture(qt(file_name_));
        // A file that cannot be loaded gives a null picture, which skips the scaling and empties
        // the label.
        if (!picture.isNull()) {
            // Scaling is done in device pixels to stay sharp: a room of 100 by 100 at ratio 2
            // counts as 200 by 200, so a picture of 400 by 200 becomes 200 by 100 and covers 100
            // by 50 on the screen.
            const QSize room = label_->contentsRect().size() * label_->devicePixelRatio();
            picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(label_->devicePixelRatio());
        }
        label_->setPixmap(picture);
    }

    QSize needed_size() const override {
        return {pixels(traits.width ? traits.width : 24), pixels(traits.height ? traits.height : 24)};
    }

private:
    QLabel* label_;
    std::string file_name_;
};

class ProgressView : public View {
public:
    ProgressView(const ControlTraits& traits, QWidget* parent) : View(traits), bar_(new QProgressBar(parent)) {
        bar_->setTextVisible(false);
        widget = bar_;
    }

    // It needs a variable. The bar keeps Qt's default range of 0 to 100: 49.9 is cut to 49, and a
    // value outside the range leaves the bar as it was.
    void display() override { bar_->setValue(static_cast<int>(traits.variable->number())); }
    QSize needed_size() const override { return {pixels(std::max(traits.width, 100)), pixels(row_height)}; }

private:
    QProgressBar* bar_;
};

}  // namespace

// The view keeps a reference to the traits, so they must outlive it. A kind without a case of its
// own is built as an input control.
std::unique_ptr<View> make_view(const ControlTraits& traits, QWidget* parent, Listener& listener) {
    switch (traits.kind) {
        case Kind::string: return std::make_unique<StringView>(traits, parent);
        case Kind::button: return std::make_unique<ButtonView>(traits, parent, listener);
        case Kind::group: return std::make_unique<GroupView>(traits, parent);
        case Kind::image: return std::make_unique<ImageView>(traits, parent);
        case Kind::progress: return std::make_unique<ProgressView>(traits, parent);
        case Kind::list: return make_list_view(traits, parent, listener);
        default: return make_input_view(traits, parent, listener);
    }
}

}  // namespace zam
