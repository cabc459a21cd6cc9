/*
 * Each class implements one store interface over plain members: setters overwrite, getters return
 * copies, and nothing outlives the object. Instances share no state, so two stores of the same
 * kind never see each other's changes. There is no locking; the main-thread rule of the interfaces
 * is what keeps access in order.
 */
#pragma once

// Preference stores that keep their values only in memory: for tests, previews and a session without persistence.

#include "core/contracts/PreferenceStores.h"

#include <QHash>

namespace zavelo
{

class MemoryChannelSortStore : public ChannelSortStore
{
public:
    explicit MemoryChannelSortStore(ChannelSort value)
        : m_value(value)
    {
    }
    ChannelSort sort() override
    {
        return m_value;
    }
    void setSort(ChannelSort sort) override
    {
        m_value = sort;
    }

private:
    ChannelSort m_value;
};

class MemoryLibraryVisibilityStore : public LibraryVisibilityStore
{
public:
    // A lookup does not record the fallback, so an unset library follows whatever each caller
    // passes. After setVisible(false, id), the answer is false even with a fallback of true.
    bool isVisible(const QString &libraryID, bool fallback) override
    {
        return m_values.value(libraryID, fallback);
    }
    void setVisible(bool visible, const QString &libraryID) override
    {
        m_values.insert(libraryID, visible);
    }
    // Unlike isVisible(), the default is fixed here: a library counts as on the home page until
    // setOnHome() stores false for it.
    bool isOnHome(const QString &libraryID) override
    {
        return m_homeValues.value(libraryID, true);
    }
    void setOnHome(bool onHome, const QString &libraryID) override
    {
        m_homeValues.insert(libraryID, onHome);
    }

private:
    QHash<QString, bool> m_values;
    // Kept apart from m_values, so hiding a library in the sidebar leaves its place on the home
    // page unchanged.
    QHash<QString, bool> m_homeValues;
};

class MemoryLibraryOrderStore : public LibraryOrderStore
{
public:
    MemoryLibraryOrderStore(std::optional<QList<QString>> sidebar, std::optional<QList<QString>> home)
        : m_sidebar(std::move(sidebar))
        , m_home(std::move(home))
    {
    }
    std::optional<QList<QString>> sidebarOrder() override
    {
        return m_sidebar;
    }
    std::optional<QList<QString>> homeOrder() override
    {
        return m_home;
    }
    // Passing std::nullopt brings back the never-saved state, while an empty list is stored as a
    // saved order with no entries; the getter keeps the two distinct.
    void setSidebarOrder(std::optional<QList<QString>> order) override
    {
        m_sidebar = std::move(order);
    }
    void setHomeOrder(std::optional<QList<QString>> order) override
    {
        m_home = std::move(order);
    }

private:
    std::optional<QList<QString>> m_sidebar;
    std::optional<QList<QString>> m_home;
};

// Holds three independent groups of settings. A setter replaces its whole group, so to change one
// field, read the group, alter the copy and pass it back.
class MemorySettingsStore : public SettingsStore
{
public:
    MemorySettingsStore(PlaybackSettings value, DownloadSettings downloadValue, HomeSettings homeValue)
        : m_value(std::move(value))
        , m_downloadValue(downloadValue)
        , m_homeValue(homeValue)
    {
    }
    PlaybackSettings playbackSettings() override
    {
        return m_value;
    }
    void setPlaybackSettings(const PlaybackSettings &settings) override
    {
        m_value = settings;
    }
    DownloadSettings downloadSettings() override
    {
        return m_downloadValue;
    }
    void setDownloadSettings(const DownloadSettings &settings) override
    {
        m_downloadValue = settings;
    }
    HomeSettings homeSettings() override
    {
        return m_homeValue;
    }
    void setHomeSettings(const HomeSettings &settings) override
    {
        m_homeValue = settings;
    }

private:
    PlaybackSettings m_value;
    DownloadSettings m_downloadValue;
    HomeSettings m_homeValue;
};

} // namespace zavelo
