#pragma once

// The stores of the user's preferences. They never fail: a value that cannot be read is the default. Stores are
// used on the main thread and answer at once (the persistent ones keep their values in memory and write through).

#include "core/LibraryPreference.h"
#include "core/LiveTV.h"
#include "core/PlaybackSettings.h"
#include "core/TrackSelection.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

class ChannelSortStore
{
public:
    virtual ~ChannelSortStore() = default;
    virtual ChannelSort sort() = 0;
    virtual void setSort(ChannelSort sort) = 0;
};

class LibraryPreferenceStore
{
public:
    virtual ~LibraryPreferenceStore() = default;
    virtual LibraryPreference preference(const QString &libraryID) = 0;
    virtual void setPreference(const LibraryPreference &preference, const QString &libraryID) = 0;
};

class LibraryVisibilityStore
{
public:
    virtual ~LibraryVisibilityStore() = default;
    /// Shown in the sidebar; `fallback` when nothing is stored.
    virtual bool isVisible(const QString &libraryID, bool fallback) = 0;
    virtual void setVisible(bool visible, const QString &libraryID) = 0;
    /// Shown on the home page; true when nothing is stored.
    virtual bool isOnHome(const QString &libraryID) = 0;
    virtual void setOnHome(bool onHome, const QString &libraryID) = 0;
};

class LibraryOrderStore
{
public:
    virtual ~LibraryOrderStore() = default;
    /// Absent when never saved.
    virtual std::optional<QList<QString>> sidebarOrder() = 0;
    virtual std::optional<QList<QString>> homeOrder() = 0;
    virtual void setSidebarOrder(std::optional<QList<QString>> order) = 0;
    virtual void setHomeOrder(std::optional<QList<QString>> order) = 0;
};

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual PlaybackSettings playbackSettings() = 0;
    virtual void setPlaybackSettings(const PlaybackSettings &settings) = 0;
    virtual DownloadSettings downloadSettings() = 0;
    virtual void setDownloadSettings(const DownloadSettings &settings) = 0;
    virtual HomeSettings homeSettings() = 0;
    virtual void setHomeSettings(const HomeSettings &settings) = 0;
};

class SeriesTrackStore
{
public:
    virtual ~SeriesTrackStore() = default;
    virtual std::optional<SeriesTrackChoice> choice(const QString &seriesID) = 0;
    /// An absent choice forgets the series.
    virtual void setChoice(const std::optional<SeriesTrackChoice> &choice, const QString &seriesID) = 0;
};

} // namespace zavelo
