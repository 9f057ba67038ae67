#pragma once
// A host panel where the window puts it (130,74, 553×483, in a 695×567
// window in its font) with the program's voice hung on it as the window hangs
// it, driven like a user would: by the accessible names a screen reader hears.
#include "entry/PaneVoiceBridge.h"
#include "support/RecordingVoice.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>

// What a pane library's Init is given: the panel's native window id, cut to 32 bits.
inline int32_t handleOf(QWidget *w) { return int32_t(uint32_t(w->winId())); }
// What a pane library built in the widget.
inline QList<QWidget *> builtIn(QWidget *w) { return w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }

class HostPanel {
public:
    HostPanel() : bridge(voice, dir.path(), nullptr)
    {
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(12);
        window.setFont(font);
        window.resize(695, 567);
        panel->setGeometry(130, 74, 553, 483);
        bridge.hangOn(panel);
    }
    HostPanel(const HostPanel &) = delete;
    HostPanel &operator=(const HostPanel &) = delete;

    // A widget of the pane by its accessible name.
    template <class T> T *named(const QString &accessibleName) const
    {
        for (T *w : panel->findChildren<T *>())
            if (w->accessibleName() == accessibleName)
                return w;
        return nullptr;
    }
    QPushButton *key(const QString &caption) const { return named<QPushButton>(caption); }

    // "12 + 3 =": each word a button's name; a word of digits clicks them one
    // by one. Near the button's left end, where a check box or an option has
    // its mark: they react there only.
    void click(const char *keys) const
    {
        for (const QString &word : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
            const bool whole = named<QAbstractButton>(word) != nullptr;
            for (const QString &name : whole ? QStringList{word} : word.split(QString(), Qt::SkipEmptyParts)) {
                QAbstractButton *b = named<QAbstractButton>(name);
                ASSERT_NE(b, nullptr) << name.toStdString();
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(b->width() / 2, 12), b->height() / 2));
            }
        }
    }

    QTemporaryDir dir;
    RecordingVoice voice;
    PaneVoiceBridge bridge;
    QWidget window;
    QWidget *panel = new QWidget(&window);
};
