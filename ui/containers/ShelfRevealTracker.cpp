/*
 * Keeps the last parsed request and compares each new one with it; a real change after completion
 * is resolved to a row and signalled.
 */
#include "ui/containers/ShelfRevealTracker.h"

namespace zavelo::ui
{

QVariant ShelfRevealTracker::reveal() const
{
    return m_reveal;
}

void ShelfRevealTracker::setReveal(const QVariant &reveal)
{
    m_reveal = reveal;
    const std::optional<ShelfReveal> next = ShelfReveal::fromVariant(reveal);
    // The parsed values are compared, so a new QML object with the same id and count signals
    // nothing.
    if (next == m_last)
        return;
    const std::optional<ShelfReveal> previous = std::exchange(m_last, next);
    Q_EMIT revealChanged();
    if (!m_appeared)
        return;
    if (const auto card = revealedCard(previous, next)) {
        // The row is looked up once, in the model as it is now; setModel does not repeat the
        // lookup.
        const int index = cardIndex(m_model, m_idRole, *card);
        if (index >= 0)
            Q_EMIT revealRequested(index);
    }
}

QVariant ShelfRevealTracker::model() const
{
    return m_model;
}

void ShelfRevealTracker::setModel(const QVariant &model)
{
    m_model = model;
    Q_EMIT modelChanged();
}

QString ShelfRevealTracker::idRole() const
{
    return m_idRole;
}

void ShelfRevealTracker::setIdRole(const QString &idRole)
{
    if (m_idRole == idRole)
        return;
    m_idRole = idRole;
    Q_EMIT idRoleChanged();
}

void ShelfRevealTracker::classBegin()
{
}

void ShelfRevealTracker::componentComplete()
{
    m_appeared = true;
}

} // namespace zavelo::ui
