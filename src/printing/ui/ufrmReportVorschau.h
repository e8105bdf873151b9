#pragma once
// The preview of a laid-out report: one page at a time, scaled, with page
// navigation, zoom, printing and saving as PDF. Its "Layout" button opens
// the designer on the report's template when the caller names one (a
// preview of an archived document has none: the button stays disabled).
#include "uFensterAbbau.h"
#include "uReport.h"
#include "uReportSeiten.h"

#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;
class TSeitenAnsicht;

class TfrmReportVorschau : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmReportVorschau(TReportDokument dokument, QWidget* parent = nullptr);

    const TReportDokument& dokument() const { return m_dokument; }
    int seite() const { return m_seite; }
    void zeigeSeite(int seite);
    double zoom() const { return m_zoom; }
    void setzeZoom(double zoom);
    // What "Layout" does; enables the button.
    void setzeLayout(std::function<void()> layout);

Q_SIGNALS:
    // The user printed the pages or saved them as PDF from the preview.
    void gedruckt();
    void pdfGeschrieben(const QString& pfad);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void btnDruckenClick();
    void btnPDFClick();
    // Writes the pages as a PDF file; false after a message.
    bool schreibeAlsPdf(const QString& pfad);
    void aktualisiere();

    TReportDokument m_dokument;
    int m_seite = 0;
    double m_zoom = 1.0;
    TSeitenAnsicht* m_ansicht = nullptr;
    QScrollArea* m_rollbereich = nullptr;
    QLabel* m_lblSeite = nullptr;
    QToolButton* m_btnErste = nullptr;
    QToolButton* m_btnZurueck = nullptr;
    QToolButton* m_btnWeiter = nullptr;
    QToolButton* m_btnLetzte = nullptr;
    QToolButton* m_btnLayout = nullptr;
    std::function<void()> m_layout;
};

// Lays the report out and shows it until the preview is closed; then the
// after-preview event is raised.
void zeigeVorschau(TReport& report, TReportEreignisse& ereignisse, QWidget* parent = nullptr);
// Opens an archived document in the preview; false (after a message) when
// the file cannot be read.
bool zeigeArchiviertenBeleg(const QString& pfad, QWidget* parent = nullptr);
