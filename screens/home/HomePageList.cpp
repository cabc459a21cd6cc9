/*
 * Serves a list of pages to a view as flat, read-only rows. A new list replaces the old one inside
 * a model reset, and the view then reads each row through the role numbers, which QML knows by the
 * names given in `roleNames`.
 */
#include "screens/home/HomePageList.h"

namespace zavelo
{

void HomePageList::setPages(const QList<HomePage> &pages)
{
    // A reset makes attached views rebuild their rows, so an equal list returns before one begins.
    if (m_pages == pages)
        return;
    beginResetModel();
    m_pages = pages;
    endResetModel();
}

const QList<HomePage> &HomePageList::pages() const
{
    return m_pages;
}

int HomePageList::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant HomePageList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HomePage &page = m_pages.at(index.row());
    const HomeShelf *shelf = page.shelf();
    switch (role) {
    case pageIDRole:
        return page.id();
    case bandRole:
        return shelf == nullptr;
    case titleRole:
        // The band's title is the view's own text; a shelf's is built by the model.
        return shelf ? shelf->title : QString();
    case landscapeRole:
        return shelf && shelf->style == HomeShelf::Style::landscape;
    default:
        return {};
    }
}

QHash<int, QByteArray> HomePageList::roleNames() const
{
    return {{pageIDRole, "pageID"}, {bandRole, "band"}, {titleRole, "title"}, {landscapeRole, "landscape"}};
}

} // namespace zavelo
