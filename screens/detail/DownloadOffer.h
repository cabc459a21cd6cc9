#pragma once

#include <QMetaType>
#include <QObject>

namespace zavelo
{

/// Why a title cannot be downloaded: its copy only plays as a stream the server converts, or cannot play here
/// at all.
enum class UnsupportedDownloadReason { streamOnly, cannotPlay };

/// What a title page offers for downloading the title.
class DownloadOffer
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind)
    Q_PROPERTY(bool streamOnly READ streamOnly)

public:
    enum class Kind { none, available, unsupported };
    Q_ENUM(Kind)

    DownloadOffer() = default;

    static DownloadOffer none()
    {
        return DownloadOffer(Kind::none);
    }
    static DownloadOffer available()
    {
        return DownloadOffer(Kind::available);
    }
    static DownloadOffer unsupported(UnsupportedDownloadReason reason)
    {
        DownloadOffer offer(Kind::unsupported);
        offer.m_reason = reason;
        return offer;
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// Meaningful only for `unsupported`.
    UnsupportedDownloadReason reason() const
    {
        return m_reason;
    }
    bool streamOnly() const
    {
        return m_kind == Kind::unsupported && m_reason == UnsupportedDownloadReason::streamOnly;
    }

    friend bool operator==(const DownloadOffer &a, const DownloadOffer &b)
    {
        return a.m_kind == b.m_kind && (a.m_kind != Kind::unsupported || a.m_reason == b.m_reason);
    }

private:
    explicit DownloadOffer(Kind kind)
        : m_kind(kind)
    {
    }

    Kind m_kind = Kind::none;
    UnsupportedDownloadReason m_reason = UnsupportedDownloadReason::streamOnly;
};

} // namespace zavelo
