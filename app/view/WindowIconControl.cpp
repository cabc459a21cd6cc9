#include "app/view/WindowIconControl.h"

#include "screens/settings/AppIconPictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPointer>

namespace zavelo
{

namespace
{

const QString iconKey = QStringLiteral("windowIconName");

} // namespace

WindowIconControl::WindowIconControl(std::shared_ptr<PreferenceFile> defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(std::move(defaults))
{
    show(current());
    connect(&m_scheme, &DesktopColorScheme::schemeChanged, this, [this] {
        show(current());
    });
}

AppIconControl WindowIconControl::control()
{
    const QPointer<WindowIconControl> self(this);
    return AppIconControl{
        AppIconOption::all(),
        [self] {
            return self && self->supported();
        },
        [self] {
            return self ? self->current() : IconName();
        },
        [self](IconName name) {
            return apply(self, std::move(name));
        },
    };
}

Task<Result<void>> WindowIconControl::apply(QPointer<WindowIconControl> self, IconName name)
{
    // Nothing to wait for: Qt has changed the windows' icons when setWindowIcon returns. The settings model keeps
    // no error text, only whether the icon in use is the one it asked for, so any error kind serves.
    co_return self ? self->set(name) : Result<void>(ZaveloError::unreachable());
}

bool WindowIconControl::supported() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

IconName WindowIconControl::current() const
{
    return m_defaults->string(iconKey);
}

Result<void> WindowIconControl::set(const IconName &name)
{
    if (!show(name))
        return ZaveloError::unreachable();
    if (name)
        m_defaults->set(iconKey, *name);
    else
        m_defaults->remove(iconKey);
    return Result<void>::success();
}

bool WindowIconControl::show(const IconName &name)
{
    const auto picture = appIconPictureOf(name, m_scheme.scheme(), AppIconOption::all());
    if (!picture)
        return false;
    const QIcon icon(*picture);
    if (icon.pixmap(64).isNull())
        return false;
    // Qt hands the new icon to every top-level window that has none of its own.
    QGuiApplication::setWindowIcon(icon);
    return true;
}

} // namespace zavelo
