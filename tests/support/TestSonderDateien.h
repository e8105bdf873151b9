#pragma once
// What a reader of a file the user picks or types meets besides a file: a
// named pipe (open() waits for a writer), an endless device, a folder, a file
// over the bound of its kind (sparse: it costs no disk). Each must be refused
// at once with its own sentence; a watch lets a reader stuck in a pipe go, so
// that a hang fails the test instead of blocking the run.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

enum class TSonderDatei { Pipe, Geraet, Ordner, ZuGross, Datei };

// The path of such a thing named `name` in the folder (the device is a link
// to /dev/zero); ZuGross is `grenze` + 1 bytes, Datei holds `inhalt`.
QString legeSonderDateiAn(const QString& ordner, TSonderDatei art, const QString& name, qint64 grenze,
                          const QByteArray& inhalt);
// Every kind with the name of its row in a test table.
const std::vector<std::pair<const char*, TSonderDatei>>& sonderDateien();
// Adds the rows of a _data() table, one per kind, with the column "art"
// (int, a TSonderDatei) that the caller has added.
void sonderDateiZeilen();
// Part of the sentence the helper refuses such a thing with (empty for the
// regular file): what each refusal must say; grenze for ZuGross.
QString sonderDateiSatz(TSonderDatei art, qint64 grenze);

// Watches one read: when it has not ended after `ms`, a reader waiting in
// open() on the pipe is let go by opening the pipe for writing once (it then
// reads an empty file), and the watch counts as run out.
class TLeseWache {
public:
    explicit TLeseWache(const QString& pipe, int ms = 5000);
    ~TLeseWache();
    TLeseWache(const TLeseWache&) = delete;
    TLeseWache& operator=(const TLeseWache&) = delete;
    // Ends the watch; true when the read took longer than its time.
    bool beende();

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_fertig = false;
    std::atomic<bool> m_abgelaufen{false};
    std::thread m_waechter;
};
