#pragma once
// The page "Photo(s)" of the horses window: the horse's photo files, a drop
// panel, and the buttons to add or delete photos and to record videos. A
// double click opens a photo in the picture viewer, paging through all of
// the horse's photos.
#include <QWidget>

class QLabel;
class QTreeWidget;
class QToolButton;

class TPferdFotoSeite : public QWidget {
    Q_OBJECT
public:
    explicit TPferdFotoSeite(QWidget* parent = nullptr);

    // 0: no stored horse, the page empty and its buttons off.
    void zeigePferd(int pferdId);
    void ladeFoto(const QString& datei);
    void btnFotoLadenClick();
    void btnFotoLoeschenClick();
    void btnVideoLadenClick();
    void zeigeFoto(int zeile);

    QTreeWidget* liste() const { return lstvFotosVideos; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fuelleListe();

    int m_pferd = 0;
    QTreeWidget* lstvFotosVideos = nullptr;
    QLabel* pnlFotoAblage = nullptr;
    QList<QToolButton*> m_knoepfe;
};
