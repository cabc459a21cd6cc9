// Preloaded into the program under test: each time the keyboard focus moves, one line on the error output names the
// item that holds it now, and says whether it takes text:
//
//     zavelo-focus: usernameField text
//
// A step of the program hands its field the focus a while after it came in, later still on a busy machine, and keys
// typed before then reach no field. A field looks the same with or without the focus, so a scenario waits for this
// line before it types, as a person waits for the caret.

#include <QGuiApplication>

#include <cstdio>

namespace
{

void report(QObject *focus)
{
    const QByteArray name = focus && !focus->objectName().isEmpty() ? focus->objectName().toUtf8() : "-";
    const bool takesText = focus && focus->inherits("QQuickTextInput");
    std::fprintf(stderr, "zavelo-focus: %s%s\n", name.constData(), takesText ? " text" : "");
}

void watchFocus()
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::focusObjectChanged, application, report);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFocus)
