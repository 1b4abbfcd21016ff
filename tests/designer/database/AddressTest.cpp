#include "designer/database/Address.h"

#include <gtest/gtest.h>

using namespace zandor;

using designer::Address;
using designer::Engine;
using designer::parseAddress;
using designer::partPassword;
using designer::textOf;

namespace {

std::string parted(const char* address) {
    const auto parts = partPassword(QString::fromUtf8(address));
    return (parts.address + QStringLiteral(" | ") + parts.password).toStdString();
}

} // namespace

TEST(AnAddress, IsReadIntoItsPartsAndWrittenFromThem) {
    const QString text = QStringLiteral("postgresql://mary@db.example:5433/sales?sslmode=require");
    const auto parts = parseAddress(text);
    ASSERT_TRUE(parts);
    EXPECT_EQ(
        *parts,
        (Address{Engine::PostgreSQL, {}, "db.example", 5433, "mary", "sales", "sslmode=require"}));
    EXPECT_EQ(textOf(*parts), text);
}

TEST(AnAddress, OfAFileIsItsPath) {
    const auto parts = parseAddress(QStringLiteral("/data/year #1 100%.sqlite"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->file, "/data/year #1 100%.sqlite");
    EXPECT_EQ(textOf(*parts), "/data/year #1 100%.sqlite");
    EXPECT_EQ(parseAddress(QStringLiteral("file:///a%20b.db"))->file, "/a b.db");
}

TEST(AnAddress, NamesTheFolderOfASocketAsTheHost) {
    const auto parts = parseAddress(QStringLiteral("postgresql://mary@localhost/sales?host=/run/"
                                                   "postgresql"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->host, "/run/postgresql");
    EXPECT_EQ(parts->options, "");
    EXPECT_EQ(parseAddress(textOf(*parts)), parts);
}

TEST(AnAddress, KeepsEveryCharacterOfNames) {
    const Address address{Engine::MySQL, {}, "host", 0, "a@b:c/d", "x y?z#%1", {}};
    EXPECT_EQ(parseAddress(textOf(address)), address) << textOf(address).toStdString();
}

TEST(AnAddress, OfAnUnknownEngineIsNone) {
    EXPECT_FALSE(parseAddress(QStringLiteral("oracle://host/db")));
    EXPECT_FALSE(parseAddress(QStringLiteral("postgresql://host:port/db")));
}

TEST(ThePassword, IsTakenOutOfAnAddress) {
    EXPECT_EQ(parted("postgresql://mary:se%40cret@host:5433/db?sslmode=require"),
              "postgresql://mary@host:5433/db?sslmode=require | se@cret");
    EXPECT_EQ(parted("mysql://mary:secret@host/db"), "mysql://mary@host/db | secret");
    EXPECT_EQ(parted("postgresql://mary@host/db?password=secret"),
              "postgresql://mary@host/db | secret");
    EXPECT_EQ(parted("postgresql://mary@host/db?password=secret&sslmode=require"),
              "postgresql://mary@host/db?sslmode=require | secret");
}

TEST(ThePassword, IsFoundInAnAddressThatCannotBeRead) {
    EXPECT_EQ(parted("postgresql://mary:se cret@host/db"), "postgresql://mary@host/db | se cret");
    EXPECT_EQ(parted("postgresql://mary:a/b?c#d@e@host/db"),
              "postgresql://mary@host/db | a/b?c#d@e");
    EXPECT_EQ(parted("postgresql://mary:12/34@host/db"), "postgresql://mary@host/db | 12/34");
}

TEST(ThePassword, IsNoneWhereTheAddressHasNone) {
    for (const char* address :
         {"/home/mary:x@y.sqlite", "postgresql://mary@host:5433/db", "postgresql://host:5432/db",
          "postgresql://host/db?application_name=a:b@c", "mysql://host"})
        EXPECT_EQ(parted(address), std::string(address) + " | ");
}

TEST(TheNameOfADatabase, IsWhatATitleShows) {
    using designer::nameOfDatabase;
    EXPECT_EQ(nameOfDatabase(QStringLiteral("/data/year #1.sqlite")), "year #1.sqlite");
    EXPECT_EQ(nameOfDatabase(QStringLiteral("postgresql://mary@host/sales")), "sales");
    EXPECT_EQ(nameOfDatabase(QStringLiteral("odbc://mary@source")), "source");
}
