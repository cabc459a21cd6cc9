#pragma once

#include "screens/settings/AppIconOption.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// An icon name resolved against the offered designs: which design, in which version.
struct AppIconChoice {
    AppIconOption option;
    AppIconAppearance appearance;

    /// The first option, in list order, that holds `name`; none when no option does.
    static std::optional<AppIconChoice> resolve(const IconName &name, const QList<AppIconOption> &options);

    friend bool operator==(const AppIconChoice &, const AppIconChoice &) = default;
};

} // namespace zavelo
