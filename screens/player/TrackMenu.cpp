/*
 * Builds the track menu from the session's track lists and its current selection. make() gets one
 * title per track from audioTitles() and subtitleTitles(), in the order of the lists, and marks
 * the option whose index equals the selected one. Titles begin with the language's display name
 * and are numbered where names repeat. Without lists or a selection there is no menu.
 */
#include "screens/player/TrackMenu.h"

#include "core/LanguageName.h"

#include <QHash>
#include <QStringList>

namespace zavelo
{

namespace
{

// A no-break space keeps the dot with the part before it when a narrow menu wraps the title.
const QString separator = QStringLiteral("\u00A0\u00B7 ");
const QString forcedMark = QStringLiteral(" (Forced)");

QString channelLabel(qint64 channels)
{
    switch (channels) {
    case 1:
        return QStringLiteral("Mono");
    case 2:
        return QStringLiteral("Stereo");
    case 4:
        return QStringLiteral("4.0");
    case 6:
        return QStringLiteral("5.1");
    case 8:
        return QStringLiteral("7.1");
    default:
        // Other counts are shown as they are: 3 reads “3 ch”.
        return QStringLiteral("%1 ch").arg(channels);
    }
}

/// `name`, followed by its count when an equal key was seen before.
QString numbered(const QString &name, const QString &key, QHash<QString, int> &seen)
{
    // A new key starts at 0, so its first use counts 1 and stays without a number; the second gets
    // “2”.
    const int count = ++seen[key];
    return count > 1 ? QStringLiteral("%1 %2").arg(name).arg(count) : name;
}

bool sameIndex(const std::optional<qint64> &track, const std::optional<qint64> &selected)
{
    // Two empty indexes do not match, so a track without an index is not marked merely because
    // nothing is selected.
    return track && selected && *track == *selected;
}

} // namespace

QList<std::pair<MediaTrack, QString>> TrackMenu::audioTitles(const QList<MediaTrack> &tracks)
{
    QList<std::pair<MediaTrack, QString>> titles;
    QHash<QString, int> seen;
    for (const auto &track : tracks) {
        const QString name = languageDisplayName(track.language);
        // The name alone is the key, so two English tracks read “English” and “English 2” even
        // when their channels differ.
        QStringList parts{numbered(name, name, seen)};
        if (track.channels)
            parts.append(channelLabel(*track.channels));
        if (track.isCommentary())
            parts.append(QStringLiteral("Commentary"));
        titles.append({track, parts.join(separator)});
    }
    return titles;
}

QList<std::pair<MediaTrack, QString>> TrackMenu::subtitleTitles(const QList<MediaTrack> &tracks)
{
    QList<std::pair<MediaTrack, QString>> titles;
    QHash<QString, int> seen;
    for (const auto &track : tracks) {
        const QString name = languageDisplayName(track.language);
        const QString mark = track.isForced ? forcedMark : QString();
        // The mark belongs to the key but follows the number, so forced tracks are counted apart
        // from plain ones: “English”, “English (Forced)”, “English 2 (Forced)”.
        titles.append({track, numbered(name, name + mark, seen) + mark});
    }
    return titles;
}

std::optional<TrackMenu> TrackMenu::make(Route route,
                                         const std::optional<SessionTrackLists> &tracks,
                                         const std::optional<Selection> &selection,
                                         std::optional<bool> subtitlesOff)
{
    if (!tracks || !selection)
        return std::nullopt;
    TrackMenu menu;
    menu.route = route;
    menu.audioIndex = selection->audio;
    menu.subtitleIndex = selection->subtitle;
    for (const auto &[track, title] : audioTitles(tracks->audio))
        menu.audio.append(Option{track.index, title, sameIndex(track.index, selection->audio)});
    // Off comes first and has no index. An explicit subtitlesOff decides whether it is marked;
    // without one, it is marked when the selection names no subtitle.
    menu.subtitles.append(Option{std::nullopt, QStringLiteral("Off"), subtitlesOff.value_or(!selection->subtitle)});
    for (const auto &[track, title] : subtitleTitles(tracks->subtitles))
        menu.subtitles.append(Option{track.index, title, sameIndex(track.index, selection->subtitle)});
    return menu;
}

} // namespace zavelo
