/*
 * Builds a titled group of radio buttons and reads or sets its choice by index. radioGruppe puts a
 * QButtonGroup inside the box, named after the box's name plus "Gruppe", and gives each button its
 * index as its id. The other functions find that group again by this name, so they rely on a box
 * made by radioGruppe whose object name has not changed since.
 */
#include "uRadioGruppe.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* radioGruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege)
{
    auto* box = new QGroupBox(titel, eltern);
    box->setObjectName(QLatin1String(name));
    // The button group is a child of the box, so findChild can reach it and it is destroyed with
    // the box.
    auto* gruppe = new QButtonGroup(box);
    gruppe->setObjectName(QLatin1String(name) + QStringLiteral("Gruppe"));
    auto* spalte = new QVBoxLayout(box);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new QRadioButton(eintraege.at(i), box);
        knopf->setObjectName(QLatin1String(name) + QString::number(i));
        // The id equals the list position, so checkedId gives the index directly.
        gruppe->addButton(knopf, i);
        spalte->addWidget(knopf);
    }
    return box;
}

QButtonGroup* knopfGruppe(const QGroupBox* gruppe)
{
    return gruppe->findChild<QButtonGroup*>(gruppe->objectName() + QStringLiteral("Gruppe"));
}

int gruppenIndex(const QGroupBox* gruppe)
{
    // checkedId gives -1 when no button is checked.
    return knopfGruppe(gruppe)->checkedId();
}

void setzeGruppenIndex(QGroupBox* gruppe, int index)
{
    QButtonGroup* knoepfe = knopfGruppe(gruppe);
    if (QAbstractButton* knopf = knoepfe->button(index)) {
        knopf->setChecked(true);
        return;
    }
    // None chosen: an exclusive group would keep its choice.
    knoepfe->setExclusive(false);
    for (QAbstractButton* k : knoepfe->buttons()) k->setChecked(false);
    knoepfe->setExclusive(true);
}
