/*
 * Runs the users dialog. The list comes from benutzerListe, and picking a row loads that user into
 * the fields (lstUserClick). setzeModus switches between show, new and change, enabling or
 * disabling every control to match. Saving goes to legeBenutzerAn or aendereBenutzer, and deleting
 * goes to loescheBenutzer; a non-empty returned text is shown to the user. The five rights boxes
 * map to TRecht bits by their position in kRechteHaken, and m_gezeigteRechte records the mask last
 * shown so a save can pass it along. Only the main account, fixed at construction, sees the manage
 * buttons and the rights boxes.
 */
#include "ufrmKennwort.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uRechte.h"
#include "uTranslate.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Links a checkbox's object name and untranslated label to its right. rechteDerHaken and
// zeigeRechte treat index i of kRechteHaken and of m_rechte as the same box, so this order must
// match the order boxes are created in.
struct TRechteHaken {
    const char* name;
    const char* text;
    TRecht recht;
};
// Bit 2 opens the stables, shown as "Team".
constexpr TRechteHaken kRechteHaken[] = {
    {"chkPferde", "Pferde", TRecht::Pferde},          {"chkAdressen", "Adressen", TRecht::Adressen},
    {"chkStall", "Team", TRecht::Stall},              {"chkAbrechnung", "Abrechnung", TRecht::Abrechnung},
    {"chkFinanzen", "Finanzen", TRecht::Finanzen},
};

// Password echo hides the typed characters; the field is otherwise a plain QLineEdit.
QLineEdit* kennwortFeld(QWidget* eltern, const char* name)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setEchoMode(QLineEdit::Password);
    return feld;
}

}  // namespace

// m_hauptkonto is read once here; visibility of the buttons, the context menu and the rights boxes
// all depend on it.
TfrmKennwort::TfrmKennwort(QWidget* parent)
    : TDialogFenster(parent), m_hauptkonto(istHauptkonto())
{
    setObjectName(QStringLiteral("frmKennwort"));
    setWindowTitle(_("Benutzer + Zugriffsrechte"));
    // The controls must exist before fuelleListe, which fills them through lstUserClick.
    baueOberflaeche();
    fuelleListe();
    m_chkLogin->setChecked(loginAusgeblendet());
    // Whether hiding the login is allowed depends on the users and passwords, so save and delete
    // check this again.
    m_chkLogin->setEnabled(darfLoginAusblenden(*DBase, sBenutzer));
    // Only the main account sees the other users and manages them.
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnNeu, m_btnDelete, m_lblZugriff})
        w->setVisible(m_hauptkonto);
    // The hidden boxes are still ticked by zeigeRechte and read by rechteDerHaken, so a non-main
    // account saves with the rights it was shown.
    for (QCheckBox* haken : m_rechte) haken->setVisible(m_hauptkonto);
    // Runs after the list is filled, so the Ändern and Löschen states reflect the selected row.
    setzeModus(TModus::Anzeigen);
    adjustSize();
    zentriereFormular(this);
}

void TfrmKennwort::baueOberflaeche()
{
    m_lstUser = new QListWidget(this);
    m_lstUser->setObjectName(QStringLiteral("lstUser"));
    m_lstUser->setToolTip(_("<Rechte Maustaste> zum Ändern, Löschen, Neuerfassen"));
    m_lstUser->setMinimumWidth(skaliere(170));
    // fuelleListe blocks this signal while it refills the list and then calls lstUserClick once
    // itself.
    connect(m_lstUser, &QListWidget::currentRowChanged, this, &TfrmKennwort::lstUserClick);

    auto* lblBenutzer = new QLabel(_("Benutzer"), this);
    lblBenutzer->setObjectName(QStringLiteral("lblBenutzer"));
    m_editBenutzer = new QLineEdit(this);
    m_editBenutzer->setObjectName(QStringLiteral("editBenutzer"));
    m_lblKennwortAlt = new QLabel(_("altes Kennwort"), this);
    m_lblKennwortAlt->setObjectName(QStringLiteral("lblKennwortAlt"));
    m_editKennwortAlt = kennwortFeld(this, "editKennwortAlt");
    auto* lblKennwort = new QLabel(_("Kennwort"), this);
    lblKennwort->setObjectName(QStringLiteral("lblKennwort"));
    m_editKennwort = kennwortFeld(this, "editKennwort");

    m_lblZugriff = new QLabel(_("Zugriff auf"), this);
    m_lblZugriff->setObjectName(QStringLiteral("lblZugriff"));
    auto* haken = new QGridLayout;
    int stelle = 0;
    for (const TRechteHaken& h : kRechteHaken) {
        auto* chk = new QCheckBox(_(h.text), this);
        chk->setObjectName(QLatin1String(h.name));
        m_rechte.append(chk);
        // Three boxes per row: positions 0 to 4 land at (0,0), (0,1), (0,2), (1,0) and (1,1).
        haken->addWidget(chk, stelle / 3, stelle % 3);
        ++stelle;
    }
    m_chkLogin = new QCheckBox(_("Login-Fenster ausblenden"), this);
    m_chkLogin->setObjectName(QStringLiteral("chkLogin"));
    m_chkLogin->setToolTip(
        _("Beim Start ohne Anmeldung als \"%1\" arbeiten (nur solange es keine weiteren Benutzer gibt und \"%1\" kein Kennwort hat)")
            .arg(sHauptkonto));

    auto* felder = new QGridLayout;
    felder->addWidget(lblBenutzer, 0, 0);
    felder->addWidget(m_editBenutzer, 0, 1);
    felder->addWidget(m_lblKennwortAlt, 1, 0);
    felder->addWidget(m_editKennwortAlt, 1, 1);
    felder->addWidget(lblKennwort, 2, 0);
    felder->addWidget(m_editKennwort, 2, 1);
    felder->setColumnMinimumWidth(1, skaliere(200));

    m_btnNeu = neuerKnopf(this, "btnNeu", _("Neu"), _("Neuen Benutzer anlegen"));
    m_btnAendern = neuerKnopf(this, "btnAendern", _("Ändern"), _("Kennwort für Benutzer ändern"));
    m_btnDelete = neuerKnopf(this, "btnDelete", _("Löschen"), _("gewählten Benutzer löschen"));
    m_btnSpeichern = neuerKnopf(this, "btnSpeichern", _("Speichern"), _("Benutzer speichern"));
    m_btnAbbrechen = neuerKnopf(this, "btnAbbrechen", _("Verwerfen"), _("Änderungen verwerfen"));
    m_btnClose = neuerKnopf(this, "btnClose", _("Schließen"), _("Schließt dieses Fenster (<Esc>)"));
    auto* btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe-Thema zeigen"));
    btnHilfe->setFixedWidth(skaliere(28));
    btnHilfe->setVisible(hilfeInSprache());
    connect(m_btnNeu, &QPushButton::clicked, this, &TfrmKennwort::btnNeuClick);
    connect(m_btnAendern, &QPushButton::clicked, this, &TfrmKennwort::btnAendernClick);
    connect(m_btnDelete, &QPushButton::clicked, this, &TfrmKennwort::btnDeleteClick);
    connect(m_btnSpeichern, &QPushButton::clicked, this, &TfrmKennwort::btnSpeichernClick);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &TfrmKennwort::btnAbbrechenClick);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(15); });

    // The list's context menu offers what the buttons do.
    m_lstUser->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The actions copy the button texts when they are built. The main account also gets Löschen
    // and Neu.
    QList<QPushButton*> menue{m_btnAendern};
    if (m_hauptkonto) menue << m_btnDelete << m_btnNeu;
    for (QPushButton* b : menue) {
        auto* aktion = new QAction(b->text(), m_lstUser);
        connect(aktion, &QAction::triggered, b, &QPushButton::click);  // nothing while the button is off
        m_lstUser->addAction(aktion);
    }

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(felder);
    rechts->addSpacing(skaliere(8));
    rechts->addWidget(m_lblZugriff);
    rechts->addLayout(haken);
    rechts->addSpacing(skaliere(8));
    rechts->addWidget(m_chkLogin);
    rechts->addStretch(1);
    auto* bearbeiten = new QHBoxLayout;
    bearbeiten->addWidget(m_btnSpeichern);
    bearbeiten->addWidget(m_btnAbbrechen);
    bearbeiten->addStretch(1);
    rechts->addLayout(bearbeiten);

    auto* oben = new QHBoxLayout;
    oben->addWidget(m_lstUser);
    oben->addLayout(rechts, 1);

    auto* unten = new QHBoxLayout;
    unten->addWidget(m_btnNeu);
    unten->addWidget(m_btnAendern);
    unten->addWidget(m_btnDelete);
    unten->addStretch(1);
    unten->addWidget(btnHilfe);
    unten->addWidget(m_btnClose);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addLayout(oben, 1);
    gesamt->addLayout(unten);
}

// Selects the row whose nid equals waehleNid, or the first row if none matches. With an empty list
// no row is current, and lstUserClick shows empty fields.
void TfrmKennwort::fuelleListe(int waehleNid)
{
    const QSignalBlocker still(m_lstUser);
    m_lstUser->clear();
    m_lstUser->setFont(font());
    int zeile = 0;
    const QList<TBenutzer> liste = benutzerListe(*DBase, sBenutzer);
    for (int i = 0; i < liste.size(); ++i) {
        auto* eintrag = new QListWidgetItem(liste[i].name, m_lstUser);
        eintrag->setData(Qt::UserRole, liste[i].nid);
        // Width 0 in the size hint leaves the width to the list; only the row height is set.
        eintrag->setSizeHint(QSize(0, nZeilenHoehe));
        if (liste[i].nid == waehleNid) zeile = i;
    }
    if (m_lstUser->count() > 0) m_lstUser->setCurrentRow(zeile);
    lstUserClick();
}

int TfrmKennwort::gewaehlteNid() const
{
    const QListWidgetItem* eintrag = m_lstUser->currentItem();
    // 0 stands for "no user selected"; btnAendernClick and btnDeleteClick return early on it.
    return eintrag ? eintrag->data(Qt::UserRole).toInt() : 0;
}

void TfrmKennwort::lstUserClick()
{
    // When the lookup finds no user, the name, passwords and rights are cleared and Ändern and
    // Löschen turn off.
    const std::optional<TBenutzer> benutzer = ladeBenutzer(*DBase, gewaehlteNid());
    m_editBenutzer->setText(benutzer ? benutzer->name : QString());
    m_editKennwortAlt->clear();
    m_editKennwort->clear();
    zeigeRechte(benutzer ? benutzer->rechte : 0);
    m_btnAendern->setEnabled(benutzer.has_value());
    // The main account can never be deleted, because the name is compared with sHauptkonto.
    m_btnDelete->setEnabled(benutzer && benutzer->name != sHauptkonto);
}

void TfrmKennwort::setzeModus(TModus modus)
{
    m_modus = modus;
    const bool bearbeiten = modus != TModus::Anzeigen;
    // The selected user is read again here, because whether the old password is asked depends on
    // whose password is being changed.
    const std::optional<TBenutzer> gewaehlt = ladeBenutzer(*DBase, gewaehlteNid());
    // The old password guards a change of one's own password; the main
    // account sets another user's without it.
    const bool altesKennwort = modus == TModus::Aendern && gewaehlt && gewaehlt->name == sBenutzer;
    m_lblKennwortAlt->setVisible(altesKennwort);
    m_editKennwortAlt->setVisible(altesKennwort);
    m_editKennwortAlt->setEnabled(altesKennwort);
    // The name is editable only for a new user, so a change cannot rename anyone.
    m_editBenutzer->setEnabled(modus == TModus::Neu);
    m_editKennwort->setEnabled(bearbeiten);
    // The hint appears only when the main account changes another user's password, the one case
    // without the old-password field.
    m_editKennwort->setPlaceholderText(modus == TModus::Aendern && !altesKennwort ? _("leer lassen: unverändert")
                                                                                 : QString());
    // Rights can be edited only while editing, and only by the main account.
    for (QCheckBox* haken : m_rechte) haken->setEnabled(bearbeiten && m_hauptkonto);
    m_btnSpeichern->setEnabled(bearbeiten);
    m_btnAbbrechen->setEnabled(bearbeiten);
    // Locking the list and Close while editing keeps the selection from changing underneath an
    // edit; Esc goes through reject instead.
    m_lstUser->setEnabled(!bearbeiten);
    m_btnClose->setEnabled(!bearbeiten);
    m_btnNeu->setEnabled(!bearbeiten);
    m_btnAendern->setEnabled(!bearbeiten && gewaehlt);
    m_btnDelete->setEnabled(!bearbeiten && gewaehlt && gewaehlt->name != sHauptkonto);
}

void TfrmKennwort::btnNeuClick()
{
    // setzeModus runs while the old selection is still shown; the fields are cleared afterwards.
    // zeigeRechte(0) also sets m_gezeigteRechte to 0, so every ticked box counts as a change.
    setzeModus(TModus::Neu);
    m_editBenutzer->clear();
    m_editKennwortAlt->clear();
    m_editKennwort->clear();
    zeigeRechte(0);
    m_editBenutzer->setFocus();
}

void TfrmKennwort::btnAendernClick()
{
    if (!gewaehlteNid()) return;
    setzeModus(TModus::Aendern);
    m_editKennwortAlt->clear();
    m_editKennwort->clear();
    (m_editKennwortAlt->isVisible() ? m_editKennwortAlt : m_editKennwort)->setFocus();
}

void TfrmKennwort::btnSpeichernClick()
{
    QString meldung;
    // In new mode legeBenutzerAn writes the new user's nid back through the pointer, so the refill
    // selects the user just created.
    int nid = gewaehlteNid();
    const bool geschrieben = fuehreAusMitFehlerMeldung([&] {
        if (m_modus == TModus::Neu)
            meldung = legeBenutzerAn(*DBase, sBenutzer, m_editBenutzer->text(), m_editKennwort->text(),
                                     rechteDerHaken(), &nid);
        else
            meldung = aendereBenutzer(*DBase, sBenutzer, nid, m_editKennwortAlt->text(), m_editKennwort->text(),
                                      rechteDerHaken(), m_gezeigteRechte);
    });
    // An exception has already been reported; the mode stays so the input is not lost.
    if (!geschrieben) return;
    if (!meldung.isEmpty()) {
        // A returned text means the save did not go through. The mode and input stay so the user
        // can correct them.
        zeigeInfo(meldung);
        return;
    }
    // The list is refilled before setzeModus, so the button states are worked out from the
    // refreshed selection.
    fuelleListe(nid);
    m_chkLogin->setEnabled(darfLoginAusblenden(*DBase, sBenutzer));
    setzeModus(TModus::Anzeigen);
}

void TfrmKennwort::btnAbbrechenClick()
{
    setzeModus(TModus::Anzeigen);
    // Reloading the selected user replaces anything typed or ticked with the stored values.
    lstUserClick();
}

void TfrmKennwort::btnDeleteClick()
{
    const int nid = gewaehlteNid();
    if (!nid) return;
    // The translated question marks the name with %s, not %1, so it is filled with replace rather
    // than arg.
    if (!frageJaNein(_("Wollen Sie den Benutzer \"%s\" wirklich löschen?").replace(QLatin1String("%s"),
                                                                                     m_editBenutzer->text())))
        return;
    QString meldung;
    if (!fuehreAusMitFehlerMeldung([&] { meldung = loescheBenutzer(*DBase, sBenutzer, nid); })) return;
    // The list is refilled either way. After a delete it falls back to the first row, since the
    // nid that was deleted is gone.
    if (!meldung.isEmpty()) zeigeInfo(meldung);
    fuelleListe();
    m_chkLogin->setEnabled(darfLoginAusblenden(*DBase, sBenutzer));
    setzeModus(TModus::Anzeigen);
}

// ORs the bit of each ticked box; with Pferde and Stall ticked, the result is TRecht::Pferde |
// TRecht::Stall.
quint16 TfrmKennwort::rechteDerHaken() const
{
    quint16 rechte = 0;
    for (int i = 0; i < m_rechte.size(); ++i)
        if (m_rechte[i]->isChecked()) rechte |= static_cast<quint16>(kRechteHaken[i].recht);
    return rechte;
}

void TfrmKennwort::zeigeRechte(quint16 rechte)
{
    // This mask is what btnSpeichernClick passes to aendereBenutzer as the state the boxes showed
    // before editing.
    m_gezeigteRechte = rechte;
    for (int i = 0; i < m_rechte.size(); ++i)
        m_rechte[i]->setChecked((rechte & static_cast<quint16>(kRechteHaken[i].recht)) != 0);
}

void TfrmKennwort::reject()
{
    // Esc while editing discards the edit; otherwise it closes.
    if (m_modus != TModus::Anzeigen)
        btnAbbrechenClick();
    else
        QDialog::reject();
}

// The box state is written even while the box is disabled, which keeps the stored value as it was
// loaded.
void TfrmKennwort::done(int ergebnis)
{
    speichereLoginAusgeblendet(m_chkLogin->isChecked());
    QDialog::done(ergebnis);
}
