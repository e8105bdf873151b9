#pragma once
// The settings windows the registry offers: the options dialog (command
// "mnuEinstellungen"), the lookup-lists dialog ("mnuEinstellungen2"), the
// shoeing periods ("mnuEinstellungen3"), the categories
// ("mnuEinstellungen4"), the VAT-rate change ("MwSt1"), and the general input
// dialog for the windows of other subsystems ("AllgEingabe.<mode>",
// uEinstellungenFenster.cpp).
// Called once by registriereSubsysteme.
//
// A window that opens a settings dialog on a page passes the page's number
// or name as the command's context text:
//     fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), QStringLiteral("9"));         // "Rechnung"
//     fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), QStringLiteral("tabKasse"));  // "Kasse"
// The menus pass none: the options dialog then opens on "Allgemeines", the
// lookup-lists dialog on the page of its last opening.
void registriereEinstellungsFenster();
