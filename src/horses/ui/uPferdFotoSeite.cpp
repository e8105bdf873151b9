/*
 * Shows the photo files of one horse and lets the user add, delete or open them, or record a video
 * file. zeigePferd sets the horse id that every action works on, and each action first checks that
 * the id is above 0. After each change the list is rebuilt from the horse's stored files rather
 * than edited in place. Files arrive through the open dialog or by dropping them on the panel,
 * whose events this widget filters itself. A double click hands the paths of all listed files to
 * the picture viewer.
 */
#include "uPferdFotoSeite.h"

#include "ufrm_anzeige_bild.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterTeile.h"
#include "uPferdFotos.h"
#include "uTranslate.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TPferdFotoSeite::TPferdFotoSeite(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabFotos"));
    lstvFotosVideos = benannt(new QTreeWidget(this), "lstvFotosVideos");
    lstvFotosVideos->setHeaderLabels({_("Datei")});
    lstvFotosVideos->setRootIsDecorated(false);
    lstvFotosVideos->setToolTip(_("Öffnen per Doppelklick"));
    // The clicked row's index is also the index of its file, because fuelleListe adds one
    // top-level row per file in order.
    connect(lstvFotosVideos, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* zeile) { zeigeFoto(lstvFotosVideos->indexOfTopLevelItem(zeile)); });
    pnlFotoAblage = benannt(new QLabel(_("(Ordner mit) Fotos oder Videos hier fallen lassen"), this), "pnlFotoAblage");
    pnlFotoAblage->setAlignment(Qt::AlignCenter);
    pnlFotoAblage->setWordWrap(true);
    pnlFotoAblage->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pnlFotoAblage->setAcceptDrops(true);
    // The label has no drop handling of its own, so its drag and drop events reach eventFilter
    // below.
    pnlFotoAblage->installEventFilter(this);

    auto* knoepfe = new QVBoxLayout;
    // Builds one button, connects it only when a handler is given, and keeps it in m_knoepfe so
    // that zeigePferd can switch all of them together.
    const auto knopf = [&](const char* name, const QString& text, void (TPferdFotoSeite::*handler)()) {
        auto* k = benannt(new QToolButton(this), name);
        k->setText(text);
        k->setToolButtonStyle(Qt::ToolButtonTextOnly);
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (handler)
            connect(k, &QToolButton::clicked, this, handler);
        knoepfe->addWidget(k);
        m_knoepfe << k;
        return k;
    };
    knopf("btnFotoLaden", _("Photo Laden"), &TPferdFotoSeite::btnFotoLadenClick);
    knopf("btnFotoLoeschen", _("Photo Löschen"), &TPferdFotoSeite::btnFotoLoeschenClick);
    knopf("btnVideoLaden", _("Video Laden"), &TPferdFotoSeite::btnVideoLadenClick);
    // Videos are only recorded, never copied: there is nothing to delete.
    knopf("btnVideoLoeschen", _("Video Löschen"), nullptr)->hide();
    knoepfe->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstvFotosVideos, 1);
    layout->addWidget(pnlFotoAblage, 1);
    layout->addLayout(knoepfe);
    // The page starts with no horse: buttons and drop panel off, list empty.
    zeigePferd(0);
}

void TPferdFotoSeite::zeigePferd(int pferdId)
{
    m_pferd = pferdId;
    // An id of 0 or below means no stored horse, so every button and the drop panel are switched
    // off.
    for (QToolButton* k : std::as_const(m_knoepfe))
        k->setEnabled(pferdId > 0);
    pnlFotoAblage->setEnabled(pferdId > 0);
    fuelleListe();
}

void TPferdFotoSeite::fuelleListe()
{
    // Updates are off while the rows are rebuilt, so the list repaints once rather than once per
    // row.
    lstvFotosVideos->setUpdatesEnabled(false);
    lstvFotosVideos->clear();
    for (const QString& name : pferdFotoDateien(m_pferd))
        new QTreeWidgetItem(lstvFotosVideos, {name});
    lstvFotosVideos->setUpdatesEnabled(true);
}

void TPferdFotoSeite::ladeFoto(const QString& datei)
{
    if (m_pferd <= 0)
        return;
    QString name;
    // When storing fails, the wrapper's message stands and the list is left as it was.
    if (!fuehreAusMitFehlerMeldung([&] { name = speicherePferdFoto(m_pferd, datei); }))
        return;
    fuelleListe();
    // Selects the new row by the name speicherePferdFoto returned for the stored file, matched
    // exactly.
    const auto treffer = lstvFotosVideos->findItems(name, Qt::MatchExactly);
    if (!treffer.isEmpty())
        lstvFotosVideos->setCurrentItem(treffer.first());
}

void TPferdFotoSeite::btnFotoLadenClick()
{
    const QString datei = dialoge().dateiOeffnen(_("Bild laden"), QString(), bildDateiFilter());
    if (!datei.isEmpty())
        ladeFoto(datei);
}

void TPferdFotoSeite::btnFotoLoeschenClick()
{
    QTreeWidgetItem* zeile = lstvFotosVideos->currentItem();
    if (!zeile || m_pferd <= 0)
        return;
    // The list is rebuilt after a failure too, so it always shows what is actually stored.
    if (!loeschePferdFoto(m_pferd, zeile->text(0)))
        zeigeFehler(_("Das Foto kann nicht gelöscht werden."));
    fuelleListe();
}

void TPferdFotoSeite::btnVideoLadenClick()
{
    if (m_pferd <= 0)
        return;
    const QString datei = dialoge().dateiOeffnen(
        _("Video laden"), QString(),
        _("Video-Dateien") + QStringLiteral(" (*.avi *.mpg *.mpeg *.wmv *.mp4);;") + _("Alle Dateien") + QStringLiteral(" (*)"));
    if (!datei.isEmpty())
        fuehreAusMitFehlerMeldung([&] { merkePferdVideo(m_pferd, datei); });
}

void TPferdFotoSeite::zeigeFoto(int zeile)
{
    // An index outside the list, such as -1 from indexOfTopLevelItem, opens nothing.
    if (zeile < 0 || zeile >= lstvFotosVideos->topLevelItemCount())
        return;
    QList<TBildListenEintrag> alle;
    for (int i = 0; i < lstvFotosVideos->topLevelItemCount(); ++i) {
        const QString name = lstvFotosVideos->topLevelItem(i)->text(0);
        alle << TBildListenEintrag{pferdFotoPfad(m_pferd, name), name};
    }
    // The viewer gets every file together with the clicked index. For example, row 2 of 5 opens
    // the third photo and can page through all five.
    zeigeBildAn(alle[zeile].datei, this, alle, zeile);
}

bool TPferdFotoSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != pnlFotoAblage)
        return QWidget::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::DragEnter) {
        auto* e = static_cast<QDragEnterEvent*>(ereignis);
        // A drag is accepted only while a horse is shown and the drag carries URLs. Returning true
        // in both cases keeps the event away from the label.
        if (m_pferd > 0 && e->mimeData()->hasUrls())
            e->acceptProposedAction();
        return true;
    }
    if (ereignis->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(ereignis);
        const QList<QUrl> urls = e->mimeData()->urls();
        // Several URLs bring a warning and load nothing. A single URL loads only when it is a
        // local file; any other single URL is dropped without a word.
        if (urls.size() > 1)
            zeigeWarnung(_("You can drop only one image file at a time!"));
        else if (urls.size() == 1 && urls.first().isLocalFile())
            ladeFoto(urls.first().toLocalFile());
        // The drop is accepted in every case, so the drag source sees it end. ladeFoto itself
        // returns when no horse is shown.
        e->acceptProposedAction();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}
