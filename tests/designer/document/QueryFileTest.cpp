#include "Drawing.h"

#include "designer/document/QueryFile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zandor;

namespace {

using designer::QueryFile;

class AQueryFile : public testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    static std::string content(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    static void write(const QString& path, const std::string& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text));
    }

    QTemporaryDir folder;
    Drawing drawing;
    QueryFile file{drawing.document};
};

} // namespace

TEST_F(AQueryFile, BringsTheQueryBackThatWasSaved) {
    drawing.join(u"customers", u"orders");
    const auto saved = drawing.query().record();
    ASSERT_FALSE(file.saveAs(path("orders.json")));
    EXPECT_EQ(file.path(), path("orders.json"));
    EXPECT_EQ(file.name(), "orders.json");
    EXPECT_FALSE(drawing.document.isModified());
    file.startNew();
    EXPECT_EQ(drawing.query().Tables().Count(), 0);
    EXPECT_EQ(file.name(), "Untitled");
    ASSERT_FALSE(file.open(path("orders.json")));
    EXPECT_EQ(drawing.query().record(), saved);
    EXPECT_EQ(drawing.document.steps().count(), 0);
}

TEST_F(AQueryFile, SavesWhatHasNotSettledToo) {
    drawing.join(u"customers", u"orders");
    drawing.document.changedByControl();
    ASSERT_FALSE(file.saveAs(path("orders.json")));
    EXPECT_FALSE(drawing.document.isModified());
    drawing.document.undo();
    EXPECT_EQ(drawing.query().Joins().Count(), 0);
    EXPECT_TRUE(drawing.document.isModified());
}

TEST_F(AQueryFile, RemembersItsDatabaseWithoutThePassword) {
    file.setDatabaseAddress(QStringLiteral("postgresql://ann:secret@host:5433/trade"));
    EXPECT_EQ(file.databaseAddress(), QStringLiteral("postgresql://ann@host:5433/trade"));
    ASSERT_FALSE(file.saveAs(path("orders.json")));
    EXPECT_EQ(content(path("orders.json")).find("secret"), std::string::npos);

    Drawing other;
    QueryFile again(other.document);
    EXPECT_FALSE(again.databaseAddress());
    ASSERT_FALSE(again.open(path("orders.json")));
    EXPECT_EQ(again.databaseAddress(), QStringLiteral("postgresql://ann@host:5433/trade"));
}

TEST_F(AQueryFile, DropsAPasswordThatSomebodyWroteIntoIt) {
    file.setDatabaseAddress(QStringLiteral("mysql://ann@host/trade"));
    ASSERT_FALSE(file.saveAs(path("orders.json")));
    std::string text = content(path("orders.json"));
    text.replace(text.find("ann@"), 4, "ann:secret@");
    write(path("orders.json"), text);
    ASSERT_FALSE(file.open(path("orders.json")));
    EXPECT_EQ(file.databaseAddress(), QStringLiteral("mysql://ann@host/trade"));
    ASSERT_FALSE(file.save());
    EXPECT_EQ(content(path("orders.json")).find("secret"), std::string::npos);
}

TEST_F(AQueryFile, KeepsItsDatabaseForTheNextNewQuery) {
    file.setDatabaseAddress(QStringLiteral("/home/ann/trade.sqlite"));
    file.startNew();
    EXPECT_EQ(file.databaseAddress(), QStringLiteral("/home/ann/trade.sqlite"));
}

TEST_F(AQueryFile, KeepsWhatItDoesNotUnderstand) {
    ASSERT_FALSE(file.saveAs(path("orders.json")));
    std::string text = content(path("orders.json"));
    text.insert(text.rfind('}'), ", \"author\": \"Ann\"");
    write(path("orders.json"), text);
    ASSERT_FALSE(file.open(path("orders.json")));
    drawing.join(u"customers", u"orders");
    ASSERT_FALSE(file.save());
    EXPECT_NE(content(path("orders.json")).find("\"author\": \"Ann\""), std::string::npos);
    file.startNew();
    ASSERT_FALSE(file.saveAs(path("new.json")));
    EXPECT_EQ(content(path("new.json")).find("author"), std::string::npos);
}

TEST_F(AQueryFile, LeavesEverythingAsItIsWhenItCannotBeRead) {
    drawing.join(u"customers", u"orders");
    ASSERT_FALSE(file.saveAs(path("orders.json")));
    const auto before = drawing.query().record();
    write(path("broken.json"), "{");
    const auto error = file.open(path("broken.json"));
    ASSERT_TRUE(error);
    EXPECT_EQ(
        error->indexOf(
            QStringLiteral("The file \"%1\" cannot be used: Line 1").arg(path("broken.json"))),
        0)
        << error->toStdString();
    EXPECT_FALSE(error->contains(QLatin1Char('\n')));
    EXPECT_EQ(file.path(), path("orders.json"));
    EXPECT_EQ(drawing.query().record(), before);
    EXPECT_EQ(drawing.document.steps().count(), 1);
}

TEST_F(AQueryFile, StaysModifiedWhenItCannotBeSaved) {
    drawing.join(u"customers", u"orders");
    const auto error = file.saveAs(path("no such folder/orders.json"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->endsWith(QStringLiteral("check the path."))) << error->toStdString();
    EXPECT_TRUE(drawing.document.isModified());
    EXPECT_EQ(file.path(), QString());
}

TEST_F(AQueryFile, TellsWhenItsNameOrDatabaseIsAnother) {
    int told = 0;
    QObject::connect(&file, &QueryFile::changed, [&told] { ++told; });
    file.setDatabaseAddress(QStringLiteral("/trade.sqlite"));
    file.saveAs(path("orders.json"));
    file.startNew();
    file.open(path("orders.json"));
    EXPECT_EQ(told, 4);
}
