// Keys that reach the program at another window than the one they are meant for, as they do on a real desktop.
#include <QApplication>
#include <QTest>

#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens a window with an entry, a drop list and a default button that asks a question. The native
// window active at that moment is kept in frame, so a test can go on sending keys there while a
// message box lies in front.
class TypingAhead : public AtTheScreen {
protected:
    TypingAhead() {
        // The answer is added only once rt_message returns, so answers stays empty as long as the
        // box is open.
        const Step ask = [this] {
            answers.push_back(rt_message({"Question", "Well?", {}, {Answer::yes, Answer::no}, Answer::yes}));
        };
        open([=, this] {
            plain_window({.title = "Plain",
                          .controls = {entry("Text", text, "s10").at(4, 4),
                                       drop_list("Size", size, {"Small", "Large"}).at(4, 20),
                                       button("Ask", ask).as_default().at(4, 36)}});
        });
        frame = QApplication::activeWindow()->windowHandle();
    }

    // The caller sets the time of the event, so a test decides how far apart two strokes seem to
    // be.
    void send(QEvent::Type type, Qt::Key key, int milliseconds) {
        QKeyEvent event(type, key, {});
        event.setTimestamp(milliseconds);
        QApplication::sendEvent(frame, &event);
        settle();
    }

    String text{10};
    String size{10};
    std::vector<Answer> answers;
    QWindow* frame;
};

TEST_F(TypingAhead, KeysSentToTheFrameAnswerItsBoxesAndGoOnBehindThem) {
    // The a is typed, Return opens the box and n answers No. The b is typed, then one Return opens
    // the box again and the next takes its default, Yes. The c lands behind it, which leaves
    // "abc".
    for (const char key : std::string("a\rnb\r\rc")) QTest::keyClick(frame, key);
    EXPECT_THAT(answers, ElementsAre(Answer::no, Answer::yes));
    settle();
    EXPECT_EQ(value("Text"), "abc");
}

TEST_F(TypingAhead, AHeldKeyDoesNotAnswerTheBoxThatItOpened) {
    send(QEvent::KeyPress, Qt::Key_Return, 1000);
    send(QEvent::KeyRelease, Qt::Key_Return, 1600);
    // A release and a press at the same time, 1600, are how a held key repeats, so this press must
    // not answer. The press at 1700 comes 80 after its release and counts as a new stroke.
    send(QEvent::KeyPress, Qt::Key_Return, 1600);
    EXPECT_THAT(answers, IsEmpty());
    send(QEvent::KeyRelease, Qt::Key_Return, 1620);
    send(QEvent::KeyPress, Qt::Key_Return, 1700);
    EXPECT_THAT(answers, ElementsAre(Answer::yes));
}

// The person at the screen lifts a key before pressing it again, however busy the machine: else the second stroke
// would look like the first held down, and be kept from the window that the first one uncovered.
TEST_F(TypingAhead, NoStrokeOfTheDriverLooksLikeTheRepeatOfTheOneBefore) {
    struct Strokes : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                const auto* key = static_cast<QKeyEvent*>(event);
                const bool press = event->type() == QEvent::KeyPress;
                if (press && key->key() == released.first && key->timestamp() == released.second) ++like_repeats;
                if (!press) released = {key->key(), key->timestamp()};
            }
            return false;
        }
        std::pair<int, quint64> released;
        int like_repeats = 0;
    } strokes;
    qApp->installEventFilter(&strokes);
    keys("Right, Right, Right, Right, Right, Right, Right, Right");
    type("aaaaaaaa");
    qApp->removeEventFilter(&strokes);
    EXPECT_EQ(strokes.like_repeats, 0);
    EXPECT_EQ(value("Text"), "aaaaaaaa");
}

TEST_F(TypingAhead, TheKeyThatClosesADropListDoesNothingElse) {
    // End picks Large in the open list. The Return sent to the frame may close the list but not
    // press the default button Ask, and the later Escape may not close the window.
    keys("Tab, Space, End");
    QTest::keyClick(frame, Qt::Key_Return);
    keys("Space");
    QTest::keyClick(frame, Qt::Key_Escape);
    settle();
    EXPECT_EQ(title(), "Plain");
    EXPECT_EQ(size.text(), "Large");
}

TEST_F(TypingAhead, TheFrameTakesNoClickAndDoesNotCloseWhileABoxIsOpen) {
    const QWidget* first = QApplication::focusWidget();
    keys("Tab, Return");
    // The spot lies inside the Text entry. Had the click been taken, the focus would be there at
    // the end and not on Size.
    QTest::mouseClick(frame, Qt::LeftButton, {}, first->mapTo(first->window(), QPoint(5, 5)));
    close_frame();
    answer("Question", "No");
    EXPECT_EQ(focus(), "Size");
}

}  // namespace
}  // namespace zam::test
