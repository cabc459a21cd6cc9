#pragma once

#include <QMetaObject>
#include <QObject>

namespace zavelo
{

class AppModel;

/// One signal for every change the window chrome's enabled states depend on: the phase, the two playback
/// sessions, the browse model's path, account overlay and refresh, home's reload, the sign-in step and help,
/// and the offline downloads path and account overlay. Models that are replaced are followed to their
/// successors.
class ChromeChanges : public QObject
{
    Q_OBJECT

public:
    explicit ChromeChanges(AppModel &model, QObject *parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    void followLibrary();
    void followDownloads();

    AppModel &m_model;
    QList<QMetaObject::Connection> m_library;
    QList<QMetaObject::Connection> m_downloads;
};

} // namespace zavelo
