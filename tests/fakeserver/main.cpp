// A fake Jellyfin server for trying the application by hand: zavelo-fakeserver --user anna:secret --quick-connect
// With --media it plays the films and shows the pictures of a folder (see MediaFolder); --catalog lists the ids
// to name them by.

#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/MediaFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

using namespace zavelo;

namespace
{

/// Long enough to see the code appear in the application before the sign-in completes.
constexpr auto approvalDelay = std::chrono::seconds(5);

} // namespace

// Sets everything up before the server listens: options, then media, accounts and signal handlers,
// so that the first request already meets the full configuration. Startup failures return 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A fake Jellyfin server on 127.0.0.1 for trying Zavelo."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (default: any free port)."),
                                        QStringLiteral("port"));
    const QCommandLineOption userOption(QStringLiteral("user"),
                                        QStringLiteral("An account; repeat for more (default: demo:demo)."),
                                        QStringLiteral("name:password"));
    const QCommandLineOption quickConnectOption(
        QStringLiteral("quick-connect"),
        QStringLiteral("Enable Quick Connect; each code is approved for the first user after a few seconds."));
    const QCommandLineOption mediaOption(
        QStringLiteral("media"),
        QStringLiteral("Serve the films and pictures of this folder, named by the items' ids (<id>.mkv, "
                       "<id>-Primary.jpg, ...), and live.mkv on every live TV channel."),
        QStringLiteral("folder"));
    const QCommandLineOption catalogOption(
        QStringLiteral("catalog"),
        QStringLiteral("Print the id, type and name of every item, one a line, and quit."));
    parser.addOptions({portOption, userOption, quickConnectOption, mediaOption, catalogOption});
    parser.process(app);

    FakeJellyfinServer server;
    // Listing the catalog needs neither a port nor an account, so this branch quits before any of
    // that is set up. Tabs separate the three columns.
    if (parser.isSet(catalogOption)) {
        const auto items = server.catalog().items();
        for (const auto &item : items)
            out << item.value(QStringLiteral("Id")).toString() << '\t' << item.value(QStringLiteral("Type")).toString()
                << '\t' << item.value(QStringLiteral("Name")).toString() << Qt::endl;
        return 0;
    }
    // Lives until main() returns, because it owns the file server to which film requests are
    // redirected. Declared after `server`, it is also destroyed before the server it refers to.
    MediaFolder media(server);
    if (parser.isSet(mediaOption)) {
        QString error;
        if (!media.serve(parser.value(mediaOption), error)) {
            QTextStream(stderr) << error << Qt::endl;
            return 1;
        }
    }
    auto users = parser.values(userOption);
    if (users.isEmpty())
        users.append(QStringLiteral("demo:demo"));
    for (const auto &user : users) {
        // The first colon separates: `anna:a:b` is user `anna` with password `a:b`, and `anna:`
        // has an empty password. A missing colon (-1) or an empty name (0) shows the help, which
        // exits with code 1.
        const auto colon = user.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            parser.showHelp(1);
        server.addUser({user.left(colon), user.mid(colon + 1), {}, std::nullopt});
        out << "User: " << user.left(colon) << Qt::endl;
    }

    // Off unless the option was given.
    server.setQuickConnectEnabled(parser.isSet(quickConnectOption));
    QObject::connect(&server, &FakeJellyfinServer::quickConnectStarted, &server, [&](const QString &code) {
        out << "Quick Connect code " << code << ", approving in " << approvalDelay.count() << " s" << Qt::endl;
        // The code is captured by value because the reference passed to the slot is gone when the
        // timer fires five seconds later. With the server as context, the timer is dropped if the
        // server goes first.
        QTimer::singleShot(approvalDelay, &server, [&server, code] {
            server.approveQuickConnect(code);
        });
    });
    QObject::connect(&server, &FakeJellyfinServer::requestRecorded, &server, [&] {
        // Takes the newest record, so it relies on the request being stored before the signal is
        // emitted.
        const auto request = server.requests().constLast();
        out << request.method << ' ' << request.path << Qt::endl;
    });

    bool portValid = true;
    // Port 0 stands for any free port. A value such as 70000 does not fit 16 bits, so toUShort()
    // clears portValid and the server does not try to listen.
    const auto port = parser.isSet(portOption) ? parser.value(portOption).toUShort(&portValid) : quint16(0);
    if (!portValid || !server.listen(port)) {
        out << "Cannot listen on port " << parser.value(portOption) << Qt::endl;
        return 1;
    }
    // Printed after listen() because the chosen port is known only then.
    out << "Listening at " << server.url().toString() << Qt::endl;
    return app.exec();
}
