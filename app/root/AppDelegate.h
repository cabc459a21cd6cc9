#pragma once

#include <QObject>

namespace zavelo
{

/// The application's orientation rule: landscape only while a player shows. A desktop window has no orientation
/// to request, so the rule is kept as state for whatever reads it.
class AppDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool landscapeOnly READ landscapeOnly NOTIFY landscapeOnlyChanged)

public:
    using QObject::QObject;

    bool landscapeOnly() const
    {
        return m_landscapeOnly;
    }
    void setLandscapeOnly(bool landscapeOnly);

Q_SIGNALS:
    void landscapeOnlyChanged();

private:
    bool m_landscapeOnly = false;
};

} // namespace zavelo
