#include "ProgramHarness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <unistd.h>

// The condition is tried before the deadline, so one that already holds returns true even with a
// zero timeout; each round processes events for up to 20 ms, then sleeps 20 ms.
bool waitUntil(const std::function<bool()> &cond, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

QString runTool(const QString &program, const QStringList &args)
{
    QProcess tool;
    tool.start(program, args);
    // Waits up to 15 seconds and returns whatever the tool printed by then.
    tool.waitForFinished(15000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

namespace x11 {

namespace {

QString hex(WindowId id)
{
    // The 0x-prefixed hex form taken by xprop, xwininfo and wmctrl; xdotool gets decimal ids.
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

} // namespace

std::vector<WindowId> windowsTitled(const QString &title)
{
    std::vector<WindowId> ids;
    // The title is escaped and anchored so the pattern matches only the whole title.
    const QString out = runTool(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--name"),
                                 QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    // xdotool matches without regard to case; Qt's hidden client leader
    // window carries the application name "tessaro".
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), line.trimmed()});
        // getwindowname prints the name with a trailing newline, so this exact compare rejects
        // names that differ only in case.
        if (name == title + QLatin1Char('\n'))
            ids.push_back(line.trimmed().toULongLong());
    }
    return ids;
}

qint64 pidOf(WindowId id)
{
    // No output yields 0.
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::number(id)})
        .trimmed()
        .toLongLong();
}

QString wmState(WindowId id)
{
    // Captures the word after "window state:", such as Normal or Iconic; empty when absent.
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    return state.match(runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(id), QStringLiteral("WM_STATE")}))
        .captured(1);
}

bool isViewable(WindowId id)
{
    return runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(id)})
        .contains(QLatin1String("Map State: IsViewable"));
}

void minimize(WindowId id)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(id)});
}

void closeLikeUser(WindowId id)
{
    runTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), hex(id)});
}

void click(WindowId id, int x, int y)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(id),
                                        QString::number(x), QString::number(y), QStringLiteral("click"),
                                        QStringLiteral("1")});
}

void typeKeys(WindowId id, const QStringList &keys)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(id)});
    runTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")}
                                           + keys);
}

} // namespace x11

ClientListSpy::ClientListSpy()
{
    xprop_.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-spy"),
                                           QStringLiteral("_NET_CLIENT_LIST")});
    // Watching has begun once the current list has been printed.
    waitUntil([this] {
        // Reads until the first full line arrives, for up to 10 seconds.
        seen_ += xprop_.readAllStandardOutput();
        return seen_.contains('\n');
    }, 10000);
}

ClientListSpy::~ClientListSpy()
{
    xprop_.kill();
    xprop_.waitForFinished();
}

std::vector<x11::WindowId> ClientListSpy::everListed()
{
    // Changes reach xprop a moment after the window manager makes them.
    waitUntil([this] {
        // This condition never holds, so output is gathered for the full second.
        seen_ += xprop_.readAllStandardOutput();
        return false;
    }, 1000);
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    std::vector<x11::WindowId> ids;
    // Ids are taken from everything printed since the spy began, removed windows included, once
    // each in first-seen order.
    for (const auto &m : id.globalMatch(QString::fromLatin1(seen_))) {
        const auto window = m.captured().toULongLong(nullptr, 16);
        if (std::find(ids.begin(), ids.end(), window) == ids.end())
            ids.push_back(window);
    }
    return ids;
}

namespace {

// A hard link where the file system allows it, else a copy. A symbolic link
// would not do: the program finds its folder through the resolved path.
bool placeFile(const QString &from, const QString &to)
{
    // link returns 0 on success; otherwise a copy is tried, and both fail if the target already
    // exists.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
           QFile::copy(from, to);
}

void placeTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The part of the path after from, leading slash included, is recreated under to.
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        placeFile(file, target);
    }
}

constexpr const char *kInheritedSettings[] = {
    "TESSARO_SITE_HOST", "TESSARO_BROWSER_PROGRAM", "QTWEBENGINE_DISABLE_SANDBOX",
    "http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY",
};

} // namespace

ProgramFolder::ProgramFolder(const QStringList &standIns) : env_(QProcessEnvironment::systemEnvironment())
{
    // The app folder is installed before the environment is set up.
    install(standIns);
    const QString runtime = path(QStringLiteral("runtime"));
    QDir().mkdir(runtime);
    // Owner-only permissions, as XDG_RUNTIME_DIR requires.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // What the panes keep between runs stays in the folder, never the user's.
    env_.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    // These settings are dropped from the inherited environment, so the outer environment does not
    // reach the program.
    for (const char *name : kInheritedSettings)
        env_.remove(QString::fromLatin1(name));
    // xcb keeps the program on X11, where the xdotool and xprop helpers find its windows.
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env_.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data"))); // what panes keep, never the user's
    // The program's call record goes here, which calls() parses.
    env_.insert(QStringLiteral("TESSARO_TEST_RECORD"), path(QStringLiteral("record.txt")));
}

ProgramFolder::~ProgramFolder()
{
    for (auto &program : programs_) {
        // Killed and waited for, so no instance outlives the folder.
        program->kill();
        program->waitForFinished();
    }
}

void ProgramFolder::install(const QStringList &standIns)
{
    const QString app = path(QStringLiteral("app"));
    const QString from = QStringLiteral(TESSARO_PROGRAM_DIR);
    QDir().mkdir(app);
    placeFile(from + QStringLiteral("/tessaro"), app + QStringLiteral("/tessaro"));
    placeFile(from + QStringLiteral("/libtessaro_adstrip.so"), app + QStringLiteral("/libtessaro_adstrip.so"));
    placeTree(from + QStringLiteral("/Res"), app + QStringLiteral("/Res"));
    for (const QString &name : standIns) {
        const QString file = QStringLiteral("/lib%1.so").arg(name);
        placeFile(QStringLiteral(TESSARO_STANDIN_DIR) + file, app + file);
    }
}

void ProgramFolder::installBuilt(const QString &library)
{
    const QString file = QStringLiteral("/lib%1.so").arg(library);
    // Places the built lib<library>.so from the program folder into the app folder.
    placeFile(QStringLiteral(TESSARO_PROGRAM_DIR) + file, path(QStringLiteral("app")) + file);
}

std::vector<LibraryCall> ProgramFolder::calls() const
{
    QFile record(path(QStringLiteral("record.txt")));
    std::vector<LibraryCall> calls;
    if (!record.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray &line : record.readAll().split('\n')) {
        // Only lines with exactly six tab-separated fields count, so the trailing empty line is
        // skipped; the last two fields are parsed as integers, 0 if not numeric.
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (f.size() == 6)
            calls.push_back({f[0], f[1], f[2], f[3], f[4].toLongLong(), f[5].toLongLong()});
    }
    return calls;
}

QProcess *ProgramFolder::start()
{
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(env_);
    program->setProcessChannelMode(QProcess::MergedChannels);
    // Output and errors of the Nth start go to log-N.txt, N being the index this program will
    // take.
    program->setStandardOutputFile(path(QStringLiteral("log-%1.txt").arg(programs_.size())));
    program->start(path(QStringLiteral("app/tessaro")), {});
    program->waitForStarted();
    // The pid is recorded now so logs() can name it after the process ends; it is 0 if the start
    // failed.
    pids_.push_back(program->processId());
    programs_.push_back(std::move(program));
    return programs_.back().get();
}

x11::WindowId ProgramFolder::waitForWindow(const QProcess *program, int timeoutMs) const
{
    x11::WindowId found = 0;
    waitUntil([&] {
        for (const auto id : x11::windowsTitled(QStringLiteral("Tessaro")))
            if (x11::pidOf(id) == program->processId() && x11::isViewable(id))
                found = id;
        // Stops early if the program exits; 0 is returned when no viewable window titled Tessaro
        // belongs to its pid.
        return found != 0 || program->state() == QProcess::NotRunning;
    }, timeoutMs);
    return found;
}

QString ProgramFolder::logs() const
{
    QString text;
    for (size_t i = 0; i < programs_.size(); ++i) {
        QFile log(path(QStringLiteral("log-%1.txt").arg(i)));
        log.open(QIODevice::ReadOnly);
        // Only the last 4000 bytes of each log are kept, headed by start index and pid; a missing
        // log adds only the heading.
        text += QStringLiteral("--- start %1 (pid %2):\n").arg(i).arg(pids_[i]) +
                QString::fromLocal8Bit(log.readAll().right(4000));
    }
    return text;
}
