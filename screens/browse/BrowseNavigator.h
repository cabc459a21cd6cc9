#pragma once

#include "core/Item.h"
#include "screens/browse/AccountPage.h"
#include "shell/Destination.h"
#include "shell/DestinationForm.h"
#include "shell/Route.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

class AbstractDownloadsModel;

/// Where the user is in the browsing screens: the selected destination, one route stack per destination, and the
/// account overlay with the page it was asked to open. The navigation revision counts the moves a view animates.
///
/// Downloads is a destination only while the downloads model holds records; its stack follows the records.
/// Main thread only.
// Not final: QML's registration derives from a type that has a default constructor.
class BrowseNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the browse model")
    Q_PROPERTY(zavelo::DestinationForm destination READ destinationForm NOTIFY destinationChanged)
    Q_PROPERTY(QVariantList currentPath READ currentPathValues NOTIFY currentPathChanged)
    Q_PROPERTY(bool accountShown READ accountShown WRITE setAccountShown NOTIFY accountShownChanged)

public:
    using QObject::QObject;

    /// Setting it hooks the downloads model's record changes; a later one replaces it.
    void setDownloads(AbstractDownloadsModel *downloads);
    AbstractDownloadsModel *downloads() const;
    bool downloadsOffered() const;

    Destination destination() const;
    qint64 navigationRevision() const;
    const QHash<Destination, RouteStack> &paths() const;
    RouteStack routes(const Destination &destination) const;
    RouteStack currentPath() const;
    bool isAtRoot() const;

    /// Stores `routes` as the stack of `destination`; observers hear of it even when nothing changed.
    void setPath(const RouteStack &routes, const Destination &destination);
    /// Selecting the current destination empties its stack.
    void select(const Destination &target);
    /// Pushes onto the stack of `destination`, the current one when absent; false when that place is not offered.
    bool push(const Route &route, std::optional<Destination> destination = std::nullopt);
    void popIfTop(const Route &route, std::optional<Destination> destination = std::nullopt);
    /// Selects the library destination of that identifier.
    Q_INVOKABLE void selectLibrary(const QString &libraryID);
    /// Pushes the item's page: a grid for a collection or a folder, else its title page.
    void open(const Item &item, std::optional<Destination> destination = std::nullopt);
    /// `open`, with a show or a season opened as the folder of its files.
    void openInFolders(const Item &item, std::optional<Destination> destination = std::nullopt);
    /// `open` in the current destination for an item QML holds.
    Q_INVOKABLE void openValue(const QVariant &item);
    /// `openInFolders` in the current destination for an item QML holds.
    Q_INVOKABLE void openValueInFolders(const QVariant &item);
    /// One step back in the account overlay or the current destination.
    void goBack();
    /// Back to the show's page on the current stack, or its page pushed when the stack has none.
    void goToShow(const Item &item);
    Q_INVOKABLE void openGenre(const QString &genreID, const QString &name, const QString &libraryID);

    /// Forgets the stack of a place that went and leaves it for Home when it is selected.
    void leave(const Destination &destination);
    /// Forgets the stacks of library places whose library is no longer shown, and leaves them.
    void keepLibraries(const QSet<QString> &shown);
    /// Follows the downloads records: the place goes without records, and its stack drops pages of records gone.
    void syncDownloadsDestination();

    // The account overlay.
    bool accountShown() const;
    Q_INVOKABLE void setAccountShown(bool shown);
    /// Opens the overlay on the settings page.
    void openSettings();
    const std::optional<AccountPage> &pendingAccountPage() const;
    /// The account overlay read the requested page: gives it and clears the request.
    std::optional<AccountPage> takePendingAccountPage();
    qsizetype accountDepth() const;
    /// Written by the account overlay.
    void setAccountDepth(qsizetype depth);
    qint64 accountBackRequest() const;

Q_SIGNALS:
    void destinationChanged();
    void navigationRevisionChanged();
    void pathsChanged();
    void currentPathChanged();
    /// The offered places changed: Downloads came or went.
    void placesChanged();
    /// A library's stack emptied after it held a child grid: the library's own grid shows again.
    void libraryRootReturned(const QString &libraryID);
    void accountShownChanged();
    void accountDepthChanged();
    void accountBackRequestChanged();
    void pendingAccountPageChanged();

private:
    void storePaths(QHash<Destination, RouteStack> paths);
    void raiseNavigationRevision();
    void setDestination(const Destination &destination);
    void setPendingAccountPage(const std::optional<AccountPage> &page);

    // QML forms.
    DestinationForm destinationForm() const;
    QVariantList currentPathValues() const;

    QPointer<AbstractDownloadsModel> m_downloads;
    Destination m_destination = Destination::home();
    qint64 m_navigationRevision = 0;
    QHash<Destination, RouteStack> m_paths;
    bool m_accountShown = false;
    std::optional<AccountPage> m_pendingAccountPage;
    qsizetype m_accountDepth = 0;
    qint64 m_accountBackRequest = 0;
};

} // namespace zavelo
