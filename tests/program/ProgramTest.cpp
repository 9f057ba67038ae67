// The whole program as the user, the window manager and the outside libraries
// meet it. Run by run-under-xvfb.sh, which provides a display and openbox.
#include "ProgramHarness.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

const QStringList kAllStandIns{QStringLiteral("Morvane"), QStringLiteral("Tillobar"), QStringLiteral("Quenster"),
                               QStringLiteral("update")};
// Both waitForWindow and windowsTitled match on this title; a message box the program opens
// carries it too, so a second window titled this way counts as an open message.
const QString kTitle = QStringLiteral("Tessaro");
// The middle of the site link, Label1: 97 by 17 px at 21,536 in the client area.
constexpr int kLabel1X = 21 + 97 / 2, kLabel1Y = 536 + 17 / 2;

// Same scale as LibraryCall::msSinceEpoch, so the tests subtract a moment taken here from a
// recorded call's time directly.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// "library entry [window] [url]" per call, for comparing whole sequences.
std::vector<std::string> summary(const std::vector<LibraryCall> &calls)
{
    // One line per call: {Quenster, Init, Picture_Normal, "-"} becomes "Quenster Init
    // Picture_Normal", and a call with both fields "-" becomes just "Morvane UnInit", which
    // matches the short forms in kInits and kUnInits.
    std::vector<std::string> lines;
    for (const auto &c : calls) {
        QStringList parts{c.library, c.entry};
        for (const QString &arg : {c.window, c.url})
            if (arg != QLatin1String("-"))
                parts << arg;
        lines.push_back(parts.join(QLatin1Char(' ')).toStdString());
    }
    return lines;
}

// Keeps record order and matches only the entry, not the library, so only(calls, "UnInit") yields
// all three panes' UnInit in the order they happened.
std::vector<LibraryCall> only(const std::vector<LibraryCall> &calls, const QString &entry)
{
    std::vector<LibraryCall> picked;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(picked),
                 [&](const LibraryCall &c) { return c.entry == entry; });
    return picked;
}

// Compared whole with EXPECT_EQ, so an extra, missing or reordered Init fails the test, not just
// an absent one.
const std::vector<std::string> kInits{"Morvane Init Picture_Loan", "Tillobar Init Picture_Accounting",
                                      "Quenster Init Picture_Normal"};
// The same three panes, in the same order as at start.
const std::vector<std::string> kUnInits{"Morvane UnInit", "Tillobar UnInit", "Quenster UnInit"};

// Starting counts as running too; only NotRunning means ended. Also used as the predicate for
// count_if and find_if on QProcess pointers.
bool isRunning(const QProcess *p)
{
    return p->state() != QProcess::NotRunning;
}

// Reports which of three things went wrong: no end within 30 s, an abnormal end, or a nonzero
// code.
testing::AssertionResult exitsCleanly(QProcess &p)
{
    if (!waitUntil([&] { return !isRunning(&p); }, 30000))
        return testing::AssertionFailure() << "still running";
    // The exit status is checked before the code because the code says nothing after a crash.
    if (p.exitStatus() != QProcess::NormalExit)
        return testing::AssertionFailure() << "crashed";
    if (p.exitCode() != 0)
        return testing::AssertionFailure() << "exit code " << p.exitCode();
    return testing::AssertionSuccess();
}

// Watches the program until the given moment; false if it ended before.
bool staysAliveUntil(const QProcess *p, qint64 moment)
{
    // Returns on the program's end or on the moment, whichever comes first; the limit is the time
    // left plus 5000 ms so waitUntil's own timeout never ends the wait early. A moment 8000 ms
    // ahead gives a limit of 13000.
    waitUntil([&] { return !isRunning(p) || now() >= moment; }, int(moment - now()) + 5000);
    // Read after the wait: true means the program was still alive at the moment.
    return isRunning(p);
}

class ProgramTest : public testing::Test {
protected:
    // Each test calls this once; the fixture keeps the folder for the whole test so TearDown can
    // still print its logs.
    ProgramFolder &prepare(const QStringList &standIns)
    {
        folder_ = std::make_unique<ProgramFolder>(standIns);
        return *folder_;
    }

    // Only failed tests dump logs, and only if a folder exists; a test skipped before prepare
    // leaves folder_ null.
    void TearDown() override
    {
        if (HasFailure() && folder_)
            std::cerr << folder_->logs().toStdString() << std::endl;
    }

private:
    std::unique_ptr<ProgramFolder> folder_;
};

// One run: Init of the panes at start, one DoUpdate about five seconds in,
// UnInit of the panes when the user closes the window.
TEST_F(ProgramTest, TalksToTheOutsideLibrariesInOrderOverOneRun)
{
    auto &f = prepare(kAllStandIns);
    // This host and port reappear in the DoUpdate url checked below.
    f.environment().insert(QStringLiteral("TESSARO_SITE_HOST"), QStringLiteral("updates.tessaro.test:8088"));
    // Taken before the start so the DoUpdate delay is measured from launch, giving the 4500 to
    // 15000 ms bounds below.
    const qint64 started = now();
    QProcess *program = f.start();

    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    // Checked as soon as the window shows: at that point the record must hold exactly the three
    // Inits and nothing else.
    EXPECT_EQ(summary(f.calls()), kInits) << "the panes are bound before the window shows";

    // The limit runs from started, not from now: the wait ends at most 20 s after launch, however
    // long waitForWindow took.
    ASSERT_TRUE(waitUntil([&] { return !only(f.calls(), QStringLiteral("DoUpdate")).empty(); }, started + 20000 - now()));
    // Only the first DoUpdate is taken here; a second one is caught by the whole-run comparison
    // further down.
    const LibraryCall update = only(f.calls(), QStringLiteral("DoUpdate")).front();
    EXPECT_EQ(summary({update}).front(), "update DoUpdate Form_Main http://updates.tessaro.test:8088/SiteBack/updateTxt/34.txt");
    EXPECT_GE(update.msSinceEpoch - started, 4500);
    EXPECT_LE(update.msSinceEpoch - started, 15000);

    // A timer left running would tick again five seconds after the first call.
    ASSERT_TRUE(staysAliveUntil(program, update.msSinceEpoch + 8000));
    x11::closeLikeUser(window);
    EXPECT_TRUE(exitsCleanly(*program));

    // Inits, exactly one DoUpdate, then UnInits; a second tick during the 8 s wait would add a
    // line and break the equality.
    std::vector<std::string> expected = kInits;
    expected.push_back(summary({update}).front());
    expected.insert(expected.end(), kUnInits.begin(), kUnInits.end());
    EXPECT_EQ(summary(f.calls()), expected);
    // Every recorded call must come from this one process.
    for (const auto &call : f.calls())
        EXPECT_EQ(call.pid, update.pid) << call.library.toStdString() << ' ' << call.entry.toStdString();
}

TEST_F(ProgramTest, SecondStartRestoresTheMinimizedWindowAndEnds)
{
    auto &f = prepare(kAllStandIns);
    QProcess *first = f.start();
    const auto window = f.waitForWindow(first);
    ASSERT_NE(window, 0u) << "no window";
    // Waiting for both Iconic and not viewable makes the later restore a real change of state.
    x11::minimize(window);
    ASSERT_TRUE(waitUntil([&] { return x11::wmState(window) == QLatin1String("Iconic") && !x11::isViewable(window); },
                          10000));

    // Started before the second start so that any window the second start maps, even for a moment,
    // is caught.
    ClientListSpy spy;
    QProcess *second = f.start();
    // Read at once, while the process still runs; once it finishes its pid is no longer available.
    const qint64 secondPid = second->processId();
    EXPECT_TRUE(exitsCleanly(*second));
    EXPECT_TRUE(waitUntil([&] { return x11::wmState(window) == QLatin1String("Normal") && x11::isViewable(window); },
                          10000))
        << "WM_STATE " << x11::wmState(window).toStdString();

    // The second start handed over and ended without ending the first.
    EXPECT_TRUE(isRunning(first));
    EXPECT_EQ(spy.everListed(), std::vector<x11::WindowId>{window}) << "the second start showed a window";
    // No call under the second pid: it never bound the panes.
    for (const auto &call : f.calls())
        EXPECT_NE(call.pid, secondPid) << "the second start called " << call.library.toStdString();
}

TEST_F(ProgramTest, OfTenSimultaneousStartsOneRuns)
{
    auto &f = prepare(kAllStandIns);
    ClientListSpy spy;
    std::vector<QProcess *> starts;
    // All ten are launched without waiting, so they race for the lock.
    for (int i = 0; i < 10; ++i)
        starts.push_back(f.start());

    // At most one may remain; with 60 s for all the losers to give up.
    ASSERT_TRUE(waitUntil([&] { return std::count_if(starts.begin(), starts.end(), isRunning) <= 1; }, 60000));
    // The one still running, if any; when every start ended find_if gives end() and the test
    // stops.
    const auto winner = std::find_if(starts.begin(), starts.end(), isRunning);
    ASSERT_NE(winner, starts.end()) << "every start ended";
    // Each loser must end by itself with code 0, not by a crash.
    for (QProcess *start : starts) {
        if (start != *winner) {
            EXPECT_TRUE(exitsCleanly(*start));
        }
    }

    // The window is looked up only after the losers ended, so any window they showed would already
    // be in the spy's list.
    const auto window = f.waitForWindow(*winner);
    ASSERT_NE(window, 0u) << "no window";
    // Exactly one window with the title exists now.
    EXPECT_EQ(x11::windowsTitled(kTitle), std::vector<x11::WindowId>{window});
    EXPECT_EQ(spy.everListed(), std::vector<x11::WindowId>{window});
    // Only Init is compared, so later calls do not matter; a single set of Inits means no loser
    // bound the panes.
    EXPECT_EQ(summary(only(f.calls(), QStringLiteral("Init"))), kInits);
    for (const auto &call : f.calls())
        EXPECT_EQ(call.pid, (*winner)->processId()) << call.library.toStdString() << ' ' << call.entry.toStdString();
}

TEST_F(ProgramTest, AKilledInstanceDoesNotBlockTheNextStart)
{
    auto &f = prepare(kAllStandIns);
    QProcess *killed = f.start();
    ASSERT_NE(f.waitForWindow(killed), 0u) << "no window";
    killed->kill(); // SIGKILL: the lock file and the socket stay behind
    // The next start must meet the stale lock and socket, not a live instance, so the killed
    // process has to be gone first.
    ASSERT_TRUE(waitUntil([&] { return !isRunning(killed); }, 10000));

    QProcess *next = f.start();
    const auto window = f.waitForWindow(next);
    ASSERT_NE(window, 0u) << "the start after a killed instance showed no window";
    // The record still holds the killed instance's Inits; filtering by the new pid separates the
    // two runs.
    std::vector<LibraryCall> nextCalls;
    for (const auto &call : f.calls())
        if (call.pid == next->processId())
            nextCalls.push_back(call);
    EXPECT_EQ(summary(nextCalls), kInits);
    x11::closeLikeUser(window);
    EXPECT_TRUE(exitsCleanly(*next));
}

bool inRuntimeFolder(ProgramFolder &f, const char *name)
{
    // "runtime/" ends with a slash, so the name is appended as it stands: "tessaro.lock" gives
    // <folder>/runtime/tessaro.lock.
    return QFile::exists(f.path(QStringLiteral("runtime/")) + QLatin1String(name));
}

// The name labels the test case and its output; the number is what kill sends.
struct StopSignal {
    const char *name;
    int number;
};

// googletest prints parameters through this, so failure messages show the signal's name.
void PrintTo(const StopSignal &s, std::ostream *os)
{
    *os << s.name;
}

// Inherits prepare and TearDown, so parameterized cases keep the same folder handling and log
// dump.
class StopSignalTest : public ProgramTest, public testing::WithParamInterface<StopSignal> {};

// As closing the window: the panes let go in order, the lock and the socket
// go, and the exit status is 0.
TEST_P(StopSignalTest, EndsTheProgramAsClosingTheWindowDoes)
{
    auto &f = prepare(kAllStandIns);
    QProcess *program = f.start();
    ASSERT_NE(f.waitForWindow(program), 0u) << "no window";
    // Both present before the signal, so their absence afterwards shows the program removed them.
    ASSERT_TRUE(inRuntimeFolder(f, "tessaro.lock"));
    ASSERT_TRUE(inRuntimeFolder(f, "tessaro.socket"));

    ::kill(pid_t(program->processId()), GetParam().number);
    // SIGTERM, SIGINT and SIGHUP end a process abnormally by default, which QProcess reports as a
    // crash; a normal exit with code 0 means the program handled the signal.
    EXPECT_TRUE(exitsCleanly(*program));
    EXPECT_EQ(summary(only(f.calls(), QStringLiteral("UnInit"))), kUnInits);
    EXPECT_FALSE(inRuntimeFolder(f, "tessaro.lock"));
    EXPECT_FALSE(inRuntimeFolder(f, "tessaro.socket"));
}

// Three cases, named after the parameter, such as .../SIGTERM.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         testing::Values(StopSignal{"SIGTERM", SIGTERM}, StopSignal{"SIGINT", SIGINT},
                                         StopSignal{"SIGHUP", SIGHUP}),
                         [](const auto &test) { return std::string(test.param.name); });

// A message box open (here the site link's, with no way to open the page)
// does not hold the program up.
TEST_F(ProgramTest, AStopSignalEndsTheProgramWithAMessageOpen)
{
    auto &f = prepare(kAllStandIns);
    // PATH holds only an empty folder and the browser variables are gone, so no opener can be
    // found that way.
    const QString emptyBin = f.path(QStringLiteral("empty-bin"));
    ASSERT_TRUE(QDir().mkdir(emptyBin));
    f.environment().insert(QStringLiteral("PATH"), emptyBin);
    f.environment().remove(QStringLiteral("BROWSER"));
    f.environment().remove(QStringLiteral("DEFAULT_BROWSER"));
    // The browser program points at a file that does not exist, so every way of opening the page
    // fails and the link shows a message instead.
    f.environment().insert(QStringLiteral("TESSARO_BROWSER_PROGRAM"), f.path(QStringLiteral("no-such-browser")));
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    x11::click(window, kLabel1X, kLabel1Y);
    // The message box carries the main window's title, so two windows with that title means it is
    // open.
    ASSERT_TRUE(waitUntil([] { return x11::windowsTitled(kTitle).size() == 2; }, 10000)) << "no message";

    ::kill(pid_t(program->processId()), SIGTERM);
    // The modal message still open must not stop a clean exit.
    EXPECT_TRUE(exitsCleanly(*program));
    EXPECT_EQ(summary(only(f.calls(), QStringLiteral("UnInit"))), kUnInits);
}

TEST_F(ProgramTest, ARemovedSocketIsMadeAgainAndTheNextStartReachesTheFirst)
{
    auto &f = prepare(kAllStandIns);
    QProcess *first = f.start();
    const auto window = f.waitForWindow(first);
    ASSERT_NE(window, 0u) << "no window";
    x11::minimize(window);
    // Iconic first, so a return to Normal later shows the second start reached this instance.
    ASSERT_TRUE(waitUntil([&] { return x11::wmState(window) == QLatin1String("Iconic"); }, 10000));

    // The socket is removed while the first instance runs.
    ASSERT_TRUE(QFile::remove(f.path(QStringLiteral("runtime/tessaro.socket"))));
    // The running instance must notice and make the socket again within 10 s.
    ASSERT_TRUE(waitUntil([&] { return inRuntimeFolder(f, "tessaro.socket"); }, 10000)) << "the socket stays gone";

    ClientListSpy spy;
    QProcess *second = f.start();
    EXPECT_TRUE(exitsCleanly(*second));
    EXPECT_TRUE(waitUntil([&] { return x11::wmState(window) == QLatin1String("Normal"); }, 10000));
    // Only the first window was ever listed: the second start showed nothing of its own.
    EXPECT_EQ(spy.everListed(), std::vector<x11::WindowId>{window});
}

// The first instance cannot answer (stopped) and its socket is gone: the new
// start shows a window of its own.
TEST_F(ProgramTest, AStartThatCannotReachTheFirstShowsItsOwnWindow)
{
    auto &f = prepare({});
    QProcess *first = f.start();
    ASSERT_NE(f.waitForWindow(first), 0u) << "no window";
    // Saved so the same process can be resumed after the second start.
    const pid_t firstPid = pid_t(first->processId());
    ::kill(firstPid, SIGSTOP);
    // The first instance is stopped, so it cannot make the socket again.
    ASSERT_TRUE(QFile::remove(f.path(QStringLiteral("runtime/tessaro.socket"))));

    QProcess *second = f.start();
    // Matches the window to the second start's process, so the first instance's window cannot
    // satisfy it.
    const auto window = f.waitForWindow(second);
    ::kill(firstPid, SIGCONT);
    // The assertion comes after SIGCONT, so a failure here does not leave the first instance
    // stopped.
    ASSERT_NE(window, 0u) << "the second start showed nothing";
    x11::closeLikeUser(window);
    EXPECT_TRUE(exitsCleanly(*second));
}

TEST_F(ProgramTest, RunsAndClosesWithoutTheOutsideLibraries)
{
    auto &f = prepare({});
    const qint64 started = now();
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    // Past the update tick, which finds no library either.
    ASSERT_TRUE(staysAliveUntil(program, started + 6500));
    x11::closeLikeUser(window);
    EXPECT_TRUE(exitsCleanly(*program));
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, so before the first write the comparison
    // below fails and the wait goes on.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real standard calculator pane in the real window: keys typed reach it,
// its history lands in the data folder the program was given, and the next
// start reads it back and adds to it.
TEST_F(ProgramTest, TheStandardPaneKeepsItsHistoryInTheDataFolderFromRunToRun)
{
    auto &f = prepare({QStringLiteral("Morvane"), QStringLiteral("Tillobar"), QStringLiteral("update")});
    f.installBuilt(QStringLiteral("Quenster"));
    // The history file inside the folder's data area, which the pane is expected to write.
    const QString kept = f.path(QStringLiteral("data/tessaro/normal-history.txt"));
    // Each run lists the keys typed and the whole file expected afterwards; the second run's
    // content starts with the first's line, which shows the history was read back and added to.
    const struct {
        QStringList keys;
        QByteArray history;
    } runs[] = {
        {{"1", "plus", "2", "Return"}, "1 + 2 = 3\n"},
        {{"3", "asterisk", "parenleft", "2", "plus", "1", "Return"}, "1 + 2 = 3\n3 × (2 + 1) = 9\n"},
    };
    for (const auto &run : runs) {
        // A new process each time in the same folder, so only the file carries over between runs.
        QProcess *program = f.start();
        const auto window = f.waitForWindow(program);
        ASSERT_NE(window, 0u) << "no window";
        x11::typeKeys(window, run.keys);
        // The whole file must match; on failure its current contents are printed.
        EXPECT_TRUE(waitUntil([&] { return contentsOf(kept) == run.history; }, 30000))
            << contentsOf(kept).toStdString();
        x11::closeLikeUser(window);
        EXPECT_TRUE(exitsCleanly(*program));
    }
}

// The panel area as the user sees it: 553 by 483 px at 130,74 of the client area.
QImage panelAreaOnScreen(x11::WindowId window)
{
    // Grabs from the screen, so whatever lies on top there, native child windows included, is what
    // gets compared.
    return QGuiApplication::primaryScreen()->grabWindow(window, 130, 74, 553, 483).toImage();
}

// Every pixel the panels' back colour: a panel with nothing on it.
bool isEmptyPanel(const QImage &area)
{
    const QColor back(0xfb, 0xfd, 0xfb);
    // Every third pixel in each direction is sampled, 185 by 161 samples for 553 by 483; one
    // differing sample means the panel shows something.
    for (int y = 0; y < area.height(); y += 3)
        for (int x = 0; x < area.width(); x += 3)
            if (area.pixelColor(x, y) != back)
                return false;
    return true;
}

// The panes' panels get native windows for their libraries to draw into; a
// tab still brings its panel over them, and theirs back over it.
TEST_F(ProgramTest, ATabBringsItsPanelOverThePanesPanelsAndBack)
{
    auto &f = prepare(kAllStandIns); // they draw nothing: 普通计算's panel stays empty
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    // At start the standard tab is in front and its panel must be empty.
    ASSERT_TRUE(waitUntil([&] { return isEmptyPanel(panelAreaOnScreen(window)); }, 10000)) << "普通计算 in front";

    x11::click(window, 67, 184); // the tab 股票计算
    // Something drawn in the area means the stock tab's panel is now over the panes' native
    // windows.
    EXPECT_TRUE(waitUntil([&] { return !isEmptyPanel(panelAreaOnScreen(window)); }, 10000)) << "股票计算 in front";
    x11::click(window, 67, 94); // the tab 普通计算
    // Back on the standard tab the area must be empty again.
    EXPECT_TRUE(waitUntil([&] { return isEmptyPanel(panelAreaOnScreen(window)); }, 10000)) << "普通计算 in front again";

    x11::closeLikeUser(window);
    EXPECT_TRUE(exitsCleanly(*program));
}

// A program that writes its argument count, then each argument, one a line.
void writeRecordingProgram(const QString &program, const QString &record)
{
    QFile script(program);
    // An ASSERT in a void helper only leaves the helper; the test goes on and fails later on an
    // empty record.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // printf repeats its format for each argument, so the count comes first and then each
    // argument, one per line; >> appends, so several runs add to the same record. One url argument
    // writes "1" and then the url.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + QFile::encodeName(record) + "'\n");
    script.close();
    // Owner-only permissions, including execute, so the program can run it.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The lines of a recording program's record, once it holds at least count.
std::vector<std::string> waitForLines(const QString &record, size_t count)
{
    std::vector<std::string> lines;
    waitUntil([&] {
        QFile file(record);
        // Each poll re-reads the whole file from scratch, so no line is counted twice.
        lines.clear();
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    lines.push_back(line.toStdString());
        return lines.size() >= count;
    }, 15000);
    // Returns whatever was read even when the 15 s run out, so the comparison shows the partial
    // record.
    return lines;
}

TEST_F(ProgramTest, SiteLinkStartsTheBrowserWithTheSitePage)
{
    auto &f = prepare({});
    const QString browser = f.path(QStringLiteral("browser.sh"));
    const QString args = f.path(QStringLiteral("browser-args.txt"));
    writeRecordingProgram(browser, args);
    f.environment().insert(QStringLiteral("TESSARO_BROWSER_PROGRAM"), browser);
    f.environment().insert(QStringLiteral("TESSARO_SITE_HOST"), QStringLiteral("www.tessaro.test:8042"));

    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    x11::click(window, kLabel1X, kLabel1Y);

    // Exactly one argument, the site page on the configured host.
    EXPECT_EQ(waitForLines(args, 2), (std::vector<std::string>{"1", "http://www.tessaro.test:8042/201072634.html"}));
}

TEST_F(ProgramTest, SiteLinkWithoutTheBrowserProgramUsesTheDesktopOpener)
{
    auto &f = prepare({});
    const QString bin = f.path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkdir(bin));
    const QString args = f.path(QStringLiteral("opener-args.txt"));
    // The recorder is named xdg-open and put first in PATH, ahead of any system opener.
    writeRecordingProgram(bin + QStringLiteral("/xdg-open"), args);
    f.environment().insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + f.environment().value(QStringLiteral("PATH")));
    // A browser program that does not exist, so the program has to fall back on the opener.
    f.environment().insert(QStringLiteral("TESSARO_BROWSER_PROGRAM"), f.path(QStringLiteral("no-such-browser")));
    f.environment().insert(QStringLiteral("TESSARO_SITE_HOST"), QStringLiteral("www.tessaro.test:8042"));

    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    x11::click(window, kLabel1X, kLabel1Y);

    EXPECT_EQ(waitForLines(args, 2), (std::vector<std::string>{"1", "http://www.tessaro.test:8042/201072634.html"}));
}

bool haveStripModule()
{
    // TESSARO_PROGRAM_DIR is a string literal joined at compile time; the strip tests skip when
    // the module is absent.
    return QFile::exists(QStringLiteral(TESSARO_PROGRAM_DIR "/libtessaro_adstrip.so"));
}

// The strip as the user sees it.
QImage stripOnScreen(x11::WindowId window)
{
    // The strip is the 695 by 59 area at the top left of the client area.
    return QGuiApplication::primaryScreen()->grabWindow(window, 0, 0, 695, 59).toImage();
}

// Points across the strip, its right and bottom edges included, where a
// scroll bar would show.
const QPoint kStripPoints[] = {{10, 10}, {347, 29}, {690, 10}, {690, 55}, {347, 55}};

bool near(QColor a, QColor b)
{
    // Each channel may differ by up to 11, so small colour differences still count as a match.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

bool showsBanner(x11::WindowId window)
{
    // The on-screen strip is compared with the banner image at the same five points.
    const QImage shown = stripOnScreen(window);
    const QImage banner(QStringLiteral(TESSARO_BANNER_ART));
    return std::all_of(std::begin(kStripPoints), std::end(kStripPoints),
                       [&](QPoint at) { return near(shown.pixelColor(at), banner.pixelColor(at)); });
}

bool showsColour(x11::WindowId window, QColor colour)
{
    const QImage shown = stripOnScreen(window);
    // All five points, right and bottom edges included, must be near the colour.
    return std::all_of(std::begin(kStripPoints), std::end(kStripPoints),
                       [&](QPoint at) { return near(shown.pixelColor(at), colour); });
}

// The path the strip asks the site for; tests serve their page there.
const QString kAdPath = QStringLiteral("/ad/201072634_1.html");

// A program folder whose strip gets a browser (its sandbox off, which it
// refuses for root) and its page from site.
ProgramFolder &withStrip(ProgramFolder &f, const QString &siteHost)
{
    f.environment().insert(QStringLiteral("TESSARO_SITE_HOST"), siteHost);
    // Without this the strip's browser would not start when running as root.
    f.environment().insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // Returns the same folder so it chains with prepare.
    return f;
}

// A page of one colour, far larger than the strip.
const QByteArray kMagentaPage = "<html><body style='margin:0;background:#f0f'>"
                                "<div style='width:3000px;height:3000px'></div></body></html>";

TEST_F(ProgramTest, StripShowsTheAdvertOnceLoadedWithoutScrollBars)
{
    // Each strip test needs the module and skips without it.
    if (!haveStripModule())
        GTEST_SKIP() << "built without the web engine";
    LocalSite site;
    site.setPage(kAdPath, {200, kMagentaPage});
    auto &f = withStrip(prepare({}), site.hostAndPort());
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";

    // Magenta at all five points, edges included, means the page loaded with no scroll bar; on
    // failure the paths the site was asked for are printed.
    ASSERT_TRUE(waitUntil([&] { return showsColour(window, Qt::magenta); }, 60000))
        << "asked for: " << site.paths().join(QLatin1Char(' ')).toStdString();
    // Checked again a second later, in case scroll bars appear after loading.
    ASSERT_TRUE(staysAliveUntil(program, now() + 1000));
    EXPECT_TRUE(showsColour(window, Qt::magenta)) << "scroll bars came later";
}

TEST_F(ProgramTest, StripShowsTheBannerWhenTheSiteCannotBeReached)
{
    if (!haveStripModule())
        GTEST_SKIP() << "built without the web engine";
    // Points the strip at a host and port the test expects to be unreachable.
    auto &f = withStrip(prepare({}), QStringLiteral("127.0.0.1:1"));
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    // Five seconds alive gives the failed load time to happen before the banner is checked.
    ASSERT_TRUE(staysAliveUntil(program, now() + 5000)); // the browser tried, and failed at once
    EXPECT_TRUE(showsBanner(window));
}

TEST_F(ProgramTest, StripGivesUpOnASiteThatNeverAnswersAndKeepsTheBanner)
{
    if (!haveStripModule())
        GTEST_SKIP() << "built without the web engine";
    LocalSite site;
    // The site accepts but never answers.
    site.stall();
    auto &f = withStrip(prepare({}), site.hostAndPort());
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    // A connection closed from the program's side shows it gave up waiting.
    EXPECT_TRUE(waitUntil([&] { return site.closedByPeer() > 0; }, 60000)) << "still waiting for the page";
    EXPECT_TRUE(showsBanner(window));
    EXPECT_TRUE(isRunning(program));
}

// Dialogs and windows in a loop: the user still closes the window at once,
// and no other window ever appears.
TEST_F(ProgramTest, AHostileStripPageCannotHoldTheWindow)
{
    if (!haveStripModule())
        GTEST_SKIP() << "built without the web engine";
    LocalSite site;
    // Dialogs every 20 ms and new windows every 50 ms, on a magenta page so loading can be seen.
    site.setPage(kAdPath, {200, "<html><body style='margin:0;background:#f0f'><script>"
                                "setInterval(() => { alert('a'); confirm('c'); prompt('p'); }, 20);"
                                "setInterval(() => window.open('/popup'), 50);"
                                "</script></body></html>"});
    auto &f = withStrip(prepare(kAllStandIns), site.hostAndPort());
    ClientListSpy spy;
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    // Magenta means the page loaded and its scripts are running.
    ASSERT_TRUE(waitUntil([&] { return showsColour(window, Qt::magenta); }, 60000));
    // Two seconds of dialogs and window requests before the close.
    ASSERT_TRUE(staysAliveUntil(program, now() + 2000));

    x11::closeLikeUser(window);
    EXPECT_TRUE(exitsCleanly(*program));
    EXPECT_EQ(summary(only(f.calls(), QStringLiteral("UnInit"))), kUnInits);
    // No dialog or new window was ever mapped.
    EXPECT_EQ(spy.everListed(), std::vector<x11::WindowId>{window});
    // The new windows' page was never even requested.
    EXPECT_FALSE(site.paths().contains(QStringLiteral("/popup")));
}

TEST_F(ProgramTest, AClickOnALinkInTheStripOpensItWithTheBrowserProgram)
{
    if (!haveStripModule())
        GTEST_SKIP() << "built without the web engine";
    LocalSite site;
    // The link fills the strip's whole height in magenta, so any click on the strip lands on it.
    site.setPage(kAdPath, {200, "<html><body style='margin:0'><a href='http://shop.tessaro.test/offer?id=7' "
                                "style='display:block;height:59px;background:#f0f'>offer</a></body></html>"});
    auto &f = withStrip(prepare({}), site.hostAndPort());
    const QString browser = f.path(QStringLiteral("browser.sh"));
    const QString args = f.path(QStringLiteral("browser-args.txt"));
    writeRecordingProgram(browser, args);
    f.environment().insert(QStringLiteral("TESSARO_BROWSER_PROGRAM"), browser);
    QProcess *program = f.start();
    const auto window = f.waitForWindow(program);
    ASSERT_NE(window, 0u) << "no window";
    ASSERT_TRUE(waitUntil([&] { return showsColour(window, Qt::magenta); }, 60000));

    // The middle of the strip, one of the sample points.
    x11::click(window, 347, 29);
    EXPECT_EQ(waitForLines(args, 2), (std::vector<std::string>{"1", "http://shop.tessaro.test/offer?id=7"}));
    // The strip still shows its page after the click.
    EXPECT_TRUE(showsColour(window, Qt::magenta)) << "the strip left its page";
}

TEST_F(ProgramTest, AsRootTheStripStaysEmptyWhileTheSandboxIsOn)
{
    // Skips unless the effective user is root.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root is refused the browser's sandbox";
    if (!haveStripModule())
        GTEST_SKIP() << "built without the web engine";
    LocalSite site;
    auto &f = prepare({});
    // No sandbox variable here, so the sandbox stays on.
    f.environment().insert(QStringLiteral("TESSARO_SITE_HOST"), site.hostAndPort());
    QProcess *program = f.start();
    ASSERT_NE(f.waitForWindow(program), 0u) << "no window";

    // The browser would be made right after the first paint.
    waitUntil([&] { return !site.paths().isEmpty() || !isRunning(program); }, 4000);
    // No request reached the site: no browser was made.
    EXPECT_TRUE(site.paths().isEmpty()) << "asked for: " << site.paths().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(isRunning(program));
}

} // namespace

int main(int argc, char **argv)
{
    // Needed before any test: primaryScreen, grabWindow and the event processing in waitUntil all
    // need an application object.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Checked after InitGoogleTest, so flags such as --gtest_list_tests are parsed first, but
    // before any test runs.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::cerr << "No display: run this through run-under-xvfb.sh\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
