#include "screens/browse/BrowseCollaborators.h"

namespace zavelo
{

BrowseGrid::~BrowseGrid() = default;
BrowsePerson::~BrowsePerson() = default;
LibraryChoiceStore::~LibraryChoiceStore() = default;

StoredLibraryChoices::StoredLibraryChoices(std::shared_ptr<LibraryVisibilityStore> visibility,
                                           std::shared_ptr<LibraryOrderStore> order)
    : m_visibility(std::move(visibility))
    , m_order(std::move(order))
{
}

Task<Result<void>> StoredLibraryChoices::setVisible(bool visible, QString libraryID)
{
    m_visibility->setVisible(visible, libraryID);
    co_return Result<void>::success();
}

Task<Result<void>> StoredLibraryChoices::setOnHome(bool onHome, QString libraryID)
{
    m_visibility->setOnHome(onHome, libraryID);
    co_return Result<void>::success();
}

Task<std::optional<QList<QString>>> StoredLibraryChoices::sidebarOrder()
{
    co_return m_order->sidebarOrder();
}

Task<std::optional<QList<QString>>> StoredLibraryChoices::homeOrder()
{
    co_return m_order->homeOrder();
}

Task<> StoredLibraryChoices::setSidebarOrder(QList<QString> order)
{
    m_order->setSidebarOrder(order);
    co_return;
}

Task<> StoredLibraryChoices::setHomeOrder(QList<QString> order)
{
    m_order->setHomeOrder(order);
    co_return;
}

} // namespace zavelo
