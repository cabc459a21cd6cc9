#pragma once

// A scripted package manager for the updater's tests: the daemon answers each method with the outcome the test set
// (success without packages when none is set) and holds the transactions of one method until the test opens the
// gate; the package database says whether our package installed the program.

#include "updater/PackageKitGateway.h"
#include "updater/PackageOwnership.h"

#include <QMap>
#include <QObject>

namespace zavelo::test
{

/// Finished's exit value of a transaction cancelled, by us or another program.
constexpr quint32 exitCancelled = 3;
/// ErrorCode's value when the administrator's approval was refused or not given.
constexpr quint32 errorNotAuthorized = 48;

/// What the updater asked of one transaction.
struct Asked {
    int transaction = 0;
    QStringList hints;
    TransactionCall call;
};

/// Lets the held transactions end, those waiting now and those that come later.
class Gate : public QObject
{
    Q_OBJECT

public:
    bool isOpen() const
    {
        return m_open;
    }
    void open()
    {
        m_open = true;
        Q_EMIT opened();
    }

Q_SIGNALS:
    void opened();

private:
    bool m_open = false;
};

class FakeGateway : public PackageKitGateway
{
public:
    bool isConnected() const override;
    Task<bool> isAvailable() override;
    Task<CreatedTransaction> createTransaction() override;

    bool connected = true;
    bool available = true;
    bool refuseTransactions = false;
    QMap<TransactionCall::Method, TransactionOutcome> outcomes;
    std::optional<TransactionCall::Method> held;
    Gate gate;
    int availabilityQuestions = 0;
    int created = 0;
    QList<Asked> asked;
    QList<int> cancelled;
};

class FakeOwnership : public PackageOwnership
{
public:
    Task<bool> owns(QString package, QString file) override;

    bool installed = true;
    QStringList files{QStringLiteral("/usr/bin/zavelo")};
    int questions = 0;
};

/// A transaction that finished well, with these packages.
TransactionOutcome finished(QList<PackageKitPackage> packages = {});
/// A transaction that failed with this ErrorCode.
TransactionOutcome failed(quint32 code, const QString &details);

} // namespace zavelo::test
