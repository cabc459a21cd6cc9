/*
 * Reads and writes the table of unconfirmed positions as one JSON file. load tells three cases
 * apart: a missing file is an empty table, an unreadable one is an error, and an undecodable one
 * is moved aside and then counts as empty. Calls must not overlap, since load also clears leftover
 * temporary files that a running write could still need.
 */
#include "playback/reports/PendingReportFile.h"

#include "core/Json.h"
#include "core/StoredFile.h"
#include "playback/PlayerLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace zavelo
{

namespace
{

// Far beyond any media position, and well inside what a Duration holds: a larger number is damage, not a position.
constexpr double largestSeconds = 1e12;

StorageError failure(const QString &what, const QString &path, const QString &reason)
{
    return StorageError{QStringLiteral("%1 %2: %3").arg(what, path, reason)};
}

} // namespace

void to_json(Json &json, const PendingReportFile::Record &record)
{
    json = Json{{"sourceID", json::write(record.sourceID)}, {"seconds", json::write(record.seconds)}};
}

void from_json(const Json &json, PendingReportFile::Record &record)
{
    record.sourceID = json::require<QString>(json, "sourceID");
    record.seconds = json::require<double>(json, "seconds");
    // One record out of range fails the decoding of the whole table, so load sets aside the file
    // with its good records too. Negative positions within the limit pass.
    if (!std::isfinite(record.seconds) || std::abs(record.seconds) > largestSeconds)
        json::fail(QStringLiteral("A position out of range"));
}

QString PendingReportFile::fileName()
{
    return QStringLiteral("zavelo-pending-reports.json");
}

PendingReportFile::PendingReportFile(const QString &directory)
    : m_path(QDir(directory).filePath(fileName()))
{
}

Result<PendingReportFile::Table, StorageError> PendingReportFile::load() const
{
    // Operations run one at a time, so no write of ours is under way here.
    removeStaleTemporaries(m_path);
    if (!QFileInfo::exists(m_path))
        return Table();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Cannot read"), m_path, file.errorString());
    const auto bytes = file.readAll();
    // readAll reports no error itself. Without this check, a read cut short would look like
    // damaged JSON and a good file would be moved aside.
    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("Cannot read"), m_path, file.errorString());
    // Closed before it may be moved aside, because some platforms refuse to rename an open file.
    file.close();
    auto table = parseJson<Table>(bytes);
    if (table)
        return std::move(table).value();
    auto setAside = setCorruptFileAside();
    // Returning an empty table here would let the caller's next write replace the damaged file
    // still in place.
    if (!setAside)
        return setAside.error();
    return Table();
}

Result<void, StorageError> PendingReportFile::setCorruptFileAside() const
{
    const auto aside = setAsideDamaged(m_path, SetAside::move);
    if (!aside)
        return aside.error();
    qCWarning(playerLog) << "The pending playback reports file could not be decoded and was moved aside as"
                         << aside.value();
    return {};
}

Result<void, StorageError> PendingReportFile::write(const Table &table) const
{
    const auto directory = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(directory))
        return failure(QStringLiteral("Cannot create the folder"), directory, QStringLiteral("mkpath failed"));
    if (table.isEmpty()) {
        QFile::remove(m_path);
        return {};
    }
    // The result is set only on failure, so a true condition means the write didn't succeed.
    if (auto failed = writeFileAtomically(m_path, encodeJson(table)))
        return *failed;
    return {};
}

} // namespace zavelo
