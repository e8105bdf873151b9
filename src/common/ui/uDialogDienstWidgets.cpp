// The widget implementation of the dialog service.
#include "uDialogDienstWidgets.h"
#include "uDateiDialog.h"
#include "uDateien.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Dialogs take the active window as parent; it is null when none of the program's windows is
// active.
QWidget* elternFenster()
{
    return QApplication::activeWindow();
}

// An empty title falls back to the application's display name.
QString titelOder(const QString& titel)
{
    return titel.isEmpty() ? QApplication::applicationDisplayName() : titel;
}

// Messages are plain text: a name from the database that holds a tag is
// shown as written, never drawn as HTML.
QMessageBox::StandardButton zeige(QMessageBox::Icon symbol, const QString& titel, const QString& text,
                                  QMessageBox::StandardButtons knoepfe)
{
    QMessageBox box(symbol, titelOder(titel), text, knoepfe, elternFenster());
    box.setTextFormat(Qt::PlainText);
    // exec returns the chosen standard button, cast back to its enum.
    return QMessageBox::StandardButton(box.exec());
}

// The chosen file or folder; empty when the dialog was cancelled.
QString gewaehlteDatei(TDateiDialog& dialog)
{
    // value(0) gives an empty string should an accepted dialog report no file.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// Each request builds a modal Qt dialog, waits in exec for the answer and maps Qt's result to the
// service's types; nothing is kept between calls.
class TWidgetDialoge final : public TDialogDienst {
public:
    void meldung(TMeldungsArt art, const QString& text, const QString& titel) override
    {
        switch (art) {
        case TMeldungsArt::Information: zeige(QMessageBox::Information, titel, text, QMessageBox::Ok); break;
        case TMeldungsArt::Warnung: zeige(QMessageBox::Warning, titel, text, QMessageBox::Ok); break;
        case TMeldungsArt::Fehler: zeige(QMessageBox::Critical, titel, text, QMessageBox::Ok); break;
        }
    }

    TAntwort frage(const QString& text, const QString& titel, bool mitAbbrechen) override
    {
        auto knoepfe = QMessageBox::Yes | QMessageBox::No;
        if (mitAbbrechen) knoepfe |= QMessageBox::Cancel;
        switch (zeige(QMessageBox::Question, titel, text, knoepfe)) {
        case QMessageBox::Yes: return TAntwort::Ja;
        case QMessageBox::No: return TAntwort::Nein;
        // Any other result, such as a box closed without a button, counts as Abbrechen where that
        // button was offered, else as Nein.
        default: return mitAbbrechen ? TAntwort::Abbrechen : TAntwort::Nein;
        }
    }

    std::optional<QString> eingabe(const QString& titel, const QString& aufforderung, const QString& vorgabe,
                                   const QStringList& auswahl) override
    {
        bool ok = false;
        QString wert;
        if (auswahl.isEmpty()) {
            wert = QInputDialog::getText(elternFenster(), titelOder(titel), aufforderung, QLineEdit::Normal, vorgabe, &ok);
        } else {
            // Preselects vorgabe; indexOf gives -1 when it is not in the list, raised to the first
            // item. The false keeps the combo box uneditable, so only listed items come back.
            const int start = std::max<qsizetype>(0, auswahl.indexOf(vorgabe));
            wert = QInputDialog::getItem(elternFenster(), titelOder(titel), aufforderung, auswahl, start, false, &ok);
        }
        // A cancel gives none, so a confirmed empty text differs from a cancel.
        if (!ok) return std::nullopt;
        return wert;
    }

    QString dateiOeffnen(const QString& titel, const QString& ordner, const QString& filter) override
    {
        TDateiDialog dialog(elternFenster(), titel, dateiDialogStart(ordner), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QString datei = gewaehlteDatei(dialog);
        // Receives the empty string as well when the dialog was cancelled.
        merkeDateiDialogOrdner(datei);
        return datei;
    }

    QString dateiOeffnenMitFilter(const QString& titel, const QString& ordner, const QString& filter,
                                  int& filterIndex) override
    {
        // The ";;"-separated filter string split into its entries so filterIndex can address one:
        // "Text (*.txt);;Alle (*)" gives indexes 0 and 1.
        const QStringList filterListe = filter.split(QStringLiteral(";;"));
        TDateiDialog dialog(elternFenster(), titel, dateiDialogStart(ordner), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // An index outside the list leaves Qt's default filter selected.
        if (filterIndex >= 0 && filterIndex < filterListe.size()) dialog.selectNameFilter(filterListe[filterIndex]);
        const QString datei = gewaehlteDatei(dialog);
        merkeDateiDialogOrdner(datei);
        // filterIndex changes only when a file was chosen and the selected filter matches an entry
        // exactly; a cancel keeps the caller's value.
        if (!datei.isEmpty() && filterListe.contains(dialog.selectedNameFilter()))
            filterIndex = int(filterListe.indexOf(dialog.selectedNameFilter()));
        return datei;
    }

    QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) override
    {
        TDateiDialog dialog(elternFenster(), titel, speicherDialogVorschlag(vorschlag), filter);
        // Save mode lets the user name a file that does not exist yet.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QString datei = gewaehlteDatei(dialog);
        merkeDateiDialogOrdner(datei);
        return datei;
    }

    QString ordnerWaehlen(const QString& titel, const QString& ordner) override
    {
        TDateiDialog dialog(elternFenster(), titel, dateiDialogStart(ordner));
        dialog.setFileMode(QFileDialog::Directory);
        // Only folders are listed, and the chosen folder is returned.
        dialog.setOption(QFileDialog::ShowDirsOnly);
        const QString gewaehlt = gewaehlteDatei(dialog);
        merkeDateiDialogOrdner(gewaehlt);
        return gewaehlt;
    }
};

}  // namespace

std::unique_ptr<TDialogDienst> erzeugeWidgetDialoge()
{
    // Each caller gets a TWidgetDialoge of its own.
    return std::make_unique<TWidgetDialoge>();
}

void installiereWidgetDialoge()
{
    // Hands erzeugeWidgetDialoge to setzeDialogFabrik as the factory for the dialog service.
    setzeDialogFabrik(&erzeugeWidgetDialoge);
}
