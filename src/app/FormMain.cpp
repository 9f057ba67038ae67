#include "app/FormMain.h"

#include "app/AdStrip.h"
#include "app/SiteLink.h"
#include "app/Tabs.h"
#include "calc/health/BearingPanel.h"
#include "calc/health/BodyPanel.h"
#include "calc/health/LifePanel.h"
#include "calc/money/BankPanel.h"
#include "calc/money/CarPanel.h"
#include "calc/money/HousePanel.h"
#include "calc/money/StockPanel.h"
#include "entry/PaneVoiceBridge.h"
#include "forms/Controls.h"
#include "forms/PictureBox.h"
#include "forms/Stacking.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <algorithm>
#include <QPainter>

namespace {

constexpr int kClientWidth = 10425, kClientHeight = 8505;
constexpr unsigned kBackColor = 0x00FBFDFB;
constexpr unsigned kLinkColor = 0x00C00000;

// The window's art, painted rather than decoded from pictures at start:
// white behind the advertising strip, a hairline under it, then a light-blue
// fall-off; the bottom pixel row keeps the back colour.
constexpr QSize kArtSize{695, 566};
constexpr int kStripHeight = 59;
constexpr QColor kHairline{0xcf, 0xe1, 0xf2};
constexpr QColor kFallOffTop{0xf4, 0xf9, 0xfe}, kFallOffFoot{0xdc, 0xea, 0xf7};
// The panels' border: a blue line, a paler one inside it, white within.
constexpr QColor kBorderLine{0x9d, 0xbf, 0xdf}, kBorderInnerLine{0xe6, 0xf0, 0xfa};

void paintArt(QPainter &painter)
{
    painter.fillRect(0, 0, kArtSize.width(), kStripHeight, Qt::white);
    // Pixel centres: the first row below the strip is the top colour, the last the foot.
    QLinearGradient fallOff(0, kStripHeight + 0.5, 0, kArtSize.height() - 0.5);
    fallOff.setColorAt(0, kFallOffTop);
    fallOff.setColorAt(1, kFallOffFoot);
    painter.fillRect(0, kStripHeight, kArtSize.width(), kArtSize.height() - kStripHeight, fallOff);
    painter.fillRect(0, kStripHeight, kArtSize.width(), 1, kHairline);
}

class PanelBorder : public forms::PictureBox {
public:
    using forms::PictureBox::PictureBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(kBorderLine);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(kBorderInnerLine);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

// A panel holds a calculator of this program or a pane drawn by a library.
struct PanelRow {
    const char *name;
    int tabIndex;
    std::unique_ptr<CalculatorPanel> (*make)(const PanelContext &);
    const char *paneLibrary;
};

// The ten panels, stacked at one spot. The panes' Init runs in this order
// before the window shows (their UnInit at the end in the same order); a
// calculator is built when its tab is first shown. Tab 0's panel ends up in
// front.
const PanelRow kPanels[] = {
    {"Picture_Car", 5, makePanel<购车计算::CarPanel>, nullptr},
    {"Picture_Stock", 7, makePanel<股票计算::StockPanel>, nullptr},
    {"Picture_House", 2, makePanel<购房能力评估计算::HousePanel>, nullptr},
    {"Picture_Bank", 6, makePanel<银行利息计算::BankPanel>, nullptr},
    {"Picture_Life", 9, makePanel<寿命计算::LifePanel>, nullptr},
    {"Picture_Body", 4, makePanel<身体质量指数计算::BodyPanel>, nullptr},
    {"Picture_Bearing", 8, makePanel<人品计算::BearingPanel>, nullptr},
    {"Picture_Loan", 3, nullptr, "Morvane"},          // 房贷计算
    {"Picture_Accounting", 1, nullptr, "Tillobar"},   // 财会计算
    {"Picture_Normal", 0, nullptr, "Quenster"},       // 普通计算
};
constexpr forms::TwipsRect kPanelRect{1950, 1110, 8295, 7245};
constexpr int kFrontTab = 0;

} // namespace

Form_Main::Form_Main(const QString &appDir, const Settings &settings, Voice &voice)
    : appDir_(appDir), settings_(settings), voice_(voice), updateLibrary_(appDir)
{
    setObjectName(QStringLiteral("Form_Main"));
    setWindowTitle(QStringLiteral("Tessaro"));
    setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::px(kClientWidth), forms::px(kClientHeight));
    QPalette p = palette();
    p.setColor(QPalette::Window, forms::bgr(kBackColor));
    setPalette(p);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("宋体"));
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12); // 9 points at 96 dpi
    setFont(font);

    createFixedControls();
    createPanels();
    tabs_ = std::make_unique<界面TAB::TabColumn>(this, panels_, appDir);
    tabs_->onShowing = [this](int tabIndex) { buildCalculator(tabIndex); };

    timerUpdate_.setObjectName(QStringLiteral("Timer_Update"));
    timerUpdate_.setInterval(5000);
    bindEvents();
    timerUpdate_.start();
}

Form_Main::~Form_Main() = default;

void Form_Main::createFixedControls()
{
    adStrip_ = new AdStrip(this);
    forms::place(adStrip_, {0, 0, 10425, 885});

    auto *border = new PanelBorder(this);
    border->setObjectName(QStringLiteral("Image_Border"));
    border->setAutoFillBackground(false);
    forms::place(border, {1890, 1020, 8415, 7365});

    siteLink_ = forms::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("访问官网"), {320, 8040, 1455, 255},
                                 kLinkColor, Qt::AlignRight);
    forms::setHeadingFont(siteLink_, true);
    siteLink_->setCursor(Qt::PointingHandCursor);
    siteLink_->setAccessibleName(siteLink_->text());
}

void Form_Main::createPanels()
{
    auto *paneVoice = new PaneVoiceBridge(voice_, appDir_, this);
    for (const PanelRow &row : kPanels) {
        auto *panel = new forms::PictureBox(this);
        panel->setObjectName(QString::fromLatin1(row.name));
        panel->setBackColor(forms::bgr(kBackColor));
        forms::place(panel, kPanelRect);
        panel->setAccessibleName(界面TAB::TabColumn::captionOf(row.tabIndex));
        panels_[row.tabIndex] = panel;
        if (row.paneLibrary) {
            panes_[row.tabIndex] = std::make_unique<PaneLibrary>(appDir_, QString::fromLatin1(row.paneLibrary), panel);
            paneVoice->hangOn(panel);
        }
    }
    forms::bringToFront(panels_[kFrontTab]);
}

// The seven calculators are covered at start, so each is built, wired and
// loaded (its own start state, the clock read then) when its tab is first
// shown, before its panel comes forward: the click's first paint shows it.
// The panel is hidden meanwhile, so its controls show with it as they would
// with a window not yet shown.
void Form_Main::buildCalculator(int tabIndex)
{
    const auto row = std::find_if(std::begin(kPanels), std::end(kPanels),
                                  [tabIndex](const PanelRow &r) { return r.tabIndex == tabIndex; });
    if (!row->make || calculators_[tabIndex])
        return;
    forms::PictureBox *panel = panels_[tabIndex];
    panel->hide();
    auto &calculator = calculators_[tabIndex] = row->make({panel, voice_});
    calculator->bind();
    calculator->load();
    panel->show();
}

// The event table: each event forwards to one procedure.
void Form_Main::bindEvents()
{
    connect(&timerUpdate_, &QTimer::timeout, this, &Form_Main::CheckForUpdate);
    siteLink_->onClick = [this] { OpenSitePage(settings_.browserProgram, settings_.sitePage()); };
    adStrip_->onOpenLink = [this](const QUrl &page) { OpenSitePage(settings_.browserProgram, page); };
    for (int i = 0; i < 界面TAB::kTabCount; ++i) {
        tabs_->picture(i)->onMouseDown = [this, i](Qt::MouseButton) { tabs_->SwitchTab(i); };
        tabs_->caption(i)->onMouseDown = [this, i](Qt::MouseButton) { tabs_->SwitchTab(i); };
    }
}

QStringList Form_Main::paneLibraries()
{
    QStringList names;
    for (const PanelRow &row : kPanels)
        if (row.paneLibrary)
            names << QString::fromLatin1(row.paneLibrary);
    return names;
}

void Form_Main::Load()
{
    ShowAdPage(*adStrip_, settings_.adPage());
    for (const PanelRow &row : kPanels)
        if (const auto &pane = panes_[row.tabIndex])
            pane->OpenPane();
}

void Form_Main::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    for (const PanelRow &row : kPanels)
        if (const auto &pane = panes_[row.tabIndex])
            pane->ClosePane();
}

void Form_Main::CheckForUpdate()
{
    updateLibrary_.DoUpdate(this, settings_.updateDescriptor().toString(QUrl::FullyEncoded));
    timerUpdate_.stop();
}

void Form_Main::openInBrowser(const QUrl &page)
{
    if (isWebAddress(page))
        OpenSitePage(settings_.browserProgram, page);
}

void Form_Main::bringForward()
{
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void Form_Main::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArt(painter);
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &Form_Main::firstPainted);
    }
}

void Form_Main::closeEvent(QCloseEvent *e)
{
    Unload();
    e->accept();
}
