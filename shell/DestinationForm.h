/*
 * Wraps a destination in a value type for QML, which can read its kind and library but not set
 * them.
 */
#pragma once

#include "shell/Destination.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// A destination as QML reads and hands it back.
struct DestinationForm {
    Q_GADGET
    QML_VALUE_TYPE(destinationForm)
    Q_PROPERTY(Kind kind READ kind)
    Q_PROPERTY(QString library READ library)

public:
    // Must keep the cases and order of Destination::Kind, because kind() converts by number:
    // liveTV is 3 in both.
    enum class Kind { home, library, downloads, liveTV };
    Q_ENUM(Kind)

    Destination value;

    Kind kind() const
    {
        return Kind(int(value.kind));
    }
    QString library() const
    {
        return value.library;
    }

    friend bool operator==(const DestinationForm &, const DestinationForm &) = default;
};

} // namespace zavelo
