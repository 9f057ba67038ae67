#pragma once
// A plain surface with a back colour and, optionally, a picture drawn at its
// top left corner. The window's panels and tabs are picture boxes.
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace forms {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setBackColor(const QColor &color);
    // A null picture leaves the back colour alone.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }
    // Draw the picture stretched to the whole box instead of at its size.
    void setStretch(bool stretch);

    std::function<void(Qt::MouseButton)> onMouseDown;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
};

// The picture in the file at path; a null picture when the file is missing,
// unreadable, no regular file or too large to be a picture.
QPixmap LoadPicture(const QString &path);

} // namespace forms
