#pragma once
// The disease editor "Einstellungen [2] - Krankheit": name, type (typed or
// chosen from the types used so far), description as formatted text and an
// optional sketch picture. It is opened by the lookup-lists dialog for a new
// disease or to change one; OK stores (krankheitU.h), "Abbruch" stores
// nothing and copies no picture. The entry is loaded once, so what the user
// typed or chose survives the larger editor and the picture dialog.
#include "krankheitU.h"
#include "uFensterAbbau.h"

#include <QImage>
#include <QPointer>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class TfrmEinstKrankheit : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmEinstKrankheit(QWidget* parent = nullptr);

    // The headline ("neue Krankheit", "Krankheit ändern") and the entry to
    // change (0: a new one).
    void setzeEintrag(const QString& kopf, int id);
    // After OK: the id of the saved entry.
    int nID = 0;

    // The picture as it is shown (the empty picture with its red cross when
    // there is none).
    QImage bild() const { return m_bild; }
    // Loads a picture file as the chosen sketch; false, after a message, when
    // it cannot be read.
    bool ladeBild(const QString& pfad);

    QLabel* lblHeadline;
    QLineEdit* editBez;
    QComboBox* cmbTyp;
    QTextEdit* RichEdit1;
    QLabel* Image1;
    QPushButton* btnPhotoLaden;
    QPushButton* btnPhotoLoeschen;
    QPushButton* btnRTF;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void lade();
    TKrankheit eingabe() const;
    void zeigeLeeresBild();
    void zeigeBild(const QImage& bild);
    void btnPhotoLadenClick();
    void btnPhotoLoeschenClick();
    void btnRTFClick();
    void btnOKClick();

    bool m_geladen = false;
    QString m_skizze;       // the stored file name
    QString m_neuesBild;    // the chosen picture's full path
    bool m_bildLoeschen = false;
    QImage m_bild;
    // The disease as the fields showed it: OK writes what changed since.
    std::optional<TKrankheit> m_gezeigt;
};
