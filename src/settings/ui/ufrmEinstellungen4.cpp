/*
 * Lets the user create and change the categories of each table that kategorieTabellen lists.
 * baueBaum fills a three-level tree: a root, one node per table and one leaf per category.
 * Clicking a node (tvKatClick) loads its table, name, id and colour into the form and switches to
 * change mode (1). A press on the Neu marker or label (eventFilter, then waehleNeu) returns to new
 * mode (0). m_gezeigt keeps the category as it was loaded so speichereKategorie can compare
 * against it, and every save rebuilds the tree.
 */
#include "ufrmEinstellungen4.h"

#include "einstellungenZeitKatU.h"
#include "uDB.h"
#include "uFarbWahl.h"
#include "uFarben.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uI.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Colours of the Neu and Ändern markers; zeigeModus draws each marker's border and its label text
// in this colour.
const QColor kNeuFarbe = zuQColor(33023);
const QColor kAendernFarbe = zuQColor(12615680);
// A table node shows the table's name translated and keeps its German name
// under this role (a category node keeps its id under Qt::UserRole).
constexpr int kRolleTabelle = Qt::UserRole + 1;

// Builds the small square that sits beside a mode label; it has no look of its own until
// zeigeModus gives it a style sheet.
QFrame* modusFeld(QWidget* eltern, const char* name)
{
    auto* f = new QFrame(eltern);
    f->setObjectName(QLatin1String(name));
    f->setFixedSize(skaliere(18), skaliere(18));
    return f;
}

}  // namespace

TfrmEinstellungen4::TfrmEinstellungen4(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmEinstellungen4"));
    setWindowTitle(_("Einstellungen [4] - Kategorien"));

    tvKat = new QTreeWidget(this);
    tvKat->setObjectName(QStringLiteral("tvKat"));
    tvKat->setHeaderHidden(true);
    tvKat->setMinimumWidth(skaliere(240));
    // tvKatClick ignores the item passed by the signal and reads tvKat->currentItem(), which the
    // click has already set.
    connect(tvKat, &QTreeWidget::itemClicked, this, &TfrmEinstellungen4::tvKatClick);

    shpNeu = modusFeld(this, "shpNeu");
    lblNeu = new QLabel(_("Neu"), this);
    lblNeu->setObjectName(QStringLiteral("lblNeu"));
    shpAendern = modusFeld(this, "shpAendern");
    lblAendern = new QLabel(_("Ändern"), this);
    lblAendern->setObjectName(QStringLiteral("lblAendern"));
    // Only the Neu pair takes clicks. The Ändern pair is just an indicator, because change mode is
    // entered by clicking a tree node.
    for (QWidget* w : std::initializer_list<QWidget*>{shpNeu, lblNeu}) {
        w->installEventFilter(this);
        w->setCursor(Qt::PointingHandCursor);
    }

    cmbTabelle = new QComboBox(this);
    cmbTabelle->setObjectName(QStringLiteral("cmbTabelle"));
    // Each table under its translated name; the German name, which
    // zkategorie.tabelle stores, is the entry's data.
    for (const QString& tabelle : kategorieTabellen()) cmbTabelle->addItem(_(tabelle), tabelle);
    editKategorie = new QLineEdit(this);
    editKategorie->setObjectName(QStringLiteral("editKategorie"));
    shpFarbe = new QFrame(this);
    shpFarbe->setObjectName(QStringLiteral("shpFarbe"));
    shpFarbe->setFrameShape(QFrame::Box);
    shpFarbe->setAutoFillBackground(true);
    shpFarbe->setFixedSize(skaliere(60), skaliere(22));
    btnFarbe = new QPushButton(QStringLiteral("..."), this);
    btnFarbe->setObjectName(QStringLiteral("btnFarbe"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    btnSpeichern = new QPushButton(_("Speichern"), this);
    btnSpeichern->setObjectName(QStringLiteral("btnSpeichern"));
    btnAbbrechen = new QPushButton(_("Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(btnFarbe, &QPushButton::clicked, this, &TfrmEinstellungen4::btnFarbeClick);
    connect(btnSpeichern, &QPushButton::clicked, this, &TfrmEinstellungen4::btnSpeichernClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* modi = new QHBoxLayout;
    modi->addWidget(shpNeu);
    modi->addWidget(lblNeu);
    modi->addSpacing(skaliere(16));
    modi->addWidget(shpAendern);
    modi->addWidget(lblAendern);
    modi->addStretch();
    auto* farbe = new QHBoxLayout;
    farbe->addWidget(shpFarbe);
    farbe->addWidget(btnFarbe);
    farbe->addStretch();
    auto* form = new QFormLayout;
    form->addRow(_("Tabelle"), cmbTabelle);
    form->addRow(_("Kategorie"), editKategorie);
    form->addRow(_("Farbe"), farbe);
    form->addRow(_("Bemerkung"), Memo1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnSpeichern);
    knoepfe->addWidget(btnAbbrechen);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(modi);
    rechts->addLayout(form);
    rechts->addLayout(knoepfe);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tvKat, 1);
    layout->addLayout(rechts, 1);

    // baueBaum runs under fuehreAusMitFehlerMeldung so that a failed category read is reported
    // there rather than thrown out of the constructor.
    setzeFarbe(kKategorieWeiss);
    fuehreAusMitFehlerMeldung([this] { baueBaum(); });
    zeigeModus(0);
    resize(skaliere(600), skaliere(340));
    zentriereFormular(this);
}

void TfrmEinstellungen4::baueBaum()
{
    // Clearing drops the selection too, so after a save no node is current until the user clicks
    // again.
    tvKat->clear();
    auto* wurzel = new QTreeWidgetItem(tvKat, {_("Tabellen")});
    for (const QString& tabelle : kategorieTabellen()) {
        auto* knoten = new QTreeWidgetItem(wurzel, {_(tabelle)});
        // The node text is translated, so the German name that zkategorie.tabelle stores must
        // travel separately under kRolleTabelle. tvKatClick matches it against the combo box data.
        knoten->setData(0, kRolleTabelle, tabelle);
        for (const TKategorie& k : ladeKategorien(*DBase, tabelle)) {
            // The leaf text is "name (id)", for example "Dressur (7)"; tvKatClick cuts the name
            // back out of this text.
            auto* blatt = new QTreeWidgetItem(knoten, {QStringLiteral("%1 (%2)").arg(k.name).arg(k.id)});
            blatt->setData(0, Qt::UserRole, k.id);
            // The pale background colours darkened until readable, white as black.
            blatt->setForeground(0, zuQColor(lesbareSchriftfarbe(k.farbe)));
        }
    }
    tvKat->expandAll();
}

// Mode 0 is new and 1 is change. The active marker gets a 3 px border and a bold label; the
// inactive one gets 1 px and normal weight.
void TfrmEinstellungen4::zeigeModus(int modus)
{
    m_modus = modus;
    const auto zeige = [](QFrame* feld, QLabel* text, const QColor& farbe, bool aktiv) {
        feld->setStyleSheet(QStringLiteral("border: %1px solid %2;").arg(aktiv ? 3 : 1).arg(farbe.name()));
        QFont f = text->font();
        f.setBold(aktiv);
        text->setFont(f);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(farbe.name()));
    };
    zeige(shpNeu, lblNeu, kNeuFarbe, modus == 0);
    zeige(shpAendern, lblAendern, kAendernFarbe, modus == 1);
}

// m_farbe is what a save writes. The swatch shows it through its Window palette role, which works
// because the constructor turned on autoFillBackground.
void TfrmEinstellungen4::setzeFarbe(int farbe)
{
    m_farbe = farbe;
    QPalette p = shpFarbe->palette();
    p.setColor(QPalette::Window, zuQColor(farbe));
    shpFarbe->setPalette(p);
}

// Works by tree depth. A table node (parent but no grandparent) gives only the table, with id 0
// and an empty name. A leaf gives the table from its parent plus its own id and name. The root
// gives nothing, so findData returns -1 and the combo box keeps its entry.
void TfrmEinstellungen4::tvKatClick()
{
    QTreeWidgetItem* knoten = tvKat->currentItem();
    if (!knoten) return;
    QString tabelle;
    QString name;
    int id = 0;
    if (knoten->parent() && !knoten->parent()->parent()) {
        tabelle = knoten->data(0, kRolleTabelle).toString();
    } else if (knoten->parent()) {
        tabelle = knoten->parent()->data(0, kRolleTabelle).toString();
        id = knoten->data(0, Qt::UserRole).toInt();
        const QString text = knoten->text(0);
        // Cutting at the last " (" keeps any parentheses inside the name: "A (b) (12)" becomes "A
        // (b)".
        name = text.left(text.lastIndexOf(QStringLiteral(" (")));
    }
    const int eintrag = cmbTabelle->findData(tabelle);
    if (eintrag >= 0) cmbTabelle->setCurrentIndex(eintrag);
    editKategorie->setText(name);
    m_id = id;
    int farbe = 0;
    // If the colour read fails, farbe stays 0 and the swatch shows that value.
    fuehreAusMitFehlerMeldung([&] { farbe = kategorieFarbe(*DBase, id); });
    setzeFarbe(farbe);
    // Change mode is set even for a table node or the root. There m_id is 0, so a save creates a
    // new category.
    zeigeModus(1);
    m_gezeigt.reset();
    // m_gezeigt is filled only for a real category; for a table node or the root it stays empty.
    if (id != 0) m_gezeigt = TKategorie{id, cmbTabelle->currentData().toString(), name, farbe};
}

// Keeps the chosen table and colour, so a new category starts from them. Only the name, the id and
// the loaded state are cleared.
void TfrmEinstellungen4::waehleNeu()
{
    zeigeModus(0);
    editKategorie->clear();
    m_id = 0;
    m_gezeigt.reset();
}

// The press is consumed so the marker gets nothing further; every other event goes on to the base
// filter.
bool TfrmEinstellungen4::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if ((objekt == shpNeu || objekt == lblNeu) && ereignis->type() == QEvent::MouseButtonPress) {
        waehleNeu();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmEinstellungen4::btnFarbeClick()
{
    const QColor gewaehlt = waehleFarbeDialog(zuQColor(m_farbe), this);
    // An invalid colour means the chooser was cancelled, and the current colour stays.
    if (gewaehlt.isValid()) setzeFarbe(zuTFarbe(gewaehlt));
}

void TfrmEinstellungen4::btnSpeichernClick()
{
    // A table node selected in change mode carries no id: the category is new.
    const TKategorie kategorie{m_modus == 1 ? m_id : 0, cmbTabelle->currentData().toString(), editKategorie->text(), m_farbe};
    int gespeichert = 0;
    // On failure the form, the mode and m_gezeigt stay as they were, so the user can retry.
    if (!fuehreAusMitFehlerMeldung([&] { gespeichert = speichereKategorie(*DBase, kategorie, m_gezeigt); })) return;
    // In change mode the returned id becomes current and m_gezeigt becomes what was written, so a
    // second save changes the same record. In new mode m_id stays 0, and every further save
    // creates another category.
    if (m_modus == 1) {
        m_id = gespeichert;
        m_gezeigt = kategorie;
        m_gezeigt->id = gespeichert;
    }
    fuehreAusMitFehlerMeldung([this] { baueBaum(); });
}
