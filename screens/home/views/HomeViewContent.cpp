/*
 * Puts a HomeModel in front of the QML home page: getters read through to the model on each call,
 * and the model's change signals are passed on as this object's own. The model can be swapped or
 * destroyed meanwhile, so each read checks for null and falls back to a loading, empty state.
 * Libraries are the exception: their rows are copied into one list model that stays the same
 * across homes. Whether the page is on screen is kept here too, and handed to whichever home is
 * current.
 */
#include "screens/home/views/HomeViewContent.h"

#include "screens/home/HomeModel.h"
#include "screens/home/views/HomeViewRules.h"

namespace zavelo
{

HomeViewContent::HomeViewContent(QObject *parent)
    : QObject(parent)
    , m_libraries(new ui::GadgetListModel<LibraryButtonContent>(this))
{
}

HomeViewContent::~HomeViewContent()
{
    if (m_shownOnScreen)
        tellWatching(false);
}

QObject *HomeViewContent::home() const
{
    return m_home;
}

void HomeViewContent::setHome(QObject *home)
{
    // An object of another type casts to null and is treated as no home.
    auto *model = qobject_cast<HomeModel *>(home);
    if (model == m_home)
        return;
    if (m_home) {
        // The old home is told while m_home still points at it, since tellWatching speaks to the
        // current home only.
        if (m_shownOnScreen)
            tellWatching(false);
        disconnect(m_home, nullptr, this, nullptr);
        disconnect(m_home->compactPageList(), nullptr, this, nullptr);
    }
    m_home = model;
    if (model) {
        connect(model, &HomeModel::phaseChanged, this, &HomeViewContent::phaseChanged);
        connect(model, &HomeModel::unreachableChanged, this, &HomeViewContent::unreachableChanged);
        connect(model, &HomeModel::shelvesChanged, this, &HomeViewContent::heroChanged);
        connect(model, &HomeModel::librariesChanged, this, &HomeViewContent::followLibraries);
        connect(model->compactPageList(), &QAbstractItemModel::modelReset, this, &HomeViewContent::pagesChanged);
    }
    // Bindings still hold the old home's values, and the new one need not signal anything by
    // itself, so each reading is announced here, after m_home and the connections are in place.
    Q_EMIT homeChanged();
    Q_EMIT phaseChanged();
    Q_EMIT unreachableChanged();
    Q_EMIT heroChanged();
    Q_EMIT pagesChanged();
    followLibraries();
    if (m_shownOnScreen)
        tellWatching(true);
}

HomePages::Phase HomeViewContent::phase() const
{
    return m_home ? m_home->phase() : HomePages::Phase::loading;
}

bool HomeViewContent::unreachable() const
{
    return m_home && m_home->unreachable();
}

QVariant HomeViewContent::hero() const
{
    const auto item = m_home ? m_home->heroItem() : std::nullopt;
    return item ? QVariant::fromValue(*item) : QVariant();
}

int HomeViewContent::firstShelf() const
{
    // Without a home the rule gets an empty list, which it answers with landscape.
    return int(HomeViewRules::firstShelf(m_home ? m_home->compactPageList()->pages() : QList<HomePage>()));
}

QAbstractItemModel *HomeViewContent::pages() const
{
    return m_home ? m_home->compactPageList() : nullptr;
}

ui::CountedListModel *HomeViewContent::libraries() const
{
    return m_libraries;
}

void HomeViewContent::followLibraries()
{
    QList<LibraryButtonContent> rows;
    if (m_home) {
        for (const auto &library : m_home->libraries())
            rows.append({library.id, library.name});
    }
    m_libraries->setRows(std::move(rows));
}

bool HomeViewContent::shownOnScreen() const
{
    return m_shownOnScreen;
}

void HomeViewContent::setShownOnScreen(bool shownOnScreen)
{
    // A repeated value stops here, so it causes no second refresh in the home.
    if (m_shownOnScreen == shownOnScreen)
        return;
    m_shownOnScreen = shownOnScreen;
    Q_EMIT shownOnScreenChanged();
    tellWatching(shownOnScreen);
}

QVariantList HomeViewContent::cards(const QString &pageID) const
{
    QVariantList values;
    const HomeShelf *page = shelf(pageID);
    if (!page)
        return values;
    for (const auto &item : page->items) {
        // Notes and parts are both looked up by item id. An item with an entry in neither gets an
        // undefined note and itself as target.
        const auto note = page->notes.find(item.id);
        const auto part = page->parts.find(item.id);
        values.append(QVariantMap{
            {QStringLiteral("cardId"), item.id},
            {QStringLiteral("item"), QVariant::fromValue(item)},
            {QStringLiteral("note"), note == page->notes.end() ? QVariant() : QVariant(note.value())},
            {QStringLiteral("target"), QVariant::fromValue(part == page->parts.end() ? item : part.value())},
        });
    }
    return values;
}

bool HomeViewContent::hasNotes(const QString &pageID) const
{
    const HomeShelf *page = shelf(pageID);
    return page && !page->notes.isEmpty();
}

double
HomeViewContent::panelWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, double available) const
{
    return HomeViewRules::panelWidth(layout, theme, available);
}

int HomeViewContent::titleStyle(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme) const
{
    return int(HomeViewRules::titleStyle(layout, theme));
}

const HomeShelf *HomeViewContent::shelf(const QString &pageID) const
{
    if (!m_home)
        return nullptr;
    for (const auto &page : m_home->compactPageList()->pages()) {
        if (page.id() == pageID)
            return page.shelf();
    }
    return nullptr;
}

void HomeViewContent::tellWatching(bool watching)
{
    if (!m_home)
        return;
    // The flag goes first, so the refresh is asked for with the new state in place; leaving the
    // screen refreshes as well as entering it.
    m_home->setWhatsOnWatching(watching);
    m_home->refreshWhatsOn(true);
}

} // namespace zavelo
