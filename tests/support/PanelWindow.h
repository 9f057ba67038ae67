#pragma once
// A calculator panel on a shown, active plain widget the size of the window's
// panels, bound and loaded as the window binds and loads it, and driven like
// a user would: clicks, keys and buttons.
#include "calc/CalculatorPanel.h"
#include "forms/TextField.h"
#include "forms/Twips.h"
#include "support/MessageRecorder.h"
#include "support/RecordingVoice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

template <typename P>
class PanelWindow {
public:
    PanelWindow()
    {
        panel.bind();
        picture.resize(forms::px(8295), forms::px(7245));
        picture.show();
        picture.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&picture));
        panel.load();
    }
    PanelWindow(const PanelWindow &) = delete;
    PanelWindow &operator=(const PanelWindow &) = delete;

    // A control of the panel by its design name.
    template <typename W = QWidget>
    W *find(const QString &name) const
    {
        W *w = picture.findChild<W *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }

    // Element index of the panel's field array.
    forms::TextField *field(int index) const { return panel.fields.field(index); }
    QString text(int index) const { return field(index)->text(); }

    // Clicks near the left end of a text field, then types; "\b" is
    // Backspace. On a panel that selects on entry the keys replace the text.
    void type(QLineEdit *field, const QString &keys) const
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClicks(field, keys);
    }
    void type(int index, const QString &keys) const { type(field(index), keys); }

    // Moves a list's choice with the keyboard, as a user would: each key is
    // a choice of its own.
    void pick(QComboBox *list, Qt::Key key, int times = 1) const
    {
        list->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(list, key);
    }

    void press(QAbstractButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }

    RecordingVoice voice;
    MessageRecorder messages;
    QWidget picture;
    P panel{{&picture, voice}};
};
