/*
 * Checks that the text forms of a remux stream leave out its URL, and that streams and requests
 * compare by value. Two builders supply identical fixtures on each call, so a test can change one
 * field of a copy and compare it with a fresh one. The stream's URL carries a recognisable key in
 * its query, which the printing tests then search for.
 */
#include "core/Remux.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>

namespace tst_remux
{

using namespace zavelo;

namespace
{

// Shared between the URL builder and the checks, so both refer to the same text.
const QString secret = QStringLiteral("api_key=s3cr3t");

RemuxStream stream(const char *playSessionID)
{
    return RemuxStream{
        .url = QUrl(QStringLiteral("https://media.example/videos/1/master.m3u8?PlaySessionId=p1&") + secret),
        .playSessionID = QString::fromUtf8(playSessionID),
        .mediaSourceID = QStringLiteral("ms1"),
        .audioIndex = 1,
        .subtitleIndex = 3};
}

RemuxRequest request()
{
    return RemuxRequest{.itemID = QStringLiteral("i"),
                        .sourceID = QStringLiteral("s"),
                        .container = QStringLiteral("mkv"),
                        .videoCodec = VideoCodec::hevc(),
                        .audioIndex = 1,
                        .subtitleIndex = std::nullopt,
                        .prefersAC3 = true,
                        .start = Duration::seconds(90)};
}

} // namespace

class RemuxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printedFormsHideTheUrl()
    {
        const QString expected = QStringLiteral("RemuxStream(playSessionID: abc, url: <redacted>)");
        QCOMPARE(stream("abc").toString(), expected);

        QString debugText;
        // The temporary QDebug is gone at the end of the statement, so the string is complete on
        // the next line. It may leave a trailing space, hence the trimming before the comparison.
        QDebug(&debugText) << stream("abc");
        QCOMPARE(debugText.trimmed(), expected);

        QString listText;
        // The framing of a list belongs to Qt, so this looks for the second element's text and for
        // leaks instead of comparing the whole string.
        QDebug(&listText) << QList<RemuxStream>{stream("a"), stream("b")};
        QVERIFY(listText.contains(u"playSessionID: b"));
        for (const auto &text : {debugText, listText}) {
            QVERIFY2(!text.contains(secret), qPrintable(text));
            QVERIFY2(!text.contains(u"media.example"), qPrintable(text));
        }
    }

    void reflectionShowsThreeChildrenWithoutTheUrl()
    {
        const QList<std::pair<QString, QString>> expected{
            {QStringLiteral("playSessionID"), QStringLiteral("abc")},
            {QStringLiteral("mediaSourceID"), QStringLiteral("ms1")},
            {QStringLiteral("url"), QStringLiteral("<redacted>")},
        };
        const auto reflection = stream("abc").mirror();
        QCOMPARE(reflection, expected);
        // The unredacted address, taken from the field itself, must not turn up in any child's
        // text.
        const auto url = stream("abc").url.toString();
        for (const auto &[label, text] : reflection)
            QVERIFY(!text.contains(url) && !text.contains(secret));
    }

    void equality()
    {
        auto later = request();
        // One attosecond on top of 90 seconds must still count as a difference, so comparing
        // rounded seconds or milliseconds would fail here.
        later.start += Duration::fromAttoseconds(1);
        QVERIFY(later != request());
        QCOMPARE(request(), request());

        auto withoutSubtitle = stream("abc");
        withoutSubtitle.subtitleIndex = std::nullopt;
        QVERIFY(withoutSubtitle != stream("abc"));
        auto otherUrl = stream("abc");
        otherUrl.url = QUrl(QStringLiteral("https://media.example/other.m3u8"));
        QVERIFY(otherUrl != stream("abc"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(RemuxTest)

} // namespace tst_remux

#include "tst_remux.moc"
