// The track side of MpvPlayerEngine: the audio and subtitle groups read from mpv's track list, the option infos
// and audio option map built from them, the track plan applied through `aid` and `sid`, and the check that some
// audio will play.

#include "playback/DeadlineRace.h"
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"

namespace zavelo
{

namespace
{

constexpr Duration selectionDeadline = Duration::seconds(5);

} // namespace

Task<> MpvPlayerEngine::loadSelectionGroups(QPointer<MpvPlayerEngine> engine)
{
    const auto token = co_await currentToken();
    if (!engine)
        co_return;
    const QPointer<MpvPlayer> player(engine->m_player.get());
    if (!engine->m_decoders) {
        const auto decoders = co_await MpvPlayer::read(player, QStringLiteral("decoder-list"));
        if (!engine)
            co_return;
        if (decoders)
            engine->m_decoders = decodableCodecs(*decoders);
    }
    const auto trackList = co_await MpvPlayer::read(player, QStringLiteral("track-list"));
    if (!engine || engine->m_selectionGaveUp || token.isCancelled())
        co_return;
    // A list that could not be read leaves both groups missing.
    const auto groups = trackList ? trackGroups(*trackList) : MpvTrackGroups();
    for (const auto &track : groups.audible.value_or(QList<MpvTrack>())) {
        if (track.selected)
            engine->m_selectedAudio = track.id;
    }
    for (const auto &track : groups.legible.value_or(QList<MpvTrack>())) {
        if (track.selected)
            engine->m_selectedSubtitle = track.id;
    }
    engine->m_groups = groups;
    engine->m_audioMap.reset();
    engine->m_audibleInfos.reset();
    if (!engine->m_directPlay || !groups.audible)
        co_return;
    auto infos = engine->optionInfos(*groups.audible, true);
    if (!engine->m_audioTracks.isEmpty()) {
        // mpv declares no fallback associations between a file's audio tracks: there are no pairs.
        const auto map = buildAudioOptionMap(engine->m_audioTracks, infos, {});
        for (qsizetype i = 0; i < infos.size(); ++i) {
            if (!map.entry(i))
                infos[i].isSourceTrack = false;
        }
        engine->m_audioMap = map;
    }
    engine->m_audibleInfos = infos;
}

Task<> MpvPlayerEngine::loadAndPublish(QPointer<MpvPlayerEngine> engine)
{
    co_await loadSelectionGroups(engine);
    if (!engine || !engine->publishTrackInfo())
        co_return;
    engine->publishBaseline();
}

Task<>
MpvPlayerEngine::applyPlanAfterReady(QPointer<MpvPlayerEngine> engine, TrackPlan plan, std::shared_ptr<Clock> clock)
{
    const bool loaded = co_await finishes(selectionDeadline, *clock, loadSelectionGroups(engine));
    if (!engine || engine->m_gate.tornDown)
        co_return;
    const bool explicitTargets = plan.hasTargets();
    if (loaded) {
        // Naming `aid` and `sid` is what takes the choice away from mpv's own language rules.
        engine->applyPlan(plan);
        co_await settleAudio(engine, plan, clock);
        if (!engine || engine->m_gate.tornDown)
            co_return;
    } else if (explicitTargets) {
        // From now on the groups stay unknown, and mpv keeps choosing by its own rules.
        engine->m_selectionGaveUp = true;
    }
    engine->m_observer.applied = true;
    engine->m_gate.selectionApplied = true;
    engine->startWhenReady();
    if (!engine->publishTrackInfo() || !engine->publishBaseline())
        co_return;
    if (loaded || explicitTargets || !engine->m_observesSelection)
        co_return;
    co_await loadSelectionGroups(engine);
    if (!engine || !engine->publishTrackInfo())
        co_return;
    engine->publishBaseline();
}

Task<> MpvPlayerEngine::settleAudio(QPointer<MpvPlayerEngine> engine, TrackPlan plan, std::shared_ptr<Clock> clock)
{
    if (!engine || !plan.fallbackAudio)
        co_return;
    if (!engine->m_groups || !engine->m_groups->audible) {
        const auto plays = std::make_shared<bool>(true);
        const bool probed = co_await finishes(selectionDeadline, *clock, probeAudio(engine, plays));
        if (probed && engine && !engine->m_gate.tornDown && !*plays)
            engine->send(PlayerEvent(PlayerEvent::Kind::noPlayableAudio));
        co_return;
    }
    const auto infos = engine->audibleInfosOrBuilt();
    const auto selected = trackPosition(*engine->m_groups->audible, engine->m_selectedAudio);
    const bool acceptable =
        selected && *selected < infos.size() && infos[*selected].isPlayable && !infos[*selected].isAuxiliary;
    const auto target = plan.audio ? plan.audio->resolve(infos, engine->m_audioMap) : std::nullopt;
    std::optional<qint64> choice;
    if (target) {
        if (!acceptable || selected != target)
            choice = target;
    } else if (!acceptable) {
        choice = plan.fallbackAudio->resolve(infos, engine->m_audioMap);
    }
    if (choice) {
        engine->selectAudio(*choice);
        co_return;
    }
    if (engine->m_gate.tornDown)
        co_return;
    for (const auto &info : infos) {
        if (info.isPlayable)
            co_return;
    }
    engine->send(PlayerEvent(PlayerEvent::Kind::noPlayableAudio));
}

Task<> MpvPlayerEngine::probeAudio(QPointer<MpvPlayerEngine> engine, std::shared_ptr<bool> plays)
{
    const bool found = co_await hasPlayableAudioTrack(engine);
    if (engine)
        *plays = found;
}

Task<bool> MpvPlayerEngine::hasPlayableAudioTrack(QPointer<MpvPlayerEngine> engine)
{
    if (!engine)
        co_return true;
    const QPointer<MpvPlayer> player(engine->m_player.get());
    const auto trackList = co_await MpvPlayer::read(player, QStringLiteral("track-list"));
    // What cannot be read counts as playable: no remux is forced by a failed read.
    if (!trackList || !engine || !engine->m_decoders)
        co_return true;
    const auto groups = trackGroups(*trackList);
    for (const auto &track : groups.audible.value_or(QList<MpvTrack>())) {
        if (engine->m_decoders->contains(track.codec))
            co_return true;
    }
    co_return false;
}

bool MpvPlayerEngine::publishTrackInfo()
{
    if (!m_observesSelection || m_gate.tornDown)
        return true;
    const auto playableOptions = [this](const std::optional<QList<MpvTrack>> &group, bool audio) {
        qint64 count = 0;
        for (const auto &info : group ? optionInfos(*group, audio) : QList<OptionInfo>())
            count += info.isPlayable ? 1 : 0;
        return count;
    };
    const auto groups = m_groups.value_or(MpvTrackGroups());
    if (!send(PlayerEvent::streamTracks(playableOptions(groups.audible, true), playableOptions(groups.legible, false))))
        return false;
    if (m_audioMap && !send(PlayerEvent::audioOptions(*m_audioMap)))
        return false;
    return send(PlayerEvent::directTracks(trackCounts(groups.audible, true), trackCounts(groups.legible, false)));
}

bool MpvPlayerEngine::publishBaseline()
{
    if (!m_observesSelection || m_gate.tornDown)
        return true;
    if (const auto baseline = m_observer.baseline(currentSummary()))
        return send(PlayerEvent::selectionBaseline(*baseline));
    return true;
}

void MpvPlayerEngine::handleSelectionChange()
{
    if (m_gate.tornDown || !m_observesSelection)
        return;
    const auto summary = currentSummary();
    if (!summary || !m_observer.last || *m_observer.last == *summary)
        return;
    m_observer.last = summary;
    send(PlayerEvent::selectionChanged(*summary));
}

std::optional<SelectionSummary> MpvPlayerEngine::currentSummary() const
{
    if (!m_groups)
        return std::nullopt;
    SelectionSummary summary;
    if (m_groups->audible) {
        const auto &audible = *m_groups->audible;
        if (const auto position = trackPosition(audible, m_selectedAudio)) {
            summary.audioLanguage = audible[*position].language;
            summary.audioOrdinal = optionOrdinal(*position, audibleInfosOrBuilt());
            if (m_audioMap) {
                if (const auto entry = m_audioMap->entry(*position))
                    summary.audioIndex = entry->representative;
            }
        }
    }
    if (m_groups->legible) {
        const auto &legible = *m_groups->legible;
        if (const auto position = trackPosition(legible, m_selectedSubtitle)) {
            const auto &track = legible[*position];
            summary.subtitle = track.language ? SubtitleSelection::language(*track.language, track.forced)
                                              : SubtitleSelection::unnamed(track.forced);
            summary.subtitleOrdinal = optionOrdinal(*position, optionInfos(legible, false));
        }
    }
    return summary;
}

void MpvPlayerEngine::applyPlan(const TrackPlan &plan)
{
    if (!m_groups)
        return;
    if (plan.audio && m_groups->audible) {
        const auto map = plan.audio->trackIndex ? m_audioMap : std::nullopt;
        if (const auto position = plan.audio->resolve(audibleInfosOrBuilt(), map))
            selectAudio(*position);
    }
    if (plan.subtitle && m_groups->legible) {
        if (plan.subtitle->kind() == SubtitleTarget::Kind::off) {
            selectSubtitle(std::nullopt);
        } else if (const auto position =
                       plan.subtitle->target()->resolve(optionInfos(*m_groups->legible, false), std::nullopt)) {
            selectSubtitle(*position);
        }
    }
}

void MpvPlayerEngine::applyTrackPlan(const TrackPlan &plan)
{
    if (m_gate.tornDown || !m_groups)
        return;
    applyPlan(plan);
    handleSelectionChange();
}

void MpvPlayerEngine::selectOption(TrackKind kind, std::optional<qint64> option)
{
    if (m_gate.tornDown || !m_groups)
        return;
    if (kind == TrackKind::audio) {
        if (!m_groups->audible || !option || *option < 0 || *option >= m_groups->audible->size())
            return;
        selectAudio(*option);
    } else {
        if (!m_groups->legible || (option && (*option < 0 || *option >= m_groups->legible->size())))
            return;
        selectSubtitle(option);
    }
    handleSelectionChange();
}

void MpvPlayerEngine::selectAudio(qint64 position)
{
    const auto id = m_groups->audible->at(position).id;
    m_selectedAudio = id;
    m_player->setProperty(QStringLiteral("aid"), QString::number(id));
}

void MpvPlayerEngine::selectSubtitle(std::optional<qint64> position)
{
    if (!position) {
        m_selectedSubtitle.reset();
        m_player->setProperty(QStringLiteral("sid"), QStringLiteral("no"));
        return;
    }
    const auto id = m_groups->legible->at(*position).id;
    m_selectedSubtitle = id;
    m_player->setProperty(QStringLiteral("sid"), QString::number(id));
}

QList<OptionInfo> MpvPlayerEngine::optionInfos(const QList<MpvTrack> &tracks, bool audio) const
{
    QList<OptionInfo> infos;
    for (const auto &track : tracks) {
        OptionInfo info;
        info.language = track.language;
        info.forced = !audio && track.forced;
        // mpv renders every subtitle format it lists; audio plays when a decoder for its codec is built in.
        info.isPlayable = !audio || !m_decoders || m_decoders->contains(track.codec);
        info.isAuxiliary = false;
        // A platform player that hands MP3, ALAC, FLAC and Opus to the system's decoders cannot play them from
        // the file as it stands, so such options stand for no source track there. mpv decodes all four with
        // ffmpeg from the file itself: an audio option is a source track, and it plays when a decoder for its
        // codec is built in (above).
        info.isSourceTrack = true;
        if (audio && m_directPlay)
            info.audioFormats = {AudioCodec::fromName(track.codec)};
        infos.append(info);
    }
    return infos;
}

QList<OptionInfo> MpvPlayerEngine::audibleInfosOrBuilt() const
{
    if (m_audibleInfos)
        return *m_audibleInfos;
    return m_groups && m_groups->audible ? optionInfos(*m_groups->audible, true) : QList<OptionInfo>();
}

TrackCounts MpvPlayerEngine::trackCounts(const std::optional<QList<MpvTrack>> &group, bool audio) const
{
    if (!group)
        return {};
    const auto infos = audio ? audibleInfosOrBuilt() : optionInfos(*group, false);
    // mpv has no track menu of its own: no option is visible to the viewer, so every kind with a playable track
    // needs the screen's own control.
    TrackCounts counts;
    for (const auto &info : infos) {
        if (info.isPlayable && info.isSourceTrack)
            counts.playable += 1;
    }
    return counts;
}

} // namespace zavelo
