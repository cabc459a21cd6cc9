#include "screens/settings/AppIconRowLook.h"

#include "screens/settings/AppIconTexts.h"

namespace zavelo
{

AppIconRowLook AppIconRowLook::of(const AppIconOption &option,
                                  const std::optional<AppIconChoice> &selection,
                                  const std::optional<IconName> &changing,
                                  const std::optional<IconName> &failed)
{
    AppIconRowLook look;
    look.isSelected = selection && selection->option == option;
    const bool isTarget = changing && option.contains(*changing);
    look.showsActivity = isTarget;
    look.isDimmed = changing && !isTarget;
    look.isEnabled = !changing;
    if (failed) {
        if (const auto choice = AppIconChoice::resolve(*failed, {option})) {
            look.failedAppearance = choice->appearance;
            look.failure = appIconFailureText(choice->appearance);
        }
    }
    look.highlight =
        AppIconHighlight::of(look.isSelected, selection ? selection->appearance : AppIconAppearance::automatic);
    look.fillOpacity = changing && !isTarget && look.highlight.row ? 0.4 : 1.0;
    if (isTarget)
        look.accessibilityValue = appIconChangingText();
    else if (look.failedAppearance == AppIconAppearance::automatic)
        look.accessibilityValue = look.failure;
    else if (look.isSelected)
        look.accessibilityValue = appIconSelectedText(selection->appearance);
    return look;
}

std::optional<QString> AppIconRowLook::previewAccessibilityValue(AppIconAppearance version) const
{
    if (failedAppearance == version)
        return failure;
    if (version == AppIconAppearance::light && highlightsPreview(ColorScheme::light))
        return appIconSelectedText(AppIconAppearance::automatic);
    if (version == AppIconAppearance::dark && highlightsPreview(ColorScheme::dark))
        return appIconSelectedText(AppIconAppearance::automatic);
    return std::nullopt;
}

bool AppIconRowLook::highlightsPreview(ColorScheme scheme) const
{
    return highlight.preview == scheme;
}

} // namespace zavelo
