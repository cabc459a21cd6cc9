// The audio and subtitle choice of the session: the engine's plan, the user's changes, and the memory per series.

#include "playback/session/PlaybackSession.h"

namespace zavelo
{

namespace
{

// Keeps the session's track choice in step with what the engine shows, and carries it over to the
// next engine, the next remux stream and the series. A new engine gets its plan from
// initialTrackPlan(); selections it reports go through noteSelectionBaseline() and
// noteSelectionChange(), which compare them with m_known, the last recorded summary, and update
// m_choice and m_subtitleOverride. Direct play switches tracks inside the engine, whereas
// changeRemuxTracks() replaces the stream and starts again. The series memory is saved after a
// delay, or at once when a stream is replaced, and m_saved holds the summary it is measured
// against.
bool sameSubtitle(const SubtitleSelection &a, const SubtitleSelection &b)
{
    if (a.kind() != b.kind() || a.forced() != b.forced())
        return false;
    return a.kind() != SubtitleSelection::Kind::language || languagesMatch(a.code(), b.code());
}

bool sameAudio(const SelectionSummary &a, const SelectionSummary &b)
{
    return languagesMatch(a.audioLanguage, b.audioLanguage) && a.audioOrdinal == b.audioOrdinal
        && a.audioIndex == b.audioIndex;
}

bool sameSubtitleChoice(const SelectionSummary &a, const SelectionSummary &b)
{
    return sameSubtitle(a.subtitle, b.subtitle) && a.subtitleOrdinal == b.subtitleOrdinal;
}

bool sameSummary(const SelectionSummary &a, const SelectionSummary &b)
{
    return sameAudio(a, b) && sameSubtitleChoice(a, b);
}

/// Differs in what the series remembers: the audio language or the subtitle.
bool differsForSeries(const SelectionSummary &a, const SelectionSummary &b)
{
    return !languagesMatch(a.audioLanguage, b.audioLanguage) || !sameSubtitle(a.subtitle, b.subtitle);
}

template<class T>
std::optional<T> atOrdinal(const QList<T> &list, qint64 ordinal)
{
    if (ordinal < 0 || ordinal >= list.size())
        return std::nullopt;
    return list.at(ordinal);
}

std::optional<MediaTrack> withIndex(const QList<MediaTrack> &tracks, std::optional<qint64> index)
{
    if (!index)
        return std::nullopt;
    for (const auto &track : tracks) {
        if (track.index == index)
            return track;
    }
    return std::nullopt;
}

/// The renditions of this language and forced flag, in stream order: a subtitle's ordinal counts among them.
QList<MediaTrack>
renditionsAlike(const QList<MediaTrack> &renditions, const std::optional<LanguageCode> &language, bool forced)
{
    QList<MediaTrack> alike;
    for (const auto &track : renditions) {
        if (track.isForced == forced && languagesMatch(track.language, language))
            alike.append(track);
    }
    return alike;
}

} // namespace

bool PlaybackSession::remembersSeries() const
{
    return m_remembers && m_seriesTracks && m_item.kind == ItemKind::episode && m_item.seriesID;
}

// An ordinal beyond the matches falls back to the first of them: with two English renditions,
// ordinal 2 gives the first. Nothing comes back only if no rendition has the language and forced
// flag.
std::optional<MediaTrack> PlaybackSession::textRendition(const TrackTarget &target) const
{
    const auto alike = renditionsAlike(m_textRenditions, target.language, target.forced);
    if (const auto found = atOrdinal(alike, target.ordinal))
        return found;
    if (!alike.isEmpty())
        return alike.first();
    return std::nullopt;
}

// The reverse of textRendition(): among English, German, English, all unforced, the last one gets
// ordinal 1, as German is not counted. A rendition that is not in the list gets 0.
TrackTarget PlaybackSession::targetOf(const MediaTrack &rendition) const
{
    const auto alike = renditionsAlike(m_textRenditions, rendition.language, rendition.isForced);
    const qsizetype ordinal = alike.indexOf(rendition);
    return TrackTarget{rendition.language, rendition.isForced, ordinal < 0 ? 0 : ordinal, std::nullopt};
}

std::optional<TrackTarget> PlaybackSession::openedSubtitleTarget() const
{
    if (!m_remuxStream || !m_remuxStream->subtitleIndex)
        return std::nullopt;
    const auto rendition = withIndex(m_textRenditions, m_remuxStream->subtitleIndex);
    if (!rendition)
        return std::nullopt;
    return targetOf(*rendition);
}

std::optional<MediaTrack> PlaybackSession::sourceAudioTrack(const SelectionSummary &summary) const
{
    if (summary.audioIndex) {
        for (const auto &track : m_source.audioTracks) {
            if (track.index == summary.audioIndex && isSelectableInPlayer(track))
                return track;
        }
    }
    const auto peers = TrackTarget::peers(MediaTrack::Kind::audio, summary.audioLanguage, false, m_source.audioTracks);
    return atOrdinal(peers, summary.audioOrdinal);
}

std::optional<MediaTrack> PlaybackSession::sourceSubtitleTrack(const SelectionSummary &summary) const
{
    if (summary.subtitle.kind() == SubtitleSelection::Kind::off)
        return std::nullopt;
    const auto peers = TrackTarget::peers(MediaTrack::Kind::subtitle,
                                          summary.subtitle.code(),
                                          summary.subtitle.forced(),
                                          m_source.subtitleTracks);
    return atOrdinal(peers, summary.subtitleOrdinal);
}

// For direct play the override beats the subtitle in m_choice, and a fallback audio track is named
// if there is a preferred one. For a remux the audio is left out and just the subtitle is planned:
// the override if there is one, else the subtitle the stream was opened with. An empty plan is
// returned as nullopt.
std::optional<TrackPlan> PlaybackSession::initialTrackPlan() const
{
    TrackPlan plan;
    if (!m_remuxStream) {
        if (m_choice) {
            if (const auto chosen = TrackPlan::from(*m_choice, m_source.audioTracks, m_source.subtitleTracks)) {
                plan.audio = chosen->audio;
                plan.subtitle = chosen->subtitle;
            }
        }
        if (m_subtitleOverride)
            plan.subtitle = m_subtitleOverride;
        if (const auto preferred = TrackSelection::preferredAudioTrack(m_source.audioTracks))
            plan.fallbackAudio = TrackTarget::of(*preferred, m_source.audioTracks);
    } else if (m_subtitleOverride && m_subtitleOverride->kind() == SubtitleTarget::Kind::off) {
        plan.subtitle = SubtitleTarget::off();
    } else if (m_subtitleOverride) {
        // The stream carries the subtitle it was opened with, or none at all.
        plan.subtitle = m_openedSubtitleIndex ? *m_subtitleOverride : SubtitleTarget::off();
    } else if (const auto opened = openedSubtitleTarget()) {
        plan.subtitle = SubtitleTarget::track(*opened);
    }
    if (!plan.audio && !plan.subtitle && !plan.fallbackAudio)
        return std::nullopt;
    return plan;
}

// The first baseline also becomes m_origin and m_saved. Later ones move m_known alone, so going
// back to the first selection is still recognised and differences not yet saved stay visible.
void PlaybackSession::noteSelectionBaseline(const SelectionSummary &summary)
{
    m_known = summary;
    updateDirectTrackIndexes();
    if (!m_baselineSeen) {
        m_baselineSeen = true;
        m_origin = summary;
        m_saved = summary;
    }
}

// A report that repeats m_known is dropped. One that remuxChange() turns down must not move
// m_known either, or the next report would be compared with a selection that was not recorded.
void PlaybackSession::noteSelectionChange(const SelectionSummary &summary)
{
    if (sameSummary(summary, m_known))
        return;
    if (!m_remuxStream) {
        directPlayChange(summary);
    } else if (!remuxChange(summary)) {
        return;
    }
    m_known = summary;
    updateDirectTrackIndexes();
    scheduleSeriesSave(summary);
}

void PlaybackSession::directPlayChange(const SelectionSummary &summary)
{
    TrackChoice copy = m_choice.value_or(TrackChoice{std::nullopt, false, SubtitlePick::leave()});
    if (!sameAudio(summary, m_known)) {
        // Returning to the first selection restores the original choice instead of pinning the
        // track. With no original choice, going to German sets the track and audioChosen; going
        // back to the first track clears both.
        if (sameAudio(summary, m_origin)) {
            copy.audio = m_originalChoice ? m_originalChoice->audio : std::nullopt;
            copy.audioChosen = m_originalChoice && m_originalChoice->audioChosen;
        } else if (const auto track = sourceAudioTrack(summary)) {
            copy.audio = track;
            copy.audioChosen = true;
        }
    }
    // A new subtitle goes into m_subtitleOverride and leaves copy.subtitle as it was. An unnamed
    // selection, or a language with ordinal -1, gives no target, so the override stays too.
    if (!sameSubtitleChoice(summary, m_known)) {
        if (sameSubtitleChoice(summary, m_origin)) {
            copy.subtitle = m_originalChoice ? m_originalChoice->subtitle : SubtitlePick::leave();
            m_subtitleOverride.reset();
        } else if (summary.subtitle.kind() == SubtitleSelection::Kind::off) {
            m_subtitleOverride = SubtitleTarget::off();
        } else if (summary.subtitle.kind() == SubtitleSelection::Kind::language && summary.subtitleOrdinal != -1) {
            m_subtitleOverride = SubtitleTarget::track(
                TrackTarget{summary.subtitle.code(), summary.subtitle.forced(), summary.subtitleOrdinal, std::nullopt});
        }
    }
    m_choice = copy;
}

// Reads only the subtitle part of the summary. False means the report changes nothing or cannot be
// matched to a subtitle; on true, the override, m_choice and the remux indexes have been updated
// together.
bool PlaybackSession::remuxChange(const SelectionSummary &summary)
{
    const auto opened = openedSubtitleTarget();
    const bool override = m_subtitleOverride.has_value();
    const bool showsSubtitles =
        (override && m_subtitleOverride->kind() == SubtitleTarget::Kind::track) || (!override && opened);
    const bool overrideOff = override && m_subtitleOverride->kind() == SubtitleTarget::Kind::off;

    switch (summary.subtitle.kind()) {
    case SubtitleSelection::Kind::unnamed:
        return false;
    case SubtitleSelection::Kind::off:
        if (!showsSubtitles)
            return false;
        m_subtitleOverride = SubtitleTarget::off();
        break;
    case SubtitleSelection::Kind::language: {
        // The ordinal is looked up only if the stream carries at least as many subtitles as there
        // are renditions: with 3 renditions, a count of 3 allows it and a count of 1 does not.
        const bool showsAll =
            m_streamSubtitleCount && *m_streamSubtitleCount >= 1 && *m_streamSubtitleCount >= m_textRenditions.size();
        const auto rendition = showsAll
            ? textRendition(
                TrackTarget{summary.subtitle.code(), summary.subtitle.forced(), summary.subtitleOrdinal, std::nullopt})
            : std::nullopt;
        if (rendition) {
            // An empty candidate stands for the opened subtitle, which needs no override. If the
            // stream was opened with English 0, a report of English 0 clears the override and
            // German 0 sets one.
            std::optional<TrackTarget> candidate = targetOf(*rendition);
            if (candidate == opened)
                candidate.reset();
            const std::optional<TrackTarget> current =
                override && !overrideOff ? m_subtitleOverride->target() : std::nullopt;
            // An off override also leaves current empty, so without the overrideOff test a return
            // from off to the opened subtitle would pass for no change.
            if (!overrideOff && candidate == current)
                return false;
            if (candidate)
                m_subtitleOverride = SubtitleTarget::track(*candidate);
            else
                m_subtitleOverride.reset();
            break;
        }
        // Back to the subtitle the stream was opened with, the one change such a stream can show.
        if (overrideOff && opened && opened->language && opened->forced == summary.subtitle.forced()
            && languagesMatch(opened->language, summary.subtitle.code())) {
            m_subtitleOverride.reset();
            break;
        }
        return false;
    }
    }

    // A later start builds its remux request from m_choice, so the subtitle in effect is stored
    // there as a real track, or as off if none is found.
    TrackChoice updated = m_choice.value_or(TrackChoice{std::nullopt, false, SubtitlePick::leave()});
    std::optional<MediaTrack> shown;
    if (!m_subtitleOverride)
        shown = withIndex(m_textRenditions, m_openedSubtitleIndex);
    else if (m_subtitleOverride->kind() == SubtitleTarget::Kind::track)
        if (const auto rendition = textRendition(*m_subtitleOverride->target()))
            shown = withIndex(m_textRenditions, rendition->index);
    updated.subtitle = shown ? SubtitlePick::track(*shown) : SubtitlePick::off();
    m_choice = updated;
    updateRemuxIndexes();
    return true;
}

void PlaybackSession::updateDirectTrackIndexes()
{
    if (m_route.kind() != PlaybackRoute::Kind::direct || m_remuxStream)
        return;
    DirectTrackIndexes indexes;
    if (const auto audio = sourceAudioTrack(m_known))
        indexes.audio = audio->index;
    if (const auto subtitle = sourceSubtitleTrack(m_known))
        indexes.subtitle = subtitle->index;
    // An empty subtitle index alone could mean off or no matching source track; this flag tells
    // the two apart.
    indexes.subtitleOff = m_known.subtitle.kind() == SubtitleSelection::Kind::off;
    setDirectTrackIndexes(indexes);
}

// A null index turns subtitles off, but for audio it finds no track and the call does nothing. The
// plan carries just the half being changed.
void PlaybackSession::selectTrack(TrackKind kind, std::optional<qint64> index)
{
    if (m_stopped || m_route.kind() != PlaybackRoute::Kind::direct || m_remuxStream || !m_engine)
        return;
    if (m_state.kind() != PlaybackState::Kind::playing && m_state.kind() != PlaybackState::Kind::paused)
        return;
    const auto menu = directMenuTracks();
    if (!menu)
        return;
    TrackPlan plan;
    if (kind == TrackKind::subtitles) {
        if (!index) {
            plan.subtitle = SubtitleTarget::off();
        } else {
            const auto track = withIndex(menu->subtitles, index);
            if (!track)
                return;
            plan.subtitle = SubtitleTarget::track(TrackTarget::of(*track, m_source.subtitleTracks));
        }
    } else {
        const auto track = withIndex(menu->audio, index);
        if (!track)
            return;
        plan.audio = TrackTarget::of(*track, m_source.audioTracks);
    }
    // The engine reports the new selection; the change is recorded from that report.
    m_engine->applyTrackPlan(plan);
}

// Replaces the stream instead of switching inside it: the old stream's reports are finished, the
// engine is retired and the stream closed, then a new start begins at the same position with the
// new choice.
Task<> PlaybackSession::changeRemuxTracks(std::optional<qint64> audio, std::optional<qint64> subtitle)
{
    if (m_stopped || !m_remuxStream || !m_remuxTracks || !m_currentRemuxIndexes)
        co_return;
    if (m_state.kind() != PlaybackState::Kind::playing && m_state.kind() != PlaybackState::Kind::paused)
        co_return;
    if (*m_currentRemuxIndexes == RemuxIndexes{audio, subtitle})
        co_return;
    const auto position = takePosition();
    cancelProgress();

    TrackChoice changed{std::nullopt, true, SubtitlePick::off()};
    const auto audioTrack = withIndex(m_remuxTracks->audio, audio);
    changed.audio = audioTrack ? audioTrack : (m_choice ? m_choice->audio : std::nullopt);
    const auto subtitleTrack = withIndex(m_textRenditions, subtitle);
    changed.subtitle = subtitleTrack ? SubtitlePick::track(*subtitleTrack) : SubtitlePick::off();

    // There must be a write in hand from here on: closeRemux() makes the old stream's close wait
    // for it, and it is joined at the end. This has to happen while m_remuxStream still supplies
    // the play session id.
    auto written = finishRemuxReports(position);
    if (!written)
        written = m_writer->write(ReportKind::keep, position, playSessionID()).write;

    const auto summary = expectedSummary(changed, m_source);
    m_choice = changed;
    // initialTrackPlan() puts the override before the opened subtitle, so an old one would hide
    // the new choice.
    m_subtitleOverride.reset();
    if (m_settleTask)
        std::exchange(m_settleTask, std::nullopt)->cancel();
    // Reopening the stream is a deliberate choice: remembered at once.
    if (remembersSeries())
        saveSeriesChoice(summary);
    m_known = summary;

    retireEngine();
    closeRemux(written);
    setState(PlaybackState(PlaybackState::Kind::preparing));
    m_lastPosition = position;
    // The pending store is not consulted: after the user went back from 900 s to 300 s, a stored
    // 900 s would move the start forward again.
    beginStart(position, false);
    co_await written->join();
}

// Each change restarts the wait, so a quick run through several tracks saves just the last. Going
// to German and back to the saved English in that time cancels the save and starts none.
void PlaybackSession::scheduleSeriesSave(const SelectionSummary &summary)
{
    if (m_settleTask)
        std::exchange(m_settleTask, std::nullopt)->cancel();
    if (!remembersSeries() || !differsForSeries(summary, m_saved))
        return;
    m_settleTask = settleThenSave(this, m_clock, m_selectionSettle, summary);
}

Task<> PlaybackSession::settleThenSave(QPointer<PlaybackSession> session,
                                       std::shared_ptr<Clock> clock,
                                       Duration settle,
                                       SelectionSummary summary)
{
    const auto token = co_await currentToken();
    const bool slept = co_await clock->sleep(settle);
    if (!slept || !session || token.isCancelled())
        co_return;
    session->saveSeriesChoice(summary);
}

// Just the half that differs from m_saved is replaced. If the series remembers Japanese audio and
// the user changes only the subtitle, the Japanese entry stays, even if this episode plays in
// another language.
void PlaybackSession::saveSeriesChoice(const SelectionSummary &summary)
{
    if (m_stopped || !m_seriesTracks || !m_item.seriesID)
        return;
    if (!differsForSeries(summary, m_saved))
        return;
    SeriesTrackChoice result = m_seriesChoice.value_or(SeriesTrackChoice{});
    if (!languagesMatch(summary.audioLanguage, m_saved.audioLanguage))
        result.audioLanguage = summary.audioLanguage;
    if (!sameSubtitle(summary.subtitle, m_saved.subtitle)) {
        if (summary.subtitle.kind() != SubtitleSelection::Kind::unnamed)
            result.subtitle = summary.subtitle;
    }
    m_saved = summary;
    if (m_seriesChoice == result)
        return;
    m_seriesChoice = result;
    // Each save waits for the one before it, so the store ends with the latest choice.
    m_lastSeriesSave = saveChoice(m_lastSeriesSave, m_seriesTracks, result, *m_item.seriesID);
}

Task<> PlaybackSession::saveChoice(std::optional<Task<>> previous,
                                   std::shared_ptr<SeriesTrackStore> store,
                                   SeriesTrackChoice choice,
                                   QString seriesID)
{
    if (previous)
        co_await previous->join();
    store->setChoice(choice, seriesID);
}

} // namespace zavelo
