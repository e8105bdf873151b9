#pragma once
// The transfers' questions and outcomes handed to the dialog service
// (uDialogDienst.h), as the commands and the sync wizard use them: in the
// program that is the message boxes, in a test its scripted answers.
#include "uTransferErgebnis.h"
#include "uTransferFragen.h"

// Each question asked as a yes/no question.
TTransferFragen& dialogTransferFragen();

// A transfer's messages, each as its kind (information, warning, error), in
// their order; returns whether it was done.
bool zeigeTransferErgebnis(const TTransferErgebnis& ergebnis);
