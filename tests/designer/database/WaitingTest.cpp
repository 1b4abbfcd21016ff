#include "Answers.h"

#include "designer/database/opening.h"
#include "designer/database/patiently.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zandor;

using designer::Database;
using designer::Opening;

namespace {

/// Takes connections and never says a word.
class SilentServer {
public:
    SilentServer() : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* const plain = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(mSocket, plain, size), 0);
        EXPECT_EQ(listen(mSocket, 5), 0);
        EXPECT_EQ(getsockname(mSocket, plain, &size), 0);
        mPort = ntohs(address.sin_port);
    }
    ~SilentServer() { close(mSocket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    QString address() const {
        return QStringLiteral("postgresql://mary@127.0.0.1:%1/sales").arg(mPort);
    }

private:
    int mSocket;
    int mPort = 0;
};

} // namespace

TEST(WaitingForWork, GivesWhatItGives) {
    const auto result =
        designer::patiently<int>(QStringLiteral("Working"), nullptr, [] { return 42; });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(WaitingForWork, SaysAfterAMomentWhatIsWaitedForAndGoesWhenItIsDone) {
    const auto shown = std::make_shared<std::atomic<bool>>(false);
    QString said;
    whenOpen<QProgressDialog>([&](QProgressDialog& dialog) {
        said = dialog.labelText();
        shown->store(true);
    });
    const bool done = designer::runPatiently(QStringLiteral("Working"), nullptr, [shown] {
        while (!shown->load()) std::this_thread::yield();
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(said, "Working");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(OpeningAServerThatDoesNotAnswer, LeavesTheWindowAliveAndCanBeCancelled) {
    const SilentServer server;
    Database database;
    QWidget window;
    window.show();
    QString said;
    whenOpen<QProgressDialog>([&](QProgressDialog& dialog) {
        said = dialog.labelText();
        auto* const cancel = dialog.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        hands::click(*cancel, cancel->rect().center());
    });
    const Opening opening = openPatiently(database, server.address(), {}, &window);
    EXPECT_EQ(said, QStringLiteral("Connecting to sales\u2026"));
    EXPECT_FALSE(opening.opened);
    EXPECT_EQ(opening.error, "");
    EXPECT_FALSE(database.isOpen());
}

TEST(OpeningAServerThatIsNotThere, SaysSo) {
    Database database;
    const Opening opening = openPatiently(
        database, QStringLiteral("postgresql://mary:secret@127.0.0.1:1/sales"), {}, nullptr);
    EXPECT_FALSE(opening.opened);
    EXPECT_TRUE(opening.error.startsWith(
        QStringLiteral("The database postgresql://mary@127.0.0.1:1/sales cannot be opened (")))
        << opening.error.toStdString();
    EXPECT_FALSE(opening.error.contains(QStringLiteral("secret")));
}
