#pragma once
// A line of a pane's display: a read-only text field, so screen readers and
// tests read what it shows, right-aligned, whose font shrinks from its
// largest size until the text fits (a long number keeps every digit visible).
#include <QLineEdit>

namespace panekit {

class DisplayLine : public QLineEdit {
    Q_OBJECT
public:
    // name is the objectName, accessibleName what a screen reader calls it.
    DisplayLine(const QString &name, const QString &accessibleName, int largestPixels, int smallestPixels,
                QWidget *parent);

    // Shows text (when it differs from what is shown).
    void showText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void fit();

    int largest_;
    int smallest_;
};

} // namespace panekit
