#include "app/FormMain.h"

#include "app/AdStrip.h"
#include "app/SiteLink.h"
#include "app/Tabs.h"
#include "calc/money/StockPanel.h"
#include "entry/NumericFields.h"
#include "forms/Controls.h"
#include "forms/PictureBox.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

constexpr int kClientWidth = 10425, kClientHeight = 8505;
constexpr unsigned kBackColor = 0x00FBFDFB;
constexpr unsigned kLinkColor = 0x00C00000;

struct PanelDesign {
    const char *name;
    int tabIndex;
};

// Stacked in this order at one spot; the first one ends up in front.
constexpr PanelDesign kPanels[] = {
    {"Picture_Normal", 0}, {"Picture_Accounting", 1}, {"Picture_House", 2}, {"Picture_Loan", 3},
    {"Picture_Body", 4},   {"Picture_Car", 5},        {"Picture_Bank", 6},  {"Picture_Stock", 7},
    {"Picture_Bearing", 8}, {"Picture_Life", 9},
};
constexpr forms::TwipsRect kPanelRect{1950, 1110, 8295, 7245};

enum Tab : int { Normal = 0, Accounting = 1, Loan = 3, Stock = 7 };

} // namespace

Form_Main::Form_Main(const QString &appDir, const Settings &settings, Voice &voice)
    : appDir_(appDir), settings_(settings), background_(QStringLiteral(":/art/background.jpg")),
      updateLibrary_(appDir)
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
    stock_ = std::make_unique<股票计算::StockPanel>(panels_[Stock], voice);
    tabs_ = std::make_unique<界面TAB::TabColumn>(this, panels_, appDir);
    loanPane_ = std::make_unique<PaneLibrary>(appDir, QStringLiteral("Morvane"), panels_[Loan]);
    accountingPane_ = std::make_unique<PaneLibrary>(appDir, QStringLiteral("Tillobar"), panels_[Accounting]);
    normalPane_ = std::make_unique<PaneLibrary>(appDir, QStringLiteral("Quenster"), panels_[Normal]);

    timerUpdate_.setObjectName(QStringLiteral("Timer_Update"));
    timerUpdate_.setInterval(5000);
    timerLife_.setObjectName(QStringLiteral("Timer_Life"));
    timerLife_.setInterval(1000);
    bindEvents();
    timerUpdate_.start();
}

Form_Main::~Form_Main() = default;

void Form_Main::createFixedControls()
{
    adStrip_ = new AdStrip(this);
    forms::place(adStrip_, {0, 0, 10425, 885});

    auto *border = new forms::PictureBox(this);
    border->setObjectName(QStringLiteral("Image_Border"));
    border->setAutoFillBackground(false);
    border->setStretch(true);
    border->setPicture(QPixmap(QStringLiteral(":/art/border.jpg")));
    forms::place(border, {1890, 1020, 8415, 7365});

    siteLink_ = forms::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("访问官网"), {320, 8040, 1455, 255},
                                 kLinkColor, Qt::AlignRight);
    forms::setHeadingFont(siteLink_, true);
    siteLink_->setCursor(Qt::PointingHandCursor);
    siteLink_->setAccessibleName(siteLink_->text());
}

void Form_Main::createPanels()
{
    for (const auto &design : kPanels) {
        auto *panel = new forms::PictureBox(this);
        panel->setObjectName(QString::fromLatin1(design.name));
        panel->setBackColor(forms::bgr(kBackColor));
        forms::place(panel, kPanelRect);
        panel->setAccessibleName(界面TAB::TabColumn::captionOf(design.tabIndex));
        panels_[design.tabIndex] = panel;
    }
    panels_[Normal]->raise();
}

// The event table: each event forwards to one procedure.
void Form_Main::bindEvents()
{
    connect(&timerUpdate_, &QTimer::timeout, this, &Form_Main::CheckForUpdate);
    siteLink_->onClick = [this] { OpenSitePage(settings_.browserProgram, settings_.sitePage()); };
    for (int i = 0; i < 界面TAB::kTabCount; ++i) {
        tabs_->picture(i)->onMouseDown = [this, i](Qt::MouseButton) { tabs_->SwitchTab(i); };
        tabs_->caption(i)->onMouseDown = [this, i](Qt::MouseButton) { tabs_->SwitchTab(i); };
    }

    auto &stock = *stock_;
    bindFieldArray(stock.fields);
    connect(stock.workOut, &QPushButton::clicked, this, [&stock] { stock.WorkOutStock(); });
    connect(stock.reset, &QPushButton::clicked, this, [&stock] { stock.ResetInputs(); });
    connect(stock.zero, &QPushButton::clicked, this, [&stock] { stock.ZeroOutputs(); });
    stock.itemList->onClick = [&stock] { stock.ApplyStockItem(); };
    stock.marketList->onClick = [&stock] { stock.ApplyStockCurrency(); };
}

void Form_Main::Load()
{
    自定义方法::ShowAdPage(*adStrip_, settings_.adPage());
    stock_->InitStockPanel();
    loanPane_->OpenPane();
    accountingPane_->OpenPane();
    normalPane_->OpenPane();
}

void Form_Main::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    loanPane_->ClosePane();
    accountingPane_->ClosePane();
    normalPane_->ClosePane();
}

void Form_Main::CheckForUpdate()
{
    updateLibrary_.DoUpdate(this, settings_.updateDescriptor().toString(QUrl::FullyEncoded));
    timerUpdate_.stop();
}

void Form_Main::openInBrowser(const QUrl &page)
{
    if (page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https"))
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
    painter.drawPixmap(0, 0, background_);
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
