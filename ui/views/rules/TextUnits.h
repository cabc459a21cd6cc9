#pragma once

#include <QString>
#include <QStringList>

// Characters as a reader sees them: a base letter with its combining marks, or an emoji made of several code
// points, is one character. Splitting at code units would cut an accent from its letter or halve an emoji.

namespace zavelo::ui
{

/// The first character of a text; empty for an empty text.
QString firstCharacter(const QString &text);

/// The characters of a text, in order.
QStringList characters(const QString &text);

/// `text` when it has at most `bound` code units; else its start up to a whole character within them, with "…"
/// after it.
QString cutAtCharacter(const QString &text, qsizetype bound);

} // namespace zavelo::ui
