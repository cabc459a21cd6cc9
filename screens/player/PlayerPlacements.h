/*
 * Gives QML a single object to ask where the player's panel, card and controls go. It adds no
 * state of its own: the methods are static and work from the theme and layout handed in, so a view
 * has to ask again when either of them changes.
 */
#pragma once

#include "screens/player/PlayerChromeVisibility.h"
#include "screens/player/PlayerRegionPlacement.h"
#include "screens/player/SkipLayerArrangement.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// Where the player's views put their panel, card and controls in the window they measured.
class PlayerPlacements : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The types carry their full namespace because moc records them as written, and QML finds the
    // registered type by that text.
    Q_INVOKABLE static zavelo::PlayerRegionPlacement messagePanel(const zavelo::ui::ZaveloTheme &theme,
                                                                  const zavelo::ui::ZaveloLayout &layout);
    Q_INVOKABLE static zavelo::NextEpisodeCardPlacement nextEpisodeCard(const zavelo::ui::ZaveloTheme &theme,
                                                                        const zavelo::ui::ZaveloLayout &layout);
    Q_INVOKABLE static zavelo::SkipLayerArrangement skipLayer(const zavelo::ui::ZaveloTheme &theme,
                                                              const zavelo::ui::ZaveloLayout &layout,
                                                              bool accessible,
                                                              bool foldable);
    // Needs the arrangement that skipLayer returned, so a view calls skipLayer first.
    Q_INVOKABLE static double skipWidth(const zavelo::SkipLayerArrangement &arrangement,
                                        const zavelo::ui::ZaveloTheme &theme,
                                        const zavelo::ui::ZaveloLayout &layout,
                                        double tracksWidth,
                                        double gap);
};

} // namespace zavelo
