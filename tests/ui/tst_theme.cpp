/*
 * Pins the theme record: the order of its fields, chosen values of the desktop and television
 * presets, equality, and the gaps derived from the line gap. Most values are read by field name
 * through Qt's meta-object, so the tests cover what a reader by name gets as well as the C++
 * members. The field order is checked against a handwritten list, while the preset table runs one
 * field per row. Themes are built afresh from the two preset functions, and no test leaves state
 * behind for another.
 */
#include "tests/support/TestMain.h"
#include "ui/theme/ZaveloTheme.h"

#include <QMetaProperty>
#include <QTest>

namespace tst_theme
{

using namespace zavelo::ui;

namespace
{

// The record's fields in declaration order, as the layout family's design tables list them.
const char *const expectedFields[] = {
    "platform",
    "canvas",
    "surface",
    "panel",
    "selection",
    "field",
    "fieldEdge",
    "fieldEdgeWidth",
    "accentTint",
    "control",
    "outline",
    "contentPrimary",
    "contentSecondary",
    "contentBody",
    "contentDisabled",
    "contentOnMedia",
    "contentOnMediaSecondary",
    "accent",
    "contentOnAccent",
    "destructive",
    "progressTrack",
    "progressFill",
    "badgeFill",
    "playButtonFill",
    "playButtonRing",
    "watched",
    "placeholder",
    "tileOnSurface",
    "restDim",
    "pressDim",
    "liftShadow",
    "progressShadow",
    "markSet",
    "markScreen",
    "markPlay",
    "markFirstDot",
    "markSecondDot",
    "markShadow",
    "markQuiet",
    "foundChip",
    "foundChipFill",
    "playerBacking",
    "swipeAction",
    "swipeDelete",
    "macSidebarSelection",
    "scrims",
    "controlInsets",
    "cardGap",
    "rowInsets",
    "itemInsets",
    "panelInsets",
    "badgeInsets",
    "screenHorizontal",
    "screenVertical",
    "rootTitleTop",
    "railInset",
    "section",
    "heading",
    "itemGap",
    "actionGap",
    "lineGap",
    "rowSummaryGap",
    "titleMetadataGap",
    "contentGap",
    "scaledGapMax",
    "display",
    "title",
    "headline",
    "body",
    "metadata",
    "rowMetadata",
    "rowSummary",
    "caption",
    "rowThumbnailGlyph",
    "artworkRadius",
    "panelRadius",
    "outlineWidth",
    "seasonGutter",
    "seasonMat",
    "seasonMarkRestOpacity",
    "seasonMarkSelectedOpacity",
    "seasonTitleLines",
    "seasonTitleMinScale",
    "posterWidth",
    "seasonPosterWidth",
    "landscapeWidth",
    "thumbnailWidth",
    "wideThumbnailWidth",
    "rowSummaryLines",
    "rowMetadataLines",
    "folderRowThumbnailWidth",
    "folderRowGap",
    "cardTextWidth",
    "playerTopBarEdge",
    "cardGlassTintOpacity",
    "cardDimOpacity",
    "playerDimOpacity",
    "minTouchTarget",
    "playerActionInset",
    "playerActionInsetAccessibility",
    "playerActionInsetFoldable",
    "playerActionInsetFoldableAccessibility",
    "playerActionTrailingInset",
    "playerActionTrailingInsetFoldable",
    "playerTransportForwardEdge",
    "playerTransportClearance",
    "playerOverlayInset",
    "playerActionTrailingInsetFoldableCompact",
    "playerChromeHold",
    "progressHeight",
    "progressInset",
    "badgeDiameter",
    "railWidth",
    "railMargin",
    "railSelectionDiameter",
    "sidebarWidth",
    "logoHeight",
    "logoMinHeight",
    "splashMarkSize",
    "panelMarkSize",
    "avatarSize",
    "toolbarAvatarSize",
    "macToolbarAvatarSize",
    "macRootTitleTop",
    "macTitleRowBlur",
    "sidebarAccountInset",
    "playButtonShadow",
    "playButtonShadowRadius",
    "thumbnailOverlayMaxTextSize",
    "accountNameLines",
    "headshotSize",
    "personHeadshotSize",
    "headerMarkSize",
    "serverTileSize",
    "codeTileWidth",
    "codeTileHeight",
    "codeUnderline",
    "accountPanelWidth",
    "accountButtonMaxWidth",
    "accountSignOutGap",
    "aboutCodeSize",
    "accountPictureColumn",
    "accountPictureMaxScale",
    "primaryActionMinWidth",
    "rowChevronWeight",
    "wordmarkHeight",
    "lockupHeight",
    "chipInsets",
    "homeGlyphSize",
    "sidebarGlyphColumn",
    "popStartScale",
    "popStagger",
    "focusedCardScale",
    "focusedControlScale",
    "pressedScale",
    "focusDuration",
    "pressDuration",
    "backdropFade",
    "backdropDelay",
    "sidebarDuration",
    "popResponse",
    "popDamping",
    "splashDuration",
    "reducedMotionFade",
    "seasonPushDuration",
    "seasonPlaceholderCap",
    "seasonStateRows",
    "seasonPagerEdgeZone",
    "placeholderTitleShare",
    "placeholderMetadataShare",
    "placeholderBarHeight",
    "actionGlyphBox",
    "actionCircleShare",
    "actionShowGlyphScale",
    "actionColumnWidth",
    "detailDimOpacity",
    "detailDimDuration",
    "layoutSettleDuration",
    "marqueeDelay",
    "marqueeSpeed",
    "marqueeOverflowTolerance",
    "marqueeFadeWidth",
    "heroTextHeight",
    "heroAspect",
    "backdropAspect",
    "gridColumns",
    "wideLayoutMinWidth",
    "widePosterWidth",
    "widePosterMaxColumns",
    "widePosterFiveColumnWidth",
    "widePosterSixColumnWidth",
    "wideHeroAspect",
    "wideHeroMaxHeight",
    "largeTitleBarHeight",
    "inlineTitleBarHeight",
    "inlineTitleMaxHeight",
    "heroMinHeight",
    "lineHeightFactor",
    "wideLandscapeWidth",
    "rowColumnMinWidth",
    "rowMaxColumns",
    "listRowMaxColumns",
    "rowColumnGap",
    "wideRowThumbnailMinColumn",
    "wideRowThumbnailWidth",
    "downloadPosterWidth",
    "downloadThumbnailWidth",
    "downloadRowTitleLines",
    "wideReadableWidth",
    "wideDetailAspect",
    "wideDetailMaxHeight",
    "detailPictureMinHeight",
    "detailVisibleOverviewLines",
    "wideCategoryMaxColumns",
    "detailFadeStart",
    "accessibilityMinColumns",
    "messagePanelWidth",
    "wideMessagePanelWidth",
    "wideListWidth",
    "segmentedSeasonLimit",
    "posterTitleLines",
    "channelNameLines",
    "posterNoteLines",
    "posterAccessibilityNoteLines",
    "posterAccessibilityTitleLines",
    "wideSeasonMinWidth",
    "detailBleedMax",
    "listRowContentInset",
    "readableWidth",
    "showSummaryFraction",
    "loadingMinHeight",
    "sheetBackdropOpacity",
    "homeOverviewLines",
    "homeHeroGap",
    "homeBandFade",
    "homePosterWidth",
    "homeLandscapeWidth",
    "homePageBottom",
    "homeBandBleed",
    "detailOverviewLines",
    "focusHoldsAccent",
    "primaryHoldsAccent",
    "categoryColumns",
    "libraryBottomInset",
    "channelHeaderHeight",
    "channelLogoHeight",
    "channelTileWidth",
    "tilePadding",
};

// Looks the property up by name and reads it from the plain value, which needs no QObject. An
// unknown name yields a text instead of an invalid QVariant, because invalid is a legitimate
// result here: it is what a field without a value gives. A misspelt name in a row that expects no
// value would otherwise pass unnoticed.
QVariant field(const ZaveloTheme &theme, const char *name)
{
    const QMetaObject &meta = ZaveloTheme::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    if (index < 0)
        return QStringLiteral("no field %1").arg(QLatin1String(name));
    return meta.property(index).readOnGadget(&theme);
}

// Builds an expected colour from a hex value and a separate opacity. QColor::fromRgb ignores any
// alpha in the number and starts opaque; the alpha is then set from 0 to 1. QColor stores it in 16
// bits, so 0.12 becomes 7864 of 65535, and a preset has to round the same way to compare equal.
QColor rgba(QRgb rgb, double opacity)
{
    QColor colour = QColor::fromRgb(rgb);
    colour.setAlphaF(float(opacity));
    return colour;
}

} // namespace

class ThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Guards the order as well as the names. If canvas and surface changed places, the loop would
    // fail at index 1, where the list expects canvas. Adding, removing or renaming a field
    // therefore means changing the list, the literal count below and the theme together.
    void fieldsAreReadInDeclarationOrder()
    {
        const QMetaObject &meta = ZaveloTheme::staticMetaObject;
        // The literal makes a change in the number of fields a deliberate step. The next check
        // ties the list to the same number, so the loop cannot run past the end of the array; a
        // failed QCOMPARE leaves the function before the loop starts.
        QCOMPARE(themeFieldCount, 248);
        QCOMPARE(int(std::size(expectedFields)), themeFieldCount);
        for (int i = 0; i < themeFieldCount; ++i)
            QCOMPARE(meta.property(meta.propertyOffset() + i).name(), expectedFields[i]);
    }

    // Each row gives a preset, a field name and the expected value wrapped in a QVariant, so that
    // colours, numbers, enums and structs fit in one column. Types without a QVariant constructor
    // of their own go in through fromValue. Many fields appear once per preset, which shows up a
    // value copied from one preset to the other.
    void presetValues_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("expected");

        const ZaveloShadow lift{rgba(0x000000, 0.6), 48, 24};
        // A default QVariant is invalid and stands for a field that holds no value on this preset.
        // The unlimited overview lines below use the same convention, where a number would mean a
        // limit.
        QTest::newRow("desktop has no lift shadow") << false << QByteArray("liftShadow") << QVariant();
        QTest::newRow("tv lifts with a shadow") << true << QByteArray("liftShadow") << QVariant::fromValue(lift);
        // No dimming is expressed as a transparent colour, not as a missing value, so this field
        // stays valid on both presets. The press dim does the same on television.
        QTest::newRow("desktop rest dim is clear")
            << false << QByteArray("restDim") << QVariant(QColor(Qt::transparent));
        QTest::newRow("tv rest dim") << true << QByteArray("restDim") << QVariant(rgba(0x000000, 0.12));
        QTest::newRow("desktop press dim") << false << QByteArray("pressDim") << QVariant(rgba(0x000000, 0.2));
        QTest::newRow("tv press dim is clear") << true << QByteArray("pressDim") << QVariant(QColor(Qt::transparent));
        QTest::newRow("desktop overview unlimited") << false << QByteArray("detailOverviewLines") << QVariant();
        QTest::newRow("tv overview 4 lines") << true << QByteArray("detailOverviewLines") << QVariant(4);
        // Zero has to stay distinct from no value. This variant is valid and holds 0.0, so a
        // preset that left the field empty would fail the validity check, and one that gave 0 for
        // an absent field would fail in the rows that expect an invalid variant.
        QTest::newRow("desktop rail width is a real 0") << false << QByteArray("railWidth") << QVariant(0.0);
        QTest::newRow("desktop sidebar width 0") << false << QByteArray("sidebarWidth") << QVariant(0.0);
        QTest::newRow("desktop home poster width 0") << false << QByteArray("homePosterWidth") << QVariant(0.0);
        QTest::newRow("tv action inset 0") << true << QByteArray("playerActionInset") << QVariant(0.0);
        QTest::newRow("tv touch target 0") << true << QByteArray("minTouchTarget") << QVariant(0.0);
        QTest::newRow("tv list width 0") << true << QByteArray("wideListWidth") << QVariant(0.0);
        QTest::newRow("desktop thumbnail text up to xxxLarge")
            << false << QByteArray("thumbnailOverlayMaxTextSize") << QVariant::fromValue(TextSize::XxxLarge);
        QTest::newRow("tv thumbnail text up to large")
            << true << QByteArray("thumbnailOverlayMaxTextSize") << QVariant::fromValue(TextSize::Large);
        QTest::newRow("desktop hero 1.5") << false << QByteArray("heroAspect") << QVariant(1.5);
        // Ratios are kept as quotients because they have no exact decimal form: 16/9 is about
        // 1.778 and 7/3 about 2.333. Both operands are doubles; with integers the division would
        // give 1 and 2.
        QTest::newRow("tv hero 16/9") << true << QByteArray("heroAspect") << QVariant(16.0 / 9.0);
        QTest::newRow("desktop wide hero 7/3") << false << QByteArray("wideHeroAspect") << QVariant(7.0 / 3.0);
        QTest::newRow("tv wide hero 16/9") << true << QByteArray("wideHeroAspect") << QVariant(16.0 / 9.0);
        QTest::newRow("desktop wide detail 7/3") << false << QByteArray("wideDetailAspect") << QVariant(7.0 / 3.0);
        QTest::newRow("tv wide detail 16/9") << true << QByteArray("wideDetailAspect") << QVariant(16.0 / 9.0);
        QTest::newRow("desktop backdrop 16/9") << false << QByteArray("backdropAspect") << QVariant(16.0 / 9.0);
        QTest::newRow("tv backdrop 16/9") << true << QByteArray("backdropAspect") << QVariant(16.0 / 9.0);
        QTest::newRow("desktop canvas black") << false << QByteArray("canvas") << QVariant(QColor(Qt::black));
        QTest::newRow("tv canvas") << true << QByteArray("canvas") << QVariant(QColor::fromRgb(0x0D1110));
        QTest::newRow("tv panel translucent") << true << QByteArray("panel") << QVariant(rgba(0x242426, 0.92));
        QTest::newRow("desktop platform") << false << QByteArray("platform")
                                        << QVariant::fromValue(ZaveloPlatform::Desktop);
        QTest::newRow("tv platform") << true << QByteArray("platform") << QVariant::fromValue(ZaveloPlatform::Television);
        QTest::newRow("desktop primary holds accent") << false << QByteArray("primaryHoldsAccent") << QVariant(true);
        QTest::newRow("tv focus holds accent") << true << QByteArray("focusHoldsAccent") << QVariant(true);
        // The closing flag tells a font that follows the text size from one that keeps its size.
        // It is true here and false in the television row below, so the pair covers both settings.
        QTest::newRow("desktop body scales")
            << false << QByteArray("body")
            << QVariant::fromValue(ZaveloFont{17, ZaveloWeight::regular, ZaveloTextStyle::body, true});
        QTest::newRow("tv row metadata fixed")
            << true << QByteArray("rowMetadata")
            << QVariant::fromValue(ZaveloFont{25, ZaveloWeight::medium, ZaveloTextStyle::subheadline, false});
        QTest::newRow("tv control insets")
            << true << QByteArray("controlInsets") << QVariant::fromValue(ZaveloInsets{16, 40, 16, 40});
        QTest::newRow("desktop title row blur")
            << false << QByteArray("macTitleRowBlur") << QVariant::fromValue(TitleRowBlur{0.4, 16});
        // The last entry of the field list, so this row also shows that reading by name reaches
        // the end of the record.
        QTest::newRow("last field") << true << QByteArray("tilePadding") << QVariant(32.0);
    }

    void presetValues()
    {
        QFETCH(bool, tv);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, expected);
        // The theme is kept in a named variable because the field is read through a pointer to it.
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        const QVariant actual = field(theme, name.constData());
        // Validity is compared first, so a missing value is reported as such. When both are
        // invalid there is nothing more to compare. A wrong field name is caught here in rows that
        // expect no value, since the helper's text is a valid variant.
        QCOMPARE(actual.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(actual, expected);
    }

    // The order of the scrims is part of the value: the same three television entries in another
    // order would not be equal. Desktop has a single bottom scrim, while television goes top,
    // leading, bottom.
    void scrimsInDrawingOrder()
    {
        QCOMPARE(ZaveloTheme::desktop().scrims, (ZaveloScrims{{ZaveloScrim::Edge::bottom, 0.6, 0.8}}));
        QCOMPARE(ZaveloTheme::television().scrims,
                 (ZaveloScrims{{ZaveloScrim::Edge::top, 0.62, 0.88},
                               {ZaveloScrim::Edge::leading, 0.55, 0.4},
                               {ZaveloScrim::Edge::bottom, 0.72, 0.9}}));
        // Reads the same scrims by name. They must convert to a list of variants, and toList gives
        // an empty list when it cannot convert, so a size of 3 shows that the property is usable
        // as a list and not just readable.
        QCOMPARE(field(ZaveloTheme::television(), "scrims").toList().size(), 3);
    }

    // Starts with separately built themes, so equality has to rest on contents. The two changed
    // copies that follow probe the places a comparison could miss: inside a nested list, and at
    // the very end of the record.
    void equality()
    {
        QVERIFY(ZaveloTheme::desktop() == ZaveloTheme::desktop());
        QVERIFY(ZaveloTheme::television() == ZaveloTheme::television());
        QVERIFY(!(ZaveloTheme::desktop() == ZaveloTheme::television()));

        ZaveloTheme changed = ZaveloTheme::television();
        // The television scrim at index 1 was built with 0.55 and 0.4, so 0.41 differs from
        // either. The list keeps its length and order, which means that the comparison has to look
        // inside the elements to notice.
        changed.scrims[1].opacity = 0.41;
        QVERIFY(!(changed == ZaveloTheme::television()));

        ZaveloTheme lastField = ZaveloTheme::desktop();
        // Changes only the last field in declaration order, which a comparison that stops early
        // would overlook. The check works as long as the desktop padding is not 9 itself; should
        // the preset ever take that value, choose another number here.
        lastField.tilePadding = 9;
        QVERIFY(!(lastField == ZaveloTheme::desktop()));
    }

    // Alters one result of the preset function and asks for the preset again. Both a plain colour
    // and the scrim list are changed, because a list might share its storage between copies. The
    // desktop list has one entry, so a size of 1 afterwards shows that clearing reached the copy
    // alone.
    void readsReturnCopies()
    {
        ZaveloTheme copy = ZaveloTheme::desktop();
        copy.canvas = Qt::red;
        copy.scrims.clear();
        QCOMPARE(ZaveloTheme::desktop().canvas, QColor(Qt::black));
        QCOMPARE(ZaveloTheme::desktop().scrims.size(), 1);
    }

    // The expected gaps are multiples of the preset's line gap. Desktop has 4, giving 4 × 2 = 8, 4
    // × 1.5 = 6 and 4 × 0.25 = 1; television has 8, giving 16, 12 and 2. Changing a line gap means
    // working out all three numbers in its row again.
    void derivedLineGaps_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("doubleGap");
        QTest::addColumn<double>("halfAgain");
        QTest::addColumn<double>("quarter");
        QTest::newRow("desktop line gap 4") << false << 8.0 << 6.0 << 1.0;
        QTest::newRow("tv line gap 8") << true << 16.0 << 12.0 << 2.0;
    }

    void derivedLineGaps()
    {
        QFETCH(bool, tv);
        QFETCH(double, doubleGap);
        QFETCH(double, halfAgain);
        QFETCH(double, quarter);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        QCOMPARE(theme.doubleLineGap(), doubleGap);
        // Read by name to show that this derived gap is also a property. It is not in the field
        // list, so it has to come after the counted fields or the order test would fail. A wrong
        // name would give the helper's text, which converts to 0 and matches neither row.
        QCOMPARE(field(theme, "lineAndHalfGap").toDouble(), halfAgain);
        QCOMPARE(theme.quarterLineGap(), quarter);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ThemeTest)

} // namespace tst_theme

#include "tst_theme.moc"
