/*
 * Edits the client's own data that the printed forms use: address, tax numbers, two bank
 * connections and a logo. The constructor builds the controls, loads the stored data into them
 * (zeigeMandant) and takes a snapshot of that input in m_gezeigt. It then loads the stored logo or
 * marks it as missing. Each bank block gets a TBankFelder that handles its code, name and IBAN
 * rules. The logo comes from a file dialog, a drop onto the panel or "kein Logo", and ladeLogo
 * accepts it only if leseBildDatei can read it. OK or F8 saves the data through
 * speichereMandantEingabe together with the snapshot, then stores the logo if one was chosen, and
 * closes.
 */
#include "ufrmMandanten.h"

#include "plzBlzU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uMandantDialog.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

// Set to the instance in its constructor; being a QPointer, it reads null once that dialog is
// destroyed.
QPointer<TfrmMandanten> frmMandanten;

namespace {

// Background of the drop panel while no logo is shown.
const QColor kLogoLeer(198, 251, 202);

void mandantFaerbe(QWidget* w, const QColor& farbe)
{
    // An invalid colour removes the style sheet and gives the widget back its default background.
    w->setStyleSheet(farbe.isValid() ? QStringLiteral("background-color: %1;").arg(farbe.name()) : QString());
}

} // namespace

TfrmMandanten::TfrmMandanten(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmMandanten"));
    frmMandanten = this;
    setWindowTitle(_("Mandant(en)"));
    baueOberflaeche();
    TranslateProperties(this);
    installiereTastenVorschau(this);
    resize(skaliere(820), skaliere(620));
    zeigeMandant();
    // The stored logo is shown without setting m_logoGewaehlt, so OK writes it back only if
    // another logo or "kein Logo" is chosen.
    m_logo = gespeichertesLogo();
    const QImage gespeichert = leseBildDatei(m_logo, false).bild;
    if (gespeichert.isNull())
        zeigeLogoLeer(true);
    else
        zeigeLogo(gespeichert);
    zentriereFormular(this);
}

// Builds one bank block and fills f with its widgets. The second block's object names get a "2"
// suffix and its title is underlined. regeln is a reference so the caller's member receives the
// TBankFelder, which is parented to the dialog.
QWidget* TfrmMandanten::baueBank(TBankFelder::TFelder& f, TBankFelder*& regeln, int nr)
{
    const bool zweite = nr == 2;
    const auto name = [zweite](const char* basis) {
        // For example, "editBLZ" stays as it is for the first block and becomes "editBLZ2" for the
        // second.
        return QByteArray(basis) + (zweite ? "2" : "");
    };
    auto* box = new QWidget(this);
    auto* gitter = new QGridLayout(box);
    gitter->setContentsMargins(0, 0, 0, 0);
    auto* titel = new QLabel(zweite ? _("Bankverb. 2") : _("Bankverb. 1"), box);
    QFont fett = titel->font();
    fett.setBold(true);
    fett.setUnderline(zweite);
    titel->setFont(fett);
    f.blz = benannt(new QLineEdit(box), name("editBLZ").constData());
    f.bank = benannt(new QLineEdit(box), name("editBank").constData());
    f.konto = benannt(new QLineEdit(box), name("editKonto").constData());
    f.iban = benannt(new QLineEdit(box), name("editIBAN").constData());
    f.bic = benannt(new QLineEdit(box), name("editBICSWIFT").constData());
    f.blz->setMinimumWidth(skaliere(90));
    f.konto->setMinimumWidth(skaliere(110));
    f.iban->setMinimumWidth(skaliere(190));
    f.anzeige = benannt(new QFrame(box), zweite ? "shpIBAN2" : "shpIBAN");
    f.anzeige->setFixedSize(skaliere(14), skaliere(14));
    f.anzeige->setFrameShape(QFrame::Box);
    auto* lblAuto = benannt(new QLabel(autoText(BLZAuto), box), zweite ? "lblBLZAuto2" : "lblBLZAuto");
    QFont klein = lblAuto->font();
    // The auto-mode hint is drawn at 80 % of the normal point size.
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    lblAuto->setFont(klein);
    auto* btnIBAN = benannt(new QPushButton(_("< BIC / IBAN"), box), zweite ? "btnIBAN2" : "btnIBAN1");
    // Without auto-default this button would become the default while focused, and Enter in a bank
    // field would press it instead of OK.
    btnIBAN->setAutoDefault(false);

    gitter->addWidget(titel, 0, 0, 1, 4);
    gitter->addWidget(new QLabel(_("BLZ"), box), 1, 0);
    gitter->addWidget(f.blz, 1, 1);
    gitter->addWidget(lblAuto, 1, 2);
    gitter->addWidget(new QLabel(_("Bank"), box), 2, 0);
    gitter->addWidget(f.bank, 2, 1, 1, 3);
    gitter->addWidget(new QLabel(_("Konto-Nr."), box), 3, 0);
    gitter->addWidget(f.konto, 3, 1);
    gitter->addWidget(btnIBAN, 3, 2, 1, 2);
    gitter->addWidget(new QLabel(_("IBAN"), box), 4, 0);
    gitter->addWidget(f.iban, 4, 1, 1, 2);
    gitter->addWidget(f.anzeige, 4, 3);
    gitter->addWidget(new QLabel(_("BIC / SWIFT"), box), 5, 0);
    gitter->addWidget(f.bic, 5, 1, 1, 3);
    gitter->setColumnStretch(1, 1);

    // With the bank-code database the name comes from the code; without it
    // the name is typed and no lookup empties it.
    const bool nachschlagen = BLZAuto == 1 && blzDatenbankOffen();
    f.bank->setEnabled(!nachschlagen);
    regeln = new TBankFelder(f, sucheBankNameUndBIC, nachschlagen, this);
    connect(btnIBAN, &QPushButton::clicked, regeln, &TBankFelder::bicUndIban);
    // In the second block with lookup on, finishing the code moves focus straight to the account
    // number, past the disabled bank name.
    if (zweite && nachschlagen) connect(f.blz, &QLineEdit::editingFinished, f.konto, qOverload<>(&QWidget::setFocus));
    return box;
}

QGroupBox* TfrmMandanten::baueLogo()
{
    grpLogo = benannt(new QGroupBox(_("Ihr Logo"), this), "grpLogo");
    pnlDragFotos = benannt(new QFrame(grpLogo), "pnlDragFotos");
    pnlDragFotos->setFrameShape(QFrame::StyledPanel);
    pnlDragFotos->setMinimumSize(skaliere(220), skaliere(130));
    pnlDragFotos->setAcceptDrops(true);
    // The panel's filter handles drag and drop, and the image's filter handles the click that
    // opens the large view; both are caught in eventFilter.
    pnlDragFotos->installEventFilter(this);
    imgLogo = benannt(new QLabel(pnlDragFotos), "imgLogo");
    imgLogo->setToolTip(_("<Klick> für vollst. Ansicht"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->installEventFilter(this);
    lblDragDropLogo = benannt(new QLabel(_("Ihr Logo (als jpg, bmp etc.) hier fallen lassen"), pnlDragFotos),
                              "lblDragDropLogo");
    lblDragDropLogo->setWordWrap(true);
    lblDragDropLogo->setAlignment(Qt::AlignCenter);
    // The drop hint and the image take turns: zeigeLogo shows the image and zeigeLogoLeer shows
    // the hint.
    lblDragDropLogo->hide();
    auto* panelLayout = new QVBoxLayout(pnlDragFotos);
    panelLayout->addWidget(imgLogo, 1);
    panelLayout->addWidget(lblDragDropLogo, 1);

    auto* btnLogo = benannt(new QPushButton(_("... Laden"), grpLogo), "btnLogo");
    btnLogoBlank = benannt(new QPushButton(_("kein Logo"), grpLogo), "btnLogoBlank");
    for (QPushButton* k : {btnLogo, btnLogoBlank})
        k->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnLogo);
    knoepfe->addWidget(btnLogoBlank);
    auto* layout = new QVBoxLayout(grpLogo);
    layout->addWidget(pnlDragFotos, 1);
    layout->addLayout(knoepfe);

    connect(btnLogo, &QPushButton::clicked, this, &TfrmMandanten::waehleLogo);
    // Choosing no logo counts as a choice, so OK stores leeresLogo() through the same path as a
    // real picture.
    connect(btnLogoBlank, &QPushButton::clicked, this, [this] {
        m_logo = leeresLogo();
        m_logoGewaehlt = true;
        zeigeLogoLeer(false);
    });
    return grpLogo;
}

void TfrmMandanten::baueOberflaeche()
{
    auto* hinweis = benannt(new QLabel(_("Tragen Sie hier Ihre Adress-Daten ein. Diese erscheinen sofort auf den "
                                         "Druck-Formularen (wie z.B. der Rechnung), so dass Sie direkt die Formulare "
                                         "mit Ihrem Namen und Ihrer Anschrift benutzen können!"),
                                       this),
                            "lblHinweis");
    hinweis->setWordWrap(true);

    const auto feld = [this](const char* name) { return benannt(new QLineEdit(this), name); };
    editVorname = feld("editVorname");
    editName = feld("editName");
    editBezeichnung = feld("editBezeichnung");
    editStrasse = feld("editStrasse");
    editLand = feld("editLand");
    editPLZ = feld("editPLZ");
    editPLZ->setFixedWidth(skaliere(70));
    editLand->setMinimumWidth(skaliere(70));
    cmbOrt = benannt(new QComboBox(this), "cmbOrt");
    cmbOrt->setEditable(true);
    editTelA = feld("editTelA");
    editTelB = feld("editTelB");
    editTelC = feld("editTelC");
    editEMail = feld("editEMail");
    editWebseite = feld("editWebseite");
    editUStIdNr = feld("editUStIdNr");
    editSteuernummer = feld("editSteuernummer");
    editMandNr = feld("editMandNr");
    editFilialNr = feld("editFilialNr");
    // The client and branch numbers stay hidden but are loaded and written back by eingabe, so a
    // save keeps them.
    editMandNr->hide();
    editFilialNr->hide();

    auto* adresse = new QGridLayout;
    int zeile = 0;
    // Puts a label in column 0 and the widget from column 1 across spalten columns, then moves to
    // the next row.
    const auto reihe = [&](const QString& text, QWidget* w, int spalten = 3) {
        adresse->addWidget(new QLabel(text, this), zeile, 0);
        adresse->addWidget(w, zeile++, 1, 1, spalten);
    };
    reihe(_("Vorname"), editVorname);
    reihe(_("Name"), editName);
    reihe(_("Mandant", "Bezeichnung"), editBezeichnung);
    reihe(_("Straße"), editStrasse);
    reihe(_("Land"), editLand, 1);
    // Land spans one column, so its side note goes in columns 2 and 3 of the row just added (zeile
    // - 1).
    adresse->addWidget(new QLabel(_("oder Bundesland, Kreis..."), this), zeile - 1, 2, 1, 2);
    adresse->addWidget(new QLabel(_("PLZ / Ort"), this), zeile, 0);
    adresse->addWidget(editPLZ, zeile, 1);
    adresse->addWidget(cmbOrt, zeile, 2);
    // The PLZ row is laid out by hand: code in column 1, place in column 2 and the auto hint in
    // column 3.
    adresse->addWidget(benannt(new QLabel(autoText(PLZAuto), this), "lblPLZAuto"), zeile++, 3);
    reihe(_("Tel."), editTelA);
    reihe(_("Tel. mobil"), editTelB);
    reihe(_("FAX"), editTelC);
    reihe(_("e-Mail"), editEMail);
    reihe(_("Webseite"), editWebseite);
    reihe(_("USt-IdNr."), editUStIdNr);
    reihe(_("Steuernummer"), editSteuernummer);
    adresse->setColumnStretch(2, 1);

    auto* btnTausche = benannt(new QPushButton(QStringLiteral("<<  >>"), this), "btnTausche");
    btnTausche->setAutoDefault(false);
    auto* banken = new QHBoxLayout;
    banken->addWidget(baueBank(m_bank1, m_bankRegeln1, 1), 1);
    banken->addWidget(btnTausche, 0, Qt::AlignVCenter);
    banken->addWidget(baueBank(m_bank2, m_bankRegeln2, 2), 1);

    auto* oben = new QHBoxLayout;
    oben->addLayout(adresse, 3);
    oben->addWidget(baueLogo(), 2);

    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setToolTip(_("Hilfe-Thema zeigen"));
    btnHilfe->setVisible(hilfeInSprache());
    auto* btnOk = benannt(new QPushButton(_("OK"), this), "btnOk");
    btnOk->setToolTip(_("Speichern [F8]"));
    btnOk->setDefault(true);
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    btnAbbruch->setToolTip(_("Abbruch [F9]"));
    for (QPushButton* k : {btnHilfe, btnAbbruch})
        k->setAutoDefault(false);
    auto* unten = new QHBoxLayout;
    unten->addWidget(btnHilfe);
    unten->addStretch(1);
    unten->addWidget(btnOk);
    unten->addWidget(btnAbbruch);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addLayout(oben);
    layout->addSpacing(skaliere(6));
    layout->addLayout(banken);
    layout->addLayout(unten);

    // Filling the place from the postcode happens when editing ends, not on every keystroke.
    connect(editPLZ, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(editPLZ, cmbOrt, editLand); });
    connect(btnTausche, &QPushButton::clicked, this, &TfrmMandanten::tauscheBanken);
    connect(btnOk, &QPushButton::clicked, this, &TfrmMandanten::okGeklickt);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(14); });
    // F8 and F9 run the same slots as OK and Abbruch.
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, this, &TfrmMandanten::okGeklickt);
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, this, &QDialog::reject);
}

void TfrmMandanten::zeigeMandant()
{
    editWebseite->setText(QStringLiteral("http://"));
    const TMandantEingabe e = ladeMandantEingabe(*DBase);
    editVorname->setText(e.vorname);
    editName->setText(e.name);
    editBezeichnung->setText(e.bezeichnung);
    editStrasse->setText(e.strasse);
    editLand->setText(e.land);
    editPLZ->setText(e.plz);
    cmbOrt->setEditText(e.ort);
    editTelA->setText(e.telefon);
    editTelB->setText(e.mobil);
    editTelC->setText(e.fax);
    editEMail->setText(e.email);
    if (!e.webseite.isEmpty()) editWebseite->setText(e.webseite);
    editUStIdNr->setText(e.ustIdNummer);
    editSteuernummer->setText(e.steuernummer);
    editMandNr->setText(QString::number(e.mandantNr));
    editFilialNr->setText(e.filialNr);
    for (auto [felder, bank] : {std::pair{&m_bank1, &e.bank1}, std::pair{&m_bank2, &e.bank2}}) {
        // In auto mode the stored code is shown formatted; otherwise it is shown as stored.
        felder->blz->setText(BLZAuto == 1 ? formatiereBLZ(bank->blz) : bank->blz);
        felder->bank->setText(bank->bank);
        felder->konto->setText(bank->konto);
        felder->iban->setText(bank->iban);
        felder->bic->setText(bank->bicSwift);
    }
    // Both rule objects are told only after every bank field has its text.
    m_bankRegeln1->geladen();
    m_bankRegeln2->geladen();
    // The snapshot is taken through eingabe, so it has the same trimming and website handling as
    // the input compared at save time.
    m_gezeigt = eingabe();
}

void TfrmMandanten::tauscheBanken()
{
    const auto tausche = [](QLineEdit* a, QLineEdit* b) {
        const QString text = a->text();
        a->setText(b->text());
        b->setText(text);
    };
    // Each field is swapped with its counterpart in the other block, five pairs in all.
    tausche(m_bank1.blz, m_bank2.blz);
    tausche(m_bank1.bank, m_bank2.bank);
    tausche(m_bank1.bic, m_bank2.bic);
    tausche(m_bank1.konto, m_bank2.konto);
    tausche(m_bank1.iban, m_bank2.iban);
    // Each code came with its bank and BIC; the squares spoke of the other IBAN.
    m_bankRegeln1->geladen();
    m_bankRegeln2->geladen();
}

// --- Logo -------------------------------------------------------------------------

bool TfrmMandanten::ladeLogo(const QString& pfad, QString* fehler)
{
    // An empty path returns false without setting fehler.
    if (pfad.isEmpty()) return false;
    // A file that is refused or holds no picture changes nothing: the logo
    // so far stays shown and is the one OK keeps.
    const TBildDatei gelesen = leseBildDatei(pfad, false);
    if (!gelesen.ok()) {
        if (fehler)
            *fehler = gelesen.abgelehnt.isEmpty() ? _("Unsupported image file, or not an image!") : gelesen.abgelehnt;
        return false;
    }
    // m_logo and the flag change only after the file was read, so a failed load keeps the earlier
    // choice.
    m_logo = pfad;
    m_logoGewaehlt = true;
    zeigeLogo(gelesen.bild);
    return true;
}

void TfrmMandanten::zeigeLogo(const QImage& bild)
{
    // The title gives the size of the original image, not of the scaled pixmap.
    grpLogo->setTitle(_("Ihr Logo (%1x%2)").arg(bild.width()).arg(bild.height()));
    grpLogo->setStyleSheet(QString());
    btnLogoBlank->setEnabled(true);
    // The pixmap fits the panel's content minus a margin of skaliere(8) on each axis, with at
    // least 16x16 so a panel not yet laid out still gets a picture. At scale 1 a 220x130 panel
    // gives 212x122, and a 1000x500 image is drawn at 212x106.
    const QSize rahmen = pnlDragFotos->contentsRect().size() - QSize(skaliere(8), skaliere(8));
    imgLogo->setPixmap(QPixmap::fromImage(bild).scaled(rahmen.expandedTo(QSize(16, 16)), Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
    lblDragDropLogo->hide();
    mandantFaerbe(pnlDragFotos, QColor());
    imgLogo->show();
}

void TfrmMandanten::zeigeLogoLeer(bool fehlt)
{
    lblDragDropLogo->show();
    mandantFaerbe(pnlDragFotos, kLogoLeer);
    imgLogo->hide();
    // fehlt means nothing is stored: the title turns red and "kein Logo" stays available.
    // Otherwise "kein Logo" was chosen, so its button turns off until a picture is shown again.
    if (fehlt) {
        grpLogo->setTitle(_("Ihr Logo fehlt!"));
        grpLogo->setStyleSheet(QStringLiteral("QGroupBox::title { color: red; font-weight: bold; }"));
    } else {
        grpLogo->setTitle(_("kein Logo"));
        grpLogo->setStyleSheet(QStringLiteral("QGroupBox::title { color: black; font-weight: bold; }"));
        btnLogoBlank->setEnabled(false);
    }
}

void TfrmMandanten::waehleLogo()
{
    // The file dialog opens in the folder of the current logo; cancelling returns an empty path
    // and changes nothing.
    const QString pfad = dialoge().dateiOeffnen(_("Logo laden"), QFileInfo(m_logo).absolutePath(), bildDateiFilter());
    QString fehler;
    if (!pfad.isEmpty() && !ladeLogo(pfad, &fehler)) zeigeInfo(fehler);
}

void TfrmMandanten::logoFallenGelassen(const QStringList& dateien)
{
    // Several files are refused outright. No files at all, for example only non-local URLs, does
    // nothing.
    if (dateien.size() > 1) {
        zeigeInfo(_("You can drop only one image file at a time!"));
        return;
    }
    QString fehler;
    if (dateien.size() == 1 && !ladeLogo(dateien.first(), &fehler)) zeigeInfo(fehler);
}

void TfrmMandanten::zeigeLogoGross()
{
    if (m_logo.isEmpty()) {
        zeigeInfo(_("Laden Sie zuerst ein Logo"));
        return;
    }
    // m_logo may name a file that has since been moved or deleted.
    if (!QFileInfo::exists(m_logo)) {
        zeigeWarnung(_("unbekannte Datei (%1)").arg(m_logo));
        return;
    }
    QDialog ansicht(this);
    ansicht.setWindowTitle(m_logo);
    auto* flaeche = new QScrollArea(&ansicht);
    auto* bild = new QLabel;
    bild->setPixmap(QPixmap::fromImage(leseBildDatei(m_logo, false).bild));
    // The scroll area takes ownership of the label, and the modal exec shows the picture at full
    // size.
    flaeche->setWidget(bild);
    (new QVBoxLayout(&ansicht))->addWidget(flaeche);
    ansicht.resize(skaliere(640), skaliere(480));
    ansicht.exec();
}

bool TfrmMandanten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == pnlDragFotos) {
        if (ereignis->type() == QEvent::DragEnter) {
            auto* e = static_cast<QDragEnterEvent*>(ereignis);
            // Only drags carrying URLs are accepted, but the event is consumed either way so it
            // goes no further.
            if (e->mimeData()->hasUrls()) e->acceptProposedAction();
            return true;
        }
        if (ereignis->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(ereignis);
            QStringList dateien;
            for (const QUrl& url : e->mimeData()->urls())
                if (url.isLocalFile()) dateien << url.toLocalFile();
            e->acceptProposedAction();
            logoFallenGelassen(dateien);
            return true;
        }
    } else if (objekt == imgLogo && ereignis->type() == QEvent::MouseButtonRelease) {
        zeigeLogoGross();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// --- Saving -------------------------------------------------------------------------

TMandantEingabe TfrmMandanten::eingabe() const
{
    // Only the first name, name and e-mail are trimmed; every other field is taken as typed.
    TMandantEingabe e;
    e.vorname = editVorname->text().trimmed();
    e.name = editName->text().trimmed();
    e.bezeichnung = editBezeichnung->text();
    e.strasse = editStrasse->text();
    e.land = editLand->text();
    e.plz = editPLZ->text();
    e.ort = cmbOrt->currentText();
    e.telefon = editTelA->text();
    e.mobil = editTelB->text();
    e.fax = editTelC->text();
    e.email = editEMail->text().trimmed();
    e.webseite = editWebseite->text() == QLatin1String("http://") ? QString() : editWebseite->text();
    e.ustIdNummer = editUStIdNr->text();
    e.steuernummer = editSteuernummer->text();
    // Text that is not a number gives 0.
    e.mandantNr = editMandNr->text().toInt();
    e.filialNr = editFilialNr->text();
    for (auto [felder, bank] : {std::pair{&m_bank1, &e.bank1}, std::pair{&m_bank2, &e.bank2}})
        *bank = {felder->bank->text(), felder->konto->text(), felder->blz->text(), felder->iban->text(),
                 felder->bic->text()};
    return e;
}

void TfrmMandanten::okGeklickt()
{
    QString fehler;
    bool gespeichert = false;
    const auto speichere = [&] { gespeichert = speichereMandantEingabe(*DBase, eingabe(), fehler, m_gezeigt); };
    // A thrown error has already been reported; the dialog stays open with the input intact.
    if (!fuehreAusMitFehlerMeldung(speichere)) return;
    if (!gespeichert) {
        // A refusal reported through fehler also leaves the dialog open.
        zeigeFehler(_("Die Mandanten-Daten konnten nicht gespeichert werden.") + QLatin1Char('\n') + fehler);
        return;
    }
    // The data are stored by now; a logo that cannot be taken over is only
    // reported.
    if (m_logoGewaehlt) {
        // Only EFehler is caught here; the dialog still accepts, because the client data were
        // already written.
        try {
            speichereLogo(uebernimmLogo(m_logo));
        } catch (const EFehler& f) {
            zeigeFehler(f.meldung());
        }
    }
    accept();
}
