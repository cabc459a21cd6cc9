#pragma once

#include "screens/settings/AppIconAppearance.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// The name under which the platform knows an application icon; absent names the primary icon.
using IconName = std::optional<QString>;

/// One icon design with its automatic, light and dark versions.
struct AppIconOption {
    /// The automatic version's name; absent for the primary icon, so at most one option lacks it.
    IconName id;
    QString name;
    QString previewAssetName;
    QString lightID;
    QString darkID;

    /// The four designs the picker offers, the primary icon first: it is the default.
    static const QList<AppIconOption> &all();

    IconName iconName(AppIconAppearance appearance) const;
    /// Whether `name` is one of the option's three names; an absent name belongs only to the primary icon.
    bool contains(const IconName &name) const;

    friend bool operator==(const AppIconOption &, const AppIconOption &) = default;
};

} // namespace zavelo
