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

    friend bool operator==(const DownloadButtonState &a, const DownloadButtonState &b)
    {
        return a.kind == b.kind && (a.kind != DownloadKind::Progress || a.fraction == b.fraction);
    }
};

/// The download rules, for QML and C++. An optional text is undefined when absent.
class DownloadRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A transfer under way.
    Q_INVOKABLE static zavelo::ui::DownloadButtonState progress(double fraction);
    Q_INVOKABLE static zavelo::ui::DownloadButtonState settled(zavelo::ui::DownloadKindNamespace::DownloadKind kind);
    /// The state's caption; `waitingCaption` is the one of `waitingForWiFi`. A transfer shows its whole percentage:
    /// 0 for nothing done, 100 from the whole on, halves away from zero.
    Q_INVOKABLE static QString caption(const zavelo::ui::DownloadButtonState &state, const QString &waitingCaption);
    /// The text a compact button shows under a failed download's caption.
    Q_INVOKABLE static QString failedText();
    /// The share of the ring's circle that its arc covers: never less than 0.02, so that a transfer that has not
    /// begun still shows a short arc, and at most the whole circle. Not a number counts as not begun.
    Q_INVOKABLE static double ringTrim(double fraction);
    /// The symbol of a settled state, plain or for the glyph box; none for a transfer, which draws its ring.
    static std::optional<ZaveloSymbol> glyph(const DownloadButtonState &state, bool boxed);
    /// The glyph's picture; empty for a transfer.
    Q_INVOKABLE static QUrl glyphSource(const zavelo::ui::DownloadButtonState &state, bool boxed);
    /// The colour of the glyph, label and caption.
    Q_INVOKABLE static zavelo::ui::ColorRoleNamespace::ColorRole
    foreground(const zavelo::ui::DownloadButtonState &state, bool disabled);
    /// What a screen reader says of the button.
    Q_INVOKABLE static QString
    accessibleLabel(const zavelo::ui::DownloadButtonState &state, const QVariant &label, const QString &waitingCaption);
    Q_INVOKABLE static QString accessibleHint(const QVariant &detail, bool detailHidden);
    Q_INVOKABLE static QString accessibleValue(const zavelo::ui::DownloadButtonState &state, bool labelled);
};

} // namespace zavelo::ui
