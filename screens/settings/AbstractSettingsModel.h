#pragma once

#include "core/LanguageCode.h"
#include "core/PlaybackSettings.h"
#include "core/async/Task.h"
#include "core/contracts/PreferenceStores.h"
#include "screens/settings/SettingsChange.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

namespace zavelo
{

/// The settings as the application model reads them: loaded once, then answered from memory.
class AbstractSettingsModel : public QObject
{
    Q_OBJECT

public:
    /// The device's preferred languages, each once, in the device's order.
    using DeviceLanguages = std::function<QList<LanguageCode>()>;

    using QObject::QObject;
    ~AbstractSettingsModel() override;

    /// The first call starts the one load of the stored settings; every call awaits that same load.
    virtual Task<> load() = 0;
    virtual PlaybackSettings playback() const = 0;
    virtual DownloadSettings downloads() const = 0;
    virtual HomeSettings home() const = 0;
    virtual QList<LanguageCode> deviceLanguages() const = 0;

Q_SIGNALS:
    void downloadsChanged();
    void homeChanged();
    /// The user changed a group of settings.
    void groupChanged(zavelo::SettingsChange group);
};

} // namespace zavelo
