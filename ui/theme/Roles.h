#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Views name colours and fonts by role; the theme answers with the value of its preset.

namespace zavelo::ui
{

namespace ColorRoleNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ColorRole)
enum class ColorRole {
    canvas,
    surface,
    panel,
    selection,
    field,
    fieldEdge,
    accentTint,
    control,
    outline,
    contentPrimary,
    contentSecondary,
    contentBody,
    contentDisabled,
    contentOnMedia,
    contentOnMediaSecondary,
    accent,
    contentOnAccent,
    destructive,
    progressTrack,
    progressFill,
    badgeFill,
    playButtonFill,
    playButtonRing,
    watched,
    placeholder,
    tileOnSurface,
    restDim,
    pressDim,
    markSet,
    markScreen,
    qrTile,
    markPlay,
    markFirstDot,
    markSecondDot,
    markShadow,
    markQuiet,
    foundChip,
    foundChipFill,
    playerBacking,
    swipeAction,
    swipeDelete,
    macSidebarSelection,
    tabBarTint,
};
Q_ENUM_NS(ColorRole)
} // namespace ColorRoleNamespace
using ColorRoleNamespace::ColorRole;

namespace FontRoleNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(FontRole)
/// In the order of the theme's first eight font tokens.
enum class FontRole { display, title, headline, body, metadata, rowMetadata, rowSummary, caption };
Q_ENUM_NS(FontRole)
} // namespace FontRoleNamespace
using FontRoleNamespace::FontRole;

namespace EmphasisNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(Emphasis)
/// The emphasis of a button.
enum class Emphasis { primary, secondary };
Q_ENUM_NS(Emphasis)
} // namespace EmphasisNamespace
using EmphasisNamespace::Emphasis;

} // namespace zavelo::ui
