#pragma once

#include "screens/settings/AppIconControlLook.h"
#include "screens/settings/SettingsModel.h"
#include "screens/settings/views/AppIconRowContent.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

namespace zavelo
{

namespace ui
{
template<class Row>
class GadgetListModel;
}

/// What the App Icon page shows of the settings model's icon state: one row per offered design, the appearance
/// picker, and the failure to announce; and what its taps ask of the model. Without a control the page is empty.
class AppIconPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::SettingsModel *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(bool hasControl READ hasControl NOTIFY settingsChanged)
    /// Roles: the fields of AppIconRowContent.
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    /// The picker's chosen version as an index into `appearanceLabels`; -1 for none.
    Q_PROPERTY(int appearance READ appearance NOTIFY lookChanged)
    Q_PROPERTY(bool appearanceEnabled READ appearanceEnabled NOTIFY lookChanged)
    /// The picker fades while it takes no input.
    Q_PROPERTY(double appearanceOpacity READ appearanceOpacity NOTIFY lookChanged)
    Q_PROPERTY(QString appearanceFailure READ appearanceFailure NOTIFY lookChanged)
    Q_PROPERTY(QStringList appearanceLabels READ appearanceLabels CONSTANT)
    /// The last failure said to assistive technology.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcementChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString appearanceHeader READ appearanceHeader CONSTANT)
    Q_PROPERTY(QString appearanceFooter READ appearanceFooter CONSTANT)
    Q_PROPERTY(QString pickerDescription READ pickerDescription CONSTANT)

public:
    explicit AppIconPageState(QObject *parent = nullptr);

    SettingsModel *settings() const;
    void setSettings(SettingsModel *settings);
    bool hasControl() const;
    QAbstractItemModel *rows() const;
    int appearance() const;
    bool appearanceEnabled() const;
    double appearanceOpacity() const;
    QString appearanceFailure() const;
    QStringList appearanceLabels() const;
    QString announcement() const;
    static QString title();
    static QString appearanceHeader();
    static QString appearanceFooter();
    static QString pickerDescription();

    /// Each time the page is shown: a fresh read of the icon in use.
    Q_INVOKABLE void appear();
    /// A row's name: its design's automatic version.
    Q_INVOKABLE void chooseOption(int row);
    /// A row's light or dark tile: that version, kept.
    Q_INVOKABLE void choosePreview(int row, bool dark);
    /// The picker: the version at `index` of the selected design (the first one while none is).
    Q_INVOKABLE void chooseAppearance(int index);

Q_SIGNALS:
    void settingsChanged();
    void lookChanged();
    void announcementChanged();

private:
    QList<AppIconOption> options() const;
    void refresh();
    void announceFailure();

    QPointer<SettingsModel> m_settings;
    ui::GadgetListModel<AppIconRowContent> *m_rows;
    AppIconControlLook m_look;
    QString m_announcement;
};

} // namespace zavelo
