#include "MainForm.h"
#include "ProgramIcon.h"
#include "QtDialogs.h"
#include "QtSettingsStore.h"
#include "StartUp.h"

#include <QApplication>
#include <QScreen>

// startUp: measure the desktop, then load and show the main window.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::installSystemTranslations(app);
    app.setWindowIcon(ui::programIcon());

    ui::QtSettingsStore settings;
    ui::QtDialogs dialogs;
    ui::MainForm form({settings, dialogs, [] { return QDate::currentDate(); },
                       QGuiApplication::primaryScreen()->size()});
    form.Form_Load();
    form.show();
    return app.exec();
}
