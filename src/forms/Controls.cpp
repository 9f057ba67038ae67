/*
 * Builds the window's labels, buttons and lines from twips rectangles, naming each control and
 * converting its BGR colour value through bgr. Label adds mouse-down and click callbacks on top of
 * QLabel.
 */
#include "forms/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

QString arrayName(const QString &array, int index)
{
    // "Text_Stock_Value" and 0 give "Text_Stock_Value(0)".
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

Label::Label(const QString &name, const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setObjectName(name);
}

void Label::mousePressEvent(QMouseEvent *e)
{
    if (onMouseDown)
        onMouseDown(e->button());
    // The callback runs before QLabel's own handling of the press.
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    // A click needs the left button released inside the label; releasing after dragging off fires
    // nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

Label *makeLabel(QWidget *parent, const QString &name, const QString &text, TwipsRect r,
                 unsigned color, Qt::Alignment align)
{
    auto *label = new Label(name, text, parent);
    place(label, r);
    // Vertical centring is always added to the caller's horizontal alignment.
    label->setAlignment(align | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, bgr(color));
    label->setPalette(p);
    return label;
}

void setTextColor(QWidget *field, unsigned color)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Text, bgr(color));
    field->setPalette(p);
}

void setHeadingFont(QWidget *w, bool underline, int points)
{
    QFont f(QStringLiteral("宋体"), points);
    // The list sets the fallback order when the first family is absent.
    f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    f.setBold(true);
    f.setUnderline(underline);
    w->setFont(f);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QString &toolTip, TwipsRect r)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    place(button, r);
    return button;
}

namespace {

class Line : public QWidget {
public:
    Line(QColor color, LineStyle style, QWidget *parent) : QWidget(parent), color_(color), style_(style)
    {
        // Clicks pass through the line to the controls under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(color_, 1, style_ == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine));
        // The widget is one pixel high, so its top row is the whole line.
        painter.drawLine(0, 0, width(), 0);
    }

private:
    QColor color_;
    LineStyle style_;
};

} // namespace

QWidget *makeLine(QWidget *parent, const QString &name, int x1, int x2, int y, unsigned color,
                  LineStyle style)
{
    auto *line = new Line(bgr(color), style, parent);
    line->setObjectName(name);
    // Each end is rounded on its own: x1 100 and x2 400 give 7 and 27, so a width of 20 pixels.
    line->setGeometry(px(x1), px(y), px(x2) - px(x1), 1);
    return line;
}

} // namespace forms
