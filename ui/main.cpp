#include "BuildInfo.h"
#include "files/RecoveryFiles.h"
#include "files/SizeLimitSignal.h"
#include "settings/SettingsFile.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/language/QtTranslation.h"
#include "ui/window/CommandLine.h"
#include "ui/window/MainForm.h"
#include "ui/window/ProgramIcon.h"
#include "ui/window/SpokenMenuItem.h"

#include <QApplication>
#include <QScreen>

// startUp: measure the desktop, then load and show the main window; a file
// named on the command line opens once the window is up.
int main(int argc, char* argv[]) {
    files::letWritesPastSizeLimitFail();
    ui::answerTextOnlyOptions(argc, argv);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ui::build::applicationId));
    const std::optional<QString> file = ui::fileToOpen(app);
    // Qt's own texts start in the composition's language; the load may switch them.
    ui::useQtTranslation(model::UiLanguage::Russian);
    app.setWindowIcon(ui::programIcon());
    ui::installSpokenMenuItems();

    settings::SettingsFile settings;
    ui::QtDialogs dialogs;
    ui::MainForm form({settings, dialogs, [] { return QDate::currentDate(); },
                       QGuiApplication::primaryScreen()->size()});
    form.keepRecoveryIn(files::recoveryFolder(QString::fromLatin1(ui::build::applicationId)));
    form.Form_Load();
    form.show();
    // The question about left work comes first, with the window up behind it.
    QMetaObject::invokeMethod(
        &form,
        [&form, &file] {
            form.offerLeftWork();
            if (file)
                form.openNamedFile(*file);
        },
        Qt::QueuedConnection);
    return app.exec();
}
