#pragma once

// The per-library preferences, each under "library." + the library id as the server gives it + "." + a field.

#include "platform/stores/PreferenceFile.h"
#include "core/contracts/PreferenceStores.h"

#include <memory>

namespace zavelo
{

/// Sort, order, filter, view and folders layout of each library, stored as fixed texts. A text that is not
/// exactly one of them (case matters) reads as the default; a missing order follows the sort.
class FileLibraryPreferenceStore : public LibraryPreferenceStore
{
public:
    explicit FileLibraryPreferenceStore(std::shared_ptr<PreferenceFile> file);

    LibraryPreference preference(const QString &libraryID) override;
    void setPreference(const LibraryPreference &preference, const QString &libraryID) override;

private:
    std::shared_ptr<PreferenceFile> m_file;
};

/// Whether each library shows in the sidebar and on the home page. Only a stored Boolean counts.
class FileLibraryVisibilityStore : public LibraryVisibilityStore
{
public:
    explicit FileLibraryVisibilityStore(std::shared_ptr<PreferenceFile> file);

    bool isVisible(const QString &libraryID, bool fallback) override;
    void setVisible(bool visible, const QString &libraryID) override;
    bool isOnHome(const QString &libraryID) override;
    void setOnHome(bool onHome, const QString &libraryID) override;

private:
    std::shared_ptr<PreferenceFile> m_file;
};

/// The user's order of the libraries in the sidebar and on the home page, as lists of library ids under the keys
/// its builder gives.
class FileLibraryOrderStore : public LibraryOrderStore
{
public:
    static inline const QString standardSidebarKey = QStringLiteral("libraries.sidebarOrder");
    static inline const QString standardHomeKey = QStringLiteral("libraries.homeOrder");

    FileLibraryOrderStore(std::shared_ptr<PreferenceFile> file, QString sidebarKey, QString homeKey);

    /// Absent when never saved or not a list of texts; a saved empty list stays empty.
    std::optional<QList<QString>> sidebarOrder() override;
    std::optional<QList<QString>> homeOrder() override;
    /// An absent order forgets the saved one.
    void setSidebarOrder(std::optional<QList<QString>> order) override;
    void setHomeOrder(std::optional<QList<QString>> order) override;

private:
    void write(const QString &key, std::optional<QList<QString>> order);

    std::shared_ptr<PreferenceFile> m_file;
    QString m_sidebarKey;
    QString m_homeKey;
};

} // namespace zavelo
