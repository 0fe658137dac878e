/*
 * Checks the settings store against a real INI file in a temporary configuration folder. SetUp
 * points Qt there before a test makes a store, and the tests read back through a new store or by
 * opening the file themselves. The last test goes through the whole window twice over the same
 * file, to show which choices outlive a restart.
 */
#include "ui/QtSettingsStore.h"

#include "support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Each test gets a configuration folder of its own.
class QtSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // The folder is looked up once per process; point it here for every test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }
    // Has to match the file the store itself picks, since the tests look into it and block it by
    // this path.
    QString file() const { return config.filePath(QStringLiteral("Тарвелон.ini")); }
    QStringList storedKeys() const {
        QSettings ini(file(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Registry"));
        return ini.childKeys();
    }

    QTemporaryDir config;
};

// A later write in another case replaces the value under the spelling first stored, so no second
// key "DAYOUT" appears beside "Dayout".
TEST_F(QtSettingsStoreTest, KeysMatchWithoutRegardToCase) {
    ui::QtSettingsStore store;
    ASSERT_TRUE(store.write("Dayout", "1"));
    EXPECT_EQ(store.read("dayout", ""), "1");
    ASSERT_TRUE(store.write("DAYOUT", "0"));
    EXPECT_EQ(store.read("Dayout", ""), "0");
    EXPECT_EQ(storedKeys(), QStringList{"Dayout"});
}

TEST_F(QtSettingsStoreTest, ValuesSurviveInTheUsersFile) {
    // The temporary store is gone at the end of this statement, so the value has to be found in
    // the file.
    ASSERT_TRUE(ui::QtSettingsStore().write("TipPredpr", "0"));
    EXPECT_TRUE(QFileInfo(file()).isFile());
    ui::QtSettingsStore later;
    EXPECT_EQ(later.read("tippredpr", ""), "0");
    // A key that was never written gives back the caller's default, here "1110".
    EXPECT_EQ(later.read("XPol", "1110"), "1110");
    EXPECT_EQ(later.read("Lang", ""), "");
}

TEST_F(QtSettingsStoreTest, AStoreThatCannotBeUsedSaysSo) {
    ASSERT_TRUE(QDir().mkpath(file())); // a folder where the file should be
    ui::QtSettingsStore store;
    EXPECT_FALSE(store.write("kof05", "1"));
    // An unusable store gives no value at all, not the default, so a caller can tell it from a
    // missing key.
    EXPECT_EQ(store.read("kof05", ""), std::nullopt);
}

TEST_F(QtSettingsStoreTest, OptionsAndLanguageSurviveARestartAndTheLayoutDoesNot) {
    ScriptedDialogs dialogs;
    const auto startWindow = [&](ui::SettingsStore& settings) {
        // The date and the screen size are fixed, so neither the day of the run nor the machine's
        // display affects the result.
        auto form = std::make_unique<ui::MainForm>(
            ui::Environment{settings, dialogs, [] { return QDate(2026, 12, 19); }, {1024, 768}});
        form->Form_Load();
        form->show();
        return form;
    };
    {
        // The block ends the first window and its store before the second pair is made. The store
        // is declared first and so outlives the form that uses it.
        ui::QtSettingsStore settings;
        auto form = startWindow(settings);
        form->menuItem("kof05")->trigger();
        form->menuItem("dayout")->trigger();
        form->menuItem("Sila")->trigger();
        form->menuItem("Ukraine")->trigger();
        form->menuItem("monit640")->trigger();
        form->menuItem("Exit1")->trigger();
    }
    ui::QtSettingsStore settings;
    auto form = startWindow(settings);
    EXPECT_TRUE(form->menuItem("kof05")->isChecked());
    EXPECT_TRUE(form->menuItem("dayout")->isChecked());
    EXPECT_TRUE(form->menuItem("Sila")->isChecked());
    EXPECT_EQ(form->enterpriseType(), model::EnterpriseType::Force);
    EXPECT_TRUE(form->menuItem("Ukraine")->isChecked());
    EXPECT_EQ(form->windowTitle(), QString::fromUtf16(u"Тарвелин"));
    // The layout chosen before the exit was monit640, yet the new window starts with Monit600: the
    // choice is not kept.
    EXPECT_TRUE(form->menuItem("Monit600")->isChecked());
    EXPECT_EQ(form->control("Text1(0)")->geometry(), form->twips().rect(240, 210, 1150, 285));
    // The exact count shows that no key was stored for the layout.
    EXPECT_EQ(storedKeys().size(), 6); // XPol, YPol, kof05, dayout, TipPredpr, Lang
}

} // namespace
