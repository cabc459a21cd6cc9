/*
 * Keeps a list of cast cards in step with the detail model's people and opens the page of a chosen
 * person. Each peopleChanged rebuilds the rows, and openPerson maps a row back to the model by its
 * index.
 */
#include "screens/detail/views/DetailPageCast.h"

#include "core/HoldSource.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/detail/DetailModel.h"
#include "shell/Route.h"

namespace zavelo
{

DetailPageCast::DetailPageCast(QObject *parent)
    : QObject(parent)
    , m_cards(new ui::GadgetListModel<CastCardContent>(this))
{
}

void DetailPageCast::setModel(DetailModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    if (m_model)
        connect(m_model, &DetailModel::peopleChanged, this, &DetailPageCast::follow);
    // Runs without a model too, which empties the cards of the former title.
    follow();
}

void DetailPageCast::setBrowse(BrowseModel *browse)
{
    m_browse = browse;
}

ui::CountedListModel *DetailPageCast::cards() const
{
    return m_cards;
}

void DetailPageCast::follow()
{
    m_cards->setRows(m_model ? castCards(m_model->people()) : QList<CastCardContent>());
}

void DetailPageCast::openPerson(int index)
{
    // castCards makes one card per person in the same order, so a row's index is also the person's
    // index.
    if (!m_browse || !m_model || index < 0 || index >= m_model->people().size())
        return;
    const Person person = m_model->people().at(index);
    // Called before the push because it takes the image tag, which the route does not carry.
    m_browse->personModel(person.id, person.name, person.imageTag);
    m_browse->navigator().push(Route::person(person.id, person.name));
}

} // namespace zavelo
