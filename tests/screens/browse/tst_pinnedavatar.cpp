// The account picture stays pinned in the artwork store while the window's root is shown: once per shown root,
// moved when the picture changes (the old pin given back first), given back when the root goes.

#include "artwork/ArtworkStore.h"
#include "screens/browse/PinnedAvatar.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_pinnedavatar
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

const ArtworkRef avatar{QStringLiteral("ann"), ArtworkKind::avatar, QStringLiteral("t1")};
const ArtworkRef newAvatar{QStringLiteral("ann"), ArtworkKind::avatar, QStringLiteral("t2")};

qint64 uses(BrowseModel &model, const ArtworkRef &ref)
{
    return model.artwork()->slot(ref)->uses();
}

} // namespace

class PinnedAvatarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePictureIsPinnedOnceWhileShown()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        auto pin = std::make_unique<PinnedAvatar>();
        pin->setBrowse(&model);

        // Signing in while the root is shown.
        model.setAvatar(avatar);
        QCOMPARE(uses(model, avatar), 1);
        // The same picture again changes nothing.
        model.setAvatar(ArtworkRef{avatar});
        QCOMPARE(uses(model, avatar), 1);

        model.setAvatar(newAvatar);
        QCOMPARE(uses(model, avatar), 0);
        QCOMPARE(uses(model, newAvatar), 1);

        // Hidden and shown again: back where it was.
        pin->setShown(false);
        QCOMPARE(uses(model, newAvatar), 0);
        pin->setShown(true);
        QCOMPARE(uses(model, newAvatar), 1);

        model.setAvatar(std::nullopt);
        QCOMPARE(uses(model, newAvatar), 0);
        model.setAvatar(avatar);
        pin.reset();
        QCOMPARE(uses(model, avatar), 0);
    }

    void aHiddenRootPinsNothing()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        model.setAvatar(avatar);
        PinnedAvatar pin;
        pin.setShown(false);
        pin.setBrowse(&model);
        QCOMPARE(uses(model, avatar), 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PinnedAvatarTest)

} // namespace tst_pinnedavatar

#include "tst_pinnedavatar.moc"
