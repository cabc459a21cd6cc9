#pragma once

#include "server/probes/ProbeConnection.h"

#include <QTcpSocket>

namespace zavelo
{

/// A probe connection over QTcpSocket. Looking up the host and connecting are `preparing`, connected is
/// `ready`; a refused connection is `waiting` with ECONNREFUSED, as the Network framework reports it (it waits
/// for a better path rather than failing); every other socket error is `failed` without a POSIX error, as the
/// rules tell only a refusal apart.
class TcpProbeConnection final : public ProbeConnection
{
public:
    TcpProbeConnection(QString host, quint16 port);

    static std::unique_ptr<ProbeConnection> make(const QString &host, quint16 port);

    void start(StateHandler onState) override;
    void cancel() override;

private:
    void report(const ConnectionState &state);

    QString m_host;
    quint16 m_port;
    StateHandler m_onState;
    bool m_cancelled = false;
    QTcpSocket m_socket;
};

} // namespace zavelo
