#pragma once

#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"

#include <QTest>

namespace zavelo::test
{

/// A model restored into the ready phase as ann, her first flush over; null when the restore did not get there.
inline AppModel *signedInModel(AppModelFixture &fixture)
{
    fixture.saveAccount();
    fixture.storeSignedInToken();
    auto &model = fixture.build();
    const auto followUp = awaitTask(model.restore());
    if (!followUp || model.phase() != AppModel::Phase::ready)
        return nullptr;
    if (*followUp && !finishes(**followUp))
        return nullptr;
    // The avatar request that the restore started is over once the browse model has heard its answer.
    const bool avatarArrived = QTest::qWaitFor([&fixture] {
        return fixture.screens.browse && fixture.screens.browse->avatarWrites > 0;
    });
    return avatarArrived ? &model : nullptr;
}

/// The server path of an item's details for the signed-in user, as the override helpers of the fake server take it.
inline QString detailPath(const AppModel &model, const QString &itemID)
{
    const auto userID = model.client() ? model.client()->userID().value_or(QString()) : QString();
    return QStringLiteral("/Users/%1/Items/%2").arg(userID, itemID);
}

/// Closes whatever player shows and waits until every close has ended, so that no request outlives the test.
inline bool closeEverything(AppModel &model)
{
    if (model.playback() && !finishes(model.closePlayer(0, true)))
        return false;
    if (model.livePlayback() && !finishes(model.closeLivePlayer(0, true)))
        return false;
    return QTest::qWaitFor([&model] {
        return model.streamCloses().count() == 0 && model.playerCloses().count() == 0;
    });
}

/// Runs a play request to its end.
inline std::optional<PlayOutcome>
played(AppModel &model, const QString &itemID, PlaybackStartMode mode = PlaybackStartMode::resume)
{
    return awaitTask(model.play(itemID, mode));
}

} // namespace zavelo::test
