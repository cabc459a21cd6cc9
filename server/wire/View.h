#pragma once

#include "core/Json.h"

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

void from_json(const Json &json, View &view);

} // namespace zavelo::Wire
