#pragma once

#include "ui/theme/ThemeTypes.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// A scrim as a two-stop gradient along one axis of the picture: dark at its edge, clear `coverage` of the way
// across. Positions run from the top or leading edge (0) to the opposite edge (1).

namespace zavelo::ui
{

struct ScrimGradient {
    Q_GADGET
    QML_VALUE_TYPE(scrimGradient)
    Q_PROPERTY(bool horizontal MEMBER horizontal)
    Q_PROPERTY(double darkAt MEMBER darkAt)
    Q_PROPERTY(double clearAt MEMBER clearAt)
    Q_PROPERTY(double opacity MEMBER opacity)
public:
    bool horizontal = false;
    double darkAt = 0;
    double clearAt = 0;
    /// Black's opacity at the dark stop.
    double opacity = 0;

    friend bool operator==(const ScrimGradient &, const ScrimGradient &) = default;
};

/// The scrim rules, for QML and C++.
class ScrimRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static zavelo::ui::ScrimGradient gradient(const zavelo::ui::ZaveloScrim &scrim);
};

} // namespace zavelo::ui
