#include "playback/PlayerLog.h"

#include <QRegularExpression>

namespace zavelo
{

Q_LOGGING_CATEGORY(playerLog, "dev.brellum.zavelo.player")
Q_LOGGING_CATEGORY(playerFramesLog, "dev.brellum.zavelo.player.frames", QtInfoMsg)

QString redactedForLog(const QString &text)
{
    // Any scheme: mpv also prints the addresses of its own protocols ("lavf://", "ytdl://").
    static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://\S*)"));
    static const QRegularExpression key(QStringLiteral(R"((api_?key|access_?token)=[^&\s"']*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString redacted = text;
    redacted.replace(address, QStringLiteral("<address>"));
    redacted.replace(key, QStringLiteral("\\1=<redacted>"));
    return redacted;
}

} // namespace zavelo
