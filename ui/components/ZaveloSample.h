#pragma once

#include <QObject>
#include <QQmlEngine>

// Sample texts for filling components while designing and looking at them; no shipped screen shows them.

namespace zavelo::ui
{

class ZaveloSample : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString metadata READ metadata CONSTANT)
    Q_PROPERTY(QString episodeTitle READ episodeTitle CONSTANT)
    Q_PROPERTY(QString episodeCode READ episodeCode CONSTANT)
    Q_PROPERTY(QString episodeLine READ episodeLine CONSTANT)
    Q_PROPERTY(QString overview READ overview CONSTANT)

public:
    using QObject::QObject;

    static QString title();
    static QString metadata();
    static QString episodeTitle();
    static QString episodeCode();
    static QString episodeLine();
    static QString overview();
};

} // namespace zavelo::ui
