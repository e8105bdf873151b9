#include "uFensterAufrufe.h"

#include "pferdU.h"
#include "uFensterRegister.h"
#include "ufrmBesitzer.h"

#include <QLineEdit>
#include <QMetaMethod>
#include <QWidget>

namespace {

int methodenIndex(const QMetaObject* meta, const char* signatur)
{
    return meta->indexOfMethod(QMetaObject::normalizedSignature(signatur).constData());
}

QByteArray signatur(const char* funktion, bool mitId)
{
    return QByteArray(funktion) + (mitId ? "(int)" : "()");
}

bool rufe(const QString& titel, const char* funktion, const std::function<bool(QWidget*)>& aufruf, bool mitId)
{
    QWidget* fenster = oeffneArbeitsfenster(titel);
    if (!fenster || methodenIndex(fenster->metaObject(), signatur(funktion, mitId).constData()) < 0)
        return false;
    return aufruf(fenster);
}

} // namespace

bool oeffneUndRufe(const QString& titel, const char* funktion)
{
    return rufe(
        titel, funktion, [funktion](QWidget* f) { return QMetaObject::invokeMethod(f, funktion); }, false);
}

bool oeffneUndRufe(const QString& titel, const char* funktion, int id)
{
    return rufe(
        titel, funktion, [funktion, id](QWidget* f) { return QMetaObject::invokeMethod(f, funktion, Q_ARG(int, id)); },
        true);
}

void zeigeKunde(int besitzerId)
{
    if (frmBesitzer)
        if (auto* suche = frmBesitzer->findChild<QLineEdit*>(QStringLiteral("editSuche")); suche && !suche->text().isEmpty())
            suche->clear();
    zeigeBesitzerFenster(besitzerId);
}

void neuerKunde()
{
    if (auto* fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(QString::fromUtf8(TfrmBesitzer::sTabWort))))
        fenster->neuerBesitzer();
}

void zeigePferdFenster(int pferdId)
{
    nAktPferd = pferdId;
    oeffneUndRufe(QStringLiteral("Pferde"), "zeigePferd", pferdId);
}
