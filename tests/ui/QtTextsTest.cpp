/*
 * Checks the texts that Qt itself puts on buttons, and the folder in which the open dialog starts.
 * Each test calls start() itself, after preparing the settings or the home folder it needs. Modal
 * dialogs are opened through lookInside, which reads them while they are up and then rejects them,
 * so that the call that opened them can return. The home folder is a temporary one for the length
 * of a test.
 */
#include "support/NextModal.h"
#include "support/StartUpFixture.h"
#include "ui/dialogs/QtDialogs.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

// Qt's own texts and the file dialogs' start, as the clerk meets them.

namespace {

// Expected captions in one language. An ampersand marks the access key and is part of the text
// that button->text() returns.
struct QtTexts {
    const char* cancel;
    const char* retry;
    const char* yes;
    const char* no;
    const char* continueLabel;
    const char* open;
};

const QtTexts russian{"Отмена", "Повторить", "&Да", "&Нет", "Продолжить", "&Открыть"};
const QtTexts ukrainian{"Скасувати", "Повторити", "Т&ак", "&Ні", "Продовжити", "&Відкрити"};

class QtTextsTest : public StartUpFixture {
protected:
    // HOME is changed before start(), so the program never sees the real home folder and its
    // Documents. The old value is kept for TearDown, because the environment belongs to the whole
    // process.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    // Runs look inside the modal dialog open shows, then rejects it.
    template <class Open> static void lookInside(std::function<void(QDialog&)> look, Open open) {
        inNextModal<QDialog>(
            [look](QDialog& dialog) {
                look(dialog);
                dialog.reject();
            },
            open);
    }
    // The box is never shown. A new one is built for each call, so its captions come from the
    // translation in force at that moment and not from an earlier language.
    static QString standardButton(QMessageBox::StandardButton which) {
        QMessageBox box(QMessageBox::NoIcon, {}, {},
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel |
                            QMessageBox::Retry);
        return box.button(which)->text();
    }
    void expectTexts(const QtTexts& texts) {
        EXPECT_EQ(standardButton(QMessageBox::Cancel), texts.cancel);
        EXPECT_EQ(standardButton(QMessageBox::Retry), texts.retry);
        EXPECT_EQ(standardButton(QMessageBox::Yes), texts.yes);
        EXPECT_EQ(standardButton(QMessageBox::No), texts.no);
        QStringList periodButtons;
        QString periodDescription;
        lookInside(
            [&](QDialog& box) {
                for (QPushButton* b : box.findChildren<QPushButton*>())
                    periodButtons << b->text();
                periodDescription = box.accessibleDescription();
            },
            [&] { dialogs.showPeriodError(form.get(), 2); });
        // The call counts rows from zero and the message from one: row 2 is told as 3. This
        // sentence is expected in Russian under both languages, while the button below follows the
        // language.
        EXPECT_EQ(periodDescription, QString::fromUtf16(u"Неверно введен период в строке 3"));
        EXPECT_TRUE(periodButtons.contains(QString::fromUtf8(texts.continueLabel)))
            << periodButtons.join(", ").toStdString();
        QString openButton;
        lookInside(
            [&](QDialog& dialog) {
                // The button box is found among the dialog's child widgets, which needs Qt's own
                // file dialog and not one drawn by the system.
                auto* buttons = dialog.findChild<QDialogButtonBox*>();
                ASSERT_NE(buttons, nullptr);
                openButton = buttons->button(QDialogButtonBox::Open)->text();
            },
            [&] { dialogs.chooseOpenPath({}); });
        EXPECT_EQ(openButton, texts.open);
    }
    // An empty name stands for no last file. The cast holds because chooseOpenPath opens a
    // QFileDialog.
    QString openDialogFolder(const QString& fileName) {
        QString folder;
        lookInside(
            [&](QDialog& dialog) {
                folder = static_cast<QFileDialog&>(dialog).directory().absolutePath();
            },
            [&] { dialogs.chooseOpenPath(fileName); });
        return folder;
    }

    ui::QtDialogs dialogs;
    QTemporaryDir home;
    QByteArray savedHome;
};

TEST_F(QtTextsTest, QtsOwnTextsFollowTheInterfaceLanguageAndSwitchAtOnce) {
    // Must be set before start(), which reads the language; the value "1" starts the window in
    // Ukrainian.
    settings.values.insert("lang", "1");
    start();
    {
        SCOPED_TRACE("started in Ukrainian");
        expectTexts(ukrainian);
    }
    // The same window stays open through both switches, so the new texts must take effect without
    // a restart.
    form->controls().menuItem(ui::MenuItem::Russian)->trigger();
    {
        SCOPED_TRACE("switched to Russian");
        expectTexts(russian);
    }
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    {
        SCOPED_TRACE("switched back to Ukrainian");
        expectTexts(ukrainian);
    }
}

TEST_F(QtTextsTest, FileDialogsStartInTheDocumentsFolderThenWhereTheLastFileWas) {
    start();
    EXPECT_EQ(openDialogFolder({}), home.path()) << "no Documents folder: home";
    // Once Documents exists, the same call answers with it, so the folder is looked up each time a
    // dialog opens and not just at the start.
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents/kadry"));
    const QString documents = home.filePath("Documents");
    EXPECT_EQ(openDialogFolder({}), documents);
    // The worksheet itself is never created: only the folder part of its path decides where the
    // dialog starts.
    const QString worksheet = home.filePath("Documents/kadry/ivanov.pzm");
    EXPECT_EQ(openDialogFolder(worksheet), home.filePath("Documents/kadry"));
}

} // namespace
