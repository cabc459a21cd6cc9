#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zavelo
{

class PersonModel;

namespace PersonFocus
{

/// Where focus goes as the person page's state becomes `state` with `titles` listed: the first title once titles
/// are listed, the notice's button when the server cannot be reached, else nowhere new.
std::optional<QString> target(int state, qsizetype titles);

} // namespace PersonFocus

/// The television person page's focus key, which its controls are tied to. It follows the person's state by
/// itself: when titles arrive focus goes to the first, when the server cannot be reached to "Try Again".
class TvPersonScreenFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::PersonModel *person READ person WRITE setPerson NOTIFY personChanged)
    /// The focused element's key; empty while focus is outside the page's elements.
    Q_PROPERTY(QString focused READ focused WRITE setFocused NOTIFY focusedChanged)

public:
    explicit TvPersonScreenFocus(QObject *parent = nullptr);

    PersonModel *person() const;
    void setPerson(PersonModel *person);
    QString focused() const;
    void setFocused(const QString &key);

    /// The page came on screen: focus goes where the person's state says.
    Q_INVOKABLE void shown();

Q_SIGNALS:
    void personChanged();
    void focusedChanged();

private:
    void follow();

    QPointer<PersonModel> m_person;
    QMetaObject::Connection m_stateConnection;
    QString m_focused;
    bool m_shown = false;
};

} // namespace zavelo
