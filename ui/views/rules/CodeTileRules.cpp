/*
 * Splits a sign-in code into the characters a reader sees and decides how their tiles are
 * arranged, sized and coloured. The label is built from the same filtered list as the tiles, so
 * both agree.
 */
#include "ui/views/rules/CodeTileRules.h"

#include "ui/views/rules/TextUnits.h"

#include <algorithm>

namespace zavelo::ui
{

namespace
{

// Widths are compared with the layout tolerance, so a row that fits exactly is not pushed onto two.
constexpr double widthTolerance = 0.01;

bool isBlank(const QString &character)
{
    return std::all_of(character.begin(), character.end(), [](QChar c) {
        return c.isSpace();
    });
}

} // namespace

QStringList CodeTileRules::characters(const QString &code)
{
    QStringList tiles = ui::characters(code);
    tiles.removeIf(isBlank);
    return tiles;
}

QString CodeTileRules::label(const QString &code)
{
    return characters(code).join(u' ');
}

int CodeTileRules::upperRow(int count, double tileWidth, double gap, double offeredWidth)
{
    if (count <= 0)
        return 0;
    // There is one gap fewer than tiles: 6 tiles of 40 with gaps of 8 need 280.
    const double oneRow = count * tileWidth + (count - 1) * gap;
    if (oneRow <= offeredWidth + widthTolerance)
        return count;
    // 7 tiles split into 4 above and 3 below.
    return (count + 1) / 2;
}

ColorRole CodeTileRules::underline(int index)
{
    static constexpr ColorRole colours[] = {ColorRole::MarkFirstDot,
                                            ColorRole::MarkSecondDot,
                                            ColorRole::MarkPlay,
                                            ColorRole::MarkSet};
    // The second remainder keeps a negative index in range: -1 gives -1, then 3, then 3.
    return colours[((index % 4) + 4) % 4];
}

QSizeF CodeTileRules::tileSize(const ZaveloTheme &theme, TextSize textSize)
{
    const double k = theme.display.scales ? textStyleFactor(ZaveloTextStyle::largeTitle, textSize) : 1.0;
    return {theme.codeTileWidth * k, theme.codeTileHeight * k};
}

} // namespace zavelo::ui
