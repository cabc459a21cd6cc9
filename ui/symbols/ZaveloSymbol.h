#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// The application's symbol set, named by the mobile platform's symbol names. Their pictures are Material Symbols
// Rounded glyphs bundled with the design system (see ui/assets/icons/NOTICE); the home symbol is the brand
// mark's silhouette.

namespace zavelo::ui
{

namespace ZaveloSymbolNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ZaveloSymbol)
enum class ZaveloSymbol {
    Play,
    Unwatched,
    Watched,
    Download,
    DownloadedMark,
    WaitingForWiFi,
    Retry,
    FromStartCircle,
    WaitingCircle,
    RetryCircle,
    RemoveDownload,
    CancelDownload,
    RemoveControl,
    Home,
    Movies,
    TvShows,
    Videos,
    MusicVideos,
    HomeVideos,
    Photos,
    Books,
    Collections,
    Folder,
    Music,
    Account,
    Settings,
    LiveTV,
    Favorite,
    Disclosure,
    SortFilter,
    SortFilterActive,
    LayoutList,
    LayoutPosters,
    Close,
    TracksMenu,
    Fallback,
    Warning,
    LocalNetwork,
    NearbyPhone,
    ExternalLink,
};
Q_ENUM_NS(ZaveloSymbol)
} // namespace ZaveloSymbolNamespace

// A namespace of its own: its keys repeat symbol names, which QML would read as a clash.
namespace LibraryIconKindNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(LibraryIconKind)
/// The kind of a library, for its symbol.
enum class LibraryIconKind { movies, shows, homeVideos, musicVideos, liveTV, other };
Q_ENUM_NS(LibraryIconKind)
} // namespace LibraryIconKindNamespace
using LibraryIconKindNamespace::LibraryIconKind;
using ZaveloSymbolNamespace::ZaveloSymbol;

inline constexpr int zaveloSymbolCount = 40;

/// The image name of a symbol, such as "play.fill".
QString symbolImageName(ZaveloSymbol symbol);
/// The symbol of an image name; none for a name outside the set.
std::optional<ZaveloSymbol> symbolFromImageName(const QString &name);
/// Only the home symbol is an asset of the design system rather than a symbol name.
bool isAsset(ZaveloSymbol symbol);
ZaveloSymbol librarySymbol(LibraryIconKind kind);

/// Every symbol name that has a bundled picture.
QStringList symbolNames();

/// The symbols' pictures, for QML and C++.
class ZaveloSymbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The bundled picture of a symbol name (the set's names and the few other symbol names the screens use); an
    /// empty URL for a name without one.
    Q_INVOKABLE static QUrl source(const QString &imageName);
    /// The bundled picture of a symbol of the set.
    Q_INVOKABLE static QUrl symbolSource(zavelo::ui::ZaveloSymbolNamespace::ZaveloSymbol symbol);
};

} // namespace zavelo::ui
