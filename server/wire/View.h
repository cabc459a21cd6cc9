/*
 * Holds one library view as the server sends it; `collectionType` stays empty when missing or
 * null.
 */
#pragma once

#include "server/wire/WireDocument.h"

#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// A user library view.
struct View {
    QString id;
    QString name;
    std::optional<QString> collectionType;

    friend bool operator==(const View &, const View &) = default;
};

void readWire(const WireValue &value, View &view);

} // namespace zavelo::Wire
