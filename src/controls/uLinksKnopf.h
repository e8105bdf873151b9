#pragma once
// A push button whose icon and caption stand at its left edge, after a
// margin, as in a column of actions; Qt's own buttons centre them. Drawn by
// hand rather than through a style sheet, which gives the window a style of
// its own to build and to draw every control with.
#include <QPushButton>

class TLinksKnopf : public QPushButton {
    Q_OBJECT
public:
    TLinksKnopf(const QString& text, int rand, QWidget* parent);
    TLinksKnopf(const QIcon& icon, const QString& text, int rand, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int m_rand;
};
