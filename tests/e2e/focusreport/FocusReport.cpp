// Preloaded into the program under test: each time an item takes the keyboard focus, one line on the error output
// names it and says whether it takes text:
//
//     zavelo-focus: usernameField text
//
// A step of the program hands its field the focus a while after it came in, later still on a busy machine, and keys
// typed before then reach no field. A field looks the same with or without the focus, so a scenario waits for this
// line before it types, as a person waits for the caret. The items' own focus events are watched rather than the
// application's focus object, which stays empty while the window system has not told the window it is active.

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>

namespace
{

class FocusReport : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->inherits("QQuickItem")) {
            const QByteArray name = watched->objectName().isEmpty() ? "-" : watched->objectName().toUtf8();
            const bool takesText = watched->inherits("QQuickTextInput");
            std::fprintf(stderr, "zavelo-focus: %s%s\n", name.constData(), takesText ? " text" : "");
        }
        return false;
    }
};

void watchFocus()
{
    auto *application = QCoreApplication::instance();
    application->installEventFilter(new FocusReport(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFocus)
