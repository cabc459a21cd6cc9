#pragma once

#include "core/LiveTV.h"
#include "ui/layout/ZaveloLayout.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

// A namespace of its own, as QML reads a nested enum of a singleton only through its namespace.
namespace LiveTVPageContentNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(LiveTVPageContent)
/// What the live TV page shows in place of its content.
enum class LiveTVPageContent { Loading, NothingHere, Unreachable, List, Grid };
Q_ENUM_NS(LiveTVPageContent)
} // namespace LiveTVPageContentNamespace
using LiveTVPageContentNamespace::LiveTVPageContent;

/// The live TV page's decisions and the sort menu's texts for QML; a sort is its index in `allChannelSorts`.
class LiveTVPageRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The menu's choices, in the order of `allChannelSorts`.
    Q_PROPERTY(QStringList sortTitles READ sortTitles CONSTANT)
    Q_PROPERTY(QString sortLabel READ sortLabel CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString favourites READ favourites CONSTANT)
    Q_PROPERTY(QString allChannels READ allChannels CONSTANT)
    Q_PROPERTY(QString nothingHere READ nothingHere CONSTANT)

public:
    using QObject::QObject;

    /// A LiveTVPageContent: the activity until the first load ends; without channels the unreachable panel or
    /// "Nothing here."; with channels a list in narrow windows and surfaces in columns in wide ones. Channels still
    /// shown after a failed load stay, with the unreachable row above them.
    Q_INVOKABLE static int
    content(bool loaded, int channelCount, bool unreachable, const zavelo::ui::ZaveloLayout &layout);
    /// The sort menu only applies to a loaded list with channels in it.
    Q_INVOKABLE static bool showsSort(bool loaded, int channelCount);
    /// The menu's icon takes its changed look once the channels are no longer in the guide-first order.
    Q_INVOKABLE static bool sortActive(int sort);
    /// The current sort's title, the menu's accessible value; empty for an index that is no sort.
    Q_INVOKABLE static QString sortTitle(int sort);

    static QStringList sortTitles();
    static QString sortLabel();
    static QString title();
    static QString favourites();
    static QString allChannels();
    static QString nothingHere();
};

} // namespace zavelo
