#pragma once
// Password guessing at the login dialog is made slow: after each failed
// login the next try waits longer (the first wait one second, each further
// one twice as long, at most half a minute), and a successful login starts
// afresh. The count lives as long as the program runs.
#include <QtGlobal>

class TAnmeldeBremse {
public:
    // grundzeitMs: the wait after the first failure; hoechstzeitMs: the longest wait.
    explicit TAnmeldeBremse(int grundzeitMs = 1000, int hoechstzeitMs = 30000);

    void fehlversuch();
    void erfolg();
    int fehlversuche() const { return m_fehlversuche; }
    // The wait before the next try, 0 before the first failure.
    int wartezeitMs() const;

private:
    int m_grundzeitMs;
    int m_hoechstzeitMs;
    int m_fehlversuche = 0;
};

// The program's one brake, used by the login dialog (tests shorten its times).
TAnmeldeBremse& anmeldeBremse();
