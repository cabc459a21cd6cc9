/*
 * Turns a title row item into the texts, symbol name and flags a toolbar shows for it. The
 * variant's index gives the kind, the kind selects the case, and the case reads the matching
 * alternative.
 */
#include "shell/TitleItem.h"

#include "ui/symbols/ZaveloSymbol.h"

namespace zavelo
{

namespace
{

QString controlsSymbol(bool active)
{
    return ui::symbolImageName(active ? ui::ZaveloSymbol::SortFilterActive : ui::ZaveloSymbol::SortFilter);
}

} // namespace

TitleRow::Trailing kindOf(const TitleItem &item)
{
    // The index is cast straight to the enum, so both orders must change together; after a
    // mismatch std::get in TitleItemLook::of would throw std::bad_variant_access.
    return TitleRow::Trailing(item.index());
}

TitleItemLook TitleItemLook::of(const TitleItem &item)
{
    const auto kind = kindOf(item);
    TitleItemLook look;
    look.kind = kind;
    switch (kind) {
    case TitleRow::Trailing::libraryControls: {
        const auto &controls = std::get<TitleLibraryControls>(item);
        look.label = controls.offersFilter ? QStringLiteral("Sort and Filter") : QStringLiteral("Sort and Layout");
        look.tooltip = look.label;
        look.active = controls.active;
        look.value = controls.value;
        look.symbol = controlsSymbol(controls.active);
        return look;
    }
    case TitleRow::Trailing::liveTVSort: {
        const auto &sort = std::get<TitleLiveTVSort>(item);
        look.label = QStringLiteral("Sort");
        look.tooltip = look.label;
        look.active = sort.active;
        look.value = sort.value;
        look.symbol = controlsSymbol(sort.active);
        return look;
    }
    case TitleRow::Trailing::edit:
        // Set first because the label depends on it: Done while editing, Edit otherwise. The
        // tooltip and symbol keep their empty defaults.
        look.active = std::get<TitleEdit>(item).editing;
        look.label = look.active ? QStringLiteral("Done") : QStringLiteral("Edit");
        look.title = look.label;
        return look;
    case TitleRow::Trailing::account:
        look.label = QStringLiteral("Account");
        look.tooltip = look.label;
        look.accountName = std::get<TitleAccount>(item).name;
        look.symbol = ui::symbolImageName(ui::ZaveloSymbol::Account);
        return look;
    }
    return look;
}

} // namespace zavelo
