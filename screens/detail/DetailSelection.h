#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace zavelo
{

/// A one-shot request to a title page: bring an episode row, or a season, into view.
class DetailFocusRequest
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind)
    Q_PROPERTY(QString id READ id)

public:
    enum class Kind { episode, season };
    Q_ENUM(Kind)

    DetailFocusRequest() = default;
    DetailFocusRequest(Kind kind, QString id)
        : m_kind(kind)
        , m_id(std::move(id))
    {
    }

    Kind kind() const
    {
        return m_kind;
    }
    QString id() const
    {
        return m_id;
    }

    friend bool operator==(const DetailFocusRequest &, const DetailFocusRequest &) = default;

private:
    Kind m_kind = Kind::season;
    QString m_id;
};

/// The season or episode that the browse model asked a show's page to open once the show has loaded.
struct DetailPendingSelection {
    std::optional<QString> seasonID;
    std::optional<qint64> seasonNumber;
    std::optional<QString> episodeID;

    friend bool operator==(const DetailPendingSelection &, const DetailPendingSelection &) = default;
};

} // namespace zavelo
