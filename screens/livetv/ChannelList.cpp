/*
 * Turns one list of channels into another by single-row removals, insertions, moves and data
 * changes. Rows are matched by id and occurrence, and while apply() runs, a list of keys is edited
 * in step with m_channels so that one index fits both. The list's own signals go out last, once
 * the rows are final.
 */
#include "screens/livetv/ChannelList.h"

#include "screens/livetv/LiveTVCopy.h"

#include <QHash>
#include <utility>

namespace zavelo
{

namespace
{

/// A channel's id with how many earlier rows carry the same id.
using RowKey = std::pair<QString, int>;

// The count is read before it grows, so the ids a, b, a give (a, 0), (b, 0), (a, 1) and no key
// occurs twice.
QList<RowKey> keysOf(const QList<Channel> &channels)
{
    QHash<QString, int> seen;
    QList<RowKey> keys;
    keys.reserve(channels.size());
    for (const auto &channel : channels)
        keys.append({channel.id, seen[channel.id]++});
    return keys;
}

} // namespace

const QList<Channel> &ChannelList::channels() const
{
    return m_channels;
}

void ChannelList::apply(const QList<Channel> &channels)
{
    if (m_channels == channels)
        return;
    const qsizetype countBefore = m_channels.size();
    const QList<RowKey> wanted = keysOf(channels);
    QHash<RowKey, qsizetype> wantedAt;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        wantedAt.insert(wanted.at(i), i);

    // Rows whose channel left go first, from the end so the indexes still to visit hold.
    QList<RowKey> current = keysOf(m_channels);
    for (qsizetype row = current.size() - 1; row >= 0; --row) {
        if (wantedAt.contains(current.at(row)))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_channels.removeAt(row);
        current.removeAt(row);
        endRemoveRows();
    }

    // Rows before `target` are final, so the search starts there. Going from a, b, c to c, a: b is
    // already removed, c moves from 1 to 0, and a then matches in place.
    for (qsizetype target = 0; target < wanted.size(); ++target) {
        const RowKey &key = wanted.at(target);
        qsizetype from = target;
        while (from < current.size() && current.at(from) != key)
            ++from;
        if (from == current.size()) {
            beginInsertRows({}, int(target), int(target));
            m_channels.insert(target, channels.at(target));
            current.insert(target, key);
            endInsertRows();
            continue;
        }
        if (from != target) {
            // The row moves up, so `target` is the destination as it stands; for a move down,
            // beginMoveRows would want the index after the final place.
            beginMoveRows({}, int(from), int(from), {}, int(target));
            m_channels.move(from, target);
            current.move(from, target);
            endMoveRows();
        }
        // The key covers only the id and its occurrence, so a matched row may still hold old
        // details.
        if (m_channels.at(target) != channels.at(target)) {
            m_channels[target] = channels.at(target);
            const QModelIndex changed = index(int(target));
            Q_EMIT dataChanged(changed, changed);
        }
    }
    if (m_channels.size() != countBefore)
        Q_EMIT countChanged();
    ++m_revision;
    Q_EMIT channelsChanged();
}

int ChannelList::revision() const
{
    return m_revision;
}

QVariant ChannelList::channelAt(int row) const
{
    if (row < 0 || row >= m_channels.size())
        return {};
    return QVariant::fromValue(m_channels.at(row));
}

QVariant ChannelList::tallest(const QDateTime &now) const
{
    return QVariant::fromValue(LiveTVCopy::tallestChannel(m_channels, Instant::fromDateTime(now)));
}

int ChannelList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_channels.size());
}

QVariant ChannelList::data(const QModelIndex &index, int role) const
{
    // Also turns down rows past the end and indexes of another model, which keeps the at() below
    // in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Channel &channel = m_channels.at(index.row());
    switch (role) {
    case channelIDRole:
        return channel.id;
    case channelRole:
        return QVariant::fromValue(channel);
    case favoriteRole:
        return channel.isFavorite;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelList::roleNames() const
{
    return {{channelIDRole, "channelID"}, {channelRole, "channel"}, {favoriteRole, "isFavorite"}};
}

} // namespace zavelo
