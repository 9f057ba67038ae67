/*
 * A surface filled with its palette's window colour, over which paintEvent draws the picture at
 * the top left or stretched to the box. LoadPicture decodes a size-limited file read, and a
 * mouse-down callback runs before QWidget's own handling.
 */
#include "forms/PictureBox.h"

#include "forms/ResourceFile.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {
// Far above any picture of a control; a file above it is no picture of ours.
constexpr qint64 kMaxPictureFileBytes = 4 << 20;
} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Qt fills the window colour before paintEvent, so setBackColor shows with or without a
    // picture.
    setAutoFillBackground(true);
}

void PictureBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // Without a picture only the filled background shows.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    if (onMouseDown)
        onMouseDown(e->button());
    QWidget::mousePressEvent(e);
}

QPixmap LoadPicture(const QString &path)
{
    QPixmap picture;
    // Empty data fails to decode, which leaves the picture null.
    picture.loadFromData(readResourceFile(path, kMaxPictureFileBytes));
    return picture;
}

} // namespace forms
