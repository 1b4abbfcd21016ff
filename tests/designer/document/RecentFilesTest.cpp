#include "designer/document/RecentFiles.h"
#include "designer/document/RecentMenu.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zandor;

namespace {

class RecentlyUsed : public testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QString made(const QString& name) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path(name);
    }

    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    designer::RecentFiles files{settings, QStringLiteral("queries")};
};

/// The menu as it is when it is opened.
struct OpenedMenu {
    explicit OpenedMenu(designer::RecentFiles& files) : menu(files) {
        menu.popup({});
        for (QAction* action : menu.actions())
            if (!action->isSeparator()) entries << action;
    }
    designer::RecentMenu menu;
    QList<QAction*> entries;
};

} // namespace

TEST_F(RecentlyUsed, AreTheTenLastOnesTheNewestFirst) {
    for (int n = 1; n <= 12; ++n) files.add(path(QString::number(n)));
    EXPECT_EQ(files.list().size(), 10);
    EXPECT_EQ(files.list().first(), path(QStringLiteral("12")));
    files.add(path(QStringLiteral("5")));
    EXPECT_EQ(files.list().size(), 10) << "no file is there twice";
    EXPECT_EQ(files.list().first(), path(QStringLiteral("5")));
}

TEST_F(RecentlyUsed, AreRememberedInTheSettingsOfTheirName) {
    files.add(path(QStringLiteral("a")));
    const designer::RecentFiles again(settings, QStringLiteral("queries"));
    EXPECT_EQ(again.list(), files.list());
    const designer::RecentFiles databases(settings, QStringLiteral("databases"));
    EXPECT_EQ(databases.list(), QStringList());
}

TEST_F(RecentlyUsed, AreRememberedWithoutAPassword) {
    files.add(QStringLiteral("postgresql://ann:secret@host/trade"));
    files.add(QStringLiteral("postgresql://ann@host/trade"));
    EXPECT_EQ(files.list(), QStringList(QStringLiteral("postgresql://ann@host/trade")));
    settings.sync();
    QFile written(settings.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("secret"));
}

TEST_F(RecentlyUsed, StandInTheMenuAndAreGreyWhenTheyAreGone) {
    const QString there = made(QStringLiteral("a & b.json"));
    files.add(there);
    files.add(path(QStringLiteral("gone.json")));
    files.add(QStringLiteral("mysql://ann@host/trade"));
    OpenedMenu opened(files);
    ASSERT_EQ(opened.entries.size(), 4);
    EXPECT_EQ(opened.entries[0]->text(), "&1  mysql://ann@host/trade");
    EXPECT_TRUE(opened.entries[0]->isEnabled());
    EXPECT_FALSE(opened.entries[1]->isEnabled());
    EXPECT_TRUE(opened.entries[2]->isEnabled());
    EXPECT_TRUE(opened.entries[2]->text().endsWith(QStringLiteral("a && b.json")));
    EXPECT_EQ(opened.entries[2]->toolTip(), there);
    QString chosen;
    QObject::connect(&opened.menu, &designer::RecentMenu::chosen,
                     [&chosen](const QString& file) { chosen = file; });
    opened.entries[2]->trigger();
    EXPECT_EQ(chosen, there);
}

TEST_F(RecentlyUsed, AreForgottenOnRequest) {
    files.add(path(QStringLiteral("a")));
    OpenedMenu opened(files);
    EXPECT_TRUE(opened.menu.menuAction()->isEnabled());
    EXPECT_EQ(opened.entries.last()->text(), "&Clear list");
    opened.entries.last()->trigger();
    EXPECT_EQ(files.list(), QStringList());
    EXPECT_FALSE(opened.menu.menuAction()->isEnabled());
}
