#include "updater/DpkgOwnership.h"

#include <QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

namespace zavelo
{

namespace
{

/// What the program wrote when it ended well in time; none when it did not start, failed or took too long.
Task<std::optional<QString>> query(QString program, QStringList arguments, std::chrono::milliseconds limit)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    // dpkg translates its messages; the status word and the paths stay as they are, but nothing else should vary.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    // QCoro 0.8 never answers the start of a program that is not there: look for it first.
    const auto found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        co_return std::nullopt;
    process.start(found, arguments, QIODevice::ReadOnly);
    const bool finished = co_await qCoro(process).waitForFinished(limit);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        co_return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return std::nullopt;
    co_return QString::fromLocal8Bit(process.readAllStandardOutput());
}

Task<bool> ask(QString program, std::chrono::milliseconds limit, QString package, QString file)
{
    const QStringList statusQuery{QStringLiteral("-W"),
                                  QStringLiteral("-f"),
                                  QStringLiteral("${db:Status-Status}"),
                                  package};
    const auto status = co_await query(program, statusQuery, limit);
    if (!status || status->trimmed() != QLatin1String("installed"))
        co_return false;
    const QStringList filesQuery{QStringLiteral("-L"), package};
    const auto files = co_await query(program, filesQuery, limit);
    co_return files && files->split(u'\n').contains(file);
}

} // namespace

DpkgOwnership::DpkgOwnership(QString program, std::chrono::milliseconds limit)
    : m_program(std::move(program))
    , m_limit(limit)
{
}

Task<bool> DpkgOwnership::owns(QString package, QString file)
{
    return ask(m_program, m_limit, std::move(package), std::move(file));
}

} // namespace zavelo
