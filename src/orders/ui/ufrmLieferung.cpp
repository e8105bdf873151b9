/*
 * Modal dialog for one order's delivery. It loads the delivery record of the order and shows the
 * status flags, date and note, plus a table with one row per line, where only the "geliefert"
 * column takes input. The loaded record stays in m_lieferung, and the state as first shown is kept
 * in m_gezeigt. On OK, felder() builds the edited state and passes it with m_gezeigt to
 * speichereLieferung; the dialog closes only when that succeeds. Switching to "ja" enters today's
 * date and fills the delivered counts through alleGeliefert.
 */
#include "ufrmLieferung.h"

#include "uDB.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uI.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The editable column's cells.
const QColor kFarbeEingabe{0xC5, 0xD9, 0xF1};

// Editable cells get the input colour and black text. All others lose both the editable and the
// selectable flags, so with AllEditTriggers only the "geliefert" cells take keystrokes.
QTableWidgetItem* zelle(const QString& text, bool editierbar = false)
{
    auto* item = new QTableWidgetItem(text);
    if (editierbar) {
        item->setBackground(kFarbeEingabe);
        item->setForeground(Qt::black);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable & ~Qt::ItemIsSelectable);
    }
    return item;
}

}  // namespace

TfrmLieferung::TfrmLieferung(qint64 auftrag, QWidget* parent) : TDialogFenster(parent), nAuftrag(auftrag)
{
    setObjectName(QStringLiteral("frmLieferung"));
    setWindowTitle(_("Lieferung"));
    rbNein = benannt(new QRadioButton(_("nein"), this), "rbNein");
    rbJa = benannt(new QRadioButton(_("ja"), this), "rbGeliefert");
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(rbNein);
    gruppe->addButton(rbJa);
    beiUmschaltenAuf(rbJa, [this] { rbGeliefertClick(); });
    chkVerspaetet = benannt(new QCheckBox(_("Verspätet"), this), "chkVerspaetet");
    chkUnvollstaendig = benannt(new QCheckBox(_("Unvollständig"), this), "chkUnvollstaendig");
    chkDefekt = benannt(new QCheckBox(_("Defekt"), this), "chkDefekt");
    editDate = benannt(new QLineEdit(this), "editDate");
    editDate->setMaximumWidth(skaliere(100));
    auto* btnKalender = benannt(new QToolButton(this), "btnKalender");
    btnKalender->setText(QStringLiteral("..."));
    connect(btnKalender, &QToolButton::clicked, this, [this] { waehleDatumInsFeld(editDate, this); });
    editVermerk = benannt(new QLineEdit(this), "editVermerk");

    auto* oben = benannt(new QGroupBox(_("geliefert"), this), "grpGeliefert");
    auto* g = new QGridLayout(oben);
    g->addWidget(rbNein, 0, 0);
    g->addWidget(rbJa, 0, 1);
    g->addWidget(new QLabel(_("am"), oben), 0, 2, Qt::AlignRight);
    g->addWidget(editDate, 0, 3);
    g->addWidget(btnKalender, 0, 4);
    g->addWidget(chkVerspaetet, 1, 0);
    g->addWidget(chkUnvollstaendig, 1, 1);
    g->addWidget(chkDefekt, 1, 2, 1, 3);
    g->addWidget(new QLabel(_("Vermerk"), oben), 2, 0);
    g->addWidget(editVermerk, 2, 1, 1, 4);
    g->setColumnStretch(1, 1);

    // The hidden columns spId, spIndex, spTyp and spGebucht hold each row's identifiers and booked
    // count beside the visible ones.
    sg = benannt(new QTableWidget(0, spAnzahl, this), "sg");
    sg->setHorizontalHeaderLabels({QStringLiteral("id"), QStringLiteral("id_L_A"), QStringLiteral("iTyp"), _("Typ"),
                                   _("Bezeichnung"), _("bestellt"), _("Lagerbuchung"), _("geliefert")});
    for (int s : {spId, spIndex, spTyp, spGebucht})
        sg->setColumnHidden(s, true);
    sg->verticalHeader()->hide();
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sg->horizontalHeader()->setSectionResizeMode(spBezeichnung, QHeaderView::Stretch);
    sg->setColumnWidth(spArt, skaliere(70));
    sg->setColumnWidth(spBestellt, skaliere(65));
    sg->setColumnWidth(spGeliefert, skaliere(65));
    auto* hinweis = benannt(new QLabel(_("Tragen Sie unter \"geliefert\" die gelieferte Anzahl ein"), this), "lblHinweis");
    hinweis->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(this);
    auto* btnOk = benannt(knoepfe->addButton(_("OK"), QDialogButtonBox::AcceptRole), "btnOk");
    auto* btnAbbruch = benannt(knoepfe->addButton(_("Abbruch"), QDialogButtonBox::RejectRole), "btnAbbruch");
    connect(btnOk, &QPushButton::clicked, this, &TfrmLieferung::btnOkClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(oben);
    layout->addWidget(sg, 1);
    layout->addWidget(hinweis);
    layout->addWidget(knoepfe);
    resize(skaliere(430), skaliere(395));
    installiereTastenVorschau(this);
    // Loads last, once every widget it fills exists.
    lade();
}

void TfrmLieferung::lade()
{
    m_lieferung = ladeLieferung(*DBase, nAuftrag);
    const TLieferung& l = m_lieferung;
    (l.bits & lbGeliefert ? rbJa : rbNein)->setChecked(true);
    chkVerspaetet->setChecked(l.bits & lbVerspaetet);
    chkUnvollstaendig->setChecked(l.bits & lbUnvollstaendig);
    chkDefekt->setChecked(l.bits & lbDefekt);
    editVermerk->setText(l.notiz);
    editDate->setText(l.datum);
    sg->setRowCount(int(l.zeilen.size()));
    for (int r = 0; r < sg->rowCount(); ++r) {
        const TLieferZeile& z = l.zeilen[r];
        sg->setItem(r, spId, zelle(QString::number(z.id)));
        sg->setItem(r, spIndex, zelle(QString::number(z.index)));
        sg->setItem(r, spTyp, zelle(QString::number(z.typ)));
        sg->setItem(r, spArt, zelle(lieferZeilenArt(z.typ)));
        sg->setItem(r, spBezeichnung, zelle(z.bezeichnung));
        // The ordered count is formatted with the user's decimal separator.
        sg->setItem(r, spBestellt, zelle(zahlZuText(z.bestellt, formatEinstellungen().dezimalTrenner)));
        sg->setItem(r, spGebucht, zelle(QString::number(z.gebucht)));
        sg->setItem(r, spGeliefert, zelle(z.geliefert, true));
    }
    // Puts the cursor in the first row's "geliefert" cell, ready for typing.
    if (sg->rowCount() > 0)
        sg->setCurrentCell(0, spGeliefert);
    // The snapshot is taken after filling, so it matches exactly what the dialog showed.
    m_gezeigt = felder();
}

void TfrmLieferung::rbGeliefertClick()
{
    editDate->setText(datumZuText(jetzt().date()));
    // Works on a copy, so m_lieferung stays as loaded and only the table texts change. The loop
    // stops at the shorter of the table and the line list.
    TLieferung l = m_lieferung;
    alleGeliefert(l);
    for (int r = 0; r < sg->rowCount() && r < l.zeilen.size(); ++r)
        sg->item(r, spGeliefert)->setText(l.zeilen[r].geliefert);
}

TLieferung TfrmLieferung::felder() const
{
    TLieferung l = m_lieferung;
    // Replaces all bits, so any bit other than these four is dropped from the result. For example,
    // "ja" with "Defekt" gives lbGeliefert | lbDefekt.
    l.bits = (rbJa->isChecked() ? lbGeliefert : 0) | (chkVerspaetet->isChecked() ? lbVerspaetet : 0) |
             (chkUnvollstaendig->isChecked() ? lbUnvollstaendig : 0) | (chkDefekt->isChecked() ? lbDefekt : 0);
    l.notiz = editVermerk->text();
    for (int r = 0; r < sg->rowCount() && r < l.zeilen.size(); ++r)
        l.zeilen[r].geliefert = sg->item(r, spGeliefert)->text();
    l.datum = editDate->text();
    return l;
}

void TfrmLieferung::btnOkClick()
{
    // On an error the dialog stays open with the edits intact.
    if (!fuehreAusMitFehlerMeldung([&] { speichereLieferung(*DBase, felder(), m_gezeigt); }))
        return;
    accept();
}

bool zeigeLieferung(qint64 auftrag, QWidget* eltern)
{
    TfrmLieferung dialog(auftrag, eltern);
    // Modal; returns true only when OK saved the delivery.
    return dialog.exec() == QDialog::Accepted;
}
