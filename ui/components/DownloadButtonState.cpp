#include "ui/components/DownloadButtonState.h"
#include "ui/components/OptionalText.h"

#include <cmath>

namespace zavelo::ui
{

namespace
{

// A fraction that is not a number counts as nothing done, so that no conversion to an integer sees it.
qint64 percent(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0)
        return 0;
    return std::llround(std::min(fraction, 1.0) * 100);
}

} // namespace

DownloadButtonState DownloadRules::progress(double fraction)
{
    return {DownloadKind::Progress, fraction};
}

DownloadButtonState DownloadRules::settled(DownloadKind kind)
{
    return {kind, 0};
}

QString DownloadRules::caption(const DownloadButtonState &state, const QString &waitingCaption)
{
    switch (state.kind) {
    case DownloadKind::Progress:
        return QStringLiteral("Downloading %1%").arg(percent(state.fraction));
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

QString DownloadRules::failedText()
{
    return QStringLiteral("Download failed");
}

double DownloadRules::ringTrim(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0.02)
        return 0.02;
    return std::min(fraction, 1.0);
}

std::optional<ZaveloSymbol> DownloadRules::glyph(const DownloadButtonState &state, bool boxed)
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

QUrl DownloadRules::glyphSource(const DownloadButtonState &state, bool boxed)
{
    const auto symbol = glyph(state, boxed);
    return symbol ? ZaveloSymbols::symbolSource(*symbol) : QUrl();
}

ColorRole DownloadRules::foreground(const DownloadButtonState &state, bool disabled)
{
    if (disabled)
        return ColorRole::ContentDisabled;
    return state.kind == DownloadKind::Downloaded ? ColorRole::Accent : ColorRole::ContentPrimary;
}

QString
DownloadRules::accessibleLabel(const DownloadButtonState &state, const QVariant &label, const QString &waitingCaption)
{
    return optionalText(label).value_or(caption(state, waitingCaption));
}

QString DownloadRules::accessibleHint(const QVariant &detail, bool detailHidden)
{
    const std::optional<QString> text = optionalText(detail);
    return text && !detailHidden ? *text : QString();
}

QString DownloadRules::accessibleValue(const DownloadButtonState &state, bool labelled)
{
    if (state.kind == DownloadKind::Progress)
        return QStringLiteral("Downloading, tap to cancel");
    if (state.kind == DownloadKind::Failed && !labelled)
        return failedText();
    return {};
}

} // namespace zavelo::ui
