#pragma once

#include "screens/downloads/model/DownloadsModelTypes.h"
#include "ui/theme/Roles.h"

#include <QString>

namespace zavelo
{

/// How the remove-all row draws a state of the downloads model's removal.
struct RemoveAllRowLook {
    QString title;
    ui::ColorRole titleRole = ui::ColorRole::Destructive;
    /// Empty for none.
    QString subtitle;
    /// The activity indicator turns at the trailing edge.
    bool busy = false;
    bool enabled = true;

    static RemoveAllRowLook of(RemoveAllState::Kind kind);
    /// What assistive technology is told when the state changes from `before` to `after`; empty for nothing.
    static QString announcement(RemoveAllState::Kind before, RemoveAllState::Kind after);

    friend bool operator==(const RemoveAllRowLook &, const RemoveAllRowLook &) = default;
};

} // namespace zavelo
