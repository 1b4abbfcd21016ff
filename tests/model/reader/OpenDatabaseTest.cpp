#include "model/TemporaryDatabase.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace zandor;

namespace {

std::string errorOf(const char* address, const char* password = "") {
    const auto opened =
        reader::openDatabase(QString::fromUtf8(address), QString::fromUtf8(password));
    EXPECT_FALSE(opened) << address;
    const QString error = opened.error();
    EXPECT_FALSE(error.contains(u'\n')) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("secret"))) << error.toStdString();
    return error.toStdString();
}

} // namespace

TEST(OpeningADatabase, TakesThePathOfAFileAndItsAddress) {
    const TemporaryDatabase database({QStringLiteral("CREATE TABLE t (x INTEGER)")});
    for (const QString& address :
         {database.path(), QUrl::fromLocalFile(database.path()).toString()}) {
        const auto opened = reader::openDatabase(address);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        const auto tables = reader::makeReader(opened->database())->tables();
        ASSERT_TRUE(tables);
        EXPECT_EQ(tables->size(), 1U);
    }
}

TEST(OpeningADatabase, SaysWhatIsWrongWithAnAddress) {
    EXPECT_EQ(errorOf("oracle://user:secret@host/db"),
              "There is no kind of database \"oracle\"; write it like "
              "postgresql://user@host:5432/database.");
    EXPECT_EQ(errorOf("postgresql://user:se cret@host:port/db"),
              "The address of the database cannot be read; write it like "
              "postgresql://user@host:5432/database, with %XX for a character that means something "
              "else there.");
    EXPECT_EQ(errorOf("postgresql://user@host/db?options=-c%20x"),
              "The address has an unknown option \"options\"; known are sslmode, sslrootcert, "
              "sslcert, sslkey, application_name, connect_timeout and host.");
    EXPECT_EQ(errorOf("postgresql://user@host/db?sslcert=a;password=b"),
              "The option sslcert of the address has a semicolon in it; use a value without one.");
}

TEST(OpeningADatabase, LeadsToTheReaderThatKnowsItsEngine) {
    const TemporaryDatabase database({QStringLiteral("CREATE TABLE t (x INTEGER PRIMARY KEY)"),
                                      QStringLiteral("CREATE TABLE u (y MONEY REFERENCES t)")});
    const auto opened = reader::openDatabase(database.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    const auto known = reader::makeReader(opened->database());
    const auto table = known->table({u"", u"u"});
    ASSERT_TRUE(table) << table.error().toStdString();
    EXPECT_EQ(table->columns.front().declaredType, u"MONEY");
    const auto keys = known->foreignKeys({u"", u"u"});
    ASSERT_TRUE(keys) << keys.error().toStdString();
    EXPECT_EQ(keys->size(), 1U);
}

TEST(OpeningADatabase, TakesTheFolderOfASocketForTheHost) {
    const std::string error = errorOf("postgresql://user@/db?host=/no/such/folder");
    EXPECT_EQ(error.find("The database postgresql://user@/db cannot be opened ("), 0U) << error;
    EXPECT_NE(error.find("/no/such/folder"), std::string::npos) << error;
}

TEST(OpeningADatabase, SaysThatNoServerAnswersAndKeepsThePasswordToItself) {
    const std::string error = errorOf("postgresql://user:secret@127.0.0.1:1/db", "secret");
    EXPECT_EQ(error.find("The database postgresql://user@127.0.0.1:1/db cannot be opened (conn"),
              0U)
        << error;
    EXPECT_NE(error.find("see that the server runs, and check host and port."), std::string::npos)
        << error;
}

TEST(OpeningADatabase, SaysWhichDriverIsMissing) {
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        GTEST_SKIP() << "the driver is installed here";
    EXPECT_EQ(errorOf("odbc://user:secret@source"),
              "The Qt driver for ODBC is missing; install it (Debian: apt install "
              "libqt6sql6-odbc).");
}
