/*
 * Maps decoded server records onto the domain's types, copying plain fields and translating the
 * server's words into domain values. The public functions share no mutable state and lean on small
 * helpers that turn a missing or unusable value into `std::nullopt`. An unknown word has a
 * different effect by place: an item type or a job drops the whole record, a library type is kept
 * as `other`, a video range is left out and a stream type skips that stream. `makeMediaSource`
 * first sorts the streams by type, then derives codecs, tracks and dimensions from the sorted
 * groups.
 */
#include "server/wire/WireConversion.h"

#include "server/wire/NonEmptyText.h"
#include "server/wire/ServerDate.h"
#include "server/wire/Ticks.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace zavelo
{

namespace
{

// Matches the exact spelling, case included, unlike the library types below. `makeItem` gives up
// on an item as soon as this gives nothing.
std::optional<ItemKind> itemKind(const QString &type)
{
    if (type == u"Movie")
        return ItemKind::movie;
    if (type == u"Video" || type == u"MusicVideo")
        return ItemKind::video;
    if (type == u"BoxSet")
        return ItemKind::collection;
    if (type == u"Folder" || type == u"CollectionFolder")
        return ItemKind::folder;
    if (type == u"Series")
        return ItemKind::show;
    if (type == u"Season")
        return ItemKind::season;
    if (type == u"Episode")
        return ItemKind::episode;
    return std::nullopt;
}

// The result is ordered primary, backdrop, thumb, logo, with absent kinds skipped, so a position
// in the list does not tell the kind.
QList<ArtworkRef> itemArtwork(const Wire::Item &wire)
{
    QList<ArtworkRef> artwork;
    const auto add = [&](ArtworkKind kind, const std::optional<QString> &tag) {
        if (tag)
            artwork.append(ArtworkRef{wire.id, kind, tag});
    };
    static const Wire::ImageTags noTags;
    const auto &tags = wire.imageTags ? *wire.imageTags : noTags;
    add(ArtworkKind::primary, tags.primary);
    // Only the first backdrop: one picture per kind is all an item shows.
    if (wire.backdropImageTags && !wire.backdropImageTags->isEmpty())
        add(ArtworkKind::backdrop, wire.backdropImageTags->first());
    add(ArtworkKind::thumb, tags.thumb);
    add(ArtworkKind::logo, tags.logo);
    return artwork;
}

/// The year a series ended: its end date's first four characters as a whole number, sign allowed.
std::optional<qint64> leadingYear(const QString &text)
{
    // Steps by whole grapheme clusters, so a combining mark is never cut from its letter.
    // "2019-05-01" stops at `end` = 4 and gives 2019; the shorter "87" stops at 2 and gives 87.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int count = 0; count < 4 && end < text.size(); ++count)
        end = characters.toNextBoundary();
    QStringView digits = QStringView(text).first(end);
    // A sign uses up one of the four characters, leaving at most three digits: "-123" gives -123.
    bool negative = false;
    if (!digits.isEmpty() && (digits[0] == u'+' || digits[0] == u'-')) {
        negative = digits[0] == u'-';
        digits = digits.sliced(1);
    }
    // Only ASCII digits count; `QChar::isDigit` would also accept those of other scripts.
    const auto isDigit = [](QChar c) {
        return c >= u'0' && c <= u'9';
    };
    // `all_of` holds for an empty range, so an empty text or a lone sign needs its own test. Past
    // this point there are one to four digits, which cannot overflow.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    const qint64 value = digits.toLongLong();
    return negative ? -value : value;
}

// A missing date and one that `parseServerDate` cannot read look the same to the caller.
std::optional<Instant> serverDate(const std::optional<QString> &text)
{
    return text ? parseServerDate(*text) : std::nullopt;
}

// Zero and negative numbers become absent, so a size, height, width or channel count that is
// present is at least 1.
std::optional<qint64> positive(std::optional<qint64> number)
{
    return number && *number >= 1 ? number : std::nullopt;
}

VideoCodec videoCodec(const Wire::MediaStream *video)
{
    return VideoCodec::fromName(video ? video->codec : std::nullopt);
}

// Compares in upper case and mostly by prefix, so variants fall under their base range:
// "HDR10Plus" gives `hdr10`, and "DOVIWithHDR10" gives `dolbyVision` because it starts with
// "DOVI". Any other word gives nothing.
std::optional<VideoRange> videoRange(const Wire::MediaStream *video)
{
    if (!video || !video->videoRangeType)
        return std::nullopt;
    const QString range = video->videoRangeType->toUpper();
    if (range == u"SDR")
        return VideoRange::sdr;
    if (range.startsWith(u"HDR10"))
        return VideoRange::hdr10;
    if (range.startsWith(u"DOVI"))
        return VideoRange::dolbyVision;
    return std::nullopt;
}

// Fields that suit one kind only are settled here: an audio track always has its text flag set to
// false, and a subtitle track never carries channels. Missing forced, default and external flags
// read as false.
MediaTrack track(MediaTrack::Kind kind, const Wire::MediaStream &stream)
{
    const bool audio = kind == MediaTrack::Kind::audio;
    return MediaTrack(kind,
                      stream.index,
                      stream.language ? LanguageCode::fromTag(*stream.language) : std::nullopt,
                      stream.isForced.value_or(false),
                      stream.isDefault.value_or(false),
                      audio ? std::optional(false) : stream.isTextSubtitleStream,
                      stream.isExternal.value_or(false),
                      stream.codec.value_or(QString()),
                      stream.title,
                      audio ? stream.channels : std::nullopt);
}

} // namespace

std::optional<Item> makeItem(const Wire::Item &wire)
{
    const auto kind = itemKind(wire.type);
    if (!kind)
        return std::nullopt;

    Item item;
    item.id = wire.id;
    item.kind = *kind;
    item.name = wire.name;
    item.year = wire.productionYear;
    item.endYear = wire.endDate ? leadingYear(*wire.endDate) : std::nullopt;
    item.contentRating = nonEmpty(wire.officialRating);
    // Without ticks the runtime keeps its initial value; 72,000,000,000 ticks give 7,200 seconds.
    if (wire.runTimeTicks)
        item.runtime = durationFromTicks(*wire.runTimeTicks);
    item.overview = wire.overview;
    item.premiereDate = serverDate(wire.premiereDate);
    item.addedDate = serverDate(wire.dateCreated);
    item.seriesID = wire.seriesId;
    item.seriesName = wire.seriesName;
    // An item's index counts within its parent, so an episode takes its season from the parent's
    // index and a season from its own. Parent index 2 with index 5 is season 2, episode 5. For
    // other kinds the server's indexes are not used.
    if (*kind == ItemKind::episode) {
        item.seasonNumber = wire.parentIndexNumber;
        item.episodeNumber = wire.indexNumber;
    } else if (*kind == ItemKind::season) {
        item.seasonNumber = wire.indexNumber;
    }
    item.childCount = wire.childCount;
    if (wire.userData) {
        item.userData.played = wire.userData->played.value_or(false);
        if (wire.userData->playbackPositionTicks)
            item.userData.position = durationFromTicks(*wire.userData->playbackPositionTicks);
        item.userData.unplayedCount = wire.userData->unplayedItemCount;
    }
    item.artwork = itemArtwork(wire);
    return item;
}

Library makeLibrary(const Wire::View &view)
{
    LibraryKind kind;
    if (view.collectionType) {
        // Known types match in any case, while `other` receives the server's own spelling. Without
        // a type, `kind` stays as default-constructed.
        const QString type = view.collectionType->toLower();
        if (type == u"movies")
            kind = LibraryKind::movies();
        else if (type == u"tvshows")
            kind = LibraryKind::shows();
        else if (type == u"homevideos")
            kind = LibraryKind::homeVideos();
        else if (type == u"musicvideos")
            kind = LibraryKind::musicVideos();
        else if (type == u"livetv")
            kind = LibraryKind::liveTV();
        else
            kind = LibraryKind::other(*view.collectionType);
    }
    return Library{view.id, view.name, kind};
}

MediaSource makeMediaSource(const Wire::MediaSource &wire)
{
    // The pointers gathered below point into this list, so it must stay alive and unchanged until
    // the last of them is read.
    const QList<Wire::MediaStream> streams = wire.mediaStreams.value_or(QList<Wire::MediaStream>{});
    const Wire::MediaStream *video = nullptr;
    QList<const Wire::MediaStream *> audio;
    QList<const Wire::MediaStream *> subtitles;
    for (const auto &stream : streams) {
        // Only the first video stream counts; a later one matches no branch and is ignored.
        if (stream.type == u"Video" && !video)
            video = &stream;
        else if (stream.type == u"Audio")
            audio.append(&stream);
        else if (stream.type == u"Subtitle")
            subtitles.append(&stream);
    }
    // The main audio stream is the first one marked default, else the first listed, and null
    // without audio. With an unmarked 6-channel stream before a default 2-channel one,
    // `audioChannels` is 2.
    const auto markedDefault = std::find_if(audio.cbegin(), audio.cend(), [](const Wire::MediaStream *stream) {
        return stream->isDefault.value_or(false);
    });
    const Wire::MediaStream *mainAudio = markedDefault != audio.cend() ? *markedDefault : nullptr;
    if (!mainAudio && !audio.isEmpty())
        mainAudio = audio.first();

    MediaSource source;
    source.id = wire.id;
    source.container = Container::fromName(wire.container);
    source.videoCodec = videoCodec(video);
    // Both lists grow in the same pass, so the codec and the track at one index belong to the same
    // stream.
    for (const auto *stream : audio) {
        source.audioCodecs.append(AudioCodec::fromName(stream->codec));
        source.audioTracks.append(track(MediaTrack::Kind::audio, *stream));
    }
    for (const auto *stream : subtitles)
        source.subtitleTracks.append(track(MediaTrack::Kind::subtitle, *stream));
    source.videoRange = videoRange(video);
    if (video) {
        source.videoHeight = positive(video->height);
        source.videoWidth = positive(video->width);
    }
    if (mainAudio)
        source.audioChannels = positive(mainAudio->channels);
    source.size = positive(wire.size);
    return source;
}

std::optional<Person> makePerson(const Wire::Person &wire)
{
    // Must come before the dereferences of type, id and name below.
    if (!nonEmpty(wire.id) || !nonEmpty(wire.name) || !wire.type)
        return std::nullopt;
    // Left unset because each branch that goes on assigns it; a new branch must do so too. Guest
    // stars count as actors.
    PersonKind job;
    if (*wire.type == u"Actor" || *wire.type == u"GuestStar")
        job = PersonKind::actor;
    else if (*wire.type == u"Director")
        job = PersonKind::director;
    else if (*wire.type == u"Writer")
        job = PersonKind::writer;
    else
        return std::nullopt;
    // A role is kept for actors only; one sent with a director or writer is dropped.
    return Person{
        .id = *wire.id,
        .name = *wire.name,
        .jobs = {job},
        .character = job == PersonKind::actor ? nonEmpty(wire.role) : std::nullopt,
        .imageTag = nonEmpty(wire.primaryImageTag),
    };
}

} // namespace zavelo
