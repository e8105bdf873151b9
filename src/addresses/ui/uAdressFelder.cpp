#include "uAdressFelder.h"

#include "uDB.h"
#include "uHtmlDelegate.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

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

TBesitzerFelder TKundenKurzFelder::felder() const
{
    TBesitzerFelder f{
        {QStringLiteral("nStatus"), QString::number(qMax(0, cmbStatus->currentData().toInt()))},
        {QStringLiteral("KundenNr"), editKundenNr->text()},
        {QStringLiteral("Anrede"), cmbAnrede->currentText()},
        {QStringLiteral("Name"), editName->text()},
        {QStringLiteral("Vorname"), editVorname->text()},
        {QStringLiteral("Strasse"), editStrasse->text()},
        {QStringLiteral("Land"), editLand->text()},
        {QStringLiteral("PLZ"), editPLZ->text()},
        {QStringLiteral("Ort"), cmbOrt->currentText()},
        {QStringLiteral("Telefon"), editTelefon->text()},
        {QStringLiteral("email"), editEmail->text()},
        {QStringLiteral("DebitorNr"), editDebitorNr->text()},
    };
    if (editZusatz)
        f.insert(QStringLiteral("Zusatz"), editZusatz->text());
    return f;
}
