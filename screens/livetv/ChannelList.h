#pragma once

#include "core/LiveTV.h"

#include <QAbstractListModel>
#include <QDateTime>

namespace zavelo
{

/// Channels as list rows that follow a new list by channel id: a channel that stays keeps its row (moved where
/// the new list puts it, its data changed in place), so a view keeps its delegates, focus and scroll place. A
/// list may hold one id more than once; the copies are told apart by their order.
class ChannelList : public QAbstractListModel
{
    Q_OBJECT
    /// The number of rows, for the pages that show a section only while it has channels.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    /// Grows with every change of the list, so that a view that reads channels by index reads them again.
    Q_PROPERTY(int revision READ revision NOTIFY channelsChanged)

public:
    enum Role { channelIDRole = Qt::UserRole + 1, channelRole, favoriteRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<Channel> &channels() const;
    /// Moves, inserts, removes and changes rows until they are `channels`; never a reset.
    void apply(const QList<Channel> &channels);

    int revision() const;
    /// The channel of a row (a Channel), undefined outside the list.
    Q_INVOKABLE QVariant channelAt(int row) const;
    /// The channel whose card needs the most room at `now`, the placeholder channel without channels: the one a
    /// grid sizes its rows by.
    Q_INVOKABLE QVariant tallest(const QDateTime &now) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void channelsChanged();

private:
    QList<Channel> m_channels;
    int m_revision = 0;
};

} // namespace zavelo
