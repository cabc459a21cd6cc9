#pragma once

#include "core/Item.h"
#include "core/Library.h"
#include "core/LiveTV.h"
#include "core/Person.h"
#include "core/Result.h"
#include "core/ZaveloError.h"
#include "core/async/Task.h"
#include "core/contracts/LiveTV.h"
#include "core/contracts/MediaLibrary.h"
#include "core/contracts/PreferenceStores.h"
#include "screens/browse/GridSource.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

// The screen models of library grids, people and live TV as the browse model uses them: only what it reads,
// calls and hears.

namespace zavelo
{

/// A library, collection, genre or folder grid.
class BrowseGrid : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~BrowseGrid() override;

    virtual QList<Item> collections() const = 0;
    /// True once the grid began loading.
    virtual bool started() const = 0;
    /// A stale grid reloads when it is shown again.
    virtual void markStale() = 0;
    /// Re-reads the library's saved sort, order, filter, view and folder layout and applies what differs.
    virtual Task<> loadPreference() = 0;
    /// Re-reads every page loaded, loading or requested; nothing for a grid that has not started.
    virtual Task<> refresh() = 0;
    virtual void updateUserData(const UserData &userData, const QString &itemID) = 0;

Q_SIGNALS:
    /// The server refused the session's token; a slot may destroy this grid.
    void unauthorized();
};

/// What a grid is built from besides the services.
struct GridSpec {
    Library library;
    GridSource source;
    QString title;
    std::optional<QString> overview;
};

using GridFactory = std::function<
    std::unique_ptr<BrowseGrid>(GridSpec, std::shared_ptr<MediaLibrary>, std::shared_ptr<LibraryPreferenceStore>)>;

/// A person's page.
class BrowsePerson : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~BrowsePerson() override;

    virtual Task<> load() = 0;
    virtual void updateUserData(const UserData &userData, const QString &itemID) = 0;

Q_SIGNALS:
    /// The server refused the session's token; a slot may destroy this model.
    void unauthorized();
};

/// Builds a person's model from the person, the media library and the libraries its titles are searched in.
using PersonFactory = std::function<
    std::unique_ptr<BrowsePerson>(Person, std::shared_ptr<MediaLibrary>, std::function<QList<Library>()>)>;

/// The sidebar and Home choices as the browse model writes and reads them back. Answers may come later; a write
/// may fail.
class LibraryChoiceStore
{
public:
    virtual ~LibraryChoiceStore();

    virtual Task<Result<void>> setVisible(bool visible, QString libraryID) = 0;
    virtual Task<Result<void>> setOnHome(bool onHome, QString libraryID) = 0;
    virtual Task<std::optional<QList<QString>>> sidebarOrder() = 0;
    virtual Task<std::optional<QList<QString>>> homeOrder() = 0;
    virtual Task<> setSidebarOrder(QList<QString> order) = 0;
    virtual Task<> setHomeOrder(QList<QString> order) = 0;
};

/// The choices the preference stores keep on the device; they answer at once and never fail.
class StoredLibraryChoices final : public LibraryChoiceStore
{
public:
    StoredLibraryChoices(std::shared_ptr<LibraryVisibilityStore> visibility, std::shared_ptr<LibraryOrderStore> order);

    Task<Result<void>> setVisible(bool visible, QString libraryID) override;
    Task<Result<void>> setOnHome(bool onHome, QString libraryID) override;
    Task<std::optional<QList<QString>>> sidebarOrder() override;
    Task<std::optional<QList<QString>>> homeOrder() override;
    Task<> setSidebarOrder(QList<QString> order) override;
    Task<> setHomeOrder(QList<QString> order) override;

private:
    std::shared_ptr<LibraryVisibilityStore> m_visibility;
    std::shared_ptr<LibraryOrderStore> m_order;
};

} // namespace zavelo
