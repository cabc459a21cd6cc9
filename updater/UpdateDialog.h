#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <memory>

class QQmlEngine;

namespace zavelo
{

class UpdateOffer;

/// Shows the update dialog, a small window over the window the user works in, while the offer says so. The
/// plug-in has no engine of the application's to borrow, so the dialog gets one of its own, made when it first shows.
class UpdateDialog : public QObject
{
    Q_OBJECT

public:
    explicit UpdateDialog(UpdateOffer *offer, QObject *parent = nullptr);
    ~UpdateDialog() override;

    /// Null until the dialog first shows.
    QQuickWindow *window() const
    {
        return m_window;
    }

private:
    void follow();
    void release();

    UpdateOffer *m_offer;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace zavelo
