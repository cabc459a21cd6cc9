/*
 * Three stores over one shared preference file: how a library is shown, whether it is shown, and
 * in which order libraries are listed. The first two build a key for each library and field with
 * `keyFor`, so they share a prefix and stay apart only by their field names. The order store
 * instead holds whole lists under two keys chosen by its creator. Nothing is cached, and defaults
 * are applied on reading.
 */
#include "platform/stores/DefaultsLibraryStores.h"

namespace zavelo
{

namespace
{

// Library "abc" and field "sort" give "library.abc.sort". The result is the stored format, so a
// changed prefix or field name loses the saved choices.
QString keyFor(const QString &libraryID, const char16_t *field)
{
    return QStringLiteral("library.") + libraryID + u'.' + QString::fromUtf16(field);
}

// Absent text and an unknown value look the same to the caller, which then picks the default.
template<TextEnum E>
std::optional<E> readEnum(const PreferenceFile &defaults, const QString &key)
{
    const auto text = defaults.string(key);
    return text ? json::fromRawValue<E>(*text) : std::nullopt;
}

} // namespace

DefaultsLibraryPreferenceStore::DefaultsLibraryPreferenceStore(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

LibraryPreference DefaultsLibraryPreferenceStore::preference(const QString &libraryID)
{
    // Each field falls back by itself, so one unreadable entry does not reset the others.
    const auto sort = readEnum<LibrarySort>(*m_defaults, keyFor(libraryID, u"sort")).value_or(LibrarySort::title);
    const auto filter = readEnum<LibraryFilter>(*m_defaults, keyFor(libraryID, u"filter")).value_or(LibraryFilter::all);
    const auto view = readEnum<LibraryView>(*m_defaults, keyFor(libraryID, u"view")).value_or(LibraryView::browse);
    // The order alone has no default here: its absence is handed on to `LibraryPreference`.
    const auto order = readEnum<LibrarySortOrder>(*m_defaults, keyFor(libraryID, u"order"));
    const auto layout =
        readEnum<FoldersLayout>(*m_defaults, keyFor(libraryID, u"foldersLayout")).value_or(FoldersLayout::list);
    return LibraryPreference(sort, filter, view, order, layout);
}

void DefaultsLibraryPreferenceStore::setPreference(const LibraryPreference &preference, const QString &libraryID)
{
    // Five separate entries, using the same field names as `preference`; a name changed in one
    // place must change in the other.
    m_defaults->set(keyFor(libraryID, u"view"), json::rawValue(preference.view));
    m_defaults->set(keyFor(libraryID, u"sort"), json::rawValue(preference.sort));
    m_defaults->set(keyFor(libraryID, u"order"), json::rawValue(preference.order));
    m_defaults->set(keyFor(libraryID, u"foldersLayout"), json::rawValue(preference.foldersLayout));
    m_defaults->set(keyFor(libraryID, u"filter"), json::rawValue(preference.filter));
}

DefaultsLibraryVisibilityStore::DefaultsLibraryVisibilityStore(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

bool DefaultsLibraryVisibilityStore::isVisible(const QString &libraryID, bool fallback)
{
    // The caller's fallback counts only until a value is saved; after `setVisible` the stored
    // choice wins, even when it equals the fallback.
    return m_defaults->boolean(keyFor(libraryID, u"visible")).value_or(fallback);
}

void DefaultsLibraryVisibilityStore::setVisible(bool visible, const QString &libraryID)
{
    m_defaults->set(keyFor(libraryID, u"visible"), visible);
}

bool DefaultsLibraryVisibilityStore::isOnHome(const QString &libraryID)
{
    // Libraries are on the home screen until they are switched off, with no say for the caller,
    // unlike `isVisible`.
    return m_defaults->boolean(keyFor(libraryID, u"onHome")).value_or(true);
}

void DefaultsLibraryVisibilityStore::setOnHome(bool onHome, const QString &libraryID)
{
    m_defaults->set(keyFor(libraryID, u"onHome"), onHome);
}

// The two keys must differ, or the sidebar and home orders would overwrite each other.
DefaultsLibraryOrderStore::DefaultsLibraryOrderStore(std::shared_ptr<PreferenceFile> defaults,
                                                     QString sidebarKey,
                                                     QString homeKey)
    : m_defaults(std::move(defaults))
    , m_sidebarKey(std::move(sidebarKey))
    , m_homeKey(std::move(homeKey))
{
}

std::optional<QList<QString>> DefaultsLibraryOrderStore::sidebarOrder()
{
    return m_defaults->stringList(m_sidebarKey);
}

std::optional<QList<QString>> DefaultsLibraryOrderStore::homeOrder()
{
    return m_defaults->stringList(m_homeKey);
}

void DefaultsLibraryOrderStore::setSidebarOrder(std::optional<QList<QString>> order)
{
    write(m_sidebarKey, std::move(order));
}

void DefaultsLibraryOrderStore::setHomeOrder(std::optional<QList<QString>> order)
{
    write(m_homeKey, std::move(order));
}

// An absent order removes the entry, which returns the list to "no order saved". An empty list is
// a value and is written as such.
void DefaultsLibraryOrderStore::write(const QString &key, std::optional<QList<QString>> order)
{
    if (order)
        m_defaults->set(key, std::move(*order));
    else
        m_defaults->remove(key);
}

} // namespace zavelo
