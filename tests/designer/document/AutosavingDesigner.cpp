#include "designer/EndingSignals.h"
#include "designer/document/Autosave.h"
#include "designer/document/Document.h"
#include "designer/document/QueryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace zandor;

// autosaving_designer FOLDER PATH TABLE [once-asked]: adds a table to a query that belongs to a
// file, says "saved" when that was saved of itself, and goes on until it is killed. With the last
// word it is not saved before somebody asks the program to end.

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    designer::Document document;
    designer::QueryFile file(document);
    file.setDatabaseAddress(QStringLiteral("postgresql://ann:secret@host/trade"));
    file.recover(QString::fromLocal8Bit(argv[2]), file.content());
    const std::chrono::milliseconds soon(1);
    const bool late = argc > 4;
    designer::Autosave autosave(document, file, folder, late ? std::chrono::hours(1) : soon);
    const designer::EndingSignals ending;
    QObject::connect(&ending, &designer::EndingSignals::ending, [&] { autosave.saveAtOnce(); });
    document.change({}, [&](model::Query& query) {
        query.addTable({u"", QString::fromLocal8Bit(argv[3]).toStdU16String(), {{u"id"}}});
    });

    if (late) {
        std::puts("changed");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Of this process, for several may be at work in the folder.
        for (const QFileInfo& lock : QDir(folder).entryInfoList({QStringLiteral("*.lock")})) {
            QLockFile held(lock.filePath());
            qint64 owner = 0;
            QString host, program;
            const QString saved = lock.filePath().chopped(5);
            if (!held.getLockInfo(&owner, &host, &program) ||
                owner != QCoreApplication::applicationPid() || !QFileInfo::exists(saved))
                continue;
            look.stop();
            std::puts("saved");
            std::fflush(stdout);
        }
    });
    look.start(soon);
    return QCoreApplication::exec();
}
