#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSet>

namespace zavelo::ui
{

namespace ZaveloTitleStyleNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ZaveloTitleStyle)
/// How a page's title is shown: large above the content, or inline in the title row. (`inline` is a C++
/// keyword, hence `inlineTitle`.)
enum class ZaveloTitleStyle { Large, InlineTitle };
Q_ENUM_NS(ZaveloTitleStyle)
} // namespace ZaveloTitleStyleNamespace
using ZaveloTitleStyleNamespace::ZaveloTitleStyle;

/// The title a page declares for the window around it; the window shell reads it from the page in front. The
/// title is shown as written. The page also tells the shell, through the scroll edges of its scroll views,
/// whether any of its content has scrolled up under the chrome drawn over its top.
///
///     Page { ScreenTitle.title: library.name; ScreenTitle.style: ZaveloTitleStyle.InlineTitle }
class ScreenTitle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("declared on a page as attached properties")
    // With its namespace: the QML type information names the attached type as written here.
    QML_ATTACHED(zavelo::ui::ScreenTitle)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(
        zavelo::ui::ZaveloTitleStyleNamespace::ZaveloTitleStyle style READ style WRITE setStyle NOTIFY styleChanged)
    /// True as soon as one scroll edge inside the page reports content under the chrome.
    Q_PROPERTY(bool scrolledUnder READ scrolledUnder NOTIFY scrolledUnderChanged)

public:
    explicit ScreenTitle(QObject *page);

    static ScreenTitle *qmlAttachedProperties(QObject *page);
    /// The title a page declared; null when it declared none.
    static ScreenTitle *of(const QObject *page);

    QString title() const;
    void setTitle(const QString &title);
    ZaveloTitleStyle style() const;
    void setStyle(ZaveloTitleStyle style);
    bool scrolledUnder() const;
    /// What one scroll edge of the page reports; an edge that goes reports false first.
    void report(const QObject *edge, bool under);

Q_SIGNALS:
    void titleChanged();
    void styleChanged();
    void scrolledUnderChanged();

private:
    QString m_title;
    ZaveloTitleStyle m_style = ZaveloTitleStyle::Large;
    QSet<const QObject *> m_under;
};

} // namespace zavelo::ui
