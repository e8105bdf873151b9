/*
 * Builds the fixed-size map window: a centred label holding the map picture from the program
 * folder, or a message naming the file when it cannot be loaded. The layout's fixed size makes the
 * window exactly as large as that picture or text.
 */
#include "ufrmKarte.h"

#include "uGlobal.h"
#include "uI.h"
#include "uTranslate.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TfrmKarte::TfrmKarte(QWidget* parent) : TDialogFenster(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKarte"));
    setWindowTitle(_("Übersichtskarte"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // sProgPfad is joined without a separator, so it must end in one.
    const QString datei = sProgPfad + QStringLiteral("deutschlandkarte.bmp");
    const QPixmap karte(datei);
    // A missing picture leaves the window standing with the reason instead
    // of failing its opening.
    if (karte.isNull())
        Image1->setText(_("Die Karte %1 fehlt.").arg(QDir::toNativeSeparators(datei)));
    else
        Image1->setPixmap(karte);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->addWidget(Image1);
    gesamt->setSizeConstraint(QLayout::SetFixedSize);
    zentriereFormular(this);
}
