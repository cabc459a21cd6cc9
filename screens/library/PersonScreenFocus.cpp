/*
 * Chooses which element of a person's page takes focus, from the model's state and its number of
 * titles. setPerson() keeps one connection to the model's stateChanged, and both that signal and
 * shown() lead to follow(). A state that has no target leaves the focus where it is.
 */
#include "screens/library/PersonScreenFocus.h"

#include "screens/library/PersonModel.h"

namespace zavelo
{

namespace PersonFocus
{

std::optional<QString> target(int state, qsizetype titles)
{
    switch (PersonModel::State(state)) {
    case PersonModel::State::unreachable:
        return QStringLiteral("notice");
    case PersonModel::State::loaded:
        // Loaded with 12 titles gives "grid-0"; loaded with none gives no key, as there is no cell
        // to name.
        return titles > 0 ? std::optional(QStringLiteral("grid-0")) : std::nullopt;
    case PersonModel::State::loading:
    case PersonModel::State::empty:
        break;
    }
    return std::nullopt;
}

} // namespace PersonFocus

PersonScreenFocus::PersonScreenFocus(QObject *parent)
    : QObject(parent)
{
}

PersonModel *PersonScreenFocus::person() const
{
    return m_person;
}

void PersonScreenFocus::setPerson(PersonModel *person)
{
    if (m_person == person)
        return;
    disconnect(m_stateConnection);
    m_person = person;
    if (person)
        m_stateConnection = connect(person, &PersonModel::stateChanged, this, &PersonScreenFocus::follow);
    Q_EMIT personChanged();
}

QString PersonScreenFocus::focused() const
{
    return m_focused;
}

void PersonScreenFocus::setFocused(const QString &key)
{
    if (m_focused == key)
        return;
    m_focused = key;
    Q_EMIT focusedChanged();
}

void PersonScreenFocus::shown()
{
    m_shown = true;
    follow();
}

void PersonScreenFocus::follow()
{
    // State changes before the page is shown are passed over; shown() then acts on the state held
    // by that time.
    if (!m_shown || !m_person)
        return;
    if (const auto key = PersonFocus::target(int(m_person->state()), m_person->items().size()))
        setFocused(*key);
}

} // namespace zavelo
