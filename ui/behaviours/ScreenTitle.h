#pragma once

#include <QObject>
#include <QQmlEngine>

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
/// title is shown as written.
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

public:
    explicit ScreenTitle(QObject *page);

    static ScreenTitle *qmlAttachedProperties(QObject *page);
    /// The title a page declared; null when it declared none.
    static ScreenTitle *of(const QObject *page);

    QString title() const;
    void setTitle(const QString &title);
    ZaveloTitleStyle style() const;
    void setStyle(ZaveloTitleStyle style);

Q_SIGNALS:
    void titleChanged();
    void styleChanged();

private:
    QString m_title;
    ZaveloTitleStyle m_style = ZaveloTitleStyle::Large;
};

} // namespace zavelo::ui
