#pragma once

#include "core/Library.h"
#include "core/Person.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/browse/BrowseCollaborators.h"
#include "screens/library/ItemRowsModel.h"
#include "screens/library/PersonSlices.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// The model of one person's page: the titles of the user's libraries that name the person, kept per library so
/// that a library that fails to answer keeps the titles it gave before (the list is then marked incomplete).
///
/// Main thread only. Loads may overlap: each counts a generation, and only the latest applies its answer.
class PersonModel final : public BrowsePerson
{
    Q_OBJECT
    Q_PROPERTY(QString personID READ personID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    /// The tag of the person's picture, or undefined.
    Q_PROPERTY(QVariant imageTag READ imageTagValue CONSTANT)
    Q_PROPERTY(zavelo::PersonModel::State state READ state NOTIFY stateChanged)
    Q_PROPERTY(zavelo::ItemRowsModel *itemList READ itemList CONSTANT)
    Q_PROPERTY(bool incomplete READ incomplete NOTIFY incompleteChanged)

public:
    enum class State { loading, loaded, empty, unreachable };
    Q_ENUM(State)

    /// `libraries` gives the libraries to search; it is asked once per load.
    PersonModel(Person person,
                std::shared_ptr<MediaLibrary> library,
                std::function<QList<Library>()> libraries,
                QObject *parent = nullptr);
    ~PersonModel() override;

    /// Reads the person's titles. Run it as the page's appearance task; a cancelled load changes nothing.
    Task<> load() override;
    /// Replaces the item's user data when the item is listed; nothing otherwise.
    void updateUserData(const UserData &userData, const QString &itemID) override;

    const Person &person() const;
    State state() const;
    const QList<Item> &items() const;
    bool incomplete() const;
    const PersonSlices::Map &slices() const;
    ItemRowsModel *itemList() const;

    // For the pages: the appearance task, which `leave` cancels, and the retry action, left running.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void tryAgain();

Q_SIGNALS:
    void stateChanged();
    void itemsChanged();
    void incompleteChanged();

private:
    static Task<> runLoad(QPointer<PersonModel> self);

    QString personID() const;
    QString name() const;
    QVariant imageTagValue() const;
    void setState(State state);
    void setItems(const QList<Item> &items);
    void setIncomplete(bool incomplete);

    const Person m_person;
    State m_state = State::loading;
    ItemRowsModel *m_items;
    bool m_incomplete = false;
    const std::shared_ptr<MediaLibrary> m_library;
    const std::function<QList<Library>()> m_libraries;
    PersonSlices::Map m_slices;
    qint64 m_generation = 0;
    std::optional<Task<>> m_appearance;
};

} // namespace zavelo
