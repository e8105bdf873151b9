#pragma once
// Announces the windows of the orders to the main window: the orders window
// "Vorgänge" (menu "Abrechnung" > "Vorgänge", the side menu's entry of the
// same name), which needs the billing right.
void registriereAuftragsFenster();
