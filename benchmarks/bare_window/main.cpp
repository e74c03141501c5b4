// What the program's start is measured against: a main window of the frame's size, with one menu.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Benchmark");
    window.menuBar()->addMenu("&File");
    window.resize(1200, 680);
    window.show();
    return QApplication::exec();
}
