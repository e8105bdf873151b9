#pragma once
// A hoof stance picture: one of our stance drawings (resources/stellung),
// scaled into the widget inside a frame whose pen is 1 or, for the chosen
// picture, 2 pixels wide. Without a stance the picture is white.
#include <QString>
#include <QWidget>

// The drawing of a stance 1 to 5 of the front (vorne) or hind legs, and its
// text ("regelmäßig" …); empty for any other stance.
QString stellungsBildName(bool vorne, int stellung);
QString stellungsText(bool vorne, int stellung);

class TStellungsBild : public QWidget {
    Q_OBJECT
public:
    explicit TStellungsBild(QWidget* parent = nullptr);

    // The drawing shown; an empty name shows white.
    void setzeBild(const QString& bildName);
    const QString& bildName() const { return m_bild; }
    void setzeRahmenBreite(int breite);
    int rahmenBreite() const { return m_rahmen; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void geklickt();
    void doppelGeklickt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    QString m_bild;
    int m_rahmen = 1;
};
