#pragma once
// The one window: advertising strip, tab column, ten stacked panels, the
// site link and Timer_Update (Timer_Life is the life panel's own). Its event
// table forwards each event to one procedure of a panel or module; the
// window itself holds no logic.
#include "app/OutsideLibraries.h"
#include "app/Settings.h"
#include "calc/CalculatorPanel.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class AdStrip;
class Voice;
namespace forms { class Label; class PictureBox; }
namespace 界面TAB { class TabColumn; }

class Form_Main : public QWidget {
    Q_OBJECT
public:
    Form_Main(const QString &appDir, const Settings &settings, Voice &voice);
    ~Form_Main() override;

    // The start-up steps run before the window is shown: the panes' Init.
    void Load();
    // The pane libraries' names, in the order of their Init.
    static QStringList paneLibraries();
    // Shows, restores from minimized and raises the window (a later start asked).
    void bringForward();
    // Opens an http(s) page with the browser program, as the site link does;
    // invokable by name for the update library's notice.
    Q_INVOKABLE void openInBrowser(const QUrl &page);

    forms::PictureBox *panel(int tabIndex) const { return panels_[tabIndex]; }
    界面TAB::TabColumn &tabs() { return *tabs_; }
    AdStrip &adStrip() { return *adStrip_; }
    QTimer &timerUpdate() { return timerUpdate_; }

signals:
    // Once, when the window has been painted for the first time.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void createPanels();
    void buildCalculator(int tabIndex);
    void createFixedControls();
    void bindEvents();
    void Unload();
    void CheckForUpdate();

    QString appDir_;
    Settings settings_;
    Voice &voice_;
    std::array<forms::PictureBox *, 10> panels_{};
    AdStrip *adStrip_ = nullptr;
    forms::Label *siteLink_ = nullptr;
    std::unique_ptr<界面TAB::TabColumn> tabs_;
    std::array<std::unique_ptr<CalculatorPanel>, 10> calculators_;
    std::array<std::unique_ptr<PaneLibrary>, 10> panes_;
    UpdateLibrary updateLibrary_;
    QTimer timerUpdate_;
    bool painted_ = false;
    bool unloaded_ = false;
};
