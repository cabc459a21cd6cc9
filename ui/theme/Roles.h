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
    Canvas,
    Surface,
    Panel,
    Selection,
    Field,
    FieldEdge,
    AccentTint,
    Control,
    Outline,
    ContentPrimary,
    ContentSecondary,
    ContentBody,
    ContentDisabled,
    ContentOnMedia,
    ContentOnMediaSecondary,
    Accent,
    ContentOnAccent,
    Destructive,
    ProgressTrack,
    ProgressFill,
    BadgeFill,
    PlayButtonFill,
    PlayButtonRing,
    Watched,
    Placeholder,
    TileOnSurface,
    RestDim,
    PressDim,
    MarkSet,
    MarkScreen,
    QrTile,
    MarkPlay,
    MarkFirstDot,
    MarkSecondDot,
    MarkShadow,
    MarkQuiet,
    FoundChip,
    FoundChipFill,
    PlayerBacking,
    SwipeAction,
    SwipeDelete,
    MacSidebarSelection,
    TabBarTint,
};
Q_ENUM_NS(ColorRole)
} // namespace ColorRoleNamespace
using ColorRoleNamespace::ColorRole;

namespace FontRoleNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(FontRole)
/// In the order of the theme's first eight font tokens.
enum class FontRole { Display, Title, Headline, Body, Metadata, RowMetadata, RowSummary, Caption };
Q_ENUM_NS(FontRole)
} // namespace FontRoleNamespace
using FontRoleNamespace::FontRole;

namespace EmphasisNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(Emphasis)
/// The emphasis of a button.
enum class Emphasis { Primary, Secondary };
Q_ENUM_NS(Emphasis)
} // namespace EmphasisNamespace
using EmphasisNamespace::Emphasis;

} // namespace zavelo::ui
