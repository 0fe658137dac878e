#include "settings/SettingsFile.h"

#include "support/ActingAs.h"
#include "support/MainFormInternals.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Each test gets a configuration folder of its own.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // The folder is looked up once per process; point it here for every test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }
    QString file() const { return config.filePath(QStringLiteral("Тарвелон.ini")); }
    QStringList storedKeys() const {
        QSettings ini(file(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Registry"));
        return ini.childKeys();
    }

    QString broken() const { return file() + QStringLiteral(".broken"); }

    // The window as the program starts it, on the store given.
    static std::unique_ptr<ui::MainForm> startWindow(settings::SettingsStore& settings,
                                                     ScriptedDialogs& dialogs) {
        auto form = std::make_unique<ui::MainForm>(
            ui::Environment{settings, dialogs, [] { return QDate(2026, 12, 19); }, {1024, 768}});
        form->Form_Load();
        form->show();
        return form;
    }

    // Runs choose with the folder made read-only, as the user nobody, since
    // root writes into any folder; false when that user could not be taken.
    bool chooseInAReadOnlyFolder(const std::function<void()>& choose) const {
        const QByteArray folder = QFile::encodeName(config.path());
        chmod(folder.constData(), 0555);
        bool switched = true;
        {
            ActingAs clerk(ActingAs::nobody, ActingAs::nobody);
            switched = geteuid() != 0;
            choose();
        }
        chmod(folder.constData(), 0755);
        return switched;
    }

    static void put(const QString& path, const std::string& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }
    static std::string bytesOf(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : "(none)";
    }
    // Every key as the store reads it, "-" for a store that cannot be read.
    static std::string readAll(const settings::SettingsStore& store) {
        QStringList values;
        for (const char* key : {"Lang", "TipPredpr", "XPol", "YPol", "kof05", "dayout"})
            values << store.read(key, "?").value_or("-");
        return values.join(QChar(u' ')).toStdString();
    }

    QTemporaryDir config;
};

// What a clerk's file holds: Ukrainian, force structures, the window moved,
// both options on.
const std::string clerksSettings =
    "[Registry]\nLang=1\nTipPredpr=0\nXPol=3000\nYPol=450\nkof05=1\nDayout=1\n";

struct DamagedFile {
    const char* name;
    std::string bytes;
    const char* values; // as readAll gives them
};

void PrintTo(const DamagedFile& f, std::ostream* out) {
    *out << f.name;
}

class DamagedSettings : public SettingsFileTest,
                        public ::testing::WithParamInterface<DamagedFile> {};

// The good keys are read, the file is kept aside before the first write, and
// the store goes on with what it could read.
TEST_P(DamagedSettings, GoodKeysAreReadAndTheFileIsKeptAside) {
    put(file(), GetParam().bytes);
    settings::SettingsFile store;
    EXPECT_EQ(readAll(store), GetParam().values);
    EXPECT_TRUE(store.write("kof05", "0"));
    EXPECT_EQ(bytesOf(broken()), GetParam().bytes);
    settings::SettingsFile later;
    EXPECT_EQ(later.read("kof05", "?"), "0");
    EXPECT_EQ(later.read("TipPredpr", "?"), store.read("TipPredpr", "?"));
}

const std::string megabyteOfDigits(1 << 20, '7');

INSTANTIATE_TEST_SUITE_P(
    RealDamage, DamagedSettings,
    ::testing::Values(
        DamagedFile{"JunkAfterTheSection",
                    clerksSettings + "\x01\x02\xff\xfe junk\nno equals sign\n", "1 0 3000 450 1 1"},
        DamagedFile{"NulBytes", clerksSettings + std::string(16, '\0') + "\n", "1 0 3000 450 1 1"},
        DamagedFile{"NulInsideAValue",
                    "[Registry]\nLang=1\nTipPredpr=0" + std::string(3, '\0') +
                        "\nXPol=3000\nYPol=450\nkof05=1\nDayout=1\n",
                    "1 ? 3000 450 1 1"},
        DamagedFile{"AValueFarTooLong",
                    "[Registry]\nLang=" + std::string(100, '1') +
                        "\nTipPredpr=0\nXPol=3000\nYPol=450\nkof05=1\nDayout=1\n",
                    "? 0 3000 450 1 1"},
        DamagedFile{"AMegabyteOfDigitsInLang", clerksSettings + "Lang=" + megabyteOfDigits + "\n",
                    "? ? ? ? ? ?"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AFileFarLargerThanAnyRealOneIsKeptAsideUnread) {
    put(file(), clerksSettings);
    ASSERT_EQ(truncate(file().toLocal8Bit().constData(), 50 << 20), 0);
    settings::SettingsFile store;
    EXPECT_EQ(readAll(store), "? ? ? ? ? ?");
    EXPECT_TRUE(store.write("TipPredpr", "0"));
    EXPECT_EQ(QFileInfo(broken()).size(), 50 << 20);
    EXPECT_LT(QFileInfo(file()).size(), 100);
    EXPECT_EQ(settings::SettingsFile().read("TipPredpr", "?"), "0");
}

// Root reads and writes everything, so the store is opened and written as the
// user nobody; nothing when the process cannot switch.
std::optional<bool> openAndWriteAsNobody(std::optional<settings::SettingsFile>& store) {
    ActingAs clerk(ActingAs::nobody, ActingAs::nobody);
    if (geteuid() == 0)
        return std::nullopt;
    store.emplace();
    return store->write("TipPredpr", "1");
}

TEST_F(SettingsFileTest, AnUnwritableFolderStillGivesEveryValueAndKeepsTheFile) {
    put(file(), clerksSettings);
    chmod(config.path().toLocal8Bit().constData(), 0555);
    std::optional<settings::SettingsFile> store;
    const std::optional<bool> written = openAndWriteAsNobody(store);
    chmod(config.path().toLocal8Bit().constData(), 0755);
    if (!written)
        GTEST_SKIP() << "running as root and cannot switch to another user";
    EXPECT_EQ(readAll(*store), "1 1 3000 450 1 1");
    EXPECT_FALSE(*written);
    EXPECT_EQ(bytesOf(file()), clerksSettings);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsNeverWrittenOver) {
    put(file(), clerksSettings);
    chmod(file().toLocal8Bit().constData(), 0);
    chmod(config.path().toLocal8Bit().constData(), 0777);
    std::optional<settings::SettingsFile> store;
    const std::optional<bool> written = openAndWriteAsNobody(store);
    chmod(file().toLocal8Bit().constData(), 0644);
    if (!written)
        GTEST_SKIP() << "running as root and cannot switch to another user";
    EXPECT_EQ(readAll(*store), "- - - - - -");
    EXPECT_FALSE(*written);
    EXPECT_EQ(bytesOf(file()), clerksSettings);
}

// Two copies of the program started on the same file: each write changes its
// own key in the file as the other copy left it.
TEST_F(SettingsFileTest, TwoRunningCopiesKeepEachOthersValues) {
    put(file(), "[Registry]\nLang=0\nTipPredpr=1\nkof05=0\ndayout=0\n");
    settings::SettingsFile first;
    settings::SettingsFile second;
    EXPECT_TRUE(first.write("kof05", "1"));
    EXPECT_TRUE(second.write("dayout", "1"));
    EXPECT_TRUE(first.write("XPol", "3000"));
    EXPECT_TRUE(second.write("XPol", "4500"));
    EXPECT_EQ(readAll(settings::SettingsFile()), "0 1 4500 ? 1 1");
    EXPECT_EQ(QDir(config.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Тарвелон.ini"});
}

// The folder made read-only while the program runs: the first option that
// cannot be kept says so, as the start would have; the next one says nothing.
TEST_F(SettingsFileTest, AWriteThatFailsAfterTheStartIsToldOnce) {
    ScriptedDialogs dialogs;
    settings::SettingsFile settings;
    auto form = startWindow(settings, dialogs);
    ASSERT_TRUE(dialogs.settingsProblems.empty());
    if (!chooseInAReadOnlyFolder([&] {
            form->controls().menuItem(ui::MenuItem::dayout)->trigger();
            form->controls().menuItem(ui::MenuItem::kof05)->trigger();
        }))
        GTEST_SKIP() << "running as root and cannot switch to another user";
    EXPECT_EQ(dialogs.settingsProblems, std::vector{settings::SettingsProblem::CannotWrite});
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::dayout)->isChecked());
    EXPECT_EQ(settings::SettingsFile().read("dayout", "?"), "0");
}

// A language chosen while the folder is read-only is told as an option is,
// whichever of the two is chosen.
TEST_F(SettingsFileTest, ALanguageThatCannotBeKeptIsToldWhenChosen) {
    for (const ui::MenuItem item : {ui::MenuItem::Ukraine, ui::MenuItem::Russian}) {
        SCOPED_TRACE(testing::Message() << item);
        ScriptedDialogs dialogs;
        settings::SettingsFile settings;
        auto form = startWindow(settings, dialogs);
        ASSERT_TRUE(dialogs.settingsProblems.empty());
        if (!chooseInAReadOnlyFolder([&] { form->controls().menuItem(item)->trigger(); }))
            GTEST_SKIP() << "running as root and cannot switch to another user";
        EXPECT_EQ(dialogs.settingsProblems, std::vector{settings::SettingsProblem::CannotWrite});
        EXPECT_TRUE(form->controls().menuItem(item)->isChecked());
    }
}

TEST_F(SettingsFileTest, KeysMatchWithoutRegardToCase) {
    settings::SettingsFile store;
    ASSERT_TRUE(store.write("Dayout", "1"));
    EXPECT_EQ(store.read("dayout", ""), "1");
    ASSERT_TRUE(store.write("DAYOUT", "0"));
    EXPECT_EQ(store.read("Dayout", ""), "0");
    EXPECT_EQ(storedKeys(), QStringList{"Dayout"});
}

// A key named "RecentFiles/..." lives in that section; the Registry keeps
// exactly its own keys and values.
TEST_F(SettingsFileTest, TheRecentFilesKeysLiveInASectionOfTheirOwn) {
    put(file(), clerksSettings);
    const QString path = QStringLiteral("/home/clerk/Расчеты 2026/Иванов; И. = 1.pzm");
    ASSERT_TRUE(settings::SettingsFile().write("RecentFiles/File1", path));
    EXPECT_EQ(bytesOf(file()),
              clerksSettings + "[RecentFiles]\nFile1=" + path.toStdString() + "\n");
    settings::SettingsFile later;
    EXPECT_EQ(later.read("RecentFiles/file1", ""), path);
    EXPECT_EQ(later.read("File1", "none"), "none");
    EXPECT_EQ(readAll(later), "1 0 3000 450 1 1");
}

TEST_F(SettingsFileTest, ValuesSurviveInTheUsersFile) {
    ASSERT_TRUE(settings::SettingsFile().write("TipPredpr", "0"));
    EXPECT_TRUE(QFileInfo(file()).isFile());
    settings::SettingsFile later;
    EXPECT_EQ(later.read("tippredpr", ""), "0");
    EXPECT_EQ(later.read("XPol", "1110"), "1110");
    EXPECT_EQ(later.read("Lang", ""), "");
}

TEST_F(SettingsFileTest, AStoreThatCannotBeUsedSaysSo) {
    ASSERT_TRUE(QDir().mkpath(file())); // a folder where the file should be
    settings::SettingsFile store;
    EXPECT_FALSE(store.write("kof05", "1"));
    EXPECT_EQ(store.read("kof05", ""), std::nullopt);
}

// A file standing where the folder should be is no empty store: what the clerk
// stored may be behind it, so nothing is written over defaults.
TEST_F(SettingsFileTest, AFileInPlaceOfTheFolderIsUnreadableNotEmpty) {
    put(config.filePath("folder"), "not a folder\n");
    settings::SettingsFile store(config.filePath("folder/Тарвелон.ini"));
    EXPECT_EQ(store.read("kof05", ""), std::nullopt);
    EXPECT_FALSE(store.write("kof05", "1"));
    EXPECT_EQ(store.problemsToTell(), std::vector{settings::SettingsProblem::CannotRead});
    EXPECT_EQ(bytesOf(config.filePath("folder")), "not a folder\n");
}

TEST_F(SettingsFileTest, OptionsAndLanguageSurviveARestartAndTheLayoutDoesNot) {
    ScriptedDialogs dialogs;
    {
        settings::SettingsFile settings;
        auto form = startWindow(settings, dialogs);
        form->controls().menuItem(ui::MenuItem::kof05)->trigger();
        form->controls().menuItem(ui::MenuItem::dayout)->trigger();
        form->controls().menuItem(ui::MenuItem::Sila)->trigger();
        form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
        form->controls().menuItem(ui::MenuItem::monit640)->trigger();
        form->controls().menuItem(ui::MenuItem::Exit1)->trigger();
    }
    settings::SettingsFile settings;
    auto form = startWindow(settings, dialogs);
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::kof05)->isChecked());
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::dayout)->isChecked());
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::Sila)->isChecked());
    EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), model::EnterpriseType::Force);
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::Ukraine)->isChecked());
    EXPECT_EQ(form->windowHandle()->title(), QString::fromUtf16(u"Тарвелин"));
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::Monit600)->isChecked());
    EXPECT_EQ(form->controls().rowControl(model::Field::StartDate, 0)->geometry(),
              form->twips().rect(240, 210, 1150, 285));
    // Each key as the program spells it in a new file: the option writes "dayout".
    QStringList keys = storedKeys();
    keys.sort();
    EXPECT_EQ(keys.join(u' ').toStdString(), "Lang TipPredpr XPol YPol dayout kof05");
}

// The start writes back what it restored; where that is what the file holds,
// the file is not replaced (each replace is synced to disk, and the start
// waits for it). A changed option still is.
TEST_F(SettingsFileTest, AStartOnTheStoredSettingsLeavesTheFileAsItIs) {
    put(file(), clerksSettings);
    // A replaced file is a new one, written now; this one was last written in 2000.
    const QByteArray path = QFile::encodeName(file());
    const timespec inTwoThousand[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.constData(), inTwoThousand, 0), 0);
    const auto untouched = [&path] {
        struct stat status {};
        return stat(path.constData(), &status) == 0 && status.st_mtim.tv_sec == 946684800;
    };
    ScriptedDialogs dialogs;
    settings::SettingsFile settings;
    auto form = startWindow(settings, dialogs);
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::kof05)->isChecked());
    EXPECT_TRUE(untouched());
    EXPECT_EQ(bytesOf(file()), clerksSettings);
    form->controls().menuItem(ui::MenuItem::kof05)->trigger();
    EXPECT_FALSE(untouched());
    EXPECT_EQ(settings::SettingsFile().read("kof05", "?"), "0");
    EXPECT_TRUE(dialogs.settingsProblems.empty());
}

// The window started on a damaged file shows the clerk's own settings, says
// once that the file was kept aside, and leaves them stored at exit.
TEST_F(SettingsFileTest, ADamagedFileStartsTheWindowWithTheClerksSettings) {
    const std::string damaged = clerksSettings + std::string(8, '\0') + "junk\n";
    put(file(), damaged);
    ScriptedDialogs dialogs;
    {
        settings::SettingsFile settings;
        auto form = startWindow(settings, dialogs);
        EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::Ukraine)->isChecked());
        EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::Sila)->isChecked());
        EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(),
                  model::EnterpriseType::Force);
        EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::kof05)->isChecked());
        EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::dayout)->isChecked());
        EXPECT_EQ(dialogs.settingsProblems, std::vector{settings::SettingsProblem::KeptAside});
        form->controls().menuItem(ui::MenuItem::Exit1)->trigger();
    }
    EXPECT_EQ(bytesOf(broken()), damaged);
    settings::SettingsFile after;
    EXPECT_EQ(after.read("TipPredpr", "?"), "0");
    EXPECT_EQ(after.read("Lang", "?"), "1");
    EXPECT_TRUE(after.problemsToTell().empty());
}

TEST_F(SettingsFileTest, EachProblemIsToldOnce) {
    ASSERT_TRUE(QDir().mkpath(file()));
    settings::SettingsFile store;
    EXPECT_FALSE(store.write("kof05", "1"));
    EXPECT_FALSE(store.write("dayout", "1"));
    EXPECT_EQ(store.problemsToTell(), std::vector{settings::SettingsProblem::CannotRead});
    EXPECT_TRUE(store.problemsToTell().empty());
}

} // namespace
