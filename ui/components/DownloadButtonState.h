#pragma once

#include "ui/symbols/ZaveloSymbol.h"
#include "ui/theme/Roles.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// What a download button shows: a transfer under way with its fraction, or one of the settled states. Other
// screens read the captions for their own labels.

namespace zavelo::ui
{

namespace DownloadKindNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(DownloadKind)
enum class DownloadKind { Progress, Idle, WaitingForWiFi, Downloaded, Failed };
Q_ENUM_NS(DownloadKind)
} // namespace DownloadKindNamespace
using DownloadKindNamespace::DownloadKind;

struct DownloadButtonState {
    Q_GADGET
    QML_VALUE_TYPE(downloadButtonState)
    Q_PROPERTY(zavelo::ui::DownloadKindNamespace::DownloadKind kind MEMBER kind)
    Q_PROPERTY(double fraction MEMBER fraction)
public:
    DownloadKind kind = DownloadKind::Idle;
    /// The share downloaded; read only for `progress`.
    double fraction = 0;

    static DownloadButtonState progress(double fraction)
    {
        return {DownloadKind::Progress, fraction};
    }
    static DownloadButtonState settled(DownloadKind kind)
    {
        return {kind, 0};
    }

    /// The state's caption; `waitingCaption` is the one of `waitingForWiFi`.
    QString caption(const QString &waitingCaption) const;

    friend bool operator==(const DownloadButtonState &a, const DownloadButtonState &b)
    {
        return a.kind == b.kind && (a.kind != DownloadKind::Progress || a.fraction == b.fraction);
    }
};

/// The text a compact button shows under a failed download's caption.
inline constexpr QStringView downloadFailedText = u"Download failed";

/// The whole percentage of a transfer: 0 for nothing done, 100 from the whole on, halves away from zero. A
/// fraction that is not a number counts as nothing done, so that no conversion to an integer sees it.
qint64 downloadPercent(double fraction);

/// The share of the ring's circle that its arc covers: never less than 0.02, so that a transfer that has not
/// begun still shows a short arc, and at most the whole circle. Not a number counts as not begun.
double downloadRingTrim(double fraction);

/// The symbol of a settled state, plain or for the glyph box; none for a transfer, which draws its ring.
std::optional<ZaveloSymbol> downloadGlyph(const DownloadButtonState &state, bool boxed);

/// The colour of the glyph, label and caption.
ColorRole downloadForeground(const DownloadButtonState &state, bool disabled);

/// What a screen reader says of the button.
QString downloadAccessibleLabel(const DownloadButtonState &state,
                                const std::optional<QString> &label,
                                const QString &waitingCaption);
QString downloadAccessibleHint(const std::optional<QString> &detail, bool detailHidden);
QString downloadAccessibleValue(const DownloadButtonState &state, bool labelled);

/// The download rules for QML. An optional text is undefined when absent.
class DownloadRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE zavelo::ui::DownloadButtonState progress(double fraction) const;
    Q_INVOKABLE zavelo::ui::DownloadButtonState settled(zavelo::ui::DownloadKindNamespace::DownloadKind kind) const;
    Q_INVOKABLE QString caption(const zavelo::ui::DownloadButtonState &state, const QString &waitingCaption) const;
    Q_INVOKABLE QString failedText() const;
    Q_INVOKABLE double ringTrim(double fraction) const;
    /// The glyph's picture; empty for a transfer.
    Q_INVOKABLE QUrl glyphSource(const zavelo::ui::DownloadButtonState &state, bool boxed) const;
    Q_INVOKABLE zavelo::ui::ColorRoleNamespace::ColorRole foreground(const zavelo::ui::DownloadButtonState &state,
                                                                     bool disabled) const;
    Q_INVOKABLE QString accessibleLabel(const zavelo::ui::DownloadButtonState &state,
                                        const QVariant &label,
                                        const QString &waitingCaption) const;
    Q_INVOKABLE QString accessibleHint(const QVariant &detail, bool detailHidden) const;
    Q_INVOKABLE QString accessibleValue(const zavelo::ui::DownloadButtonState &state, bool labelled) const;
};

} // namespace zavelo::ui
