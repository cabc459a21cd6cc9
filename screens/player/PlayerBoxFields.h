#pragma once

#include "screens/ZaveloPlatform.h"
#include "screens/player/PlayerHostState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace zavelo
{

/// The full-window overlay as the player view draws it: a dimmed message panel, the dimmed next-episode card,
/// an activity indicator, or nothing.
struct PlayerOverlayFields {
    Q_GADGET
    QML_VALUE_TYPE(playerOverlay)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(bool isMessage MEMBER isMessage)
    Q_PROPERTY(bool isCard MEMBER isCard)
    Q_PROPERTY(bool isActivity MEMBER isActivity)
    Q_PROPERTY(bool closesOnTap MEMBER closesOnTap)
    Q_PROPERTY(bool showsCloseButton MEMBER showsCloseButton)
    Q_PROPERTY(QVariant mark MEMBER mark)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString actionTitle MEMBER actionTitle)
    Q_PROPERTY(QString secondaryTitle MEMBER secondaryTitle)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString showTitle MEMBER showTitle)
    Q_PROPERTY(QString metadata MEMBER metadata)
    Q_PROPERTY(QString primaryTitle MEMBER primaryTitle)
    Q_PROPERTY(QVariant primaryHint MEMBER primaryHint)
    Q_PROPERTY(QString widestPrimaryTitle MEMBER widestPrimaryTitle)
    Q_PROPERTY(QVariant cardSecondaryTitle MEMBER cardSecondaryTitle)
    Q_PROPERTY(QVariant cardItem MEMBER cardItem)
    Q_PROPERTY(QStringList cardPictureKinds MEMBER cardPictureKinds)

public:
    bool shown = false;
    bool isMessage = false;
    bool isCard = false;
    bool isActivity = false;
    /// A click on the dimmed area closes.
    bool closesOnTap = false;
    bool showsCloseButton = false;
    // The message panel; `mark` is a ZavePose, or undefined for none.
    QVariant mark;
    QString title;
    QString detail;
    QString actionTitle;
    QString secondaryTitle;
    // The next-episode card; the hint and the secondary title are undefined for none.
    QString caption;
    QString showTitle;
    QString metadata;
    QString primaryTitle;
    QVariant primaryHint;
    QString widestPrimaryTitle;
    QVariant cardSecondaryTitle;
    /// The offered episode, as the artwork image takes an item, and the kind of its picture: the image shows the
    /// offer's own picture. No kind when the episode has none, so the card keeps its placeholder.
    QVariant cardItem;
    QStringList cardPictureKinds;

    friend bool operator==(const PlayerOverlayFields &, const PlayerOverlayFields &) = default;

    static PlayerOverlayFields of(const std::optional<OverlayContent> &overlay, ZaveloPlatform platform);
};

/// Our own controls over the picture: the transport bar, the caption, the preparing line, the skip button and
/// the tracks button with its menu.
struct PlayerControlsFields {
    Q_GADGET
    QML_VALUE_TYPE(playerControls)
    Q_PROPERTY(bool showsTransport MEMBER showsTransport)
    Q_PROPERTY(bool transportEnabled MEMBER transportEnabled)
    Q_PROPERTY(bool seekable MEMBER seekable)
    Q_PROPERTY(bool live MEMBER live)
    Q_PROPERTY(QString liveLabel MEMBER liveLabel)
    Q_PROPERTY(QString liveTitle MEMBER liveTitle)
    Q_PROPERTY(QString liveSubtitle MEMBER liveSubtitle)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool hasCaption MEMBER hasCaption)
    Q_PROPERTY(QString captionText MEMBER captionText)
    Q_PROPERTY(bool captionActivity MEMBER captionActivity)
    Q_PROPERTY(bool preparing MEMBER preparing)
    Q_PROPERTY(QString preparingText MEMBER preparingText)
    Q_PROPERTY(bool hasSkip MEMBER hasSkip)
    Q_PROPERTY(QString skipTitle MEMBER skipTitle)
    Q_PROPERTY(QString skipHint MEMBER skipHint)
    Q_PROPERTY(bool hasTracks MEMBER hasTracks)
    Q_PROPERTY(bool tracksEnabled MEMBER tracksEnabled)
    Q_PROPERTY(QString tracksLabel MEMBER tracksLabel)
    Q_PROPERTY(QString tracksTitle MEMBER tracksTitle)
    Q_PROPERTY(QString tracksHint MEMBER tracksHint)
    Q_PROPERTY(QString tracksValue MEMBER tracksValue)
    Q_PROPERTY(QVariantList menu MEMBER menu)

public:
    /// The transport bar belongs to this state (not while an overlay or the live start covers the picture).
    bool showsTransport = false;
    /// There is a player and its video is not being prepared.
    bool transportEnabled = false;
    /// The title has a timeline: the seek bar, the position and duration, and the arrow keys that seek.
    bool seekable = false;
    /// A live channel: in the seek bar's place the transport bar shows the "Live" label with the playing
    /// programme and the channel, as the session describes them to the desktop.
    bool live = false;
    QString liveLabel;
    QString liveTitle;
    QString liveSubtitle;
    /// What a title plays, over its show, season and episode, as the session describes it to the desktop; a live
    /// channel names itself in its own line instead.
    QString title;
    QString subtitle;
    bool hasCaption = false;
    QString captionText;
    bool captionActivity = false;
    bool preparing = false;
    QString preparingText;
    bool hasSkip = false;
    QString skipTitle;
    QString skipHint;
    bool hasTracks = false;
    bool tracksEnabled = false;
    /// The button's accessible name.
    QString tracksLabel;
    /// Its tooltip.
    QString tracksTitle;
    QString tracksHint;
    QString tracksValue;
    /// The tracks menu, in order: the "Audio" heading and its entries, then the "Subtitles" heading and its
    /// entries, each section only when offered. An entry is `{title, heading, selected, subtitles, row}`: a
    /// heading is not chosen; `subtitles` and `row` say which entry of which section it is.
    QVariantList menu;

    friend bool operator==(const PlayerControlsFields &, const PlayerControlsFields &) = default;

    static PlayerControlsFields of(const PlayerHostState &state, bool pictureInPictureIsUp);
};

/// The choice of the menu entry at `row` of the audio or subtitles section, as the session takes it; none for
/// a row the menu does not have.
std::optional<TrackMenu::Choice> trackChoice(const TrackMenu &menu, TrackKind kind, int row);

} // namespace zavelo
