/*
 * Hands out fixed sample texts, each a literal built at compile time, so the values stay the same
 * for the life of the program and the properties that read them can be constant.
 */
#include "ui/components/ZaveloSample.h"

namespace zavelo::ui
{

QString ZaveloSample::title()
{
    return QStringLiteral("Northline");
}

QString ZaveloSample::metadata()
{
    return QStringLiteral("2024 · 1h 58m");
}

QString ZaveloSample::episodeTitle()
{
    return QStringLiteral("The Crossing");
}

QString ZaveloSample::episodeCode()
{
    return QStringLiteral("S1 E3 · 42m");
}

QString ZaveloSample::episodeLine()
{
    return QStringLiteral("E3 · 12 Sep 2022 · 42m");
}

QString ZaveloSample::overview()
{
    return QStringLiteral("A train stops where the line ends, and the town on the other side has no name.");
}

} // namespace zavelo::ui
