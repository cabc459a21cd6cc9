/*
 * Loads the titles of one person from the given libraries and keeps them twice: as slices and as
 * the rows built from them. `appear` and `tryAgain` go through `load` to `runLoad`, a static
 * coroutine whose generation check lets only the latest read apply its answer. A failed read keeps
 * rows already there and marks them incomplete; without rows the state becomes unreachable.
 */
#include "screens/library/PersonModel.h"

namespace zavelo
{

PersonModel::PersonModel(Person person,
                         std::shared_ptr<MediaLibrary> library,
                         std::function<QList<Library>()> libraries,
                         QObject *parent)
    : BrowsePerson(parent)
    , m_person(std::move(person))
    , m_items(new ItemRowsModel(this))
    , m_library(std::move(library))
    , m_libraries(std::move(libraries))
{
}

PersonModel::~PersonModel() = default;

Task<> PersonModel::load()
{
    return runLoad(this);
}

Task<> PersonModel::runLoad(QPointer<PersonModel> self)
{
    if (!self)
        co_return;
    const qint64 generation = ++self->m_generation;
    // With rows on show the state stays as it is, so a repeated read does not replace them with a
    // loading page.
    if (self->items().isEmpty() && self->m_state != State::loading)
        self->setState(State::loading);
    // Taken once, so that the request, the merge and the row order use the same libraries even if
    // the list changes during the await.
    const QList<Library> libraries = self->m_libraries ? self->m_libraries() : QList<Library>();
    const auto service = self->m_library;
    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await service->fetchPersonTitles(self->m_person.id, libraries);
    if (!self || self->m_generation != generation || cancel.isCancelled())
        co_return;
    if (answer.ok()) {
        // The slices come first, because the rows are built from the merged result.
        self->m_slices = PersonSlices::merged(libraries, answer.value(), self->m_slices);
        self->setItems(PersonSlices::titles(libraries, self->m_slices));
        self->setIncomplete(answer.value().incomplete());
        // Empty needs a complete answer: no rows with some missing counts as loaded and
        // incomplete.
        self->setState(self->items().isEmpty() && !self->m_incomplete ? State::empty : State::loaded);
        co_return;
    }
    if (answer.error().kind() == ZaveloError::Kind::unauthorized) {
        // A slot may end the session and drop this model.
        Q_EMIT self->unauthorized();
        if (!self)
            co_return;
    }
    if (!self->items().isEmpty())
        self->setIncomplete(true);
    else
        self->setState(State::unreachable);
}

void PersonModel::updateUserData(const UserData &userData, const QString &itemID)
{
    QList<Item> items = m_items->items();
    const auto found = std::find_if(items.begin(), items.end(), [&itemID](const Item &item) {
        return item.id == itemID;
    });
    if (found == items.end())
        return;
    found->userData = userData;
    setItems(items);
    // The next successful read merges these slices and rebuilds the rows from them, so they must
    // carry the change too.
    m_slices = PersonSlices::withUserData(std::move(m_slices), itemID, userData);
}

const Person &PersonModel::person() const
{
    return m_person;
}

PersonModel::State PersonModel::state() const
{
    return m_state;
}

const QList<Item> &PersonModel::items() const
{
    return m_items->items();
}

bool PersonModel::incomplete() const
{
    return m_incomplete;
}

const PersonSlices::Map &PersonModel::slices() const
{
    return m_slices;
}

ItemRowsModel *PersonModel::itemList() const
{
    return m_items;
}

void PersonModel::appear()
{
    // Kept so that `leave` can cancel it; the read `tryAgain` starts is not kept and runs on.
    m_appearance = load();
}

void PersonModel::leave()
{
    // The member is emptied before the cancel runs, so a second `leave` finds nothing to do.
    if (m_appearance)
        std::exchange(m_appearance, std::nullopt)->cancel();
}

void PersonModel::tryAgain()
{
    std::ignore = load();
}

QString PersonModel::personID() const
{
    return m_person.id;
}

QString PersonModel::name() const
{
    return m_person.name;
}

QVariant PersonModel::imageTagValue() const
{
    return m_person.imageTag ? QVariant(*m_person.imageTag) : QVariant();
}

void PersonModel::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void PersonModel::setItems(const QList<Item> &items)
{
    if (m_items->setItems(items))
        Q_EMIT itemsChanged();
}

void PersonModel::setIncomplete(bool incomplete)
{
    if (m_incomplete == incomplete)
        return;
    m_incomplete = incomplete;
    Q_EMIT incompleteChanged();
}

} // namespace zavelo
