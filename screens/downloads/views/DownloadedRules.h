#pragma once

#include "core/DownloadRecord.h"
#include "shell/Route.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace zavelo
{

/// The rules of the page of one downloaded title.
namespace DownloadedRules
{

/// How the page's buttons are arranged: the first that fits the width.
enum class Arrangement { row, column, scrollingColumn };

/// Primary and secondary side by side, else one above the other, else the secondary scrolling sideways.
Arrangement arrangement(double available, double primary, double secondary, double gap);

/// The confirmation of the state button: removing a finished download, cancelling any other.
struct Wording {
    QString title;
    QString destructive;
    QString cancel;

    friend bool operator==(const Wording &, const Wording &) = default;
};
Wording confirmation(const DownloadState &state);

/// The downloads path after this title's download went: its own page, when last, goes; nothing else does.
RouteStack afterRemoval(RouteStack path, const QString &itemID);

/// "From Start" for a finished download that is not watched to its end and was stopped somewhere.
bool showsFromStart(const DownloadRecord &record);

/// The masthead is the picture header when the title has a backdrop or a still, or, for an episode, its own
/// picture; else the plain title block.
bool hasBackdrop(const Item &item);
QList<ArtworkKind> backdropKinds(const Item &item);

/// The widest the page's text and buttons get: the theme's readable width on the desktop platform in a wide
/// window; no cap (zero) otherwise.
double readableCap(ui::ZaveloPlatform platform, bool wide, double readableWidth);

} // namespace DownloadedRules

} // namespace zavelo
