#include "shell/TitleItem.h"

namespace zavelo
{

TitleRow::Trailing kindOf(const TitleItem &item)
{
    return TitleRow::Trailing(item.index());
}

TitleItemLook TitleItemLook::of(const TitleItem &item)
{
    const auto kind = kindOf(item);
    switch (kind) {
    case TitleRow::Trailing::libraryControls: {
        const auto label = std::get<TitleLibraryControls>(item).offersFilter ? QStringLiteral("Sort and Filter")
                                                                             : QStringLiteral("Sort and Layout");
        return {kind, label, label, std::nullopt};
    }
    case TitleRow::Trailing::liveTVSort:
        return {kind, QStringLiteral("Sort"), QStringLiteral("Sort"), std::nullopt};
    case TitleRow::Trailing::edit: {
        const auto label = std::get<TitleEdit>(item).editing ? QStringLiteral("Done") : QStringLiteral("Edit");
        return {kind, label, std::nullopt, label};
    }
    case TitleRow::Trailing::account:
        return {kind, QStringLiteral("Account"), QStringLiteral("Account"), std::nullopt,
                std::get<TitleAccount>(item).name};
    }
    return {};
}

} // namespace zavelo
