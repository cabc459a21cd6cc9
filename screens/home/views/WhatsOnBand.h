#pragma once

#include "screens/livetv/ChannelList.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class HomeModel;

/// The home model's band of live channels as the home page shows it: the channels on now as rows kept by
/// channel id, the moment their programmes are judged at, and the favourite switch.
class WhatsOnBand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A HomeModel.
    Q_PROPERTY(QObject *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(zavelo::ChannelList *channels READ channels CONSTANT)
    /// The band's last read, not the wall clock.
    Q_PROPERTY(QDateTime moment READ moment NOTIFY momentChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit WhatsOnBand(QObject *parent = nullptr);

    QObject *home() const;
    void setHome(QObject *home);
    ChannelList *channels() const;
    QDateTime moment() const;
    static QString title();

    /// Flips the channel's favourite; the home model puts it back when the server refuses.
    Q_INVOKABLE void toggleFavorite(const QVariant &channel);

Q_SIGNALS:
    void homeChanged();
    void momentChanged();

private:
    void syncChannels();

    QPointer<HomeModel> m_home;
    ChannelList *m_channels;
};

} // namespace zavelo
