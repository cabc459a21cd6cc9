#pragma once

#include "server/wire/WireDocument.h"

#include <QString>

namespace zavelo::Wire
{

/// One element of an item's ancestor list: only its id tells which library holds the item.
struct Ancestor {
    QString id;

    friend bool operator==(const Ancestor &, const Ancestor &) = default;
};

void readWire(const WireValue &value, Ancestor &ancestor);

} // namespace zavelo::Wire
