/*
 * Builds a notice frame as a child of the given window, holding a bold title, a version line, the
 * notes and two buttons, with every part made as a child of the frame so it goes when the frame
 * goes. The width is fixed first so that adjustSize gives the word-wrapped labels their height,
 * and the frame is then placed at the window's bottom right, shown, raised and announced to
 * accessibility as an alert. "前往下载" passes descriptor.page to the window's openInBrowser by name.
 * "关闭" closes the frame, and WA_DeleteOnClose then deletes it.
 */
#include "update/UpdateNotice.h"

#include <QAccessible>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace update {

namespace {

// Set as a fixed width before adjustSize, so the wrapped labels take the height they need at 320
// px.
constexpr int kWidth = 320;       // px
constexpr int kMargin = 22;       // px from the window's right and bottom edges
constexpr int kNotesLines = 4;    // shown at once; longer notes scroll

QLabel *addLabel(QWidget *notice, const char *name, const QString &text)
{
    auto *label = new QLabel(text, notice);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText); // never markup from the network
    label->setWordWrap(true);
    return label;
}

QPlainTextEdit *addNotes(QWidget *notice, const QString &notes)
{
    auto *view = new QPlainTextEdit(notes, notice);
    view->setObjectName(QStringLiteral("Text_Update_Notes"));
    view->setAccessibleName(QStringLiteral("更新说明"));
    view->setReadOnly(true);
    // Frame and document margin on both top and bottom; documentMargin is a qreal and is cut to
    // int. With a frame of 1, a margin of 4 and a line spacing of 17, the height is 17 * 4 + 10 =
    // 78.
    const int margins = 2 * (view->frameWidth() + int(view->document()->documentMargin()));
    view->setFixedHeight(view->fontMetrics().lineSpacing() * kNotesLines + margins);
    // Hidden when there are no notes, so the box layout gives it no room and the buttons sit under
    // the version line.
    view->setVisible(!notes.isEmpty());
    return view;
}

QPushButton *addButton(QWidget *notice, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, notice);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    return button;
}

} // namespace

QWidget *showUpdateNotice(QWidget *window, const Descriptor &descriptor, const QVersionNumber &programVersion)
{
    auto *notice = new QFrame(window);
    notice->setObjectName(QStringLiteral("Frame_Update"));
    // Without this, "关闭" would only hide the frame, and it would stay among the window's children.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setAccessibleName(QStringLiteral("发现新版本"));
    // It lies over the window's panels, which may be native windows; an alien
    // notice would stay under them.
    notice->setAttribute(Qt::WA_NativeWindow);
    // The selector matches only the object named Frame_Update, so the labels and buttons keep
    // their own look.
    notice->setStyleSheet(QStringLiteral("#Frame_Update { background: white; border: 1px solid #9dbfdf; }"));

    QLabel *title = addLabel(notice, "Label_Update_Title", QStringLiteral("发现新版本"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QLabel *version = addLabel(notice, "Label_Update_Version",
                               QStringLiteral("新版本 %1 已经发布，当前版本为 %2。")
                                   .arg(descriptor.version.toString(), programVersion.toString()));
    QPlainTextEdit *notes = addNotes(notice, descriptor.notes);
    QPushButton *download = addButton(notice, "Command_Update_Download", QStringLiteral("前往下载"));
    QPushButton *close = addButton(notice, "Command_Update_Close", QStringLiteral("关闭"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(download);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(notice);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(notes);
    layout->addLayout(buttons);

    // Copied by value into the lambda, so the click does not depend on the descriptor reference
    // outliving this call.
    const QUrl page = descriptor.page;
    // The window is the context, so the connection ends with the window. The call goes by method
    // name; if the window has no invokable openInBrowser(QUrl), nothing opens. The click does not
    // close the notice.
    QObject::connect(download, &QPushButton::clicked, window, [window, page] {
        QMetaObject::invokeMethod(window, "openInBrowser", Q_ARG(QUrl, page));
    });
    QObject::connect(close, &QPushButton::clicked, notice, &QWidget::close);

    notice->setFixedWidth(kWidth);
    notice->adjustSize();
    // Computed once, from the sizes at this moment. With a 695×567 window and a 320×150 notice, it
    // lands at (353, 395).
    notice->move(window->width() - notice->width() - kMargin, window->height() - notice->height() - kMargin);
    notice->show();
    // Raised after show, so it lies above sibling panels that were shown earlier.
    notice->raise();
    QAccessibleEvent shown(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    return notice;
}

} // namespace update
