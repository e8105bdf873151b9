#pragma once
// The customer window's "Einstellvertrag >>": the boarding contract filled
// for the customer and opened in the desktop's word processor.
#include <QString>

// Fills the contract of the customer (id as text, the command's context)
// and opens it; tells the user where it lies when no program opens it, and
// why when it cannot be filled.
void zeigeEinstellvertrag(const QString& besitzerId);

// The command "Einstellvertrag" (context: the customer's id).
void registriereEinstellvertrag();
