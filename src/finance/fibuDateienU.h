#pragma once
// The files of one bookkeeping run, made so that the run is all or nothing:
// every file is first written under its name with ".unfertig" appended (a
// run folder as a folder of that name), and only once the records are marked
// and the marks committed are they renamed into place, replacing files of
// the same name. Whatever is still unfinished when the set goes is removed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TFiBuDateien {
public:
    TFiBuDateien() = default;
    ~TFiBuDateien();
    TFiBuDateien(const TFiBuDateien&) = delete;
    TFiBuDateien& operator=(const TFiBuDateien&) = delete;

    // Writes the lines as Windows-1252 with CR LF (each line ended) under
    // the file's unfinished name, creating its folder; false with the
    // reason in fehler (a full disk named as such, as every writer of the
    // program names it). A character the code page lacks becomes one "?";
    // the lines so changed are counted in ersetzteZeilen.
    bool schreibe(const QString& ziel, const QStringList& zeilen, QString& fehler);
    // The same for the file's bytes as they are.
    bool schreibe(const QString& ziel, const QByteArray& inhalt, QString& fehler);
    // Makes the unfinished folder of a run folder; returns its path, empty
    // with fehler when it cannot be made.
    QString ordner(const QString& ziel, QString& fehler);
    // Puts the unfinished file of ziel (written by schreibe) also at pfad,
    // as a second name of the same file where the file system allows,
    // otherwise as a copy.
    bool verknuepfe(const QString& ziel, const QString& pfad, QString& fehler);
    // Whether every target can take its file: false with fehler and the
    // reason when a target is a folder, a pipe or a device (or, for a run
    // folder, exists already).
    bool pruefeZiele(QString& fehler) const;
    // Renames everything into place, files first; false with fehler at the
    // first that fails (what was renamed stays).
    bool vollziehe(QString& fehler);
    // The unfinished name of a target.
    static QString unfertig(const QString& ziel);
    // Lines of all files written so far that had characters replaced.
    int ersetzteZeilen() const { return m_ersetzteZeilen; }

private:
    struct Eintrag {
        QString ziel;
        bool istOrdner = false;
    };
    QList<Eintrag> m_eintraege;
    bool m_vollzogen = false;
    int m_ersetzteZeilen = 0;
};

// A name made safe for a file of its own: no folder separators, no leading
// dots, no characters outside printable text; "FiBu" when nothing is left.
QString sichererDateiname(const QString& name);
