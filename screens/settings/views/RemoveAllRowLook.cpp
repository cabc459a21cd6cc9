/*
 * Maps the kind of a removal state to the row's fixed texts, colour role and flags, and a change
 * between two kinds to the words spoken for it.
 */
#include "screens/settings/views/RemoveAllRowLook.h"

namespace zavelo
{

RemoveAllRowLook RemoveAllRowLook::of(RemoveAllState::Kind kind)
{
    using Kind = RemoveAllState::Kind;
    using ui::ColorRole;
    const QString removeAll = QStringLiteral("Remove All Downloads");
    switch (kind) {
    // Both kinds share one look, so the row does not change when the confirmation opens.
    case Kind::idle:
    case Kind::confirming:
        return {removeAll, ColorRole::Destructive, {}, false, true};
    case Kind::removing:
        return {QStringLiteral("Removing Downloads\u2026"), ColorRole::ContentDisabled, {}, true, false};
    case Kind::nothingToRemove:
        return {removeAll, ColorRole::ContentDisabled, QStringLiteral("No downloads on this device."), false, false};
    }
    return {};
}

QString RemoveAllRowLook::announcement(RemoveAllState::Kind before, RemoveAllState::Kind after)
{
    using Kind = RemoveAllState::Kind;
    // Only entering or leaving the removing kind is spoken; idle to confirming, for example, gives
    // an empty string.
    if (after == Kind::removing)
        return before == Kind::removing ? QString() : QStringLiteral("Removing downloads");
    if (before == Kind::removing)
        return QStringLiteral("Downloads removed.");
    return {};
}

} // namespace zavelo
