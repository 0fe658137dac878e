#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// The yardstick of the start-up benchmark: the least a program of ours shows,
// a window with a menu bar.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Файл"))->addAction(QStringLiteral("Выход"));
    window.resize(650, 700);
    window.show();
    return app.exec();
}
