#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

// The yardstick of the start-up and keystroke benchmarks: the least a program
// of ours shows, a window with a menu bar and a field that has the focus.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Файл"))->addAction(QStringLiteral("Выход"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLineEdit);
    layout->addStretch();
    window.setCentralWidget(content);
    window.resize(650, 700);
    window.show();
    return app.exec();
}
