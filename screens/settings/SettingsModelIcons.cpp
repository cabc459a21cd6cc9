#include "screens/settings/SettingsModel.h"

namespace zavelo
{

namespace
{

Task<> nothingToDo()
{
    co_return;
}

} // namespace

const std::optional<AppIconControl> &SettingsModel::iconControl() const
{
    return m_iconControl;
}

bool SettingsModel::showsIconSection() const
{
    return m_iconControl && m_iconControl->supported();
}

const IconName &SettingsModel::currentIcon() const
{
    return m_currentIcon;
}

bool SettingsModel::iconRead() const
{
    return m_iconRead;
}

const std::optional<IconName> &SettingsModel::changingIcon() const
{
    return m_changingIcon;
}

const std::optional<IconName> &SettingsModel::failedIcon() const
{
    return m_failedIcon;
}

bool SettingsModel::iconFailed() const
{
    return m_failedIcon.has_value();
}

std::optional<AppIconChoice> SettingsModel::currentChoice() const
{
    if (!m_iconRead || !m_iconControl)
        return std::nullopt;
    return AppIconChoice::resolve(m_currentIcon, m_iconControl->options);
}

std::optional<AppIconOption> SettingsModel::appearanceTarget() const
{
    if (const auto choice = currentChoice())
        return choice->option;
    if (m_iconControl && !m_iconControl->options.isEmpty())
        return m_iconControl->options.first();
    return std::nullopt;
}

std::optional<QString> SettingsModel::currentIconName() const
{
    const auto choice = currentChoice();
    return choice ? std::optional(choice->option.name) : std::nullopt;
}

void SettingsModel::refreshIcon()
{
    if (m_changingIcon || !m_iconControl)
        return;
    setCurrentIcon(m_iconControl->current());
    setIconRead(true);
}

Task<> SettingsModel::setIcon(IconName name)
{
    return applyIcon(this, std::move(name));
}

Task<> SettingsModel::applyIcon(QPointer<SettingsModel> model, IconName name)
{
    if (!model->m_iconControl || model->m_changingIcon)
        co_return;
    model->refreshIcon();
    // The icon already in use: an earlier failure stays on show.
    if (model->m_currentIcon == name)
        co_return;
    model->setFailedIcon(std::nullopt);
    model->setChangingIcon(name);
    // The model, and the control it holds, may be gone when the platform answers: the wait keeps its own copy.
    const auto control = *model->m_iconControl;
    const auto applied = co_await control.set(name);
    if (!model)
        co_return;
    const IconName current = control.current();
    model->setCurrentIcon(current);
    // The platform's error text is not shown; what counts is whether the requested icon is in use now.
    if (!applied.ok() && current != name)
        model->setFailedIcon(name);
    model->setChangingIcon(std::nullopt);
}

Task<> SettingsModel::chooseIcon(const AppIconOption &option, AppIconAppearance appearance)
{
    return setIcon(option.iconName(appearance));
}

Task<> SettingsModel::chooseAppearance(AppIconAppearance appearance)
{
    refreshIcon();
    if (const auto target = appearanceTarget())
        return setIcon(target->iconName(appearance));
    return nothingToDo();
}

void SettingsModel::setCurrentIcon(const IconName &icon)
{
    if (m_currentIcon == icon)
        return;
    m_currentIcon = icon;
    Q_EMIT currentIconChanged();
}

void SettingsModel::setIconRead(bool read)
{
    if (m_iconRead == read)
        return;
    m_iconRead = read;
    Q_EMIT iconReadChanged();
}

void SettingsModel::setChangingIcon(const std::optional<IconName> &icon)
{
    if (m_changingIcon == icon)
        return;
    m_changingIcon = icon;
    Q_EMIT changingIconChanged();
}

void SettingsModel::setFailedIcon(const std::optional<IconName> &icon)
{
    if (m_failedIcon == icon)
        return;
    m_failedIcon = icon;
    Q_EMIT failedIconChanged();
}

} // namespace zavelo
