#pragma once

#include "core/MediaSource.h"
#include "playback/TrackSelectionModel.h"
#include "playback/session/PlaybackSession.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace zavelo
{

/// The audio and subtitle entries that the player's tracks button offers: what each is called, which one is
/// checked, and the indexes chosen now.
struct TrackMenu {
    /// How the title reaches the player, and so how a choice is carried out.
    enum class Route {
        /// The player plays the media itself: a choice selects a track of the running player.
        direct,
        /// The server remuxes the media: a choice reopens the stream with other tracks.
        remux,
    };

    struct Option {
        /// The server's index of the track; none for "Off" and for a track without one.
        std::optional<qint64> index;
        QString title;
        bool isSelected = false;

        /// For list diffing: the index, or -1 without one.
        qint64 id() const
        {
            return index.value_or(-1);
        }

        friend bool operator==(const Option &, const Option &) = default;
    };

    /// The chosen audio and subtitle indexes; a subtitle index of none means no subtitle.
    struct Selection {
        std::optional<qint64> audio;
        std::optional<qint64> subtitle;

        friend bool operator==(const Selection &, const Selection &) = default;
    };

    /// What a tap on an entry asks the session to do.
    struct Choice {
        enum class Kind { remux, direct };

        /// Reopen the remuxed stream with this pair.
        static Choice remux(std::optional<qint64> audio, std::optional<qint64> subtitle)
        {
            return Choice{Kind::remux, audio, subtitle, TrackKind::audio, std::nullopt};
        }
        /// Select a track of the running player; subtitles with no index turn them off.
        static Choice direct(TrackKind kind, std::optional<qint64> index)
        {
            return Choice{Kind::direct, std::nullopt, std::nullopt, kind, index};
        }

        Kind kind;
        // remux
        std::optional<qint64> audio;
        std::optional<qint64> subtitle;
        // direct
        TrackKind trackKind;
        std::optional<qint64> index;

        friend bool operator==(const Choice &, const Choice &) = default;
    };

    Route route = Route::direct;
    /// One entry per audio track, in the session's order.
    QList<Option> audio;
    /// "Off" first, then one entry per subtitle track in the session's order.
    QList<Option> subtitles;
    std::optional<qint64> audioIndex;
    std::optional<qint64> subtitleIndex;

    friend bool operator==(const TrackMenu &, const TrackMenu &) = default;

    /// The menu of these tracks and this selection; none until both are known. `subtitlesOff`, when given, alone
    /// decides whether "Off" is checked.
    static std::optional<TrackMenu> make(Route route,
                                         const std::optional<SessionTrackLists> &tracks,
                                         const std::optional<Selection> &selection,
                                         std::optional<bool> subtitlesOff);

    /// "English", "English 2 · Stereo · Commentary": the language numbered among equal names, the channel layout
    /// and the commentary mark.
    static QList<std::pair<MediaTrack, QString>> audioTitles(const QList<MediaTrack> &tracks);
    /// "English", "English (Forced)", "English 2": forced and unforced tracks of a language are numbered apart.
    static QList<std::pair<MediaTrack, QString>> subtitleTitles(const QList<MediaTrack> &tracks);
};

/// What the tracks button shows: greyed out with the route's explanation, or opening the menu.
class TrackButtonState
{
public:
    enum class Kind { disabled, enabled };

    static TrackButtonState disabled(TrackMenu::Route route)
    {
        return TrackButtonState(Kind::disabled, route, std::nullopt);
    }
    static TrackButtonState enabled(TrackMenu menu)
    {
        const auto route = menu.route;
        return TrackButtonState(Kind::enabled, route, std::move(menu));
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// The route a disabled button explains; the menu's route when enabled.
    TrackMenu::Route route() const
    {
        return m_route;
    }
    /// The menu an enabled button opens.
    const std::optional<TrackMenu> &menu() const
    {
        return m_menu;
    }

    friend bool operator==(const TrackButtonState &, const TrackButtonState &) = default;

private:
    TrackButtonState(Kind kind, TrackMenu::Route route, std::optional<TrackMenu> menu)
        : m_kind(kind)
        , m_route(route)
        , m_menu(std::move(menu))
    {
    }

    Kind m_kind;
    TrackMenu::Route m_route;
    std::optional<TrackMenu> m_menu;
};

} // namespace zavelo
