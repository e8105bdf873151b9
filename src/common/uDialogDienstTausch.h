#pragma once
// For a run that must not wait on a box (an unattended output): installs
// another dialog service and hands back the one it replaces (none while the
// widget one was never asked for), so the run can put it back.
#include "uDialogDienst.h"

std::unique_ptr<TDialogDienst> tauscheDialogDienst(std::unique_ptr<TDialogDienst> dienst);
