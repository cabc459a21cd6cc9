/*
 * Turns a stored preference value, or its absence, into text for QtTest's failure messages. Each
 * text begins with the type, so the number 1 and the text "1" print differently. The metatype
 * declaration lets such a value travel in a QVariant, as test data columns need.
 */
#pragma once

#include "platform/stores/PreferenceFile.h"

#include <QMetaType>
#include <QTest>

namespace zavelo
{

/// How QCOMPARE prints a stored value when a comparison fails.
inline char *toString(const PreferenceValue &value)
{
    const auto text = std::visit(
        [](const auto &v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("Boolean true") : QStringLiteral("Boolean false");
            else if constexpr (std::is_same_v<V, double>)
                return QStringLiteral("number %1").arg(v);
            else if constexpr (std::is_same_v<V, QString>)
                return QStringLiteral("text \"%1\"").arg(v);
            else if constexpr (std::is_same_v<V, QStringList>)
                return QStringLiteral("list [%1]").arg(v.join(QStringLiteral(", ")));
            else
                return QStringLiteral("data %1").arg(QString::fromLatin1(v.toHex()));
        },
        value);
    return QTest::toString(text);
}

inline char *toString(const std::optional<PreferenceValue> &value)
{
    // QtTest frees the returned text with `delete[]`, so even this fixed word has to be a heap
    // copy.
    return value ? toString(*value) : qstrdup("absent");
}

} // namespace zavelo

Q_DECLARE_METATYPE(zavelo::PreferenceValue)
