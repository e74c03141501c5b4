#include <QApplication>
#include <QMessageBox>
#include <fstream>
#include <sstream>

#include "tests/shell/program.h"

namespace zam::test {
namespace {

using testing::HasSubstr;

std::string bytes_of(const std::string& file) {
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The message boxes that have come up while it exists.
class BoxesShown : public QObject {
public:
    BoxesShown() { qApp->installEventFilter(this); }
    ~BoxesShown() override { qApp->removeEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(target)) ++count;
        return false;
    }
};

class UnsavedSettings : public Program {
protected:
    // A file where the settings' folder should be stops root as well.
    UnsavedSettings() {
        std::filesystem::remove_all("config");
        std::ofstream("config") << "not a folder";
    }
};

TEST_F(UnsavedSettings, AreToldOfOnceAtTheFirstSaveThatFailsAndTheBooksAreNotTouched) {
    start_program();
    const std::string books = bytes_of("zam.db");
    menu({"File", "Print Setup..."});
    press("OK");
    const std::string file = std::filesystem::absolute("config/zam/ZAM10.ini").string();
    EXPECT_THAT(answer("Settings Not Saved"),
                HasSubstr("The printer chosen could not be saved in " + file + ": Not a directory."));
    EXPECT_EQ(bytes_of("zam.db"), books);

    const BoxesShown boxes;
    menu({"File", "Print Setup..."});
    press("OK");
    menu({"File", "G/L Menu", "Profit Centers"});
    keys("Esc");
    keys("Alt+F, X, Return");
    EXPECT_FALSE(running);
    EXPECT_EQ(boxes.count, 0) << "after the first";
}

// As the frame closes, its place is saved, which may be the first save that fails: nobody may be there to answer.
TEST_F(UnsavedSettings, AreToldOfOnTheWayOutOnlyOnStandardError) {
    const BoxesShown boxes;
    EXPECT_EQ(rt_run([] { rt_tell({.caption = "Settings Not Saved", .text = "Nothing was saved."}); }), 0);
    EXPECT_EQ(boxes.count, 0);
}

}  // namespace
}  // namespace zam::test
