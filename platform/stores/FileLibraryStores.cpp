/*
 * Keeps per-library preferences, library visibility and the two library orders in a shared
 * PreferenceFile. The first two build a key from library id and field name, while the orders use
 * whole keys given at construction. Values are looked up on each call and nothing is cached here,
 * so several stores over the same file agree at once.
 */
#include "platform/stores/FileLibraryStores.h"

namespace zavelo
{

namespace
{

// Library "7" with field "sort" gives "library.7.sort". The id goes in as it is, so reading and
// writing must pass the same spelling.
QString keyFor(const QString &libraryID, const char16_t *field)
{
    return QStringLiteral("library.") + libraryID + u'.' + QString::fromUtf16(field);
}

template<TextEnum E>
std::optional<E> readEnum(const PreferenceFile &file, const QString &key)
{
    // Missing and unknown texts both come back empty, which leaves the default to the caller.
    const auto text = file.string(key);
    return text ? json::fromRawValue<E>(*text) : std::nullopt;
}

} // namespace

FileLibraryPreferenceStore::FileLibraryPreferenceStore(std::shared_ptr<PreferenceFile> file)
    : m_file(std::move(file))
{
}

LibraryPreference FileLibraryPreferenceStore::preference(const QString &libraryID)
{
    const auto sort = readEnum<LibrarySort>(*m_file, keyFor(libraryID, u"sort")).value_or(LibrarySort::title);
    const auto filter = readEnum<LibraryFilter>(*m_file, keyFor(libraryID, u"filter")).value_or(LibraryFilter::all);
    const auto view = readEnum<LibraryView>(*m_file, keyFor(libraryID, u"view")).value_or(LibraryView::browse);
    // Order alone gets no default here: it is passed on as optional, so that LibraryPreference can
    // tell a missing order from a stored one.
    const auto order = readEnum<LibrarySortOrder>(*m_file, keyFor(libraryID, u"order"));
    const auto layout =
        readEnum<FoldersLayout>(*m_file, keyFor(libraryID, u"foldersLayout")).value_or(FoldersLayout::list);
    return LibraryPreference(sort, filter, view, order, layout);
}

void FileLibraryPreferenceStore::setPreference(const LibraryPreference &preference, const QString &libraryID)
{
    // All five fields are written, the order included, so a library once saved has an explicit
    // order that no longer depends on the sort.
    m_file->set(keyFor(libraryID, u"view"), json::rawValue(preference.view));
    m_file->set(keyFor(libraryID, u"sort"), json::rawValue(preference.sort));
    m_file->set(keyFor(libraryID, u"order"), json::rawValue(preference.order));
    m_file->set(keyFor(libraryID, u"foldersLayout"), json::rawValue(preference.foldersLayout));
    m_file->set(keyFor(libraryID, u"filter"), json::rawValue(preference.filter));
}

FileLibraryVisibilityStore::FileLibraryVisibilityStore(std::shared_ptr<PreferenceFile> file)
    : m_file(std::move(file))
{
}

bool FileLibraryVisibilityStore::isVisible(const QString &libraryID, bool fallback)
{
    // The caller chooses the answer for a library with nothing stored; isOnHome() instead has a
    // fixed default of true.
    return m_file->boolean(keyFor(libraryID, u"visible")).value_or(fallback);
}

void FileLibraryVisibilityStore::setVisible(bool visible, const QString &libraryID)
{
    m_file->set(keyFor(libraryID, u"visible"), visible);
}

bool FileLibraryVisibilityStore::isOnHome(const QString &libraryID)
{
    return m_file->boolean(keyFor(libraryID, u"onHome")).value_or(true);
}

void FileLibraryVisibilityStore::setOnHome(bool onHome, const QString &libraryID)
{
    m_file->set(keyFor(libraryID, u"onHome"), onHome);
}

FileLibraryOrderStore::FileLibraryOrderStore(std::shared_ptr<PreferenceFile> file, QString sidebarKey, QString homeKey)
    : m_file(std::move(file))
    , m_sidebarKey(std::move(sidebarKey))
    , m_homeKey(std::move(homeKey))
{
}

std::optional<QList<QString>> FileLibraryOrderStore::sidebarOrder()
{
    return m_file->stringList(m_sidebarKey);
}

std::optional<QList<QString>> FileLibraryOrderStore::homeOrder()
{
    return m_file->stringList(m_homeKey);
}

void FileLibraryOrderStore::setSidebarOrder(std::optional<QList<QString>> order)
{
    write(m_sidebarKey, std::move(order));
}

void FileLibraryOrderStore::setHomeOrder(std::optional<QList<QString>> order)
{
    write(m_homeKey, std::move(order));
}

void FileLibraryOrderStore::write(const QString &key, std::optional<QList<QString>> order)
{
    // Absent and empty differ: an empty list is stored and read back as an empty list, while an
    // absent one removes the key and makes the getter return nothing.
    if (order)
        m_file->set(key, std::move(*order));
    else
        m_file->remove(key);
}

} // namespace zavelo
