/*
 * Builds the about dialog in its constructor as a tab widget with four pages: version and contact,
 * change notes, technical data of this installation, and thanks. Small helpers create named
 * labels, read-only text views filled from a file, path labels that open a folder when clicked,
 * and a page that centres its content. Every value is read once, at construction, and nothing on
 * the pages is refreshed while the dialog stays open.
 */
#include "ufrmAbout.h"

#include "aboutU.h"
#include "uDB.h"
#include "uDB_Update.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uMailBefehle.h"
#include "uProzess.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kWebseite = QStringLiteral("https://www.tarnisel.de");

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, eltern);
    // The object name lets the widget be found by name.
    l->setObjectName(QLatin1String(name));
    return l;
}

QPlainTextEdit* memo(QWidget* eltern, const char* name, const QString& datei, const QColor& farbe)
{
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(true);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = m->palette();
    p.setColor(QPalette::Base, farbe);
    m->setPalette(p);
    QFile f(datei);
    // A file that cannot be opened leaves the view empty and shows no message. The content is
    // decoded as UTF-8.
    if (f.open(QIODevice::ReadOnly)) m->setPlainText(QString::fromUtf8(f.readAll()));
    return m;
}

// A label whose text is a path: a click opens the folder.
QLabel* pfadLabel(QWidget* eltern, const char* name, const QString& pfad, const QString& ordner)
{
    auto* l = beschriftung(eltern, name);
    // The href is a fixed token that the handler ignores: a click opens ordner, not pfad. This
    // lets the database label show the file but open its folder. The path is escaped so that
    // characters such as < or & appear as text.
    l->setText(QStringLiteral("<a href=\"ordner\">%1</a>").arg(QDir::toNativeSeparators(pfad).toHtmlEscaped()));
    l->setToolTip(QDir::toNativeSeparators(pfad));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // ordner is captured by value, and the label is the context object, so the connection ends
    // when the label is destroyed.
    QObject::connect(l, &QLabel::linkActivated, l, [ordner] { zeigeOrdner(ordner); });
    return l;
}

QWidget* zentriert(QWidget* inhalt)
{
    auto* seite = new QWidget;
    auto* l = new QGridLayout(seite);
    // The content sits in the middle cell of a 3x3 grid. The outer rows and columns absorb all
    // stretch, so the content keeps its preferred size and stays centred.
    l->addWidget(inhalt, 1, 1);
    l->setRowStretch(0, 1);
    l->setRowStretch(2, 1);
    l->setColumnStretch(0, 1);
    l->setColumnStretch(2, 1);
    return seite;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(_("Info"));
    resize(skaliere(660), skaliere(500));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Version
    auto* pnlVersion = new QWidget;
    pnlVersion->setObjectName(QStringLiteral("pnlVersion"));
    lblProduct = beschriftung(pnlVersion, "lblProduct", QStringLiteral("Tarnisel"));
    QFont gross = lblProduct->font();
    // Doubles the inherited point size for the product name.
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    lblProduct->setFont(gross);
    // The current year replaces %d through replace, not arg, so a translation only has to keep the
    // %d placeholder.
    lblCopyright = beschriftung(pnlVersion, "lblCopyright",
                                _("Copyright © %d, die Entwickler von Tarnisel")
                                    .replace(QLatin1String("%d"), QString::number(jetzt().date().year())));
    Version2 = beschriftung(pnlVersion, "Version2", _("Version") + QLatin1Char(' ') + sVersion);
    fuelleHintergrund(Version2, Qt::white);
    auto* GroupBox1 = new QGroupBox(_("Kontakt"), pnlVersion);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* Label8 = beschriftung(GroupBox1, "Label8", _("Fragen, Wünsche und Fehlermeldungen:"));
    const QString mail = herstellerEMail();
    HTMLabel1 = beschriftung(GroupBox1, "HTMLabel1");
    HTMLabel1->setAlignment(Qt::AlignCenter);
    // The mail address is made into a mailto URL and then HTML-escaped. The handler in the connect
    // below opens whichever of the two links was clicked.
    HTMLabel1->setText(QStringLiteral("<a href=\"%1\">Web</a>  |  <a href=\"%2\">Email</a>")
                           .arg(kWebseite.toHtmlEscaped(),
                                QUrl(QStringLiteral("mailto:") + mail).toString().toHtmlEscaped()));
    HTMLabel1->setToolTip(kWebseite + QStringLiteral("  |  ") + mail);
    HTMLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(HTMLabel1, &QLabel::linkActivated, this, [](const QString& link) { oeffneLink(QUrl(link)); });
    auto* kontakt = new QVBoxLayout(GroupBox1);
    kontakt->addWidget(Label8);
    kontakt->addWidget(HTMLabel1);
    auto* version = new QVBoxLayout(pnlVersion);
    // Each block is centred horizontally in the version column.
    for (QWidget* w : std::initializer_list<QWidget*>{lblProduct, lblCopyright, Version2, GroupBox1}) {
        version->addWidget(w, 0, Qt::AlignHCenter);
    }
    auto* tabVersion = zentriert(pnlVersion);
    tabVersion->setObjectName(QStringLiteral("tabVersion"));
    PageControl1->addTab(tabVersion, _("Versionsinfo"));

    // Change notes
    memoAend = memo(this, "memoAend", infoTextDatei(QStringLiteral("Aenderungen.txt")), QColor(222, 222, 219));
    PageControl1->addTab(memoAend, _("Änderungen"));

    // Technical data
    auto* pnlTechnik = new QGroupBox;
    pnlTechnik->setObjectName(QStringLiteral("pnlTechnik"));
    Label3 = beschriftung(pnlTechnik, "Label3", cpuText(messeCpuTakt()));
    // Memory text is built from two holeSpeicher readings.
    Label5 = beschriftung(pnlTechnik, "Label5", speicherText(holeSpeicher(1), holeSpeicher(0)));
    const QString hilfe = QDir(sProgPfad).filePath(hilfeStartseite());
    lblHelpFile = beschriftung(pnlTechnik, "lblHelpFile", QDir::toNativeSeparators(hilfe));
    // The help path turns red when the start page is missing from the program folder.
    if (!QFileInfo::exists(hilfe)) lblHelpFile->setStyleSheet(QStringLiteral("color: red"));
    // Without an open database the path is empty, so the path label is blank and the size label
    // reports the size of a missing file.
    const QString db = DBase ? DBase->datei() : QString();
    DBPfad = pfadLabel(pnlTechnik, "DBPfad", db, QFileInfo(db).absolutePath());
    lblDbVersion = beschriftung(pnlTechnik, "lblDbVersion",
                                _("Datenbank-Version") + QStringLiteral(": ") + dbVersionText());
    Label7 = beschriftung(pnlTechnik, "Label7", datenbankGroesseText(QFileInfo(db).size()));
    // The ini label shows the ini file but opens the data folder.
    lbl_inifile = pfadLabel(pnlTechnik, "lbl_inifile", sIniDatei, sDatenPfad);
    auto* technik = new QGridLayout(pnlTechnik);
    technik->addWidget(Label3, 0, 0, 1, 2);
    technik->addWidget(Label5, 1, 0, 1, 2);
    technik->addWidget(beschriftung(pnlTechnik, "Label6", _("Hilfe")), 2, 0);
    technik->addWidget(lblHelpFile, 2, 1);
    technik->addWidget(beschriftung(pnlTechnik, "Label4", _("Datenbank-Pfad ")), 3, 0);
    technik->addWidget(DBPfad, 3, 1);
    // Version and size go in column 1 under the path, with no caption of their own.
    technik->addWidget(lblDbVersion, 4, 1);
    technik->addWidget(Label7, 5, 1);
    technik->addWidget(beschriftung(pnlTechnik, "Label11", QStringLiteral(".ini")), 6, 0);
    technik->addWidget(lbl_inifile, 6, 1);
    auto* tabTechnik = zentriert(pnlTechnik);
    tabTechnik->setObjectName(QStringLiteral("tabTechnik"));
    PageControl1->addTab(tabTechnik, _("Technik"));

    memoDanke = memo(this, "memoDanke", infoTextDatei(QStringLiteral("danke.txt")), QColor(207, 210, 203));
    PageControl1->addTab(memoDanke, _("Vielen Dank"));

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(PageControl1);
    // The dialog always opens on the version page.
    PageControl1->setCurrentIndex(0);
    zentriereFormular(this);
}
