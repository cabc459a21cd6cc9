#pragma once

#include "core/async/Task.h"
#include "screens/livetv/LiveTVModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// A live TV page's appearance task: the model's refresh loop runs while the page is shown and is cancelled when
/// it goes (hidden or destroyed), so a page that leaves stops reading the channels.
class LiveTVRefresh : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::LiveTVModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    explicit LiveTVRefresh(QObject *parent = nullptr);
    ~LiveTVRefresh() override;

    LiveTVModel *model() const;
    void setModel(LiveTVModel *model);
    bool shown() const;
    void setShown(bool shown);

Q_SIGNALS:
    void modelChanged();
    void shownChanged();

private:
    void restart();
    void stop();

    QPointer<LiveTVModel> m_model;
    bool m_shown = false;
    std::optional<Task<>> m_loop;
};

} // namespace zavelo
