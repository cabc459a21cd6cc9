#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace zavelo
{

/// The parts that are present, joined with " · "; the empty string when none is.
inline QString joinedFacts(std::initializer_list<std::optional<QString>> parts)
{
    QStringList present;
    for (const auto &part : parts) {
        if (part)
            present.append(*part);
    }
    return present.join(QStringLiteral(" · "));
}

/// The count, then the singular noun for 1 and the plural one otherwise ("1 episode", "0 episodes").
inline QString countText(qint64 count, const QString &one, const QString &many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace zavelo
