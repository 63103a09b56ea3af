#include "app/aboutbox.h"
#include "app/launchcommands.h"
#include "app/launcher.h"
#include "app/mainform.h"
#include "generators/formtext.h"
#include "help/helpviewer.h"
#include "scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>

using namespace korvel;
using test::ScriptedPrompter;

namespace {

// Records what would have been started instead of starting it.
class RecordingLauncher final : public Launcher {
public:
    struct Call {
        QString program;  // empty for an opened address
        QStringList arguments;
        QString address;
    };

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        calls->push_back({program, arguments, {}});
        return startSucceeds;
    }
    bool openUrl(const QString &address) override
    {
        calls->push_back({{}, {}, address});
        return true;
    }

    std::shared_ptr<QList<Call>> calls = std::make_shared<QList<Call>>();
    bool startSucceeds = true;
};

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TMainForm>(prompter);
        form->UiLanguage = 1;
        form->ApplyLanguage();
        commands = form->findChild<LaunchCommands *>(QStringLiteral("LaunchCommands"));
        ASSERT_NE(commands, nullptr);
        auto launcher = std::make_unique<RecordingLauncher>();
        recorder = launcher.get();
        calls = launcher->calls;
        commands->setLauncher(std::move(launcher));
        commands->setProgramFolder(work.path());
    }

    void trigger(const char *name)
    {
        QAction *a = form->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    void makeUpdater()
    {
        QFile updater(work.filePath(QStringLiteral("korvel-install")));
        ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
        updater.write("#!/bin/sh\n");
        updater.close();
        updater.setPermissions(updater.permissions() | QFile::ExeOwner);
    }

    QString helpSource() const
    {
        return commands->helpViewer().browser()->source().toString();
    }

    QTemporaryDir work;
    ScriptedPrompter prompter;
    std::unique_ptr<TMainForm> form;
    LaunchCommands *commands = nullptr;
    RecordingLauncher *recorder = nullptr;
    std::shared_ptr<QList<RecordingLauncher::Call>> calls;
};

} // namespace

TEST_F(LaunchTest, browserGetsTheSavedFileAsAnAddressWithEncodedBlanks)
{
    struct Case {
        QString browser;
        QString fileName;
        QString program;
        QString address;
    };
    const Case cases[] = {
        {QStringLiteral("/usr/bin/firefox"), QStringLiteral("/home/anna/My Page.htm"), QStringLiteral("/usr/bin/firefox"),
         QStringLiteral("file:///home/anna/My%20Page.htm")},
        {QStringLiteral("/usr/bin/firefox"), QStringLiteral("/srv/a  b/c d.html"), QStringLiteral("/usr/bin/firefox"),
         QStringLiteral("file:///srv/a%20%20b/c%20d.html")},
        // A "#" would otherwise end the path and show another file.
        {QStringLiteral("chromium"), QStringLiteral("/tmp/news#1.html"), QStringLiteral("chromium"),
         QStringLiteral("file:///tmp/news%231.html")},
        // Without a browser the desktop's handler for the file's type shows it.
        {QString(), QStringLiteral("/home/anna/My Page.htm"), QString(), QStringLiteral("file:///home/anna/My%20Page.htm")},
    };
    for (const Case &c : cases) {
        calls->clear();
        form->settings().ExternalBrowser = c.browser;
        form->document().FileName = c.fileName;
        trigger("ToolButtonBrowser");
        ASSERT_EQ(calls->size(), 1) << qPrintable(c.fileName);
        const RecordingLauncher::Call call = calls->first();
        EXPECT_EQ(call.program, c.program);
        if (c.program.isEmpty()) {
            EXPECT_EQ(call.address, c.address);
        } else {
            EXPECT_EQ(call.arguments, QStringList{c.address});
        }
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(LaunchTest, browserRefusesWhenNoFileIsLoaded)
{
    form->settings().ExternalBrowser = QStringLiteral("/usr/bin/firefox");
    for (const QString &name : {QString(), QStringLiteral("untitled"), QStringLiteral("Untitled")}) {
        prompter.clear();
        form->document().FileName = name;
        trigger("ToolButtonBrowser");
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_EQ(prompter.messages().first().kind, MessageKind::Error);
        EXPECT_EQ(prompter.lastText(), QStringLiteral("No file/page loaded!"));
    }
    EXPECT_TRUE(calls->isEmpty());
}

TEST_F(LaunchTest, ftpOpensTheServerAddressForEitherLoginMode)
{
    struct Case {
        QString mode, user, password, address;
    };
    const Case cases[] = {
        {QStringLiteral("Anonymous"), QStringLiteral("me"), QStringLiteral("secret"), QStringLiteral("ftp://ftp.example.org")},
        {QStringLiteral("UserLogin"), QStringLiteral("me"), QStringLiteral("secret"), QStringLiteral("ftp://me:secret@ftp.example.org")},
        {QStringLiteral("UserLogin"), QString(), QString(), QStringLiteral("ftp://:@ftp.example.org")},
    };
    form->settings().FtpServer = QStringLiteral("ftp.example.org");
    for (const Case &c : cases) {
        calls->clear();
        form->settings().FtpLoginMode = c.mode;
        form->settings().FtpUser = c.user;
        form->settings().FtpPassword = c.password;
        trigger("FTP1");
        ASSERT_EQ(calls->size(), 1);
        EXPECT_TRUE(calls->first().program.isEmpty());
        EXPECT_EQ(calls->first().address, c.address);
    }
}

TEST_F(LaunchTest, updaterReceivesItsWordsAsSeparateArguments)
{
    makeUpdater();
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    struct Case {
        QString version;
        int language;
        QStringList words;
    };
    const Case cases[] = {
        {QStringLiteral("2.3.0.1"), 1, {QStringLiteral("korveld"), QStringLiteral("2.3.0.1"), self, QStringLiteral("1")}},
        // The updater reads by position, so every later word moves one place.
        {QStringLiteral("Not available"), 0,
         {QStringLiteral("korveld"), QStringLiteral("Not"), QStringLiteral("available"), self, QStringLiteral("0")}},
        {QStringLiteral("1.0.0.0"), -1, {QStringLiteral("korveld"), QStringLiteral("1.0.0.0"), self, QStringLiteral("-1")}},
    };
    for (const Case &c : cases) {
        calls->clear();
        commands->ProgramVersion = c.version;
        form->UiLanguage = c.language;
        trigger("NachUpdatesuchen1");
        ASSERT_EQ(calls->size(), 1);
        EXPECT_EQ(calls->first().program, work.filePath(QStringLiteral("korvel-install")));
        EXPECT_EQ(calls->first().arguments, c.words);
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(LaunchTest, updaterMissingOrNotStartedIsReported)
{
    const QString failed = QStringLiteral("Online update failed or cancelled by user!");
    trigger("NachUpdatesuchen1");
    EXPECT_TRUE(calls->isEmpty());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages().first().kind, MessageKind::Error);
    EXPECT_EQ(prompter.lastText(), failed);

    // A folder of that name is not the updater either.
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("korvel-install")));
    prompter.clear();
    trigger("NachUpdatesuchen1");
    EXPECT_TRUE(calls->isEmpty());
    EXPECT_EQ(prompter.texts(), QStringList{failed});
    ASSERT_TRUE(QDir(work.path()).rmdir(QStringLiteral("korvel-install")));

    makeUpdater();
    recorder->startSucceeds = false;
    prompter.clear();
    trigger("NachUpdatesuchen1");
    EXPECT_EQ(calls->size(), 1);
    EXPECT_EQ(prompter.texts(), QStringList{failed});
}

TEST(ElevatedCommand, carriesTheDisplayAndTheUpdaterSettingsThroughPkexec)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QFile cookie(home.filePath(QStringLiteral(".Xauthority")));
    ASSERT_TRUE(cookie.open(QIODevice::WriteOnly));
    cookie.close();
    const QString updater = QStringLiteral("/opt/korvel/korvel-install");
    const QStringList words{QStringLiteral("korveld"), QStringLiteral("Not"), QStringLiteral("available"),
                            QStringLiteral("korvel"), QStringLiteral("0")};
    struct Case {
        const char *what;
        QList<QPair<QString, QString>> environment;
        QStringList passed;
    };
    const Case cases[] = {
        {"X display with its cookie",
         {{QStringLiteral("DISPLAY"), QStringLiteral(":0")}, {QStringLiteral("XAUTHORITY"), QStringLiteral("/run/x")},
          {QStringLiteral("KORVEL_UPDATE_URL"), QStringLiteral("https://u.example")},
          {QStringLiteral("FTP_SECRET"), QStringLiteral("x")}, {QStringLiteral("HOME"), home.path()}},
         {QStringLiteral("DISPLAY=:0"), QStringLiteral("XAUTHORITY=/run/x")}},
        {"X display, cookie in the home folder",
         {{QStringLiteral("DISPLAY"), QStringLiteral(":1")}, {QStringLiteral("HOME"), home.path()}},
         {QStringLiteral("DISPLAY=:1"), QStringLiteral("XAUTHORITY=") + cookie.fileName()}},
        {"Wayland",
         {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")},
          {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/run/user/1000")}},
         {QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("XDG_RUNTIME_DIR=/run/user/1000")}},
        {"nothing to pass", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment)
            environment.insert(name, value);
        const QStringList command = elevatedCommand(updater, words, environment);
        ASSERT_GE(command.size(), 2);
        EXPECT_EQ(command.at(0), QStringLiteral("pkexec"));
        EXPECT_EQ(QFileInfo(command.at(1)).fileName(), QStringLiteral("env"));
        EXPECT_EQ(command.mid(2), c.passed + QStringList{updater} + words);
    }
}

TEST(ProgramVersionText, isFourNumbersOrNotAvailable)
{
    EXPECT_EQ(programVersionText(QStringLiteral("2.3.0.1")), QStringLiteral("2.3.0.1"));
    EXPECT_EQ(programVersionText(QStringLiteral("10.20.30.40")), QStringLiteral("10.20.30.40"));
    for (const char *bad : {"", "1.0", "1.0.0", "1.0.0.0.0", "1.a.0.0", " 1.0.0.0"})
        EXPECT_EQ(programVersionText(QLatin1String(bad)), QStringLiteral("Not available")) << bad;
}

TEST_F(LaunchTest, aboutBoxShowsVersionAndLanguageAndOpensTheWebAddress)
{
    commands->ProgramVersion = QStringLiteral("2.3.0.1");
    QString title, caption, version, english;
    prompter.answerDialog([&](QDialog &d) {
        auto &box = static_cast<TAboutBox &>(d);
        title = box.windowTitle();
        caption = box.findChild<QLabel *>(QStringLiteral("Version"))->text();
        version = box.LabelVersion->text();
        english = box.webAddress();
        box.LinkClick();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&box, &f1);
        return int(QDialog::Accepted);
    });
    trigger("ToolButtonInfo");
    EXPECT_EQ(prompter.dialogsShown(), QStringList{QStringLiteral("TAboutBox")});
    EXPECT_EQ(title, QStringLiteral("About..."));
    EXPECT_EQ(caption, QStringLiteral("Release"));
    EXPECT_EQ(version, QStringLiteral("2.3.0.1"));
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->first().address, english);
    EXPECT_EQ(helpSource(), QStringLiteral("qrc:/help/en/50.html"));

    form->UiLanguage = 0;
    QString german;
    prompter.answerDialog([&](QDialog &d) {
        auto &box = static_cast<TAboutBox &>(d);
        title = box.windowTitle();
        caption = box.findChild<QLabel *>(QStringLiteral("Version"))->text();
        german = box.webAddress();
        return int(QDialog::Accepted);
    });
    trigger("HelpAboutItem");
    EXPECT_EQ(title, QStringLiteral("Über..."));
    EXPECT_EQ(caption, QStringLiteral("Version"));
    EXPECT_NE(german, english);
}

TEST_F(LaunchTest, theBuildsVersionIsFourNumbers)
{
    EXPECT_NE(commands->ProgramVersion, QStringLiteral("Not available"));
    EXPECT_EQ(commands->ProgramVersion.split(QLatin1Char('.')).size(), 4);
}

TEST_F(LaunchTest, simpleTextWindowOpensWithoutBlockingInTheEditorsLanguage)
{
    QApplication::clipboard()->setText(QStringLiteral("extracted text"));
    form->UiLanguage = 1;
    trigger("ButtonNewWindow");
    TFormText &window = commands->textWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.UiLanguage, 1);
    EXPECT_EQ(window.Memo->toPlainText(), QStringLiteral("extracted text"));
    EXPECT_TRUE(prompter.dialogsShown().isEmpty());
    window.close();
    EXPECT_FALSE(window.isVisible());

    form->UiLanguage = 0;
    trigger("Startsimpletexteditor1");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.UiLanguage, 0);
    window.close();
}

TEST_F(LaunchTest, helpRequestsReachThePageOfTheActiveViewAndLanguage)
{
    trigger("Help1");
    EXPECT_EQ(helpSource(), QStringLiteral("qrc:/help/en/index.html"));
    EXPECT_TRUE(commands->helpViewer().isVisible());

    form->setActivePage(1);
    trigger("ToolButtonHelp");
    EXPECT_EQ(helpSource(), QStringLiteral("qrc:/help/en/70.html"));

    form->setActivePage(0);
    form->UiLanguage = 0;
    form->showHelpContext(90);
    EXPECT_EQ(helpSource(), QStringLiteral("qrc:/help/de/90.html"));

    // A context without a page leaves the window as it was.
    form->showHelpContext(12345);
    EXPECT_EQ(helpSource(), QStringLiteral("qrc:/help/de/90.html"));
    EXPECT_TRUE(prompter.messages().isEmpty());

    // F1 in the simple text window asks for the designer page's help.
    trigger("ButtonNewWindow");
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(commands->textWindow().Memo, &f1);
    EXPECT_EQ(helpSource(), QStringLiteral("qrc:/help/de/70.html"));
    commands->textWindow().close();
}
