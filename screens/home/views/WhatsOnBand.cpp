/*
 * Links the home's live channels to a view: it keeps one ChannelList and updates it when the
 * home's loaded channels change or another home is set. The moment is read from the home on
 * demand, and favorite changes are passed back to the home.
 */
#include "screens/home/views/WhatsOnBand.h"

#include "screens/home/HomeModel.h"

#include <QtQml/qqmlextensionplugin.h>
#include <tuple>

namespace zavelo
{

WhatsOnBand::WhatsOnBand(QObject *parent)
    : QObject(parent)
    , m_channels(new ChannelList(this))
{
}

QObject *WhatsOnBand::home() const
{
    return m_home;
}

void WhatsOnBand::setHome(QObject *home)
{
    auto *model = qobject_cast<HomeModel *>(home);
    if (m_home == model)
        return;
    if (m_home)
        disconnect(m_home, nullptr, this, nullptr);
    m_home = model;
    if (model) {
        connect(model, &HomeModel::whatsOnLoadedChanged, this, &WhatsOnBand::syncChannels);
        connect(model, &HomeModel::whatsOnMomentChanged, this, &WhatsOnBand::momentChanged);
    }
    // Runs before homeChanged, so whoever reacts to that signal finds the list already synced to
    // the new home.
    syncChannels();
    Q_EMIT homeChanged();
    Q_EMIT momentChanged();
}

ChannelList *WhatsOnBand::channels() const
{
    return m_channels;
}

QDateTime WhatsOnBand::moment() const
{
    return m_home ? m_home->whatsOnMoment().toDateTime() : QDateTime();
}

QString WhatsOnBand::title()
{
    return QStringLiteral("What's on");
}

void WhatsOnBand::toggleFavorite(const QVariant &channel)
{
    // A value that cannot become a Channel is dropped without a call; the result of the toggle is
    // deliberately unused.
    if (m_home && channel.canConvert<Channel>())
        std::ignore = m_home->toggleFavorite(channel.value<Channel>());
}

void WhatsOnBand::syncChannels()
{
    m_channels->apply(m_home ? m_home->whatsOnLoaded() : QList<Channel>());
}

} // namespace zavelo
