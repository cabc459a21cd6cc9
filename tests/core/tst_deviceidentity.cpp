/*
 * Checks how a device identifier is chosen from a store, an older identifier and the presence of a
 * token, and which side effects follow. The first test feeds decide() directly and compares
 * Decisions. The others run DeviceIDProvider over FakeStores, whose callbacks log their names, so
 * both the operations and their order are compared. A settled identifier must be answered from
 * then on without touching the stores, whereas an older identifier used because the store is
 * unreadable must be looked up again on each call.
 */
#include "core/DeviceIdentity.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace zavelo::DeviceIdentity
{

using namespace Qt::StringLiterals;

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in Decision's namespace.
// QTest frees the returned text with delete[], which is why it comes from qstrdup.
char *toString(const Decision &decision)
{
    // Indexed by the numeric value of decision.kind, so the names must stay in the enumerators'
    // order, and a new kind needs a name here. Kind 2 with no identifier and clearToken set prints
    // "create(none, clearToken: true)".
    static const char *const names[] = {"use", "migrate", "create", "transient"};
    const auto text = u"%1(%2, clearToken: %3)"_s.arg(QLatin1StringView(names[int(decision.kind)]),
                                                      decision.identifier.value_or(u"none"_s),
                                                      decision.clearToken ? u"true"_s : u"false"_s);
    return qstrdup(text.toUtf8().constData());
}

} // namespace zavelo::DeviceIdentity

namespace tst_deviceidentity
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using DeviceIdentity::Decision;
using DeviceIdentity::Lookup;

namespace
{

// In-memory stores that log every operation the provider runs, in order.
struct FakeStores {
    Lookup lookup = Lookup::missing();
    std::optional<QString> legacy;
    bool token = false;
    bool saveSucceeds = true;
    int made = 0;
    QStringList calls;

    // The callbacks capture `this`, so the FakeStores must stay in place and outlive the provider
    // that holds them.
    DeviceIDProvider::Storage storage()
    {
        return {
            .load =
                [this] {
                    calls << u"load"_s;
                    return lookup;
                },
            .save =
                [this](const QString &identifier) {
                    // Logged before the outcome is known, so a failed save shows up too. Only a
                    // successful one changes what the next load finds.
                    calls << u"save "_s + identifier;
                    if (saveSucceeds)
                        lookup = Lookup::found(identifier);
                    return saveSucceeds;
                },
            .legacyID =
                [this] {
                    calls << u"legacyID"_s;
                    return legacy;
                },
            .removeLegacy =
                [this] {
                    calls << u"removeLegacy"_s;
                    legacy.reset();
                },
            .hasToken =
                [this] {
                    calls << u"hasToken"_s;
                    return token;
                },
            .clearToken =
                [this] {
                    calls << u"clearToken"_s;
                    token = false;
                },
            .makeID =
                [this] {
                    calls << u"makeID"_s;
                    // Counts up, so a second identifier made by mistake would read NEW-2 and fail
                    // the comparison with NEW-1.
                    return u"NEW-%1"_s.arg(++made);
                },
        };
    }
};

// The three lookups expected at the start of an unsettled call, in this order, whatever they find.
const QStringList reads{u"legacyID"_s, u"load"_s, u"hasToken"_s};

} // namespace

class DeviceIdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decide_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<bool>("hasToken");
        QTest::addColumn<Decision>("decision");
        QTest::newRow("stored identifier wins over the older one")
            << Lookup::found(u"A"_s) << u"B"_s << true << Decision::use(u"A"_s);
        QTest::newRow("older identifier moves in, token kept")
            << Lookup::missing() << u"B"_s << true << Decision::migrate(u"B"_s);
        QTest::newRow("nothing stored, token goes") << Lookup::missing() << QString() << true << Decision::create(true);
        QTest::newRow("nothing stored, no token") << Lookup::missing() << QString() << false << Decision::create(false);
        QTest::newRow("unreadable store falls back to the older identifier")
            << Lookup::unavailable() << u"B"_s << true << Decision::transient(u"B"_s);
        QTest::newRow("unreadable store and no older identifier")
            << Lookup::unavailable() << QString() << true << Decision::transient(std::nullopt);
    }

    void decide()
    {
        QFETCH(Lookup, lookup);
        QFETCH(QString, legacy);
        QFETCH(bool, hasToken);
        QFETCH(Decision, decision);
        // A null QString in a row stands for no older identifier; an empty but non-null one would
        // count as present.
        const auto older = legacy.isNull() ? std::nullopt : std::optional(legacy);
        QCOMPARE(DeviceIdentity::decide(lookup, older, hasToken), decision);
    }

    // Every outcome that settles an identifier: the first call runs exactly these operations, later calls none.
    void settledIdentifier_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<bool>("token");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<QString>("identifier");
        // Holds the calls expected after the three reads. That includes makeID, although it writes
        // nothing.
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("stored identifier used, older one removed")
            << Lookup::found(u"A"_s) << u"B"_s << true << true << u"A"_s << QStringList{u"removeLegacy"_s};
        QTest::newRow("older identifier moved into the store, token kept")
            << Lookup::missing() << u"B"_s << true << true << u"B"_s << QStringList{u"save B"_s, u"removeLegacy"_s};
        // The older identifier is still answered, but removeLegacy must not follow a failed save,
        // or the identifier would be left in neither place.
        QTest::newRow("failed move keeps the older identifier where it is")
            << Lookup::missing() << u"B"_s << true << false << u"B"_s << QStringList{u"save B"_s};
        QTest::newRow("new identifier stored, token deleted")
            << Lookup::missing() << QString() << true << true << u"NEW-1"_s
            << QStringList{u"makeID"_s, u"save NEW-1"_s, u"clearToken"_s};
        QTest::newRow("new identifier stored, no token to delete")
            << Lookup::missing() << QString() << false << true << u"NEW-1"_s
            << QStringList{u"makeID"_s, u"save NEW-1"_s};
        // The token may go only after the new identifier has been saved, so a failed save ends the
        // list before clearToken.
        QTest::newRow("new identifier not stored, token kept")
            << Lookup::missing() << QString() << true << false << u"NEW-1"_s
            << QStringList{u"makeID"_s, u"save NEW-1"_s};
        // No save is tried on an unreadable store, even though saveSucceeds is true. The provider
        // alone keeps NEW-1 for later calls.
        QTest::newRow("unreadable store, no older identifier: one new for the run")
            << Lookup::unavailable() << QString() << true << true << u"NEW-1"_s << QStringList{u"makeID"_s};
    }

    void settledIdentifier()
    {
        QFETCH(Lookup, lookup);
        QFETCH(QString, legacy);
        QFETCH(bool, token);
        QFETCH(bool, saveSucceeds);
        QFETCH(QString, identifier);
        QFETCH(QStringList, writes);
        FakeStores stores{.lookup = lookup,
                          .legacy = legacy.isNull() ? std::nullopt : std::optional(legacy),
                          .token = token,
                          .saveSucceeds = saveSucceeds};
        DeviceIDProvider provider(stores.storage());

        QCOMPARE(provider.resolveDeviceID(), identifier);
        // For the row that moves "B" this is legacyID, load, hasToken, save B, removeLegacy; an
        // extra, absent or reordered call fails.
        QCOMPARE(stores.calls, reads + writes);

        stores.calls.clear();
        QCOMPARE(provider.resolveDeviceID(), identifier);
        QCOMPARE(provider.resolveDeviceID(), identifier);
        QCOMPARE(stores.calls, QStringList());
    }

    void unreadableStoreWithOlderIdentifierIsReadAgainEveryCall()
    {
        FakeStores stores{.lookup = Lookup::unavailable(), .legacy = u"B"_s, .token = true};
        DeviceIDProvider provider(stores.storage());
        for (int call = 0; call < 3; ++call)
            QCOMPARE(provider.resolveDeviceID(), u"B"_s);
        // Three calls give nine reads and nothing else: "B" is neither saved nor removed, and the
        // provider does not hold on to it.
        QCOMPARE(stores.calls, reads + reads + reads);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DeviceIdentityTest)

} // namespace tst_deviceidentity

#include "tst_deviceidentity.moc"
