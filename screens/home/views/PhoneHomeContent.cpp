/*
 * Adapts a HomeModel to values and calls that a view can bind to, with PhoneHomeRules deciding the
 * first shelf's card kind, the panel width and the title style. Setting a home moves the
 * subscriptions from the old model and its page list to the new pair, then announces the readings
 * afresh. Whether the page is on screen is remembered apart from the home, so either can be set
 * first: the home is told once both are known.
 */
#include "screens/home/views/PhoneHomeContent.h"

#include "screens/home/HomeModel.h"
#include "screens/home/views/PhoneHomeRules.h"

namespace zavelo
{

PhoneHomeContent::PhoneHomeContent(QObject *parent)
    : QObject(parent)
    , m_libraries(new ui::GadgetListModel<LibraryButtonContent>(this))
{
}

PhoneHomeContent::~PhoneHomeContent()
{
    // Goes straight to tellWatching rather than through setShownOnScreen, so an object being
    // destroyed emits no shownOnScreenChanged.
    if (m_shownOnScreen)
        tellWatching(false);
}

QObject *PhoneHomeContent::home() const
{
    return m_home;
}

void PhoneHomeContent::setHome(QObject *home)
{
    auto *model = qobject_cast<HomeModel *>(home);
    if (model == m_home)
        return;
    if (m_home) {
        if (m_shownOnScreen)
            tellWatching(false);
        disconnect(m_home, nullptr, this, nullptr);
        // The page list is a sender of its own, so cutting the model's connections would leave
        // this one standing.
        disconnect(m_home->compactPageList(), nullptr, this, nullptr);
    }
    // Replaced before the signals below go out, so a handler that calls a getter gets the new
    // home's answer.
    m_home = model;
    if (model) {
        connect(model, &HomeModel::phaseChanged, this, &PhoneHomeContent::phaseChanged);
        connect(model, &HomeModel::unreachableChanged, this, &PhoneHomeContent::unreachableChanged);
        connect(model, &HomeModel::shelvesChanged, this, &PhoneHomeContent::heroChanged);
        connect(model, &HomeModel::librariesChanged, this, &PhoneHomeContent::followLibraries);
        // firstShelf depends on the pages in the list, so a reset of that list, not a signal of
        // the model, makes it be read again.
        connect(model->compactPageList(), &QAbstractItemModel::modelReset, this, &PhoneHomeContent::pagesChanged);
    }
    Q_EMIT homeChanged();
    Q_EMIT phaseChanged();
    Q_EMIT unreachableChanged();
    Q_EMIT heroChanged();
    Q_EMIT pagesChanged();
    // The connection above hears later changes only; the libraries the new home already has, or
    // none without a home, are taken over here.
    followLibraries();
    if (m_shownOnScreen)
        tellWatching(true);
}

HomePages::Phase PhoneHomeContent::phase() const
{
    return m_home ? m_home->phase() : HomePages::Phase::loading;
}

bool PhoneHomeContent::unreachable() const
{
    return m_home && m_home->unreachable();
}

QVariant PhoneHomeContent::hero() const
{
    const auto item = m_home ? m_home->heroItem() : std::nullopt;
    return item ? QVariant::fromValue(*item) : QVariant();
}

int PhoneHomeContent::firstShelf() const
{
    return int(PhoneHomeRules::firstShelf(m_home ? m_home->compactPageList()->pages() : QList<HomePage>()));
}

QAbstractItemModel *PhoneHomeContent::pages() const
{
    return m_home ? m_home->compactPageList() : nullptr;
}

ui::CountedListModel *PhoneHomeContent::libraries() const
{
    return m_libraries;
}

void PhoneHomeContent::followLibraries()
{
    QList<LibraryButtonContent> rows;
    if (m_home) {
        for (const auto &library : m_home->libraries())
            rows.append({library.id, library.name});
    }
    m_libraries->setRows(std::move(rows));
}

bool PhoneHomeContent::shownOnScreen() const
{
    return m_shownOnScreen;
}

void PhoneHomeContent::setShownOnScreen(bool shownOnScreen)
{
    if (m_shownOnScreen == shownOnScreen)
        return;
    m_shownOnScreen = shownOnScreen;
    Q_EMIT shownOnScreenChanged();
    tellWatching(shownOnScreen);
}

QVariantList PhoneHomeContent::cards(const QString &pageID) const
{
    QVariantList values;
    const HomeShelf *page = shelf(pageID);
    // An unknown page and a page without a shelf look alike here: both give null and so an empty
    // list.
    if (!page)
        return values;
    for (const auto &item : page->items) {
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

bool PhoneHomeContent::hasNotes(const QString &pageID) const
{
    const HomeShelf *page = shelf(pageID);
    return page && !page->notes.isEmpty();
}

double
PhoneHomeContent::panelWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, double available) const
{
    return PhoneHomeRules::panelWidth(layout, theme, available);
}

int PhoneHomeContent::titleStyle(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme) const
{
    return int(PhoneHomeRules::titleStyle(layout, theme));
}

const HomeShelf *PhoneHomeContent::shelf(const QString &pageID) const
{
    if (!m_home)
        return nullptr;
    // The first page with the id decides, even when it has no shelf; later pages are not tried.
    for (const auto &page : m_home->compactPageList()->pages()) {
        if (page.id() == pageID)
            return page.shelf();
    }
    return nullptr;
}

void PhoneHomeContent::tellWatching(bool watching)
{
    if (!m_home)
        return;
    m_home->setWhatsOnWatching(watching);
    m_home->refreshWhatsOn(true);
}

} // namespace zavelo
