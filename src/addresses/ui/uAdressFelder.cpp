#include "uAdressFelder.h"

#include "uDB.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uPLZOrte.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

void zeigePflichtfeld(QLabel* label, bool leer)
{
    label->setStyleSheet(leer ? QStringLiteral("QLabel { color: red; background-color: yellow; }") : QString());
}

void fuelleAnreden(QComboBox* combo)
{
    combo->clear();
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT nid, text FROM ZAnrede WHERE nid <> 0 ORDER BY nid"));
    for (; !t->istEnde(); t->naechster()) combo->addItem(t->feldAlsText("text"), t->feldAlsInt("nid"));
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void vervollstaendigeAnrede(QComboBox* combo)
{
    const QString getippt = combo->currentText();
    if (getippt.isEmpty()) return;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(getippt, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
}

void fuelleOrtZurPLZ(const QLineEdit* plz, QComboBox* ort)
{
    if (PLZAuto != 1 || plz->text().trimmed().isEmpty()) return;
    QString gefunden;
    fuellePLZOrte(ort, plz->text().trimmed(), gefunden);
}

QString autoText(int schalter)
{
    return schalter == 1 ? _("auto") : _("auto aus");
}

QPushButton* baueSchnellerfassung(QDialog* dialog, QLabel* kopfText, QLayout* felder, int breite)
{
    auto* kopfBild = benannt(new QLabel(dialog), "imgInfo");
    kopfBild->setPixmap(dialog->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(kopfBild);
    kopf->addWidget(kopfText, 1);

    auto* btnOK = benannt(new QPushButton(_("OK"), dialog), "btnOK");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), dialog), "btnAbbruch");
    btnOK->setAutoDefault(false);
    btnAbbruch->setAutoDefault(false);
    QObject::connect(btnAbbruch, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);

    auto* haupt = new QVBoxLayout(dialog);
    haupt->addLayout(kopf);
    haupt->addSpacing(6);
    haupt->addLayout(felder);
    haupt->addStretch(1);
    haupt->addLayout(knoepfe);
    dialog->resize(skaliere(breite), dialog->sizeHint().height());
    return btnOK;
}
