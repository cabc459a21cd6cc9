#include "ui/components/DownloadButtonState.h"
#include "ui/components/OptionalText.h"

#include <cmath>

namespace zavelo::ui
{

QString DownloadButtonState::caption(const QString &waitingCaption) const
{
    switch (kind) {
    case DownloadKind::Progress:
        return QStringLiteral("Downloading %1%").arg(downloadPercent(fraction));
    case DownloadKind::Idle:
        return QStringLiteral("Download");
    case DownloadKind::WaitingForWiFi:
        return waitingCaption;
    case DownloadKind::Downloaded:
        return QStringLiteral("Downloaded");
    case DownloadKind::Failed:
        return QStringLiteral("Retry Download");
    }
    return {};
}

qint64 downloadPercent(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0)
        return 0;
    return std::llround(std::min(fraction, 1.0) * 100);
}

double downloadRingTrim(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0.02)
        return 0.02;
    return std::min(fraction, 1.0);
}

std::optional<ZaveloSymbol> downloadGlyph(const DownloadButtonState &state, bool boxed)
{
    switch (state.kind) {
    case DownloadKind::Progress:
        return std::nullopt;
    case DownloadKind::Idle:
        return ZaveloSymbol::Download;
    case DownloadKind::WaitingForWiFi:
        return boxed ? ZaveloSymbol::WaitingCircle : ZaveloSymbol::WaitingForWiFi;
    case DownloadKind::Downloaded:
        return ZaveloSymbol::DownloadedMark;
    case DownloadKind::Failed:
        return boxed ? ZaveloSymbol::RetryCircle : ZaveloSymbol::Retry;
    }
    return std::nullopt;
}

ColorRole downloadForeground(const DownloadButtonState &state, bool disabled)
{
    if (disabled)
        return ColorRole::ContentDisabled;
    return state.kind == DownloadKind::Downloaded ? ColorRole::Accent : ColorRole::ContentPrimary;
}

QString downloadAccessibleLabel(const DownloadButtonState &state,
                                const std::optional<QString> &label,
                                const QString &waitingCaption)
{
    return label ? *label : state.caption(waitingCaption);
}

QString downloadAccessibleHint(const std::optional<QString> &detail, bool detailHidden)
{
    return detail && !detailHidden ? *detail : QString();
}

QString downloadAccessibleValue(const DownloadButtonState &state, bool labelled)
{
    if (state.kind == DownloadKind::Progress)
        return QStringLiteral("Downloading, tap to cancel");
    if (state.kind == DownloadKind::Failed && !labelled)
        return downloadFailedText.toString();
    return {};
}

DownloadButtonState DownloadRules::progress(double fraction) const
{
    return DownloadButtonState::progress(fraction);
}

DownloadButtonState DownloadRules::settled(DownloadKind kind) const
{
    return DownloadButtonState::settled(kind);
}

QString DownloadRules::caption(const DownloadButtonState &state, const QString &waitingCaption) const
{
    return state.caption(waitingCaption);
}

QString DownloadRules::failedText() const
{
    return downloadFailedText.toString();
}

double DownloadRules::ringTrim(double fraction) const
{
    return downloadRingTrim(fraction);
}

QUrl DownloadRules::glyphSource(const DownloadButtonState &state, bool boxed) const
{
    const auto glyph = downloadGlyph(state, boxed);
    return glyph ? symbolSource(symbolImageName(*glyph)) : QUrl();
}

ColorRole DownloadRules::foreground(const DownloadButtonState &state, bool disabled) const
{
    return downloadForeground(state, disabled);
}

QString DownloadRules::accessibleLabel(const DownloadButtonState &state,
                                       const QVariant &label,
                                       const QString &waitingCaption) const
{
    return downloadAccessibleLabel(state, optionalText(label), waitingCaption);
}

QString DownloadRules::accessibleHint(const QVariant &detail, bool detailHidden) const
{
    return downloadAccessibleHint(optionalText(detail), detailHidden);
}

QString DownloadRules::accessibleValue(const DownloadButtonState &state, bool labelled) const
{
    return downloadAccessibleValue(state, labelled);
}

} // namespace zavelo::ui
