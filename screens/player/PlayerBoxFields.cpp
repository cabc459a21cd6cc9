/*
 * Flattens the player's overlay and control state into plain values that the view can bind to, and
 * turns a chosen menu row back into a track choice. Both `of` functions start from default fields
 * and fill only what applies, so an early return leaves the rest off or empty. The tracks menu is
 * one flat list in which each entry carries its section and its row. `trackChoice` takes that pair
 * back, so the row numbers written here and read there must keep counting the same lists.
 */
#include "screens/player/PlayerBoxFields.h"

#include "screens/player/PlayerTexts.h"
#include "screens/texts/ItemTexts.h"
#include "screens/texts/PlaybackTexts.h"
#include "screens/texts/TracksButtonTexts.h"
#include "ui/mark/ZavePose.h"

namespace zavelo
{

namespace
{

// The pose travels as an int inside the variant. No mark gives an invalid variant, which QML sees
// as undefined and not as pose 0.
QVariant pose(MessagePanelContent::Mark mark)
{
    switch (mark) {
    case MessagePanelContent::Mark::none:
        return {};
    case MessagePanelContent::Mark::offline:
        return QVariant::fromValue(int(ui::ZavePose::Offline));
    case MessagePanelContent::Mark::cannotPlay:
        return QVariant::fromValue(int(ui::ZavePose::CannotPlay));
    }
    return {};
}

// Searches the enum's text table in order; a kind without an entry there gives an empty string.
// The length is passed along with the data, so the name need not be null-terminated.
QString kindName(ArtworkKind kind)
{
    for (const auto &[value, name] : EnumTexts<ArtworkKind>::table) {
        if (value == kind)
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return {};
}

// Rows count from 0 within their own section, not within the whole menu. With two audio options
// and one subtitle option the menu has five entries, and the last one, at position 4, carries row
// 0 with `subtitles` true.
void appendSection(QVariantList &menu, const QString &heading, const QList<TrackMenu::Option> &options, bool subtitles)
{
    // Row -1 marks the heading as no option; `trackChoice` answers none for it.
    menu.append(QVariantMap{{QStringLiteral("title"), heading},
                            {QStringLiteral("heading"), true},
                            {QStringLiteral("selected"), false},
                            {QStringLiteral("subtitles"), subtitles},
                            {QStringLiteral("row"), -1}});
    for (int row = 0; row < options.size(); ++row) {
        menu.append(QVariantMap{{QStringLiteral("title"), options.at(row).title},
                                {QStringLiteral("heading"), false},
                                {QStringLiteral("selected"), options.at(row).isSelected},
                                {QStringLiteral("subtitles"), subtitles},
                                {QStringLiteral("row"), row}});
    }
}

// An enabled button has one mode, whatever its route. The route matters only when disabled, since
// it selects which explanation the button gives.
TracksButtonMode mode(const TrackButtonState &state)
{
    if (state.kind() == TrackButtonState::Kind::enabled)
        return TracksButtonMode::enabled;
    return state.route() == TrackMenu::Route::remux ? TracksButtonMode::disabledRemux
                                                    : TracksButtonMode::disabledDirect;
}

} // namespace

// The kinds are tried in order: live start, next episode, message panel. A next-episode overlay
// without an offer is not drawn as a card but falls through to the panel test.
PlayerOverlayFields PlayerOverlayFields::of(const std::optional<OverlayContent> &overlay, ZaveloPlatform platform)
{
    PlayerOverlayFields fields;
    if (!overlay)
        return fields;
    // The close button and closing by tap are passed on for the desktop alone; elsewhere both stay
    // false even when the overlay asks for them.
    const bool desktop = platform == ZaveloPlatform::Desktop;
    fields.shown = true;
    fields.showsCloseButton = overlay->showsCloseButton && desktop;
    fields.closesOnTap = overlay->closesOnTap && desktop;
    if (overlay->kind == OverlayContent::Kind::liveStarting) {
        fields.isActivity = true;
        return fields;
    }
    if (overlay->kind == OverlayContent::Kind::nextEpisode && overlay->offer) {
        const auto &item = overlay->offer->item;
        const bool counting = overlay->countdown.has_value();
        fields.isCard = true;
        // Every card closes on a click beside it on this family; the close flag is the message overlays'.
        fields.closesOnTap = desktop;
        fields.caption = nextEpisodeCountdownText(overlay->countdown);
        fields.showTitle = item.seriesName.value_or(QString());
        fields.metadata = episodeTitleWithCode(item);
        fields.primaryTitle = playNextTitle(counting);
        // An invalid variant, unlike an empty string, tells the view that there is no hint at all.
        fields.primaryHint = counting ? QVariant(playNextHint()) : QVariant();
        // Built for the counting state whether or not a countdown runs, so the value stays the
        // same when one starts or stops.
        fields.widestPrimaryTitle = playNextTitle(true);
        fields.cardSecondaryTitle = desktop ? QVariant(QStringLiteral("Close")) : QVariant();
        fields.cardItem = QVariant::fromValue(item);
        if (const auto &picture = overlay->offer->artwork)
            fields.cardPictureKinds = {kindName(picture->kind)};
        return fields;
    }
    if (!overlay->panel) {
        // With nothing to draw, the `shown` set above is taken back.
        fields.shown = false;
        return fields;
    }
    const auto &panel = *overlay->panel;
    fields.isMessage = true;
    fields.mark = pose(panel.mark);
    fields.title = panel.title;
    fields.detail = panel.detail.value_or(QString());
    fields.actionTitle = panel.actionTitle;
    fields.secondaryTitle = panel.secondaryTitle.value_or(QString());
    return fields;
}

// Transport, titles and caption come from the state itself; the preparing line, skip and tracks
// come from the actions that `shownActions` lets through.
PlayerControlsFields PlayerControlsFields::of(const PlayerHostState &state, bool pictureInPictureIsUp)
{
    PlayerControlsFields fields;
    const auto shown = PlayerHostState::shownActions(state, pictureInPictureIsUp);
    fields.showsTransport = state.showsControls && !state.overlay && !pictureInPictureIsUp;
    // This reads the state's own actions, not the filtered ones, so preparing disables the
    // transport even when no actions are shown. Without actions, having a player is enough.
    fields.transportEnabled = state.player && !(state.actions && state.actions->preparing);
    fields.seekable = !state.live;
    fields.live = state.live;
    if (state.live)
        fields.liveLabel = QStringLiteral("Live");
    // The title line goes to the title and any other line to the subtitle, where a later line
    // replaces an earlier one. Liveness picks the pair to fill; the other pair stays empty.
    for (const auto &line : state.metadata) {
        const bool isTitle = line.identifier == NowPlayingItem::Identifier::title;
        if (state.live)
            (isTitle ? fields.liveTitle : fields.liveSubtitle) = line.value;
        else
            (isTitle ? fields.title : fields.subtitle) = line.value;
    }
    if (state.caption) {
        fields.hasCaption = true;
        fields.captionText = state.caption->text;
        fields.captionActivity = state.caption->showsActivity;
    }
    if (!shown)
        return fields;
    fields.preparing = shown->preparing;
    if (fields.preparing)
        fields.preparingText = zavelo::preparingText();
    if (shown->skip) {
        fields.hasSkip = true;
        fields.skipTitle = zavelo::skipTitle(shown->skip->kind);
        fields.skipHint = zavelo::skipHint(shown->skip->kind);
    }
    if (shown->tracks) {
        const auto &tracks = *shown->tracks;
        const OfferedTrackKinds kinds{tracks.kinds.contains(TrackKind::audio),
                                      tracks.kinds.contains(TrackKind::subtitles)};
        const auto buttonMode = mode(tracks.state);
        fields.hasTracks = true;
        fields.tracksEnabled = buttonMode == TracksButtonMode::enabled;
        // The label is built as if the button were enabled, so the accessible name does not change
        // when it is disabled. The title and hint follow the real mode.
        fields.tracksLabel = tracksButtonTitle(kinds, TracksButtonMode::enabled);
        fields.tracksTitle = tracksButtonTitle(kinds, buttonMode);
        fields.tracksHint = tracksButtonHint(kinds, buttonMode);
        if (buttonMode == TracksButtonMode::disabledRemux)
            fields.tracksValue = QStringLiteral("Available when paused");
        // The button can be present without a menu, in which case the list stays empty. A section
        // needs its kind to be offered, even if the menu has options for it.
        if (const auto &menu = tracks.state.menu()) {
            if (kinds.audio)
                appendSection(fields.menu, PlayerTexts::audio(), menu->audio, false);
            if (kinds.subtitles)
                appendSection(fields.menu, PlayerTexts::subtitles(), menu->subtitles, true);
        }
    }
    return fields;
}

// A direct choice names just the track that changes. A remux choice names both tracks, so the one
// not chosen is filled in from the menu's current selection: with `audioIndex` 1, picking a
// subtitle option whose index is 3 gives remux(1, 3).
std::optional<TrackMenu::Choice> trackChoice(const TrackMenu &menu, TrackKind kind, int row)
{
    const auto &options = kind == TrackKind::audio ? menu.audio : menu.subtitles;
    // Refuses headings (row -1), rows past the end of a menu that has since become shorter, and
    // any row of an empty section.
    if (row < 0 || row >= options.size())
        return std::nullopt;
    // The row is only a position in the list; the track is identified by the index stored in the
    // option.
    const auto &index = options.at(row).index;
    if (menu.route == TrackMenu::Route::direct)
        return TrackMenu::Choice::direct(kind, index);
    if (kind == TrackKind::audio)
        return TrackMenu::Choice::remux(index, menu.subtitleIndex);
    return TrackMenu::Choice::remux(menu.audioIndex, index);
}

} // namespace zavelo
