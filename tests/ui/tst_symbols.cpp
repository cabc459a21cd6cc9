/*
 * Checks that symbols, image names and bundled pictures stay in step, and that the bundle lookup
 * honours the order of its candidates. Names are turned into symbols and back, then followed to
 * resource files; library kinds are mapped to symbols; temporary folders stand in for the places a
 * bundle may be in. A slot whose name ends in _data fills the table for its partner, which runs
 * once per row. In these tables -1 means that nothing is found.
 */
#include "tests/support/TestMain.h"
#include "ui/resources/ResourceBundle.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QFile>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>

namespace tst_symbols
{

using namespace zavelo::ui;

// The class is declared in a .cpp file, so its meta-object code comes in through the .moc include
// at the end. Without it the test slots could not be found.
class SymbolsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("symbol");
        QTest::newRow("wifi") << "wifi" << int(ZaveloSymbol::WaitingForWiFi);
        QTest::newRow("first") << "play.fill" << int(ZaveloSymbol::Play);
        QTest::newRow("home asset") << "zave-glyph" << int(ZaveloSymbol::Home);
        QTest::newRow("last") << "arrow.up.right" << int(ZaveloSymbol::ExternalLink);
        QTest::newRow("outside the set") << "wifi.slash" << -1;
        // This name has a bundled picture, as a later test requires, but belongs to no enumerator,
        // so the lookup must come back empty.
        QTest::newRow("symbol name used elsewhere") << "chevron.backward" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void imageNames()
    {
        QFETCH(QString, name);
        QFETCH(int, symbol);
        const auto found = symbolFromImageName(name);
        QCOMPARE(found ? int(*found) : -1, symbol);
    }

    void everySymbolRoundTrips()
    {
        const QMetaEnum symbols = QMetaEnum::fromType<ZaveloSymbol>();
        // Checked before the loop, which casts 0 up to the count minus one to symbols. An
        // enumerator added without raising the constant stops the test here.
        QCOMPARE(symbols.keyCount(), zaveloSymbolCount);
        for (int i = 0; i < zaveloSymbolCount; ++i) {
            const auto symbol = ZaveloSymbol(i);
            QCOMPARE(symbolFromImageName(symbolImageName(symbol)), symbol);
            QCOMPARE(isAsset(symbol), symbol == ZaveloSymbol::Home);
        }
    }

    void everyNameHasABundledPicture()
    {
        QStringList names = symbolNames();
        for (int i = 0; i < zaveloSymbolCount; ++i)
            QVERIFY(names.contains(symbolImageName(ZaveloSymbol(i))));
        for (const char *other :
             {"sidebar.left", "chevron.backward", "chevron.right", "checkmark", "server.rack", "arrow.up.arrow.down"})
            QVERIFY2(names.contains(QLatin1String(other)), other);
        for (const QString &name : names) {
            const QUrl source = ZaveloSymbols::source(name);
            // The URL's path starts with a slash, and a leading colon turns it into the resource
            // path that QFile opens.
            QVERIFY2(QFile::exists(u':' + source.path()), qPrintable(name));
        }
        QVERIFY(ZaveloSymbols::source(QStringLiteral("nothing.like.this")).isEmpty());
    }

    void librarySymbols_data()
    {
        QTest::addColumn<LibraryIconKind>("kind");
        QTest::addColumn<ZaveloSymbol>("symbol");
        QTest::newRow("movies") << LibraryIconKind::movies << ZaveloSymbol::Movies;
        QTest::newRow("shows") << LibraryIconKind::shows << ZaveloSymbol::TvShows;
        QTest::newRow("home videos") << LibraryIconKind::homeVideos << ZaveloSymbol::Videos;
        QTest::newRow("music videos") << LibraryIconKind::musicVideos << ZaveloSymbol::MusicVideos;
        QTest::newRow("live TV") << LibraryIconKind::liveTV << ZaveloSymbol::LiveTV;
        QTest::newRow("other") << LibraryIconKind::other << ZaveloSymbol::Fallback;
    }

    void librarySymbols()
    {
        QFETCH(LibraryIconKind, kind);
        QFETCH(ZaveloSymbol, symbol);
        QCOMPARE(librarySymbol(kind), symbol);
    }

    void bundleLookupOrder_data()
    {
        QTest::addColumn<QList<bool>>("holdsBundle");
        QTest::addColumn<int>("found");
        QTest::newRow("none") << QList<bool>{false, false, false} << -1;
        QTest::newRow("beside the application") << QList<bool>{false, false, true} << 2;
        QTest::newRow("first candidate wins") << QList<bool>{true, true, true} << 0;
        QTest::newRow("code's own bundle") << QList<bool>{false, true, true} << 1;
    }

    void bundleLookupOrder()
    {
        QFETCH(QList<bool>, holdsBundle);
        QFETCH(int, found);
        QTemporaryDir root;
        QStringList candidates;
        for (int i = 0; i < holdsBundle.size(); ++i) {
            const QString candidate = root.filePath(QString::number(i));
            QDir().mkpath(candidate);
            // Every candidate folder exists, but only flagged ones hold a bundle. For {false,
            // true, true} folder 0 is empty, so the search must pass it and stop at 1.
            if (holdsBundle[i])
                QDir(candidate).mkdir(QString::fromUtf16(resourceBundleName));
            candidates.append(candidate);
        }
        const auto bundle = findResourceBundle(candidates);
        QCOMPARE(bundle.has_value(), found >= 0);
        // With nothing found, the expected index is -1 and must not be used on the candidate list.
        if (bundle)
            QCOMPARE(bundle->absolutePath(), QDir(candidates[found]).filePath(QString::fromUtf16(resourceBundleName)));
    }

    void bundleIsCompiledIn()
    {
        QCOMPARE(resourceBundle().path(), QStringLiteral(":/ZaveloUi"));
        QVERIFY(resourceBundle().exists(QStringLiteral("fonts/Inter.var.ttf")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(SymbolsTest)

} // namespace tst_symbols

#include "tst_symbols.moc"
