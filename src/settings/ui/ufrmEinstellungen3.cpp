/*
 * Shows the stored shoeing periods with their dates resolved for the year of tdArbeitsdatum and
 * offers entry fields to add or change one. The window has a list state and an entry state;
 * wechsleZustand flips between them by inverting the enabled state of the list, fields and
 * buttons, so the constructor's starting state decides which is which. "Neu" and a double click
 * enter the entry state; a successful "Speichern", "Abbrechen" and Esc leave it. The file-level
 * nModus, together with m_bearbeiteteId and m_gezeigt, tells btnSpeichernClick whether to insert a
 * new period or update the one that was double-clicked.
 */
#include "ufrmEinstellungen3.h"

#include "einstellungenZeitKatU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFarben.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uTranslate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// New period (0) or change of the selected one (1); kept across openings.
int nModus = 0;
}  // namespace

TfrmEinstellungen3::TfrmEinstellungen3(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmEinstellungen3"));
    setWindowTitle(_("Einstellungen [3] - Beschlagszeiträume"));

    auto* Label1 = new QLabel(_("Zeiträume"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    auto* Label6 = new QLabel(_("(geltend jeweils für das aktuelle Jahr und für alle Pferde)"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    auto* Label5 = new QLabel(_("Ändern per Doppelklick auf den jeweiligen Eintrag"), this);
    Label5->setObjectName(QStringLiteral("Label5"));

    lstvZeitraeume = new QTreeWidget(this);
    lstvZeitraeume->setObjectName(QStringLiteral("lstvZeitraeume"));
    lstvZeitraeume->setRootIsDecorated(false);
    lstvZeitraeume->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvZeitraeume->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvZeitraeume->setUniformRowHeights(true);
    lstvZeitraeume->setHeaderLabels({_("von"), _("bis"), _("Bemerkung")});
    for (int i = 0; i < 3; ++i) lstvZeitraeume->setColumnWidth(i, skaliere(117));
    connect(lstvZeitraeume, &QTreeWidget::itemDoubleClicked, this, &TfrmEinstellungen3::lstvZeitraeumeDblClick);

    Label2 = new QLabel(_("Datum-von"), this);
    Label3 = new QLabel(_("Datum-bis"), this);
    Label4 = new QLabel(_("Bemerkung"), this);
    editVon = new QLineEdit(this);
    editVon->setObjectName(QStringLiteral("editVon"));
    editBis = new QLineEdit(this);
    editBis->setObjectName(QStringLiteral("editBis"));
    editBemerkung = new QLineEdit(this);
    editBemerkung->setObjectName(QStringLiteral("editBemerkung"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2->setBuddy(editVon);
    Label3->setBuddy(editBis);
    Label4->setBuddy(editBemerkung);
    for (QLineEdit* feld : {editVon, editBis}) feld->setPlaceholderText(_("TT.MM.JJJJ"));

    btnNeu = new QPushButton(_("Neu"), this);
    btnNeu->setObjectName(QStringLiteral("btnNeu"));
    btnSpeichern = new QPushButton(_("Speichern"), this);
    btnSpeichern->setObjectName(QStringLiteral("btnSpeichern"));
    btnAbbrechen = new QPushButton(_("Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnHilfe = new QPushButton(QStringLiteral("?"), this);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    btnHilfe->setToolTip(_("Hilfe-Thema zeigen"));
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnNeu, &QPushButton::clicked, this, &TfrmEinstellungen3::btnNeuClick);
    connect(btnSpeichern, &QPushButton::clicked, this, &TfrmEinstellungen3::btnSpeichernClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmEinstellungen3::btnAbbrechenClick);
    connect(btnHilfe, &QPushButton::clicked, this, [this] { zeigeHilfeZu(this); });

    auto* felder = new QGridLayout;
    felder->addWidget(Label2, 0, 0);
    felder->addWidget(editVon, 0, 1);
    felder->addWidget(Label3, 1, 0);
    felder->addWidget(editBis, 1, 1);
    felder->addWidget(Label4, 2, 0);
    felder->addWidget(editBemerkung, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(btnNeu);
    knoepfe->addWidget(btnSpeichern);
    knoepfe->addWidget(btnAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label6);
    layout->addWidget(lstvZeitraeume, 1);
    layout->addWidget(Label5);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);

    // The list state: fields and "Speichern", "Abbrechen" off.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label4, editVon, editBis, editBemerkung,
                                                      btnSpeichern, btnAbbrechen})
        w->setEnabled(false);
    // In the list state Enter presses "Neu"; wechsleZustand hands the default over to "Speichern"
    // in the entry state and back again.
    btnNeu->setDefault(true);

    resize(skaliere(420), skaliere(380));
    zentriereFormular(this);
    // The load runs through fuehreAusMitFehlerMeldung, the same helper whose result
    // btnSpeichernClick checks; the fields are then cleared for the list state.
    fuehreAusMitFehlerMeldung([this] { ladeZeitraeumeInListe(); });
    leereFelder();
}

void TfrmEinstellungen3::ladeZeitraeumeInListe()
{
    lstvZeitraeume->clear();
    // Stored periods are turned into dates of the working year by zeitraumDatum, so the same
    // period shows other dates when the working year differs.
    const int jahr = tdArbeitsdatum.jahr;
    const QColor grau = zuQColor(hexZuFarbe(QStringLiteral("bbbbbb")));
    for (const TZeitraum& z : ladeZeitraeume(*DBase)) {
        auto* zeile = new QTreeWidgetItem(lstvZeitraeume, {datumZuText(zeitraumDatum(z.von, jahr)),
                                                           datumZuText(zeitraumDatum(z.bis, jahr)), z.text});
        // The period id is kept in column 0's user data; btnSpeichernClick finds the stored row
        // again by this id, and the double click reads it into m_bearbeiteteId.
        zeile->setData(0, Qt::UserRole, z.id);
        zeile->setBackground(0, grau);
        zeile->setForeground(1, QColor(0, 0, 255));
    }
}

// Inverts each widget's enabled state instead of setting it, so it depends on the constructor's
// starting state; two calls in a row restore the state the window had before them.
void TfrmEinstellungen3::wechsleZustand()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstvZeitraeume, Label2, Label3, Label4, editVon, editBis,
                                                      editBemerkung, btnNeu, btnSpeichern, btnAbbrechen})
        w->setEnabled(!w->isEnabled());
    btnNeu->setDefault(!btnNeu->isDefault());
    btnSpeichern->setDefault(!btnSpeichern->isDefault());
}

void TfrmEinstellungen3::leereFelder()
{
    editVon->clear();
    editBis->clear();
    editBemerkung->clear();
}

void TfrmEinstellungen3::btnNeuClick()
{
    // Id 0 and no snapshot mark a new period, so "Speichern" has nothing earlier to compare
    // against.
    m_bearbeiteteId = 0;
    m_gezeigt.reset();
    wechsleZustand();
    editVon->setFocus();
    nModus = 0;
}

void TfrmEinstellungen3::lstvZeitraeumeDblClick()
{
    QTreeWidgetItem* zeile = lstvZeitraeume->currentItem();
    // A double click with no selected current row does nothing and stays in the list state.
    if (!zeile || !zeile->isSelected()) return;
    editVon->setText(zeile->text(0));
    editBis->setText(zeile->text(1));
    editBemerkung->setText(zeile->text(2));
    m_bearbeiteteId = zeile->data(0, Qt::UserRole).toInt();
    // The snapshot is read back from the fields after they are filled, so saving unchanged fields
    // compares equal to what was shown.
    m_gezeigt = TZeitraumFelder{editVon->text(), editBis->text(), editBemerkung->text()};
    wechsleZustand();
    editVon->setFocus();
    nModus = 1;
}

void TfrmEinstellungen3::btnSpeichernClick()
{
    // Only in change mode is the double-clicked id passed; in new mode 0 is passed, e.g. after a
    // double click on period 12 the id is 12, after "Neu" it is 0.
    const int id = nModus == 1 ? m_bearbeiteteId : 0;
    int gespeichert = 0;
    // A date that does not fit keeps the fields open with what was typed.
    if (!fuehreAusMitFehlerMeldung([&] {
            gespeichert = speichereZeitraum(*DBase, id, editVon->text(), editBis->text(), editBemerkung->text(),
                                            tdArbeitsdatum.jahr, m_gezeigt);
        }))
        return;
    // Reached only after a successful save: leave the entry state, reload the list and select the
    // row whose stored id equals the id speichereZeitraum returned.
    wechsleZustand();
    leereFelder();
    ladeZeitraeumeInListe();
    for (int i = 0; i < lstvZeitraeume->topLevelItemCount(); ++i)
        if (lstvZeitraeume->topLevelItem(i)->data(0, Qt::UserRole).toInt() == gespeichert)
            lstvZeitraeume->setCurrentItem(lstvZeitraeume->topLevelItem(i));
    btnNeu->setFocus();
}

void TfrmEinstellungen3::btnAbbrechenClick()
{
    wechsleZustand();
    leereFelder();
    btnNeu->setFocus();
}

void TfrmEinstellungen3::reject()
{
    // An enabled "Abbrechen" means the entry state, so Esc leaves the fields through the same path
    // as the button.
    if (btnAbbrechen->isEnabled())
        btnAbbrechenClick();
    else
        QDialog::reject();
}
