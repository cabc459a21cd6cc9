#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace zavelo
{

/// What the browser's bar says about the page it shows: the host the page came from, so that the person can see
/// whose page it is, and whether the connection to it is encrypted.
class BrowserAddress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Padlock {
        /// Not a web page (a blank page before the first load): nothing to vouch for.
        None,
        /// Loaded over https: the web engine refuses a page whose certificate does not check out.
        Secure,
        /// Fetched over plain http: anyone on the way could read or change it.
        NotSecure,
    };
    Q_ENUM(Padlock)

    using QObject::QObject;

    /// The host of a web page, with its port when that is not the scheme's own. Empty for anything but a web
    /// page. User names and passwords in the address are never shown: "https://bank.example@evil.example/" is
    /// evil.example's page. An international name is shown in its ASCII form ("xn--…"): letters of other
    /// scripts can spell a look-alike of a well-known name, and the bar is what tells whose page this is.
    Q_INVOKABLE static QString host(const QUrl &url);
    /// `loaded`: the page at `url` finished loading without an error. Over https the padlock vouches only for
    /// such a page, never for one still on its way or for the error page of a refused certificate or a host
    /// that did not answer.
    Q_INVOKABLE static zavelo::BrowserAddress::Padlock padlock(const QUrl &url, bool loaded);
    /// What the padlock says to a screen reader, and beside the host when the page is not secure.
    Q_INVOKABLE static QString padlockText(zavelo::BrowserAddress::Padlock padlock);
};

} // namespace zavelo
