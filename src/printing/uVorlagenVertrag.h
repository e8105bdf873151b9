#pragma once
// The contract between the fillers and the templates: per template, the
// component names a filler writes while it prints, and what it writes there.
// A template that lacks one of them prints without that value (the setters
// skip a missing name), so the designer warns before such a component is
// deleted or renamed, and a test checks every shipped template against it.
#include <QString>
#include <QStringList>
#include <vector>

struct TVertragsName {
    QString name;         // as the fillers ask for it (any case matches)
    QString verwendung;   // what the program prints there, translated
};

// The names of the template (its file name without ".qr2"); empty for a
// template no filler writes into. A form's own invoice templates (another
// file named by the order type) follow the contract of their form: ask with
// vertragDesFormulars.
std::vector<TVertragsName> vorlagenVertrag(const QString& vorlagenName);
std::vector<TVertragsName> vertragDesFormulars(int formular);
// The templates that have a contract.
QStringList vertragsVorlagen();

// What the filler writes into the component, empty when it writes nothing.
QString vertragsVerwendung(const std::vector<TVertragsName>& vertrag, const QString& komponente);
