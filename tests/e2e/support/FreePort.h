#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace zavelo
{

/// A port on which nothing listens now: a saved server there is out of reach until a test listens on it.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace zavelo
