// The update check against a scripted web server on 127.0.0.1: only a newer
// version shows the notice, its button opens only a page on the site, and
// the window never waits for the answer. The core is tested with a short
// timeout; the real library through its entry.
#include "update/UpdateCheck.h"

#include "support/QtPrinters.h"

#include <QLabel>
#include <QLibrary>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace std::chrono_literals;

const QVersionNumber kProgramVersion({3, 8, 0, 3});
constexpr auto kTimeout = 1000ms; // the program uses 10 s
constexpr int kLateMs = 2500;     // well past kTimeout
constexpr int kTrickleMs = 40;    // a byte at a time: never quiet, never done in time
constexpr int kEndsWithinMs = 5000;
const char kPage[] = "https://tessaro.example/download.html";

QByteArray descriptor(const char *version, const QByteArray &page = kPage)
{
    return QByteArray("version=") + version + "\npage=" + page + "\nnotes=修正了错误\nnotes=更快\n";
}

const QByteArray kNewer = descriptor("3.9");

// text followed by comment lines up to exactly size bytes.
QByteArray padded(QByteArray text, qsizetype size)
{
    while (text.size() < size) {
        const qsizetype line = std::min<qsizetype>(100, size - text.size());
        text += line == 1 ? QByteArray("\n") : '#' + QByteArray(line - 2, 'x') + '\n';
    }
    return text;
}

struct Answer {
    enum How { Whole, UntilClose, Never, Late, Trickle } how = Whole;
    int status = 200;
    QByteArray body = {};
    QByteArray location = {}; // "{site}" and "{file}" are filled in
};

Answer ok(const QByteArray &body, Answer::How how = Answer::Whole)
{
    return {how, 200, body};
}

// Its body would spoil the descriptor were it taken for part of it.
Answer redirect(const QByteArray &to)
{
    return {Answer::Whole, 302, descriptor("99"), to};
}

// Answers GET requests by path as scripted and remembers the paths asked for.
class ScriptedSite {
public:
    ScriptedSite()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *peer = server_.nextPendingConnection())
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer] { serve(peer); });
        });
    }

    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(server_.serverPort()); }
    QByteArray root() const { return "http://" + host(); }
    QUrl url(const char *path) const { return QUrl(QString::fromLatin1(root() + path)); }
    void answer(const QByteArray &path, Answer a) { answers_[path] = std::move(a); }
    void fill(const QByteArray &key, const QByteArray &value) { fills_[key] = value; }
    const QList<QByteArray> &asked() const { return asked_; }

private:
    void serve(QTcpSocket *peer)
    {
        QByteArray &request = pending_[peer];
        request += peer->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        asked_ << path;
        const auto found = answers_.find(path);
        send(peer, found == answers_.end() ? Answer{Answer::Whole, 404} : found->second);
    }

    QByteArray head(const Answer &a, bool withLength) const
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Scripted\r\nConnection: close\r\n";
        if (withLength)
            head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        if (!a.location.isEmpty()) {
            QByteArray location = a.location;
            location.replace("{site}", root());
            for (const auto &[key, value] : fills_)
                location.replace(key, value);
            head += "Location: " + location + "\r\n";
        }
        return head + "\r\n";
    }

    void send(QTcpSocket *peer, const Answer &a)
    {
        switch (a.how) {
        case Answer::Whole:
        case Answer::UntilClose:
            peer->write(head(a, a.how == Answer::Whole) + a.body);
            peer->disconnectFromHost();
            break;
        case Answer::Never:
            break;
        case Answer::Late:
            QTimer::singleShot(kLateMs, peer, [this, peer, a] { send(peer, ok(a.body)); });
            break;
        case Answer::Trickle: {
            peer->write(head(a, true));
            auto *tick = new QTimer(peer);
            QObject::connect(tick, &QTimer::timeout, peer, [peer, body = a.body, sent = qsizetype(0)]() mutable {
                if (sent < body.size())
                    peer->write(body.mid(sent++, 1));
            });
            tick->start(kTrickleMs);
            break;
        }
        }
    }

    QTcpServer server_;
    std::map<QByteArray, Answer> answers_;
    std::map<QByteArray, QByteArray> fills_;
    std::map<QTcpSocket *, QByteArray> pending_;
    QList<QByteArray> asked_;
};

// Stands for the program's window: records what it was asked to open.
class TestWindow : public QWidget {
    Q_OBJECT
public:
    TestWindow() { resize(695, 567); }
    Q_INVOKABLE void openInBrowser(const QUrl &page) { opened << page; }
    QList<QUrl> opened;
};

class UpdateCheckTest : public testing::Test {
protected:
    UpdateCheckTest()
    {
        window.show();
        // A file address that holds a newer version: reading it would show the notice.
        file.open();
        file.write(kNewer);
        file.flush();
        site.fill("{file}", QUrl::fromLocalFile(file.fileName()).toEncoded());
    }

    QWidget *notice() { return window.findChild<QWidget *>(QStringLiteral("Frame_Update")); }
    template <class T> T *noticePart(const char *name) { return window.findChild<T *>(QString::fromLatin1(name)); }

    TestWindow window;
    ScriptedSite site;
    QTemporaryFile file;
};

struct OutcomeCase {
    const char *name;
    std::vector<std::pair<QByteArray, Answer>> answers; // the check starts at /34.txt
    bool shown;
};

void PrintTo(const OutcomeCase &c, std::ostream *os)
{
    *os << c.name;
}

const OutcomeCase kOutcomes[] = {
    {"Newer", {{"/34.txt", ok(kNewer)}}, true},
    {"NewerThroughRedirect", {{"/34.txt", redirect("{site}/new.txt")}, {"/new.txt", ok(kNewer)}}, true},
    {"NewerThroughRelativeRedirect", {{"/34.txt", redirect("/new.txt")}, {"/new.txt", ok(kNewer)}}, true},
    {"NewerAtTheSizeLimit", {{"/34.txt", ok(padded(kNewer, 64 * 1024))}}, true},
    {"NewerUntilTheServerCloses", {{"/34.txt", ok(kNewer, Answer::UntilClose)}}, true},
    {"Same", {{"/34.txt", ok(descriptor("3.8.0.3"))}}, false},
    {"SameWithATrailingZero", {{"/34.txt", ok(descriptor("3.8.0.3.0"))}}, false},
    {"Older", {{"/34.txt", ok(descriptor("3.7.99"))}}, false},
    {"Malformed", {{"/34.txt", ok("version 3.9\npage=https://tessaro.example/download.html\n")}}, false},
    {"PageNotAWebAddress", {{"/34.txt", ok("version=3.9\npage=file:///usr/bin/xterm\n")}}, false},
    {"OversizedWithLength", {{"/34.txt", ok(padded(kNewer, 64 * 1024 + 1))}}, false},
    {"OversizedWithoutLength", {{"/34.txt", ok(padded(kNewer, 64 * 1024 + 1), Answer::UntilClose)}}, false},
    {"NotFound", {{"/34.txt", {Answer::Whole, 404, kNewer}}}, false},
    {"ServerNeverAnswers", {{"/34.txt", ok(kNewer, Answer::Never)}}, false},
    {"AnswerAfterTheTimeout", {{"/34.txt", ok(kNewer, Answer::Late)}}, false},
    {"AnswerTricklesPastTheTimeout", {{"/34.txt", ok(kNewer, Answer::Trickle)}}, false},
    {"RedirectToAFile", {{"/34.txt", redirect("{file}")}}, false},
    {"RedirectLoop", {{"/34.txt", redirect("/34.txt")}}, false},
};

class UpdateCheckOutcome : public UpdateCheckTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(UpdateCheckOutcome, OnlyANewerVersionShowsTheNotice)
{
    for (const auto &[path, answer] : GetParam().answers)
        site.answer(path, answer);
    QPointer<QObject> check = update::startUpdateCheck(&window, site.url("/34.txt"), kProgramVersion, kTimeout);
    ASSERT_TRUE(check);
    EXPECT_EQ(notice(), nullptr) << "the check waited for the answer";

    ASSERT_TRUE(QTest::qWaitFor([&] { return check.isNull(); }, kEndsWithinMs)) << "the check did not end in time";
    EXPECT_EQ(site.asked().value(0), "/34.txt");
    EXPECT_EQ(notice() != nullptr, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(UpdateCheck, UpdateCheckOutcome, testing::ValuesIn(kOutcomes),
                         [](const auto &test) { return std::string(test.param.name); });

// The site is the one the check was started for, not where it was sent on to.
TEST_F(UpdateCheckTest, APageWhereARedirectLedIsNotOnTheSite)
{
    ScriptedSite mirror;
    mirror.answer("/new.txt", ok(descriptor("3.9", mirror.root() + "/download.html")));
    site.answer("/34.txt", redirect(mirror.root() + "/new.txt"));
    ASSERT_TRUE(update::startUpdateCheck(&window, site.url("/34.txt"), kProgramVersion, kTimeout));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice() != nullptr; }, kEndsWithinMs));
    EXPECT_EQ(mirror.asked(), QList<QByteArray>{"/new.txt"});

    QTest::mouseClick(noticePart<QPushButton>("Command_Update_Download"), Qt::LeftButton);
    EXPECT_EQ(window.opened, QList<QUrl>{site.url("/201072634.html")});
}

TEST_F(UpdateCheckTest, RefusesADescriptorAddressThatIsNotAWebAddress)
{
    for (const QUrl &address : {QUrl::fromLocalFile(file.fileName()), QUrl("ftp://127.0.0.1/34.txt"), QUrl()})
        EXPECT_EQ(update::startUpdateCheck(&window, address, kProgramVersion, kTimeout), nullptr) << address.toString().toStdString();
    EXPECT_EQ(window.findChild<QObject *>(QStringLiteral("UpdateCheck")), nullptr);
}

// The library as the program loads it, found beside the program.
class UpdateLibraryTest : public UpdateCheckTest {
protected:
    using Entry = int32_t (*)(int32_t, const char *);

    UpdateLibraryTest() : library(qEnvironmentVariable("TESSARO_APP_DIR") + QStringLiteral("/libupdate.so")) {}

    void SetUp() override
    {
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        doUpdate = reinterpret_cast<Entry>(library.resolve("DoUpdate"));
        ASSERT_NE(doUpdate, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    int32_t handle() { return static_cast<int32_t>(static_cast<uint32_t>(window.winId())); }

    QLibrary library;
    Entry doUpdate = nullptr;
};

TEST_F(UpdateLibraryTest, NoticeOfANewerVersionOpensThePageThroughTheWindow)
{
    const QByteArray page = site.root() + "/download.html";
    site.answer("/34.txt", ok(descriptor("999.1", page)));
    EXPECT_EQ(doUpdate(handle(), site.url("/34.txt").toEncoded().constData()), 0);
    EXPECT_EQ(notice(), nullptr) << "DoUpdate waited for the answer";
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice() != nullptr; }, kEndsWithinMs));

    EXPECT_TRUE(notice()->isVisible());
    EXPECT_TRUE(window.rect().contains(notice()->geometry())) << "the notice lies inside the window";
    EXPECT_EQ(notice()->accessibleName(), "发现新版本");
    EXPECT_EQ(noticePart<QLabel>("Label_Update_Title")->text(), "发现新版本");
    EXPECT_EQ(noticePart<QLabel>("Label_Update_Version")->text(),
              QStringLiteral("新版本 999.1 已经发布，当前版本为 %1。").arg(TESSARO_VERSION));
    EXPECT_EQ(noticePart<QPlainTextEdit>("Text_Update_Notes")->toPlainText(), "修正了错误\n更快");
    EXPECT_TRUE(noticePart<QPlainTextEdit>("Text_Update_Notes")->isReadOnly());
    auto *download = noticePart<QPushButton>("Command_Update_Download");
    auto *close = noticePart<QPushButton>("Command_Update_Close");
    EXPECT_EQ(download->text(), "前往下载");
    EXPECT_EQ(download->accessibleName(), "前往下载");
    EXPECT_EQ(close->text(), "关闭");

    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_EQ(window.opened, QList<QUrl>{QUrl(page)});
    EXPECT_NE(notice(), nullptr) << "the notice stays until dismissed";

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice() == nullptr; }, kEndsWithinMs)) << "not dismissed";
    EXPECT_EQ(window.opened.size(), 1);
}

struct ElsewhereCase {
    const char *name;
    const char *page; // "{host}" is the scripted site's host and port
};

void PrintTo(const ElsewhereCase &c, std::ostream *os)
{
    *os << c.name;
}

const ElsewhereCase kElsewhere[] = {
    {"UserInfoThatLooksLikeAHost", "http://tessaro.example:80@127.0.0.1:1/download.html"},
    {"UserInfoOnTheSite", "http://tessaro.example:80@{host}/download.html"},
    {"OtherHost", kPage},
};

class UpdateLibraryElsewhere : public UpdateLibraryTest, public testing::WithParamInterface<ElsewhereCase> {};

// The descriptor comes over plain http: whoever answers for the site may
// name any page, but "前往下载" opens only one on the site.
TEST_P(UpdateLibraryElsewhere, APageOffTheSiteOpensTheSitesOwnPage)
{
    site.answer("/34.txt", ok(descriptor("999.1", QByteArray(GetParam().page).replace("{host}", site.host()))));
    EXPECT_EQ(doUpdate(handle(), site.url("/34.txt").toEncoded().constData()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice() != nullptr; }, kEndsWithinMs));
    EXPECT_EQ(noticePart<QLabel>("Label_Update_Version")->text(),
              QStringLiteral("新版本 999.1 已经发布，当前版本为 %1。").arg(TESSARO_VERSION));
    EXPECT_EQ(noticePart<QPlainTextEdit>("Text_Update_Notes")->toPlainText(), "修正了错误\n更快");

    QTest::mouseClick(noticePart<QPushButton>("Command_Update_Download"), Qt::LeftButton);
    EXPECT_EQ(window.opened, QList<QUrl>{site.url("/201072634.html")});
}

INSTANTIATE_TEST_SUITE_P(UpdateLibrary, UpdateLibraryElsewhere, testing::ValuesIn(kElsewhere),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(UpdateLibraryTest, RefusesUnknownWindowsAndAddressesThatAreNotWebAddresses)
{
    site.answer("/34.txt", ok(descriptor("999.1")));
    const QByteArray address = site.url("/34.txt").toEncoded();
    EXPECT_EQ(doUpdate(0, address.constData()), 1);
    EXPECT_EQ(doUpdate(handle() + 1, address.constData()), 1);
    EXPECT_EQ(doUpdate(handle(), nullptr), 1);
    EXPECT_EQ(doUpdate(handle(), QUrl::fromLocalFile(file.fileName()).toEncoded().constData()), 1);
    EXPECT_EQ(doUpdate(handle(), "http://"), 1);
    EXPECT_EQ(window.findChild<QObject *>(QStringLiteral("UpdateCheck")), nullptr);

    // A check that does start, once it has ended: the site heard from it alone.
    EXPECT_EQ(doUpdate(handle(), site.url("/later.txt").toEncoded().constData()), 0);
    QPointer<QObject> later = window.findChild<QObject *>(QStringLiteral("UpdateCheck"));
    ASSERT_TRUE(later);
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.isNull(); }, kEndsWithinMs));
    EXPECT_EQ(site.asked(), QList<QByteArray>{"/later.txt"});
}

} // namespace

#include "UpdateCheckTest.moc"
