#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The next-episode card's width and what a screen reader calls it.

namespace zavelo::ui
{

/// The next-episode rules, for QML and C++.
class NextEpisodeRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The card's padding, the picture, the gap and the text column, widened when the buttons under the texts need
    /// more room than the column: desktop buttons are wider than the column at the standard text size, and a
    /// button sticking out of the card would read as broken.
    Q_INVOKABLE static double cardWidth(const zavelo::ui::ZaveloTheme &theme, double actionsWidth);
    /// "Next episode of " and the show's title, or the metadata when there is no show title (undefined).
    Q_INVOKABLE static QString label(const QVariant &showTitle, const QString &metadata);
    /// What a screen reader adds about the primary button: the hint the player gives, in the desktop look only (the
    /// television look has none); empty when there is none (undefined).
    Q_INVOKABLE static QString primaryHint(const zavelo::ui::ZaveloTheme &theme, const QVariant &hint);
};

} // namespace zavelo::ui
