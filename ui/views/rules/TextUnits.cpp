#include "ui/views/rules/TextUnits.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace zavelo::ui
{

QString firstCharacter(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : QString();
}

QStringList characters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}

QString cutAtCharacter(const QString &text, qsizetype bound)
{
    if (text.size() <= bound)
        return text;
    // Characters are looked for only a little past the cut, which places them as the whole text would, and keeps
    // the cost of a text of any length that of a short one.
    const QString start = text.first(std::min(text.size(), bound + 64));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, start);
    finder.setPosition(bound);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return start.first(std::max<qsizetype>(finder.position(), 0)) + QChar(0x2026);
}

} // namespace zavelo::ui
