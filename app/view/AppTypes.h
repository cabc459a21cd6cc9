#pragma once

#include "app/model/AppModel.h"
#include "app/root/RootDecisions.h"
#include "app/root/RootModel.h"
#include "app/root/WindowChrome.h"
#include "screens/home/GreetingModel.h"

#include <QQmlEngine>

// The application's models as the window's views see them. They are built by the application's entry and reach the
// views as required properties.

namespace zavelo::view
{

struct AppModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_UNCREATABLE("built by the application's entry")
};

struct GreetingModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::GreetingModel)
    QML_NAMED_ELEMENT(GreetingModel)
    QML_UNCREATABLE("built by the application model")
};

struct RootModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::RootModel)
    QML_NAMED_ELEMENT(RootModel)
    QML_UNCREATABLE("built by the application's entry")
};

namespace RootForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zavelo::Root)
QML_NAMED_ELEMENT(Root)
} // namespace RootForeign

struct WindowChromeForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::WindowChrome)
    QML_NAMED_ELEMENT(WindowChrome)
    QML_UNCREATABLE("built by the application's entry")
};

} // namespace zavelo::view
