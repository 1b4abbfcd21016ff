#include "Drawing.h"

#include "designer/document/Autosave.h"
#include "designer/document/QueryFile.h"
#include "designer/document/Recovery.h"

#include "Answers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace zandor;

namespace {

using designer::Autosave;
using designer::AutosaveSlot;
using designer::QueryFile;

const QString ordersFile = QStringLiteral("/home/ann/orders.json");

class AnAutosave : public testing::Test {
protected:
    std::unique_ptr<Autosave> started() {
        return std::make_unique<Autosave>(drawing.document, file, folder(),
                                          std::chrono::milliseconds(1));
    }
    QString folder() const { return temporary.filePath(QStringLiteral("autosave")); }
    QStringList saved() const {
        return QDir(folder()).entryList({QStringLiteral("*.autosave")}, QDir::Files);
    }
    QByteArray content() const {
        QFile read(QDir(folder()).filePath(saved().value(0)));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    static bool comesTrue(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 20'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    /// Of a designer that works on this table until it is killed; when it has saved.
    std::unique_ptr<QProcess> designerAtWork(const QString& table) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(AUTOSAVING_DESIGNER), {folder(), ordersFile, table});
        QByteArray said;
        while (!said.contains("saved") && process->waitForReadyRead(20'000))
            said += process->readAllStandardOutput();
        EXPECT_EQ(said, "saved\n") << process->errorString().toStdString();
        return process;
    }

    static void kill(QProcess& process) {
        process.kill(); // SIGKILL
        ASSERT_TRUE(process.waitForFinished(20'000));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    }

    QTemporaryDir temporary;
    Drawing drawing;
    QueryFile file{drawing.document};
};

} // namespace

TEST_F(AnAutosave, WritesNothingAsLongAsNothingChanged) {
    const auto autosave = started();
    drawing.document.setQuery(platform::makeRef<model::Query>());
    drawing.document.changedByControl();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(AnAutosave, WritesSoonAfterAChangeWhereTheQueryBelongsAndWhichDatabaseItAsks) {
    file.setDatabaseAddress(QStringLiteral("postgresql://ann:secret@host/trade"));
    file.recover(ordersFile, file.content());
    const auto autosave = started();
    drawing.join(u"customers", u"orders");
    drawing.document.settle();
    ASSERT_TRUE(comesTrue([&] { return saved().size() == 1; }));
    EXPECT_FALSE(content().contains("secret"));
    const auto read = designer::Autosaved::read(content());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->path, ordersFile);
    EXPECT_EQ(read->content.database, u"postgresql://ann@host/trade");
    EXPECT_EQ(read->content.query->record(), drawing.query().record());
}

TEST_F(AnAutosave, RemembersWhichStateOfTheFileItComesFrom) {
    ASSERT_FALSE(file.saveAs(temporary.filePath(QStringLiteral("orders.json"))));
    const auto autosave = started();
    drawing.join(u"customers", u"orders");
    drawing.document.settle();
    ASSERT_TRUE(comesTrue([&] { return saved().size() == 1; }));
    const auto read = designer::Autosaved::read(content());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->origin, file.origin());
}

TEST_F(AnAutosave, IsWrittenAtOnceBeforeTheProcessIsEnded) {
    Autosave autosave(drawing.document, file, folder(), std::chrono::hours(1));
    EXPECT_FALSE(autosave.saveAtOnce());
    EXPECT_EQ(saved().size(), 0) << "nothing has changed";
    drawing.join(u"customers", u"orders");
    EXPECT_FALSE(autosave.saveAtOnce());
    EXPECT_EQ(saved().size(), 1);
}

TEST_F(AnAutosave, WritesEveryLaterChangeToo) {
    const auto autosave = started();
    for (const float left : {100.F, 200.F}) {
        drawing.table(u"orders")->Left(left);
        drawing.document.settle();
        EXPECT_TRUE(comesTrue([&] {
            const auto read = designer::Autosaved::read(content());
            return read && read->content.query->record() == drawing.query().record();
        }));
    }
    EXPECT_EQ(saved().size(), 1);
}

TEST_F(AnAutosave, IsForTheUserAlone) {
    const auto autosave = started();
    drawing.join(u"customers", u"orders");
    drawing.document.settle();
    ASSERT_TRUE(comesTrue([&] { return saved().size() == 1; }));
    EXPECT_EQ(QFileInfo(folder()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
              0);
}

TEST_F(AnAutosave, GoesWhenTheQueryIsSavedUndoneGivenUpOrTheDesignerEnds) {
    auto autosave = started();
    const auto change = [&] {
        drawing.document.change(
            {}, [](model::Query& query) { query.addTable(Drawing::described(u"more")); });
        return comesTrue([&] { return saved().size() == 1; });
    };
    ASSERT_TRUE(change());
    EXPECT_FALSE(file.saveAs(temporary.filePath(QStringLiteral("orders.json"))));
    EXPECT_EQ(saved().size(), 0);
    ASSERT_TRUE(change());
    drawing.document.undo();
    EXPECT_EQ(saved().size(), 0);
    ASSERT_TRUE(change());
    file.startNew();
    EXPECT_EQ(saved().size(), 0);
    ASSERT_TRUE(change());
    autosave.reset();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList()) << "and its lock with it";
}

TEST_F(AnAutosave, TellsEachTimeThatItCannotWriteAndWhenItCanAgain) {
    QFile inTheWay(folder());
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    const auto autosave = started();
    std::vector<QString> told;
    QObject::connect(autosave.get(), &Autosave::failed,
                     [&](const QString& message) { told.push_back(message); });
    bool worked = false;
    QObject::connect(autosave.get(), &Autosave::worked, [&] { worked = true; });
    drawing.table(u"orders")->Left(100);
    drawing.document.settle();
    ASSERT_TRUE(comesTrue([&] { return told.size() >= 3; })) << "it is tried again of itself";
    EXPECT_EQ(told[0],
              QStringLiteral("The changes cannot be kept safe in \"%1\" (Not a directory); "
                             "save the query yourself.")
                  .arg(folder()));
    EXPECT_FALSE(worked);
    ASSERT_TRUE(inTheWay.remove());
    EXPECT_TRUE(comesTrue([&] { return worked; }));
    EXPECT_EQ(saved().size(), 1);
}

TEST_F(AnAutosave, OfARunningDesignerIsNotTaken) {
    const auto other = designerAtWork(QStringLiteral("stock"));
    EXPECT_EQ(AutosaveSlot::abandoned(folder()).size(), 0u);
    const Answering noQuestion({});
    EXPECT_FALSE(designer::offerRecovery(file, *started(), folder(), nullptr));
    kill(*other);
}

TEST_F(AnAutosave, OfAKilledDesignerIsFoundOnceAndTheOthersAreLeft) {
    const auto killed = designerAtWork(QStringLiteral("stock"));
    const auto living = designerAtWork(QStringLiteral("shops"));
    kill(*killed);
    const auto found = AutosaveSlot::abandoned(folder());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(AutosaveSlot::abandoned(folder()).size(), 0u) << "it is the first finder's";
    const auto read = found[0]->read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->path, ordersFile);
    EXPECT_EQ(read->content.database, u"postgresql://ann@host/trade");
    EXPECT_TRUE(read->content.query->tableNamed(u"stock"));
    kill(*living);
}

// What a session manager, a terminal that is closed, or an administrator sends.
TEST_F(AnAutosave, OfADesignerThatIsAskedToEndIsWrittenBefore) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QProcess process;
        process.start(QStringLiteral(AUTOSAVING_DESIGNER),
                      {folder(), ordersFile, QString("t%1").arg(signal), "once-asked"});
        ASSERT_TRUE(process.waitForReadyRead(20'000));
        EXPECT_EQ(saved().size(), 0) << "it saves of itself in an hour";
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        ASSERT_TRUE(process.waitForFinished(20'000));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "by the signal";
        EXPECT_EQ(process.exitCode(), signal);
        const auto found = AutosaveSlot::abandoned(folder());
        ASSERT_EQ(found.size(), 1u);
        const auto read = found[0]->read();
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->content.query->tableNamed(u"t" + platform::decimal(signal)));
        found[0]->remove();
    }
}

TEST_F(AnAutosave, IsRecoveredAsAModifiedQueryAndKeptUntilThatIsSaved) {
    kill(*designerAtWork(QStringLiteral("stock")));
    const auto autosave = started();
    std::string asked;
    bool recovered = false;
    answering([&](QMessageBox& box) { asked = textOf(box), press(box, "&Recover"); },
              [&] { recovered = designer::offerRecovery(file, *autosave, folder(), nullptr); });
    ASSERT_TRUE(recovered);
    EXPECT_EQ(asked.find("\"orders.json\" has changes that were not saved."), 0u) << asked;
    EXPECT_EQ(file.path(), ordersFile);
    EXPECT_EQ(file.databaseAddress(), QStringLiteral("postgresql://ann@host/trade"));
    EXPECT_TRUE(drawing.table(u"stock"));
    EXPECT_TRUE(drawing.document.isModified());
    EXPECT_EQ(saved().size(), 1) << "or a second crash would lose it";
    EXPECT_EQ(AutosaveSlot::abandoned(folder()).size(), 0u);
    EXPECT_FALSE(file.saveAs(temporary.filePath(QStringLiteral("orders.json"))));
    EXPECT_EQ(saved().size(), 0);
}

TEST_F(AnAutosave, IsDeletedWhenTheUserDiscardsItAndKeptForLater) {
    kill(*designerAtWork(QStringLiteral("stock")));
    const auto autosave = started();
    const auto offer = [&](const char* button) {
        answering(
            [&](QMessageBox& box) { press(box, button); },
            [&] { EXPECT_FALSE(designer::offerRecovery(file, *autosave, folder(), nullptr)); });
    };
    offer("&Ask later");
    EXPECT_EQ(saved().size(), 1);
    offer("Discard");
    EXPECT_EQ(saved().size(), 0);
    EXPECT_FALSE(drawing.document.isModified());
}

TEST_F(AnAutosave, ThatCannotBeReadIsToldOnceAndKept) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString path = QDir(folder()).filePath(QStringLiteral("x.autosave"));
    // As of a later version of the designer.
    const QByteArray content =
        R"({"file":"","query":"{\"format\": \"zandor-query\", \"version\": 1000}"})";
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write(content) == content.size());
    kept.close();
    std::string told;
    answering([&](QMessageBox& box) { told = textOf(box), box.accept(); },
              [&] { EXPECT_FALSE(designer::offerRecovery(file, *started(), folder(), nullptr)); });
    EXPECT_NE(told.find("is 1000 and newer than " + std::to_string(files::currentVersion)),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("x.autosave.unreadable"), std::string::npos) << told;
    EXPECT_EQ(saved().size(), 0);
    QFile aside(path + QStringLiteral(".unreadable"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), content);

    const Answering noQuestion({});
    EXPECT_FALSE(designer::offerRecovery(file, *started(), folder(), nullptr));
}

TEST_F(AnAutosave, ThatCannotBeReadIsSetAsideBesideEarlierOnes) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const auto plant = [this](const QString& name, const QByteArray& content) {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    };
    plant(QStringLiteral("x.autosave.unreadable"), "first");
    plant(QStringLiteral("x.autosave"), "second");
    answering([&](QMessageBox& box) { box.accept(); },
              [&] { EXPECT_FALSE(designer::offerRecovery(file, *started(), folder(), nullptr)); });
    QFile first(QDir(folder()).filePath(QStringLiteral("x.autosave.unreadable")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first");
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("x.*")}, QDir::Files).size(), 2);
}
