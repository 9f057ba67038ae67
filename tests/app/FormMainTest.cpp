// The window: its geometry from twips, the tab column and panel switching.
#include "app/FormMain.h"
#include "app/QtChinese.h"
#include "app/Tabs.h"
#include "forms/Controls.h"
#include "forms/PictureBox.h"
#include "support/FifoFeeder.h"
#include "support/QtPrinters.h"
#include "support/RecordingVoice.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Read from the environment each time it is called; every test that uses the built program's
// pictures and art depends on it.
QString builtAppDir()
{
    return qEnvironmentVariable("TESSARO_APP_DIR");
}

// A program folder of our own whose tab pictures a test may replace or remove.
class AppFolderCopy {
public:
    // Only the two tab pictures are copied, and a failed copy is not reported; the temporary
    // folder and its copies are removed with dir_.
    AppFolderCopy()
    {
        QDir().mkpath(imageDir());
        for (const char *name : {"Tab_Down.jpg", "Tab_Normal.jpg"})
            QFile::copy(builtAppDir() + "/Res/Image/" + name, imageDir() + "/" + name);
    }
    QString path() const { return dir_.path(); }
    QString imageDir() const { return dir_.path() + "/Res/Image"; }
    void replace(const char *name, const QImage &with) const
    {
        QFile::remove(imageDir() + "/" + name);
        // Tests compare against the file read back, not against the solid colour, since JPEG does
        // not keep the colours exact.
        ASSERT_TRUE(with.save(imageDir() + "/" + name, "JPG", 100));
    }

private:
    QTemporaryDir dir_;
};

// 120×40, the size of a tab picture in the design.
QImage solid(QColor color)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The panel the user sees: the one that lies on top at the panel area's centre.
QWidget *frontPanel(Form_Main &window)
{
    // Every panel lies over the same area, so panel 0's centre lies inside all of them. childAt
    // returns the deepest widget there, so each panel is checked as the hit itself or as its
    // ancestor; the result is nullptr when none holds it.
    QWidget *hit = window.childAt(window.panel(0)->geometry().center());
    for (int i = 0; i < 界面TAB::kTabCount; ++i)
        if (window.panel(i) == hit || window.panel(i)->isAncestorOf(hit))
            return window.panel(i);
    return nullptr;
}

class FormMainTest : public ::testing::Test {
protected:
    // Load runs before show, in the order the tests expect of the program.
    explicit FormMainTest(QString appDir = builtAppDir()) : window(appDir, Settings::shipped(), voice)
    {
        window.Load();
        window.show();
    }
    // Searches by object name; the result is nullptr when no child of that type has the name.
    template <class T = QWidget> T *find(const QString &name) { return window.findChild<T *>(name); }
    forms::PictureBox *tab(int i) { return window.tabs().picture(i); }

    RecordingVoice voice;
    Form_Main window;
};

TEST_F(FormMainTest, GeometryFollowsTheDesignInTwips)
{
    EXPECT_EQ(window.size(), QSize(695, 567));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the border is fixed";
    EXPECT_EQ(window.windowTitle(), "Tessaro");

    const struct {
        const char *name;
        QRect pixels;
    } cases[] = {
        {"WebBrowser_AD", {0, 0, 695, 59}},
        {"Picture_Stock", {130, 74, 553, 483}},
        {"Picture_Normal", {130, 74, 553, 483}},
        {"Image_Border", {126, 68, 561, 491}},
        {"Picture_Tab(0)", {7, 74, 120, 40}},
        {"Picture_Tab(3)", {7, 209, 120, 40}},
        {"Picture_Tab(4)", {7, 480, 120, 40}},
        {"Label_Tab(6)", {14, 15, 99, 17}},
        {"Label1", {21, 536, 97, 17}},
    };
    // An ASSERT here ends the whole test at the first missing control, since the checks after it
    // would only dereference null.
    for (const auto &c : cases) {
        QWidget *w = find(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.pixels) << c.name;
    }
}

TEST_F(FormMainTest, StartsWithTabZeroAndItsPanelInFrontAndTheTimersSet)
{
    EXPECT_EQ(frontPanel(window), find("Picture_Normal"));
    EXPECT_EQ(tab(0)->picture().toImage(), QImage(":/art/Tab_Down.jpg"));
    EXPECT_EQ(tab(5)->picture().toImage(), QImage(":/art/Tab_Normal.jpg"));
    // A 5000 ms timer, matching the update check the library says is started about five seconds
    // after start.
    EXPECT_TRUE(window.timerUpdate().isActive());
    EXPECT_EQ(window.timerUpdate().interval(), 5000);
    // Timer_Life is found only after tab 9 has been pressed, which builds its panel.
    QTest::mousePress(tab(9), Qt::LeftButton); // the life panel, which holds Timer_Life
    const auto *timerLife = window.findChild<QTimer *>("Timer_Life");
    ASSERT_TRUE(timerLife);
    EXPECT_FALSE(timerLife->isActive());
    EXPECT_EQ(timerLife->interval(), 1000);
}

// Every pixel the panels' back colour: a panel with nothing on it.
bool isEmptyPanel(const QImage &panel)
{
    // Every third pixel in each direction is checked, so a 553×483 panel takes 185 × 161 samples;
    // a line one or two pixels thin can fall between them.
    const QColor back(0xfb, 0xfd, 0xfb);
    for (int y = 0; y < panel.height(); y += 3)
        for (int x = 0; x < panel.width(); x += 3)
            if (panel.pixelColor(x, y) != back)
                return false;
    return true;
}

class FirstShow : public FormMainTest, public ::testing::WithParamInterface<int> {};

// A calculator's panel is built when its tab is first pressed; the frame
// drawn right after the press already shows it whole, as it stays.
TEST_P(FirstShow, TheFirstFrameAfterTheTabShowsThePanelWhole)
{
    // Activating first makes the focus settle before the first grab, so both grabs show the same
    // focus.
    window.activateWindow(); // the focus settles first, so both frames agree on it
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget *panel = window.panel(GetParam());
    QTest::mousePress(tab(GetParam()), Qt::LeftButton);
    // Grabbed with no events processed after the press: the panel exactly as first drawn.
    const QImage first = panel->grab().toImage();

    QTest::mousePress(tab(0), Qt::LeftButton);
    QTest::mousePress(tab(GetParam()), Qt::LeftButton);
    // After leaving the panel and coming back, the events are processed so the second grab shows
    // the panel as it stays.
    QCoreApplication::processEvents();
    EXPECT_EQ(frontPanel(window), panel);
    EXPECT_FALSE(isEmptyPanel(first));
    EXPECT_EQ(first, panel->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Calculators, FirstShow, ::testing::Values(2, 4, 5, 6, 7, 8, 9),
                         [](const auto &test) { return "Tab" + std::to_string(test.param); });

TEST_F(FormMainTest, AnyButtonOnATabOrItsCaptionBringsItsPanelForward)
{
    const struct {
        int tab;
        bool onCaption;
        Qt::MouseButton button;
        const char *panel;
    } cases[] = {
        {7, false, Qt::LeftButton, "Picture_Stock"},
        {5, true, Qt::LeftButton, "Picture_Car"},
        {2, false, Qt::RightButton, "Picture_House"},
        {9, true, Qt::MiddleButton, "Picture_Life"},
        {3, false, Qt::LeftButton, "Picture_Loan"},
        {0, true, Qt::RightButton, "Picture_Normal"},
    };
    // Read from the built program folder; after each press, tab pictures must match exactly one of
    // these two.
    const QImage down(builtAppDir() + "/Res/Image/Tab_Down.jpg");
    const QImage normal(builtAppDir() + "/Res/Image/Tab_Normal.jpg");
    for (const auto &c : cases) {
        // The caption and the picture are different types, so the cast gives the conditional one
        // type.
        QWidget *target = c.onCaption ? static_cast<QWidget *>(window.tabs().caption(c.tab)) : tab(c.tab);
        // (5, 5) lies inside both a tab picture and its caption.
        QTest::mousePress(target, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(frontPanel(window), find(c.panel)) << "tab " << c.tab;
        for (int i = 0; i < 界面TAB::kTabCount; ++i)
            EXPECT_EQ(tab(i)->picture().toImage(), i == c.tab ? down : normal) << "tab " << c.tab << ", picture " << i;
    }
}

TEST_F(FormMainTest, SwitchingKeepsTypedTextAndTheFocus)
{
    QTest::mousePress(tab(7), Qt::LeftButton);
    auto *price = find<QLineEdit>("Text_Stock_Value(0)");
    ASSERT_NE(price, nullptr);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    price->setFocus();
    // Typed through key events into the focused field, as a user would.
    QTest::keyClicks(price, "12.5");
    ASSERT_EQ(price->text(), "12.5");

    QTest::mousePress(tab(6), Qt::LeftButton);
    // Leaving and returning must neither rebuild the panel's fields nor move the focus.
    QTest::mousePress(tab(7), Qt::LeftButton);
    EXPECT_EQ(price->text(), "12.5");
    EXPECT_EQ(QApplication::focusWidget(), price);
}

// The window's own wiring of a calculator: its load step ran, and its list
// and its "计算" answer real input.
TEST_F(FormMainTest, TheStockPanelAnswersInTheRealWindow)
{
    QTest::mousePress(tab(7), Qt::LeftButton);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *market = find<QComboBox>("Combo_交易对象");
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(find<QComboBox>("Combo_计算项目")->currentText(), "计算股票投资损益");

    market->setFocus();
    // Down moves the combo box to its next market, and the unit label follows it.
    QTest::keyClick(market, Qt::Key_Down);
    EXPECT_EQ(find<QLabel>("Label_Stock_Tips(9)")->text(), "美元");

    const struct {
        int index;
        const char *keys;
    } inputs[] = {{0, "10"}, {1, "1000"}, {2, "0.3"}, {5, "12"}};
    for (const auto &input : inputs) {
        auto *field = find<QLineEdit>(forms::arrayName("Text_Stock_Value", input.index));
        // Clicked first so that the field has the focus when the keys arrive.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, 9));
        QTest::keyClicks(field, input.keys);
    }
    QTest::mouseClick(find<QPushButton>("Command_Stock_WorkOut"), Qt::LeftButton);

    QStringList outputs;
    for (int index : {6, 7, 8, 9})
        outputs << find<QLineEdit>(forms::arrayName("Text_Stock_Value", index))->text();
    EXPECT_EQ(outputs, QStringList({"35", "54", "89", "1911"})); // 上海B股
    // The first sound played after the calculation.
    EXPECT_EQ(voice.played.first(), "1.wav");
}

TEST(FormMainAccessibility, PanelsAreNamedAfterTheirTabs)
{
    RecordingVoice voice;
    // Built without Load or show: the names are set when the window is constructed.
    Form_Main window(builtAppDir(), Settings::shipped(), voice);
    for (int i = 0; i < 界面TAB::kTabCount; ++i) {
        EXPECT_EQ(window.panel(i)->accessibleName(), 界面TAB::TabColumn::captionOf(i));
        EXPECT_EQ(window.tabs().caption(i)->text(), 界面TAB::TabColumn::captionOf(i));
    }
    EXPECT_EQ(window.panel(7)->objectName(), "Picture_Stock");
}

// The update library's notice reaches the browser program through the window.
TEST(FormMainBrowser, OpensOnlyWebPagesAskedForByNameWithTheBrowserProgram)
{
    QTemporaryDir dir;
    const QString browser = dir.filePath("browser.sh"), args = dir.filePath("args.txt");
    QFile script(browser);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Appends the argument count and then each argument, one per line, so the file shows exactly
    // what the window passed to the browser program.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + QFile::encodeName(args) + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RecordingVoice voice;
    Form_Main window(builtAppDir(), Settings{"tessaro.example", browser}, voice);

    for (const char *page : {"file:///usr/bin/xterm", "javascript:alert(1)", "https://tessaro.example/download.html"})
        EXPECT_TRUE(QMetaObject::invokeMethod(&window, "openInBrowser", Q_ARG(QUrl, QUrl(page)))) << page;
    QByteArray heard;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile file(args);
        heard = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The https page was asked for last, so waiting for its line also gives time for any
        // earlier call to have reached the file.
        return heard.endsWith(".html\n");
    }, 10000));
    // One call with one argument: the file and javascript addresses never reached the browser
    // program.
    EXPECT_EQ(heard, "1\nhttps://tessaro.example/download.html\n");
}

TEST(QtChinese, QtsOwnTextsAreChinese)
{
    // Qt's own texts, checked in the tests below, come out in Chinese only once this returns true.
    ASSERT_TRUE(loadQtChinese(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "确定");
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), "复制(&C)");
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Paste"), "粘贴(&P)");
}

class FormMainOwnFolderTest : public ::testing::Test {
protected:
    RecordingVoice voice;
    AppFolderCopy folder;
};

TEST_F(FormMainOwnFolderTest, ThePictureFilesAreReadOnceAtTheFirstPress)
{
    Form_Main window(folder.path(), Settings::shipped(), voice);
    // The pictures are replaced after the window is built but before the first press, so green and
    // blue are what the press must read.
    folder.replace("Tab_Down.jpg", solid(Qt::green));
    folder.replace("Tab_Normal.jpg", solid(Qt::blue));
    const QImage down(folder.imageDir() + "/Tab_Down.jpg");
    const QImage normal(folder.imageDir() + "/Tab_Normal.jpg");
    QTest::mousePress(window.tabs().picture(7), Qt::LeftButton);

    folder.replace("Tab_Down.jpg", solid(Qt::red));
    folder.replace("Tab_Normal.jpg", solid(Qt::yellow));
    QTest::mousePress(window.tabs().picture(2), Qt::LeftButton);
    // Pressing the selected tab again must not read the files either.
    QTest::mousePress(window.tabs().picture(2), Qt::LeftButton); // the tab already selected

    for (int i = 0; i < 界面TAB::kTabCount; ++i)
        EXPECT_EQ(window.tabs().picture(i)->picture().toImage(), i == 2 ? down : normal) << "tab " << i;
}

TEST_F(FormMainOwnFolderTest, WithTheSelectedLookReadTheArtMarksTheTab)
{
    Form_Main window(folder.path(), Settings::shipped(), voice);
    // With both pictures readable, no tab is marked, not even the pressed one.
    QTest::mousePress(window.tabs().picture(2), Qt::LeftButton);
    for (int i = 0; i < 界面TAB::kTabCount; ++i)
        EXPECT_FALSE(window.tabs().picture(i)->isMarked()) << "tab " << i;
}

// How Res/Image can fail the program.
struct MissingArt {
    const char *name;
    void (*spoil)(const AppFolderCopy &folder);
};

void PrintTo(const MissingArt &c, std::ostream *os)
{
    *os << c.name;
}

// The selected look removed, the whole folder removed, or either picture cut to 10 bytes.
const MissingArt kMissingArt[] = {
    {"NoSelectedLook", [](const AppFolderCopy &f) { QFile::remove(f.imageDir() + "/Tab_Down.jpg"); }},
    {"NoPicturesAtAll", [](const AppFolderCopy &f) { QDir(f.imageDir()).removeRecursively(); }},
    {"SelectedLookTruncated", [](const AppFolderCopy &f) { QFile(f.imageDir() + "/Tab_Down.jpg").resize(10); }},
    {"NormalLookUnreadable", [](const AppFolderCopy &f) { QFile(f.imageDir() + "/Tab_Normal.jpg").resize(10); }},
};

class TabArtMissing : public FormMainOwnFolderTest, public ::testing::WithParamInterface<MissingArt> {};

// The pressed tab, and only it, looks selected; the panel still comes forward.
TEST_P(TabArtMissing, OnlyThePressedTabLooksSelected)
{
    // Spoiled before the window is built, so the window never sees the full pictures.
    GetParam().spoil(folder);
    Form_Main window(folder.path(), Settings::shipped(), voice);
    window.show();
    QTest::mousePress(window.tabs().picture(7), Qt::LeftButton);
    // Tab 7 was selected first, so this also checks that it no longer looks selected.
    QTest::mousePress(window.tabs().picture(2), Qt::LeftButton);

    EXPECT_EQ(frontPanel(window), window.panel(2));
    const QImage designDown(":/art/Tab_Down.jpg");
    // Only red and green are compared, each within 24 of the marker, at (3, 20), near the left
    // edge halfway down a 40-pixel tab.
    const QRgb marker = qRgb(0x3f, 0xae, 0x49);
    for (int i = 0; i < 界面TAB::kTabCount; ++i) {
        const QImage shown = window.tabs().picture(i)->grab().toImage();
        // The green bar along the left edge, from the art or drawn.
        const bool looksSelected = qAbs(qGreen(shown.pixel(3, 20)) - qGreen(marker)) < 24
                                   && qAbs(qRed(shown.pixel(3, 20)) - qRed(marker)) < 24;
        EXPECT_EQ(looksSelected, i == 2) << "tab " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TabArtMissing, ::testing::ValuesIn(kMissingArt),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(FormMainOwnFolderTest, ASelectedLookThatIsAFifoIsNotWaitedFor)
{
    const QString down = folder.imageDir() + "/Tab_Down.jpg";
    QFile art(down);
    ASSERT_TRUE(art.open(QIODevice::ReadOnly));
    const QByteArray jpeg = art.readAll();
    art.close();
    QFile::remove(down);
    // The selected look now has the same bytes, fed through a named pipe at the same path.
    FifoFeeder fifo(down, jpeg);
    ASSERT_TRUE(fifo.made());

    Form_Main window(folder.path(), Settings::shipped(), voice);
    QTest::mousePress(window.tabs().picture(2), Qt::LeftButton);
    // The pressed tab is marked and shows no picture, so the press returned without taking the
    // picture from the pipe.
    EXPECT_TRUE(window.tabs().picture(2)->isMarked());
    EXPECT_TRUE(window.tabs().picture(2)->picture().isNull());
}

} // namespace
