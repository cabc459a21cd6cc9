/*
 * Stands in for the package service in updater tests: callers get scripted answers, and what they
 * asked is recorded on the gateway. Each answer waits for one pass of the event loop, so code
 * under test has to cope with a real suspension.
 */
#include "tests/updater/support/FakePackageKit.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QTimer>

namespace zavelo::test
{

namespace
{

/// Every answer comes a turn later, as over the bus.
Task<> nextTurn()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await qCoro(timer).waitForTimeout();
}

class FakeTransaction : public PackageKitTransaction
{
public:
    FakeTransaction(FakeGateway &gateway, int number)
        : m_gateway(gateway)
        , m_number(number)
    {
    }

    Task<TransactionOutcome> run(QStringList hints, TransactionCall call) override
    {
        return runOn(m_gateway, m_number, std::move(hints), std::move(call));
    }
    void cancel() override
    {
        // Only notes the number; a run in progress still goes on to its scripted outcome.
        m_gateway.cancelled.append(m_number);
    }

private:
    // Static, with its arguments held by value, so a suspended run does not depend on the
    // transaction object staying alive. The gateway is a reference and must outlive the run.
    static Task<TransactionOutcome> runOn(FakeGateway &gateway, int number, QStringList hints, TransactionCall call)
    {
        gateway.asked.append({number, hints, call});
        co_await nextTurn();
        // The gate is tested first, since waiting for a signal that has already been sent would
        // never end.
        if (gateway.held == call.method && !gateway.gate.isOpen())
            co_await qCoro(&gateway.gate, &Gate::opened);
        // A method with no scripted outcome succeeds with no packages.
        co_return gateway.outcomes.value(call.method, finished());
    }

    FakeGateway &m_gateway;
    int m_number;
};

} // namespace

bool FakeGateway::isConnected() const
{
    return connected;
}

Task<bool> FakeGateway::isAvailable()
{
    ++availabilityQuestions;
    co_await nextTurn();
    co_return available;
}

Task<CreatedTransaction> FakeGateway::createTransaction()
{
    // Counts refused requests too.
    ++created;
    co_await nextTurn();
    if (refuseTransactions)
        co_return CreatedTransaction{nullptr, QStringLiteral("PackageKit is busy")};
    co_return CreatedTransaction{std::make_shared<FakeTransaction>(*this, created), {}};
}

Task<bool> FakeOwnership::owns(QString package, QString file)
{
    ++questions;
    co_await nextTurn();
    co_return installed &&package == QLatin1String("zavelo") && files.contains(file);
}

TransactionOutcome finished(QList<PackageKitPackage> packages)
{
    return {packagekit::exitSuccess, std::move(packages), {}, {}, false};
}

TransactionOutcome failed(quint32 code, const QString &details)
{
    return {2, {}, code, details, false};
}

} // namespace zavelo::test
