#pragma once
// The program's file dialog. Qt sizes its list's columns for English short
// dates ("10/29/81 02:02PM"), narrower than the German caption
// "Änderungsdatum" and than the dates of many countries, and a width the
// user stored in Qt's settings may be narrower still: the columns after the
// name widen to their caption and to the entries in view whenever these
// change. A native dialog of the desktop stays as it is.
#include <QFileDialog>

class TDateiDialog : public QFileDialog {
public:
    TDateiDialog(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter = {});

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void passeSpaltenAn();
    void zeigeSeitenleisteGanz();
    void wirdBreiter(int um);

    bool m_verbunden = false;
};
