#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace zavelo::ui
{

/// A request to scroll one card of a shelf into view: the card named `id`. A caller that wants the same card
/// revealed again raises `count`, so the request differs from the last one.
struct ShelfReveal {
    std::optional<QString> id;
    int count = 0;

    /// From QML's `{ id: "…", count: n }`; none for undefined or null. A missing or null `id` names no card.
    static std::optional<ShelfReveal> fromVariant(const QVariant &value);

    friend bool operator==(const ShelfReveal &, const ShelfReveal &) = default;
};

/// The card that a change of a shelf's reveal from `previous` to `next` scrolls to. Reveals are edge-triggered:
/// only a changed request that follows an earlier one, and names a card, scrolls.
std::optional<QString> revealedCard(const std::optional<ShelfReveal> &previous, const std::optional<ShelfReveal> &next);

/// The row of the card with `id` in a shelf's model (an item model, or a list of objects), read from the role
/// `idRole`; -1 when no card has it.
int cardIndex(const QVariant &model, const QString &idRole, const QString &id);

} // namespace zavelo::ui
