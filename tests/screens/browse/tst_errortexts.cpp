/*
 * Pins the exact wording people read when something goes wrong: the message for an error, and the
 * advice given when the server cannot be reached. The error rows go through two functions, the
 * ordinary message and the offline one, and both must give the same text.
 */
#include "screens/browse/StatePanelTexts.h"
#include "screens/texts/ErrorTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_errortexts
{

using namespace zavelo;

class ErrorTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyErrorHasItsText_data()
    {
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<QString>("text");

        // The comparison is exact down to the apostrophe. Rows written with the escape expect the
        // curly one, and the unplayable rows expect the straight one.
        QTest::newRow("unreachable") << ZaveloError::unreachable()
                                     << QStringLiteral("Can\u2019t reach your Jellyfin server.");
        QTest::newRow("unauthorized") << ZaveloError::unauthorized()
                                      << QStringLiteral("Jellyfin rejected the sign-in. Sign in again.");
        QTest::newRow("invalid credentials")
            << ZaveloError::invalidCredentials() << QStringLiteral("That username and password didn\u2019t work.");
        QTest::newRow("Quick Connect disabled")
            << ZaveloError::quickConnectDisabled()
            << QStringLiteral("Quick Connect is turned off on this Jellyfin server.");
        QTest::newRow("Quick Connect expired")
            << ZaveloError::quickConnectExpired() << QStringLiteral("That code expired. Ask for a new one.");
        // A person reads these: they say what cannot play in plain words, never a format's name.
        QTest::newRow("unplayable audio codec")
            << ZaveloError::unplayable(Reason::audioCodec(QStringLiteral("wmapro")))
            << QStringLiteral("This copy can't play on this device. Its sound is in a form this player can't play.");
        // The kind of reason picks the second sentence: sound for an audio codec, picture for a
        // video codec, file for a container. The name inside the reason does not change the text.
        QTest::newRow("unplayable video codec")
            << ZaveloError::unplayable(Reason::videoCodec(QStringLiteral("vc1")))
            << QStringLiteral("This copy can't play on this device. Its picture is in a form this player can't show.");
        QTest::newRow("unplayable container")
            << ZaveloError::unplayable(Reason::container(QStringLiteral("wtv")))
            << QStringLiteral("This copy can't play on this device. Its file is of a kind this player can't open.");
    }

    void everyErrorHasItsText()
    {
        QFETCH(ZaveloError, error);
        QFETCH(QString, text);
        QCOMPARE(errorMessage(error), text);
        // A new error whose offline text differs from its ordinary one would not fit this table,
        // which has one text per row.
        QCOMPARE(offlineErrorMessage(error), text);
    }

    void offlineDetailNamesThisComputer()
    {
        QCOMPARE(StatePanelTexts::unreachableDetail(),
                 QStringLiteral("Check that your Jellyfin server is on and this computer is on the same network."));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ErrorTextsTest)

} // namespace tst_errortexts

#include "tst_errortexts.moc"
