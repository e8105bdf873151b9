#pragma once
// The program's exception types. Errors are raised with a German (or, for
// developer messages, English) text and end in the application's error box.
#include "uTranslate.h"

#include <QString>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <vector>

class EFehler : public std::runtime_error {
public:
    explicit EFehler(const QString& meldung)
        : std::runtime_error(meldung.toStdString()), m_meldung(meldung) {}
    const QString& meldung() const { return m_meldung; }
    // What had to follow this error and failed as well (what waited for a
    // transaction that did not commit): it did not stop this error, and it
    // is reported with it.
    const std::vector<std::exception_ptr>& folgeFehler() const { return m_folgeFehler; }
    void fuegeFolgeFehlerHinzu(std::exception_ptr fehler) { m_folgeFehler.push_back(std::move(fehler)); }

private:
    QString m_meldung;
    std::vector<std::exception_ptr> m_folgeFehler;
};

// A text that is not a number or date where one is needed.
class EConvertError : public EFehler {
public:
    using EFehler::EFehler;
};

// A broken precondition such as a missing file; the text carries the place:
// the source file without its folders (the build machine's are nobody's
// business) and the line.
class EAssertionFailed : public EFehler {
public:
    explicit EAssertionFailed(const QString& meldung,
                              std::source_location ort = std::source_location::current())
        : EFehler(mitOrt(meldung, ort)), m_text(meldung) {}
    // The message without the place, for callers and tests that compare it.
    const QString& text() const { return m_text; }

private:
    static QString mitOrt(const QString& meldung, const std::source_location& ort)
    {
        const QString pfad = QString::fromUtf8(ort.file_name());
        const QString datei = pfad.mid(qMax(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\'))) + 1);
        return _("%1 (%2, Zeile %3)").arg(meldung, datei, QString::number(ort.line()));
    }

    QString m_text;
};
