#include "Answers.h"
#include "Databases.h"

#include "designer/database/ConnectionDialog.h"
#include "designer/database/Database.h"
#include "designer/database/ErrorLine.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QStandardItemModel>

using namespace zandor;

using designer::ConnectionDialog;
using designer::Database;
using designer::ErrorLine;

namespace {

class TheConnectionDialog : public testing::Test {
protected:
    TheConnectionDialog() { dialog.show(); }

    /// The field that a label belongs to.
    template <class Widget = QLineEdit>
    Widget& field(const char* label) {
        for (const auto* each : dialog.findChildren<QLabel*>())
            if (each->buddy() && each->text().remove(u'&') == QLatin1String(label))
                return dynamic_cast<Widget&>(*each->buddy());
        throw std::runtime_error(label);
    }

    void choose(const char* kind) {
        auto& kinds = field<QComboBox>("Kind:");
        kinds.setCurrentIndex(kinds.findText(QLatin1String(kind), Qt::MatchStartsWith));
    }

    void write(QLineEdit& into, const QString& text) {
        into.setFocus();
        into.selectAll();
        type(into, text);
    }

    void clickOpen() {
        for (auto* button : dialog.findChildren<QPushButton*>())
            if (button->isDefault()) hands::click(*button, button->rect().center());
    }

    QString error() {
        const auto* line = dialog.findChild<ErrorLine*>();
        return line->isVisible() ? line->text() : QString();
    }

    DatabaseFolder folder;
    Database database;
    ConnectionDialog dialog{database};
};

} // namespace

TEST_F(TheConnectionDialog, AsksForAFileFirstAndForNothingElse) {
    EXPECT_TRUE(field("File:").isVisible());
    for (const char* label : {"Host:", "Data source:", "Database:", "User:", "Password:"})
        EXPECT_FALSE(field(label).isVisible()) << label;
    EXPECT_TRUE(field("Address:").isVisible());
}

TEST_F(TheConnectionDialog, WritesTheAddressFromTheFields) {
    choose("PostgreSQL");
    EXPECT_FALSE(field("File:").isVisible());
    write(field("Host:"), QStringLiteral("db.example"));
    field<QSpinBox>("Port:").setValue(5433);
    write(field("Database:"), QStringLiteral("sales 2026"));
    write(field("User:"), QStringLiteral("mary"));
    write(field("Password:"), QStringLiteral("secret"));
    EXPECT_EQ(field("Address:").text(), "postgresql://mary@db.example:5433/sales%202026");
    EXPECT_EQ(dialog.address(), field("Address:").text());
}

TEST_F(TheConnectionDialog, FillsTheFieldsFromAnAddress) {
    write(field("Address:"), QStringLiteral("postgresql://mary@db.example:5433/sales"
                                            "?sslmode=require"));
    EXPECT_EQ(field<QComboBox>("Kind:").currentText(), "PostgreSQL");
    EXPECT_EQ(field("Host:").text(), "db.example");
    EXPECT_EQ(field<QSpinBox>("Port:").value(), 5433);
    EXPECT_EQ(field("Database:").text(), "sales");
    EXPECT_EQ(field("User:").text(), "mary");
    write(field("User:"), QStringLiteral("tom"));
    EXPECT_EQ(field("Address:").text(), "postgresql://tom@db.example:5433/sales?sslmode=require");
}

TEST_F(TheConnectionDialog, PutsThePasswordOfAnAddressIntoItsOwnField) {
    dialog.setAddress(QStringLiteral("postgresql://mary:s%40cret@db.example/sales"));
    EXPECT_EQ(field("Address:").text(), "postgresql://mary@db.example/sales");
    EXPECT_EQ(field("Password:").text(), "s@cret");
    EXPECT_EQ(field("Password:").echoMode(), QLineEdit::Password);
    // Also while it is being written.
    write(field("Address:"), QStringLiteral("mysql://tom:other@host/db"));
    EXPECT_EQ(field("Address:").text(), "mysql://tom@host/db");
    EXPECT_EQ(field("Password:").text(), "other");
}

TEST_F(TheConnectionDialog, ShowsEveryKindAndWhatToInstallForTheMissingOnes) {
    const auto& kinds = field<QComboBox>("Kind:");
    const auto* items = qobject_cast<QStandardItemModel*>(kinds.model());
    const std::pair<const char*, const char*> drivers[] = {{"QSQLITE", "libqt6sql6-sqlite"},
                                                           {"QPSQL", "libqt6sql6-psql"},
                                                           {"QMYSQL", "libqt6sql6-mysql"},
                                                           {"QODBC", "libqt6sql6-odbc"}};
    ASSERT_EQ(kinds.count(), 4);
    for (int n = 0; n < 4; ++n) {
        const bool present = QSqlDatabase::isDriverAvailable(QLatin1String(drivers[n].first));
        EXPECT_EQ(items->item(n)->isEnabled(), present);
        EXPECT_EQ(kinds.itemText(n).contains(QLatin1String(drivers[n].second)), !present)
            << kinds.itemText(n).toStdString();
    }
}

TEST_F(TheConnectionDialog, OpensAFile) {
    const QString path =
        folder.database(QStringLiteral("a.sqlite"), {QStringLiteral("CREATE TABLE t (x)")});
    write(field("File:"), path);
    EXPECT_EQ(field("Address:").text(), path);
    clickOpen();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(database.address(), path);
}

TEST_F(TheConnectionDialog, SaysWhatWentWrongAndStaysUntilSomethingIsChanged) {
    write(field("File:"), QStringLiteral("/nowhere/a.sqlite"));
    clickOpen();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(error(), "There is no file \"/nowhere/a.sqlite\"; check the path.");
    EXPECT_TRUE(dialog.findChild<ErrorLine*>()->textInteractionFlags() & Qt::TextSelectableByMouse);
    write(field("File:"), QStringLiteral("b"));
    EXPECT_EQ(error(), "");
}

TEST_F(TheConnectionDialog, OpensWithEnterAlsoAfterAnotherButtonHadTheFocus) {
    dialog.activateWindow();
    ASSERT_TRUE(until([&] { return dialog.isActiveWindow(); }));
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible() && !button->isDefault()) button->setFocus();
    write(field("File:"), QStringLiteral("/nowhere/a.sqlite"));
    hands::key(field("File:"), Qt::Key_Return);
    EXPECT_EQ(error(), "There is no file \"/nowhere/a.sqlite\"; check the path.");
}

TEST_F(TheConnectionDialog, CannotOpenNothing) {
    for (const auto* button : dialog.findChildren<QPushButton*>())
        EXPECT_NE(button->isDefault(), button->isEnabled()) << button->text().toStdString();
}
