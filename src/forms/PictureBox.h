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
    // Shows the picture; false leaves the previous picture when the file is
    // missing or unreadable.
    bool loadPicture(const QString &path);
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

} // namespace forms
