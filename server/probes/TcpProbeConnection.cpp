#include "server/probes/TcpProbeConnection.h"

#include <cerrno>

namespace zavelo
{

TcpProbeConnection::TcpProbeConnection(QString host, quint16 port)
    : m_host(std::move(host))
    , m_port(port)
{
}

std::unique_ptr<ProbeConnection> TcpProbeConnection::make(const QString &host, quint16 port)
{
    return std::make_unique<TcpProbeConnection>(host, port);
}

void TcpProbeConnection::start(StateHandler onState)
{
    m_onState = std::move(onState);
    // Queued: the watcher may delete this connection on a verdict, which QAbstractSocket does not survive
    // inside its own signals. The socket is the receiver, so its pending calls die with it.
    QObject::connect(
        &m_socket,
        &QAbstractSocket::stateChanged,
        &m_socket,
        [this](QAbstractSocket::SocketState state) {
            if (state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState)
                report({ConnectionState::Kind::preparing});
            else if (state == QAbstractSocket::ConnectedState)
                report({ConnectionState::Kind::ready});
        },
        Qt::QueuedConnection);
    QObject::connect(
        &m_socket,
        &QAbstractSocket::errorOccurred,
        &m_socket,
        [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::ConnectionRefusedError)
                report({ConnectionState::Kind::waiting, ECONNREFUSED});
            else
                report({ConnectionState::Kind::failed});
        },
        Qt::QueuedConnection);
    m_socket.connectToHost(m_host, m_port);
}

void TcpProbeConnection::cancel()
{
    m_cancelled = true;
    m_socket.abort();
}

void TcpProbeConnection::report(const ConnectionState &state)
{
    if (m_cancelled)
        return;
    // The handler may delete this connection: call a copy.
    const auto onState = m_onState;
    onState(state);
}

} // namespace zavelo
