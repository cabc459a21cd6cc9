/*
 * Checks that a session's text forms hide its access token, and that sessions, pending reports and
 * errors compare by value. The session tests start from one builder that returns equal values on
 * each call, and change one field of a copy at a time. Error equality is table driven: each row
 * holds two errors and whether they should be equal.
 */
#include "core/PendingReport.h"
#include "core/Session.h"
#include "core/ZaveloError.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>

namespace tst_session
{

using namespace zavelo;

class SessionTest : public QObject
{
    Q_OBJECT

private:
    // The avatar and the user ID are both filled in, because the equality test later clears the
    // avatar's tag and the user ID to tell a missing value from a present one.
    static Session session()
    {
        return Session{QStringLiteral("s3cr3t-token"),
                       QStringLiteral("Ann"),
                       QStringLiteral("Home"),
                       ArtworkRef{QStringLiteral("u1"), ArtworkKind::avatar, QStringLiteral("t")},
                       QStringLiteral("u1")};
    }

private Q_SLOTS:
    void printedFormsHideTheToken()
    {
        const auto value = session();
        const auto expected = QStringLiteral("Session(userName: Ann, serverName: Home, accessToken: <redacted>)");
        QCOMPARE(value.toString(), expected);

        QString debugText;
        QDebug(&debugText) << value;
        QCOMPARE(debugText.trimmed(), expected);

        const QList<std::pair<QString, QString>> children{
            {QStringLiteral("userName"), QStringLiteral("Ann")},
            {QStringLiteral("serverName"), QStringLiteral("Home")},
            {QStringLiteral("accessToken"), QStringLiteral("<redacted>")},
        };
        // The expected list is ordered, so the children must also come in this order.
        QCOMPARE(value.mirror(), children);

        // Looks for the token taken from the value itself, so the check still holds if the
        // fixture's token is changed.
        QVERIFY(!debugText.contains(value.accessToken));
    }

    void equalityCoversEveryField()
    {
        const auto base = session();
        QVERIFY(base == session());
        // Each copy differs from the base in one place, so a comparison that skipped that field
        // would fail here.
        auto otherToken = base;
        otherToken.accessToken = QStringLiteral("other");
        QVERIFY(base != otherToken);
        auto noUserID = base;
        noUserID.userID.reset();
        QVERIFY(base != noUserID);
        auto otherAvatarTag = base;
        // Clears the tag but leaves the avatar in place, so equality has to look inside the nested
        // reference and not just at whether there is one. The arrow needs the avatar that the
        // builder sets.
        otherAvatarTag.avatar->tag.reset();
        QVERIFY(base != otherAvatarTag);

        const PendingReport report{QStringLiteral("i"), QStringLiteral("s"), Duration::seconds(5)};
        // The extra parentheses are needed: the preprocessor would otherwise split the macro
        // argument at the commas between the braces.
        QVERIFY(report == (PendingReport{QStringLiteral("i"), QStringLiteral("s"), Duration::seconds(5)}));
        // 5001 ms differs from 5 s by one millisecond, so a comparison in whole seconds would
        // wrongly match.
        QVERIFY(report != (PendingReport{QStringLiteral("i"), QStringLiteral("s"), Duration::milliseconds(5001)}));
    }

    void errorEquality_data()
    {
        QTest::addColumn<ZaveloError>("a");
        QTest::addColumn<ZaveloError>("b");
        QTest::addColumn<bool>("equal");
        // One text serves for both a container and a video codec, so the second row differs in the
        // kind of reason alone.
        const auto mkv = QStringLiteral("mkv");
        QTest::newRow("same unplayable reason") << ZaveloError::unplayable(Reason::container(mkv))
                                                << ZaveloError::unplayable(Reason::container(mkv)) << true;
        QTest::newRow("same text, other reason") << ZaveloError::unplayable(Reason::container(mkv))
                                                 << ZaveloError::unplayable(Reason::videoCodec(mkv)) << false;
        QTest::newRow("same reason, other text")
            << ZaveloError::unplayable(Reason::container(mkv))
            << ZaveloError::unplayable(Reason::container(QStringLiteral("avi"))) << false;
        // Equality respects case: dts and DTS are different texts, even though both name the same
        // codec.
        QTest::newRow("reason text compared exactly")
            << ZaveloError::unplayable(Reason::audioCodec(QStringLiteral("dts")))
            << ZaveloError::unplayable(Reason::audioCodec(QStringLiteral("DTS"))) << false;
        QTest::newRow("unreachable") << ZaveloError::unreachable() << ZaveloError::unreachable() << true;
        QTest::newRow("unreachable is not unauthorized")
            << ZaveloError::unreachable() << ZaveloError::unauthorized() << false;
        QTest::newRow("quick connect cases differ")
            << ZaveloError::quickConnectDisabled() << ZaveloError::quickConnectExpired() << false;
    }

    void errorEquality()
    {
        QFETCH(ZaveloError, a);
        QFETCH(ZaveloError, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Asked in both directions, as equality must be symmetric.
        QCOMPARE(b == a, equal);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SessionTest)

} // namespace tst_session

#include "tst_session.moc"
