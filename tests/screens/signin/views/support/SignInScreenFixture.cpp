/*
 * Runs the real sign-in model, controller and QML screen against a fake server on the loopback
 * interface. show() builds them in dependency order: the model, the controller on a plain pointer
 * to it, then the view, which receives the controller as a property. It has to run before the
 * accessors and helpers, which dereference those objects unchecked. Timers move only when a test
 * advances the shared manual clock, while server replies need the real event loop to run.
 */
#include "tests/screens/signin/views/support/SignInScreenFixture.h"

#include "screens/signin/MemoryLocalNetworkAskedStore.h"
#include "server/JellyfinClient.h"
#include "server/transport/DefaultLoader.h"
#include "ui/environment/ZaveloEnvironment.h"

namespace zavelo::test
{

namespace
{

Task<bool> answer(bool value)
{
    co_return value;
}

/// Waits out the probe's limit and reports no grant, as a local network that never answers.
Task<bool> noGrant(std::shared_ptr<Clock> clock)
{
    // This sleep is on the manual clock, so it ends only once a test has advanced time by 60
    // seconds; the answer is false however it ends.
    const bool slept = co_await clock->sleep(Duration::seconds(60));
    Q_UNUSED(slept);
    co_return false;
}

} // namespace

SignInScreenFixture::SignInScreenFixture()
{
    server.addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::nullopt});
    server.setServerName(QStringLiteral("Den"));
    if (!server.listen())
        qWarning("the fake server did not listen");
}

SignInScreenFixture::~SignInScreenFixture()
{
    // Users go before what they point to: the QML screen holds the controller, and the controller
    // holds the model.
    m_view.reset();
    m_controller.reset();
    m_model.reset();
}

bool SignInScreenFixture::show(const Options &options)
{
    SignInModelSetup setup;
    setup.address = options.address;
    m_platform = options.platform;
    setup.platform = options.platform;
    // Other platforms keep the device that the setup starts with.
    if (options.platform == ZaveloPlatform::Desktop)
        setup.device = SignInDevice::desktop;
    // After a "not yet", advancing the clock by two seconds is enough to bring the next poll.
    setup.quickConnectPollInterval = Duration::seconds(2);
    setup.pause = [clock = clock](Duration duration) {
        return clock->sleep(duration);
    };
    setup.clock = clock;
    setup.uptime = [] {
        return 1000.0;
    };
    // Asked before: the loopback server is on the local network, and this system never asks.
    setup.localNetworkAsked = std::make_shared<MemoryLocalNetworkAskedStore>(true);
    setup.awaitLocalNetworkGrant = [clock = clock](QUrl) {
        return noGrant(clock);
    };
    m_model = std::make_unique<SignInModel>(std::move(setup));
    QObject::connect(m_model.get(), &SignInModel::signedIn, [this](const Session &session) {
        signedIn.append(session);
    });
    // Both probes read the fixture's flags when they are called, so a test can change offline or
    // localNetworkDenied even after show().
    auto factory = [this](QUrl url) -> std::shared_ptr<AccountService> {
        return std::make_shared<JellyfinClient>(
            std::move(url),
            std::nullopt,
            QStringLiteral("device-1"),
            QStringLiteral("test-desk"),
            QStringLiteral("0.1.0"),
            [] {
                return Instant{};
            },
            [this](QUrl, double) {
                return answer(localNetworkDenied);
            },
            [this](double) {
                return answer(offline);
            },
            defaultLoader(m_network));
    };
    m_controller =
        std::make_unique<SignInScreenController>(m_model.get(),
                                                 options.makeAccount ? options.makeAccount : std::move(factory),
                                                 clock);
    m_view = std::make_unique<ViewHarness>(options.windowSize);
    const QVariantMap properties{{QStringLiteral("controller"), QVariant::fromValue(m_controller.get())}};
    QQuickItem *root =
        m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Screens/SignIn/SignInScreen.qml")), properties);
    if (!root) {
        qWarning().noquote() << m_view->warnings().join(u'\n');
        return false;
    }
    // The environment is reached through the root item, so the theme can only be set after
    // loading; waiting for the frame comes last so that it follows the change.
    if (options.platform == ZaveloPlatform::Television)
        ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
    return m_view->waitForFrame();
}

SignInModel &SignInScreenFixture::model()
{
    return *m_model;
}

SignInScreenController &SignInScreenFixture::controller()
{
    return *m_controller;
}

ViewHarness &SignInScreenFixture::view()
{
    return *m_view;
}

QQuickItem *SignInScreenFixture::find(const char *objectName) const
{
    return m_view->find(QLatin1String(objectName));
}

bool SignInScreenFixture::hasFocus(const char *objectName) const
{
    const QQuickItem *item = find(objectName);
    return item && item->hasActiveFocus();
}

void SignInScreenFixture::type(const char *field, const QString &text)
{
    m_view->click(find(field));
    // Keys go to the window, not the field, so they land wherever the click left the focus.
    // Characters outside Latin-1 would arrive as 0.
    for (const QChar character : text)
        QTest::keyClick(&m_view->window(), character.toLatin1());
}

void SignInScreenFixture::passFocusDelay()
{
    // The delay follows the platform of the last show(), desktop before any.
    clock->advance(m_platform == ZaveloPlatform::Television ? SignInScreenController::televisionFocusDelay
                                                    : SignInScreenController::desktopFocusDelay);
}

QString SignInScreenFixture::textOf(const char *objectName) const
{
    const QQuickItem *item = find(objectName);
    // A missing item and an empty text look the same here.
    return item ? item->property("text").toString() : QString();
}

bool SignInScreenFixture::reachPasswordStep(Options options)
{
    options.address = server.url().toString();
    if (!show(options))
        return false;
    // Submits straight through the controller, skipping the welcome button, typing and the focus
    // delay. The wait keeps events running so that the server's reply can arrive, and gives false
    // if the step isn't reached in time.
    m_controller->submitAddress();
    return QTest::qWaitFor([this] {
        return m_model->step() == SignInStep::Password;
    });
}

} // namespace zavelo::test
