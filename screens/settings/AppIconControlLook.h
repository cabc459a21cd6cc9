#pragma once

#include "screens/settings/AppIconChoice.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// What the appearance picker shows: the version to show as chosen, whether it takes input, and its failure line.
struct AppIconControlLook {
    std::optional<AppIconAppearance> appearance;
    bool isEnabled = true;
    std::optional<QString> failure;

    /// `selection` and `target` are the model's current choice and the design a version choice applies to;
    /// `changing` and `failed` its markers.
    static AppIconControlLook of(const std::optional<AppIconChoice> &selection,
                                 const std::optional<AppIconOption> &target,
                                 const std::optional<IconName> &changing,
                                 const std::optional<IconName> &failed,
                                 const QList<AppIconOption> &options);

    friend bool operator==(const AppIconControlLook &, const AppIconControlLook &) = default;
};

} // namespace zavelo
