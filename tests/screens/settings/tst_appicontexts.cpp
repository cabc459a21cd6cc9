/*
 * Checks the table of app icon designs and what is derived from it: icon names, version values,
 * the wording for versions and tiles, and the preview pictures. The first test walks the whole
 * table and takes the names back through AppIconChoice::resolve(); the others feed single values
 * through free functions, mainly from rows that a _data slot supplies. Expected values are written
 * out as literals, so a renamed asset or a changed text has to be changed here too. The slots keep
 * no state between them.
 */
#include "screens/settings/AppIconChoice.h"
#include "screens/settings/AppIconPictures.h"
#include "screens/settings/AppIconTexts.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace tst_appicontexts
{

using namespace zavelo;

using Version = std::optional<AppIconAppearance>;
using Picture = std::optional<QString>;

// Qt Test runs the private slots: a slot ending in _data fills a table first, and its namesake
// then runs once for each row. Q_OBJECT in a source file is what makes the moc include at the end
// necessary.
class AppIconTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Position matters: the tile test below picks designs by index, so a reordered table has to
    // show up here by name.
    void theTableOffersFourDesignsThePrimaryFirst()
    {
        const auto &all = AppIconOption::all();
        QStringList names;
        for (const auto &option : all)
            names << option.name;
        QCOMPARE(names,
                 (QStringList{QStringLiteral("Play"),
                              QStringLiteral("Sleepy"),
                              QStringLiteral("Nodding off"),
                              QStringLiteral("Eyes closed")}));
        // The primary icon's id is absent, which is not the same as an empty string.
        QCOMPARE(all[0].id, IconName());
        QCOMPARE(all[3].id, IconName(QStringLiteral("AppIcon-EyesClosed")));
        QCOMPARE(all[3].lightID, QStringLiteral("AppIcon-EyesClosed-Light"));
        QCOMPARE(all[2].darkID, QStringLiteral("AppIcon-NoddingOff-Dark"));
        QCOMPARE(all[1].previewAssetName, QStringLiteral("IconPreview-Sleepy"));

        // Eleven distinct names, each resolving to the design and version it was taken from.
        QSet<QString> seen;
        for (const auto &option : all) {
            for (const auto appearance : appIconAppearances()) {
                const IconName name = option.iconName(appearance);
                // Four designs in three versions make twelve combinations. The automatic primary
                // has no name and stays out of the set, which leaves eleven.
                if (name)
                    seen.insert(*name);
                // The absent name is resolved as well and has to lead back to the primary design
                // in its automatic version. Two versions sharing a name would fail here, since one
                // name can resolve to one choice only.
                QCOMPARE(AppIconChoice::resolve(name, all), std::optional(AppIconChoice{option, appearance}));
            }
        }
        QCOMPARE(seen.size(), 11);
    }

    void aVersionIsReadFromItsExactValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Version>("version");

        QTest::newRow("light") << QStringLiteral("light") << Version(AppIconAppearance::light);
        QTest::newRow("automatic") << QStringLiteral("automatic") << Version(AppIconAppearance::automatic);
        QTest::newRow("dark") << QStringLiteral("dark") << Version(AppIconAppearance::dark);
        // Matching is exact: case counts, blanks are not trimmed, and an empty value is not taken
        // for automatic.
        QTest::newRow("label is no version") << QStringLiteral("Light") << Version();
        QTest::newRow("padded is no version") << QStringLiteral(" dark") << Version();
        QTest::newRow("empty is no version") << QString() << Version();
    }

    void aVersionIsReadFromItsExactValue()
    {
        QFETCH(QString, value);
        QFETCH(Version, version);
        QCOMPARE(appIconAppearanceFromValue(value), version);
        // Where a version was read, writing it has to give the same text back. An absent version
        // has no value to write, so the three rejected rows skip this.
        if (version)
            QCOMPARE(appIconAppearanceValue(*version), value);
    }

    // Automatic adds no suffix: its selected text is "Selected" alone, and its failure text points
    // to the name where the other two point to their version.
    void eachVersionHasItsWords_data()
    {
        QTest::addColumn<AppIconAppearance>("appearance");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("failure");

        QTest::newRow("automatic") << AppIconAppearance::automatic << QStringLiteral("Automatic")
                                   << QStringLiteral("Selected")
                                   << QStringLiteral("The icon couldn't be changed. Tap the name to try again.");
        QTest::newRow("light") << AppIconAppearance::light << QStringLiteral("Light")
                               << QStringLiteral("Selected, Light")
                               << QStringLiteral("The icon couldn't be changed. Tap the light version to try again.");
        QTest::newRow("dark") << AppIconAppearance::dark << QStringLiteral("Dark") << QStringLiteral("Selected, Dark")
                              << QStringLiteral("The icon couldn't be changed. Tap the dark version to try again.");
    }

    void eachVersionHasItsWords()
    {
        QFETCH(AppIconAppearance, appearance);
        QFETCH(QString, label);
        QFETCH(QString, selected);
        QFETCH(QString, failure);
        QCOMPARE(appIconAppearanceLabel(appearance), label);
        QCOMPARE(appIconSelectedText(appearance), selected);
        QCOMPARE(appIconFailureText(appearance), failure);
    }

    // The label joins the design's name with the scheme in small letters. It takes a colour scheme
    // and not a version, so there is no label for automatic.
    void aTileIsNamedByDesignAndScheme()
    {
        QCOMPARE(appIconPreviewLabel(AppIconOption::all()[2], ColorScheme::dark),
                 QStringLiteral("Nodding off, dark version"));
        QCOMPARE(appIconPreviewLabel(AppIconOption::all()[1], ColorScheme::light),
                 QStringLiteral("Sleepy, light version"));
    }

    // A name with a version decides the picture by itself; the scheme counts for the automatic
    // names. Under a light scheme AppIcon-NoddingOff gives the Light file, while
    // AppIcon-Sleepy-Light gives the Light file under a dark one too.
    void aNameShowsItsDesignsPicture_data()
    {
        QTest::addColumn<IconName>("name");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<Picture>("picture");

        QTest::newRow("primary icon follows a dark desktop")
            << IconName() << ColorScheme::dark
            << Picture(QStringLiteral(":/ZaveloUi/appicons/IconPreview-Play-Dark.svg"));
        QTest::newRow("automatic alternate follows a light desktop")
            << IconName(QStringLiteral("AppIcon-NoddingOff")) << ColorScheme::light
            << Picture(QStringLiteral(":/ZaveloUi/appicons/IconPreview-NoddingOff-Light.svg"));
        QTest::newRow("light version stays light on a dark desktop")
            << IconName(QStringLiteral("AppIcon-Sleepy-Light")) << ColorScheme::dark
            << Picture(QStringLiteral(":/ZaveloUi/appicons/IconPreview-Sleepy-Light.svg"));
        QTest::newRow("dark version stays dark on a light desktop")
            << IconName(QStringLiteral("AppIcon-EyesClosed-Dark")) << ColorScheme::light
            << Picture(QStringLiteral(":/ZaveloUi/appicons/IconPreview-EyesClosed-Dark.svg"));
        // A name outside the table gives no picture at all; it does not fall back to the primary
        // one, which is what an absent name gives.
        QTest::newRow("unknown name has none")
            << IconName(QStringLiteral("AppIcon-Gone")) << ColorScheme::light << Picture();
    }

    void aNameShowsItsDesignsPicture()
    {
        QFETCH(IconName, name);
        QFETCH(ColorScheme, scheme);
        QFETCH(Picture, picture);
        QCOMPARE(appIconPictureOf(name, scheme, AppIconOption::all()), picture);
        // The ":/" path lies in the Qt resources built into the program, so this also fails when
        // the picture is not linked in or has another file name. For an expected absence there is
        // no file to look for.
        if (picture)
            QVERIFY2(QFile::exists(*picture), qPrintable(*picture));
    }
};

ZAVELO_TEST_GUILESS_MAIN(AppIconTextsTest)

} // namespace tst_appicontexts

#include "tst_appicontexts.moc"
