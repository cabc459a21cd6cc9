#pragma once

#include "screens/detail/views/DetailPageContent.h"
#include "ui/containers/GadgetListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class BrowseModel;
class DetailModel;

/// The people of a title on its page, each of whom opens their own page.
class DetailPageCast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its title page")
    /// CastCardContent rows.
    Q_PROPERTY(zavelo::ui::CountedListModel *cards READ cards CONSTANT)

public:
    explicit DetailPageCast(QObject *parent = nullptr);

    void setModel(DetailModel *model);
    void setBrowse(BrowseModel *browse);

    ui::CountedListModel *cards() const;

    Q_INVOKABLE void openPerson(int index);

private:
    void follow();

    QPointer<DetailModel> m_model;
    QPointer<BrowseModel> m_browse;
    ui::GadgetListModel<CastCardContent> *m_cards;
};

} // namespace zavelo
