/*
 * Turns a person model's state into the key of the element that should hold focus. Setting a model
 * ties its stateChanged to follow(), but nothing moves until shown() has run once; from then on
 * both paths ask PersonFocus::target for a key and pass it to setFocused, which signals only a
 * real change.
 */
#include "screens/library/tv/TvPersonScreenFocus.h"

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
        return titles > 0 ? std::optional(QStringLiteral("grid-0")) : std::nullopt;
    case PersonModel::State::loading:
    case PersonModel::State::empty:
        break;
    }
    return std::nullopt;
}

} // namespace PersonFocus

TvPersonScreenFocus::TvPersonScreenFocus(QObject *parent)
    : QObject(parent)
{
}

PersonModel *TvPersonScreenFocus::person() const
{
    return m_person;
}

void TvPersonScreenFocus::setPerson(PersonModel *person)
{
    if (m_person == person)
        return;
    // Without this, state changes of the former model would still run follow() on this object.
    disconnect(m_stateConnection);
    m_person = person;
    if (person)
        m_stateConnection = connect(person, &PersonModel::stateChanged, this, &TvPersonScreenFocus::follow);
    Q_EMIT personChanged();
}

QString TvPersonScreenFocus::focused() const
{
    return m_focused;
}

void TvPersonScreenFocus::setFocused(const QString &key)
{
    if (m_focused == key)
        return;
    m_focused = key;
    Q_EMIT focusedChanged();
}

void TvPersonScreenFocus::shown()
{
    m_shown = true;
    follow();
}

void TvPersonScreenFocus::follow()
{
    if (!m_shown || !m_person)
        return;
    // No key leaves focus where it is, so passing through loading does not clear it.
    if (const auto key = PersonFocus::target(int(m_person->state()), m_person->items().size()))
        setFocused(*key);
}

} // namespace zavelo
