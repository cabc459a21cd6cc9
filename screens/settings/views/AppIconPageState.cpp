#include "screens/settings/views/AppIconPageState.h"

#include "screens/settings/AppIconPictures.h"
#include "screens/settings/AppIconRowLook.h"
#include "screens/settings/AppIconTexts.h"
#include "ui/containers/GadgetListModel.h"

namespace zavelo
{

namespace
{

// What is not taking input while a change runs is drawn faded.
constexpr double fadedOpacity = 0.4;

QString rowHint()
{
    return QStringLiteral("Changes the app icon");
}

QString tileHint()
{
    return QStringLiteral("Keeps this version whatever the Home Screen setting.");
}

/// A value and its hint as assistive technology reads them: "Selected. Changes the app icon".
QString describe(const std::optional<QString> &value, const QString &hint)
{
    return value ? *value + QStringLiteral(". ") + hint : hint;
}

QString address(const QString &resource)
{
    return QStringLiteral("qrc") + resource;
}

AppIconRowContent contentOf(const AppIconOption &option, const AppIconRowLook &look)
{
    AppIconRowContent row;
    row.id = option.name;
    row.selected = look.isSelected;
    row.showsActivity = look.showsActivity;
    row.rowOpacity = look.isDimmed ? fadedOpacity : 1.0;
    row.enabled = look.isEnabled;
    row.failure = look.failure.value_or(QString());
    row.rowDescription = describe(look.accessibilityValue, rowHint());
    row.rowHighlighted = look.highlight.row;
    row.fillOpacity = look.fillOpacity;
    row.lightSelected = look.highlightsPreview(ColorScheme::light);
    row.darkSelected = look.highlightsPreview(ColorScheme::dark);
    row.lightLabel = appIconPreviewLabel(option, ColorScheme::light);
    row.darkLabel = appIconPreviewLabel(option, ColorScheme::dark);
    row.lightDescription = describe(look.previewAccessibilityValue(AppIconAppearance::light), tileHint());
    row.darkDescription = describe(look.previewAccessibilityValue(AppIconAppearance::dark), tileHint());
    row.lightPicture = address(appIconPicture(option, ColorScheme::light));
    row.darkPicture = address(appIconPicture(option, ColorScheme::dark));
    return row;
}

} // namespace

AppIconPageState::AppIconPageState(QObject *parent)
    : QObject(parent)
    , m_rows(new ui::GadgetListModel<AppIconRowContent>(this))
{
}

SettingsModel *AppIconPageState::settings() const
{
    return m_settings;
}

void AppIconPageState::setSettings(SettingsModel *settings)
{
    if (m_settings == settings)
        return;
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (m_settings) {
        for (const auto signal : {&SettingsModel::currentIconChanged,
                                  &SettingsModel::iconReadChanged,
                                  &SettingsModel::changingIconChanged,
                                  &SettingsModel::failedIconChanged})
            connect(m_settings, signal, this, &AppIconPageState::refresh);
        connect(m_settings, &SettingsModel::failedIconChanged, this, &AppIconPageState::announceFailure);
    }
    Q_EMIT settingsChanged();
    refresh();
}

bool AppIconPageState::hasControl() const
{
    return m_settings && m_settings->iconControl();
}

QAbstractItemModel *AppIconPageState::rows() const
{
    return m_rows;
}

int AppIconPageState::appearance() const
{
    return m_look.appearance ? int(appIconAppearances().indexOf(*m_look.appearance)) : -1;
}

bool AppIconPageState::appearanceEnabled() const
{
    return m_look.isEnabled;
}

double AppIconPageState::appearanceOpacity() const
{
    return m_look.isEnabled ? 1.0 : fadedOpacity;
}

QString AppIconPageState::appearanceFailure() const
{
    return m_look.failure.value_or(QString());
}

QStringList AppIconPageState::appearanceLabels() const
{
    QStringList labels;
    for (const auto appearance : appIconAppearances())
        labels << appIconAppearanceLabel(appearance);
    return labels;
}

QString AppIconPageState::announcement() const
{
    return m_announcement;
}

QString AppIconPageState::title()
{
    return QStringLiteral("App Icon");
}

QString AppIconPageState::appearanceHeader()
{
    return QStringLiteral("Appearance");
}

QString AppIconPageState::appearanceFooter()
{
    return QStringLiteral(
        "Applies to the selected icon. Automatic follows your Home Screen setting. Light and Dark keep that version "
        "whatever the setting; with Tinted, the system still tints it. Tap an icon's light or dark version to keep "
        "it; tap its name for Automatic.");
}

QString AppIconPageState::pickerDescription()
{
    return QStringLiteral("Changes which version of the icon shows");
}

void AppIconPageState::appear()
{
    if (m_settings)
        m_settings->refreshIcon();
}

void AppIconPageState::chooseOption(int row)
{
    const auto offered = options();
    if (row < 0 || row >= offered.size())
        return;
    std::ignore = m_settings->setIcon(offered[row].id);
}

void AppIconPageState::choosePreview(int row, bool dark)
{
    const auto offered = options();
    if (row < 0 || row >= offered.size())
        return;
    std::ignore = m_settings->chooseIcon(offered[row], dark ? AppIconAppearance::dark : AppIconAppearance::light);
}

void AppIconPageState::chooseAppearance(int index)
{
    // A picker that shows no version may write none: nothing to do.
    if (!m_settings || index < 0 || index >= appIconAppearances().size())
        return;
    std::ignore = m_settings->chooseAppearance(appIconAppearances()[index]);
}

QList<AppIconOption> AppIconPageState::options() const
{
    return hasControl() ? m_settings->iconControl()->options : QList<AppIconOption>();
}

void AppIconPageState::refresh()
{
    QList<AppIconRowContent> rows;
    AppIconControlLook look;
    if (hasControl()) {
        const auto selection = m_settings->currentChoice();
        for (const auto &option : options()) {
            rows.append(
                contentOf(option,
                          AppIconRowLook::of(option, selection, m_settings->changingIcon(), m_settings->failedIcon())));
        }
        look = AppIconControlLook::of(selection,
                                      m_settings->appearanceTarget(),
                                      m_settings->changingIcon(),
                                      m_settings->failedIcon(),
                                      options());
    }
    m_rows->setRows(std::move(rows));
    if (look == m_look)
        return;
    m_look = look;
    Q_EMIT lookChanged();
}

void AppIconPageState::announceFailure()
{
    const auto &failed = m_settings->failedIcon();
    if (!failed || !hasControl())
        return;
    const auto choice = AppIconChoice::resolve(*failed, options());
    const QString text = appIconFailureText(choice ? choice->appearance : AppIconAppearance::automatic);
    // A screen reader speaks the alert when its name changes: the same failure again is said again.
    if (m_announcement == text) {
        m_announcement.clear();
        Q_EMIT announcementChanged();
    }
    m_announcement = text;
    Q_EMIT announcementChanged();
}

} // namespace zavelo
