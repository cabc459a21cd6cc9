#pragma once

#include "screens/settings/SettingsModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

namespace zavelo
{

/// The options of a settings page that picks one value out of a short fixed list: each option's title, its
/// explanation (empty for none) and whether it is the stored value. The marks follow the model, so they move when
/// its first load lands after the page was shown.
class SettingsChoiceList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::SettingsModel *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)

public:
    enum class Kind { subtitles, segmentSkip };
    Q_ENUM(Kind)

    using QObject::QObject;

    SettingsModel *settings() const;
    void setSettings(SettingsModel *settings);
    Kind kind() const;
    void setKind(Kind kind);
    QString title() const;
    /// One map per option, in the page's order: `title`, `detail`, `selected`.
    QVariantList options() const;

    /// Stores the option at `index`, even when it is already the stored one.
    Q_INVOKABLE void choose(int index);
    /// Makes sure the stored values are read.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void settingsChanged();
    void kindChanged();
    void optionsChanged();

private:
    QPointer<SettingsModel> m_settings;
    Kind m_kind = Kind::subtitles;
};

} // namespace zavelo
