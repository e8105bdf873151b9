/*
 * Note dialogs and the notes grid of the record windows. The editor functions run TfrmMiniEdit
 * modally and give it a save callback that writes to DBase while the editor is still open; a false
 * result keeps it open. The grid helpers read the current row's note id from column 0, call the
 * editor functions and refill the grid with fuelleNotizen after a change. TNotizSeite builds the
 * grid and three buttons, wires them to those helpers and asks its datensatz function for the
 * record id at each click. zeige refills the grid and enables the buttons only for a stored
 * record.
 */
#include "uNotizDialoge.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFormat.h"
#include "uHtmlSicher.h"
#include "uI.h"
#include "uNotizen.h"
#include "uTranslate.h"
#include "ufrmMiniEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The editor for notes: no legend, the caller's caption; shown modally.
bool zeigeEditor(TfrmMiniEdit& editor, const QString& titel)
{
    editor.zeigeLegende(false);
    editor.setWindowTitle(titel);
    // exec blocks until the editor closes; true only for Accepted.
    return editor.exec() == QDialog::Accepted;
}

QTableWidgetItem* zelle(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable the cells can be selected but not edited in place; changes go through
    // the editor.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

QString notizTitel(const char* wort)
{
    // The word is translated on its own and then put into the translated caption, so each kind
    // word needs its own translation.
    return _("Notiz für %1 bearbeiten").arg(_(wort));
}

// Both editors store on OK before they close: a refused save (a full disk)
// has been reported and keeps the editor open with the text.
int neueNotiz(const QString& tabelle, int tabelleId, const QString& titel, QWidget* eltern)
{
    // Record id 0 means no stored record: no editor opens, and 0 is returned as for a cancel.
    if (tabelleId == 0)
        return 0;
    TfrmMiniEdit editor(eltern);
    editor.setzeText(QString());
    int nid = 0;
    editor.setzeSpeichern([&](const QString& text) {
        // When notizText finds nothing in the text, true lets the editor close without a write.
        // nid stays 0, so the caller gets 0.
        if (notizText(text, QStringLiteral(" ")).isEmpty())
            return true;
        // nid is set only by an insert that returned; a failure gives false, which keeps the
        // editor open with the text.
        return fuehreAusMitFehlerMeldung([&] { nid = fuegeNotizEin(*DBase, tabelle, tabelleId, text); });
    });
    // nid is read after exec, and only an accepted editor returns it.
    return zeigeEditor(editor, titel) ? nid : 0;
}

bool bearbeiteNotiz(const QString& tabelle, int tabelleId, int notizId, const QString& titel, QWidget* eltern)
{
    const std::optional<TNotiz> notiz = ladeNotiz(*DBase, tabelle, tabelleId, notizId);
    // A note that can't be loaded opens no editor.
    if (!notiz)
        return false;
    TfrmMiniEdit editor(eltern);
    editor.setzeText(notiz->bemerkung);
    bool gespeichert = false;
    editor.setzeSpeichern([&](const QString& text) {
        // Another computer's journal may have deleted the note meanwhile:
        // the text is kept as a new note of the record, or stays in the
        // editor, never lost by an OK that can only fail.
        if (!fuehreAusMitFehlerMeldung(
                [&] { gespeichert = aendereNotiz(*DBase, tabelle, tabelleId, notizId, text); }))
            return false;
        // False without an exception: the reload below tells a deleted note apart from an update
        // that failed on an existing note.
        if (gespeichert)
            return true;
        if (!ladeNotiz(*DBase, tabelle, tabelleId, notizId)) {
            if (!frageJaNein(_("Die Notiz wurde inzwischen gelöscht. Als neue Notiz speichern?")))
                return false;
            // The new note's id is dropped. gespeichert becomes true only if the insert succeeded,
            // which closes the editor and makes the function return true.
            gespeichert = fuehreAusMitFehlerMeldung([&] { fuegeNotizEin(*DBase, tabelle, tabelleId, text); });
            return gespeichert;
        }
        // The note still exists but wasn't updated: the database's last error is shown, and the
        // editor stays open.
        zeigeFehler(_("Die Notiz konnte nicht gespeichert werden.") + QLatin1Char('\n') + DBase->letzterFehler());
        return false;
    });
    // True only when the editor was accepted and a write succeeded.
    return zeigeEditor(editor, titel) && gespeichert;
}

bool loescheNotizNachFrage(const QString& tabelle, int tabelleId, int notizId)
{
    // No current row (id 0), or a note already gone: nothing is asked and false is returned.
    if (notizId == 0 || !ladeNotiz(*DBase, tabelle, tabelleId, notizId))
        return false;
    if (!frageJaNein(_("Soll die Notiz wirklich gelöscht werden?")))
        return false;
    return fuehreAusMitFehlerMeldung([&] { loescheNotiz(*DBase, tabelle, tabelleId, notizId); });
}

void fuelleNotizen(QTableWidget* gitter, const QString& tabelle, int tabelleId)
{
    const QList<TNotiz> notizen = notizenVon(*DBase, tabelle, tabelleId, QStringLiteral("/"));
    gitter->clearContents();
    // At least one row, so a record without notes shows one empty row; rows beyond the notes are
    // dropped.
    gitter->setRowCount(qMax(1, int(notizen.size())));
    for (int zeile = 0; zeile < notizen.size(); ++zeile) {
        const TNotiz& n = notizen[zeile];
        // Column 0 carries the id that notizIdImGitter reads back.
        gitter->setItem(zeile, 0, zelle(QString::number(n.nid)));
        gitter->setItem(zeile, 1, zelle(QString()));
        gitter->setItem(zeile, 2, zelle(datumZuText(n.datum)));
        QTableWidgetItem* text = zelle(n.text);
        // The tooltip shows the whole remark with its paragraphs on separate lines, while the cell
        // shows the joined text.
        text->setToolTip(klartextTipp(notizText(n.bemerkung, QStringLiteral("\n"))));
        gitter->setItem(zeile, 3, text);
    }
    // The text takes the rest of the width, also in windows that are not yet
    // laid out when they fill the grid; the date shows whole, whatever the
    // font of the record window.
    gitter->horizontalHeader()->setStretchLastSection(true);
    const int breite = gitter->columnWidth(2);
    gitter->resizeColumnToContents(2);
    // The larger width wins, so the date column never shrinks. Example: 60 px before, contents 72
    // → 72; contents 50 → 60 stays.
    gitter->setColumnWidth(2, qMax(breite, gitter->columnWidth(2)));
}

int notizIdImGitter(const QTableWidget* gitter)
{
    const int zeile = gitter->currentRow();
    // currentRow is -1 without a current row, and the empty placeholder row has no item in column
    // 0; both give 0.
    const QTableWidgetItem* item = zeile >= 0 ? gitter->item(zeile, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

bool neueNotizImGitter(QTableWidget* gitter, const QString& tabelle, int tabelleId, const QString& titel)
{
    // The editor is parented to the grid's top-level window. Nothing stored means no refill.
    if (neueNotiz(tabelle, tabelleId, titel, gitter->window()) == 0)
        return false;
    fuelleNotizen(gitter, tabelle, tabelleId);
    return true;
}

bool bearbeiteNotizImGitter(QTableWidget* gitter, const QString& tabelle, int tabelleId, const QString& titel)
{
    const int notizId = notizIdImGitter(gitter);
    if (notizId == 0 || !bearbeiteNotiz(tabelle, tabelleId, notizId, titel, gitter->window()))
        return false;
    fuelleNotizen(gitter, tabelle, tabelleId);
    return true;
}

bool loescheNotizImGitter(QTableWidget* gitter, const QString& tabelle, int tabelleId)
{
    if (!loescheNotizNachFrage(tabelle, tabelleId, notizIdImGitter(gitter)))
        return false;
    fuelleNotizen(gitter, tabelle, tabelleId);
    return true;
}

TNotizSeite::TNotizSeite(QWidget* eltern, const QString& tabelle, const char* titelWort, const QString& neuText,
                         std::function<int()> datensatz)
    : QWidget(eltern), m_tabelle(tabelle)
{
    setObjectName(QStringLiteral("tabNotizen"));
    m_gitter = new QTableWidget(this);
    m_gitter->setObjectName(QStringLiteral("grdNotizen"));
    // The grid alone gets 8-point type; the buttons keep the window's font.
    QFont klein = m_gitter->font();
    klein.setPointSize(8);
    m_gitter->setFont(klein);
    richteNotizGitterEin(m_gitter);
    auto* nl = new QHBoxLayout(this);
    nl->addWidget(m_gitter, 1);
    auto* nk = new QVBoxLayout;
    // The buttons are created in this order, so m_knoepfe[0] is new, [1] edit and [2] delete; the
    // connections below rely on these indices.
    for (const auto& [name, text] : {std::pair{"btnNeuNotiz", neuText}, std::pair{"btnEditNotiz", QStringLiteral("+")},
                                     std::pair{"btnDelNotiz", QStringLiteral("-")}}) {
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(QLatin1String(name));
        knopf->setText(text);
        // The buttons stay disabled until zeige gets a non-zero record id.
        knopf->setEnabled(false);
        nk->addWidget(knopf);
        m_knoepfe << knopf;
    }
    nk->addStretch(1);
    // datensatz() is called at each click, so the record shown then is used. titelWort is kept as
    // a pointer and must stay valid for the page's life.
    connect(m_knoepfe[0], &QToolButton::clicked, this, [this, datensatz, titelWort] {
        neueNotizImGitter(m_gitter, m_tabelle, datensatz(), notizTitel(titelWort));
    });
    const auto bearbeite = [this, datensatz, titelWort] {
        bearbeiteNotizImGitter(m_gitter, m_tabelle, datensatz(), notizTitel(titelWort));
    };
    connect(m_knoepfe[1], &QToolButton::clicked, this, bearbeite);
    // A double click on any cell edits the current row's note, the same as "+".
    connect(m_gitter, &QTableWidget::cellDoubleClicked, this, bearbeite);
    connect(m_knoepfe[2], &QToolButton::clicked, this,
            [this, datensatz] { loescheNotizImGitter(m_gitter, m_tabelle, datensatz()); });
    nl->addLayout(nk);
}

void TNotizSeite::zeige(int id)
{
    fuelleNotizen(m_gitter, m_tabelle, id);
    for (QToolButton* k : std::as_const(m_knoepfe))
        k->setEnabled(id != 0);
}
