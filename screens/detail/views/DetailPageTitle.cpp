/*
 * Turns the item held by a detail model into plain values that a page can bind to. Nothing is
 * cached: each getter reads the model afresh, and without a model or an item it gives an empty
 * value or false. The bindings therefore depend on the two signals, which setModel() wires to the
 * model's own.
 */
#include "screens/detail/views/DetailPageTitle.h"

#include "artwork/PreferredArtwork.h"
#include "core/HoldSource.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/DetailPageRules.h"
#include "screens/texts/ItemTexts.h"

namespace zavelo
{

DetailPageTitle::DetailPageTitle(QObject *parent)
    : QObject(parent)
{
    // hasSecondPane depends on the item as well as the people, so a change of item must send its
    // signal too; a change of people sends that one alone.
    connect(this, &DetailPageTitle::changed, this, &DetailPageTitle::secondPaneChanged);
}

void DetailPageTitle::setModel(DetailModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model, &DetailModel::itemChanged, this, &DetailPageTitle::changed);
        connect(m_model, &DetailModel::peopleChanged, this, &DetailPageTitle::secondPaneChanged);
    }
    // Sent for a null model too, so that bindings drop the former title.
    Q_EMIT changed();
}

bool DetailPageTitle::hasItem() const
{
    return m_model && m_model->item();
}

QVariant DetailPageTitle::itemValue() const
{
    return hasItem() ? QVariant::fromValue(*m_model->item()) : QVariant();
}

QString DetailPageTitle::name() const
{
    return hasItem() ? m_model->item()->name : QString();
}

QString DetailPageTitle::seriesLine() const
{
    if (!hasItem() || m_model->item()->kind != ItemKind::episode)
        return {};
    return m_model->item()->seriesName.value_or(QString());
}

QString DetailPageTitle::overview() const
{
    if (!hasItem())
        return {};
    return trimmedOverview(*m_model->item()).value_or(QString());
}

bool DetailPageTitle::hasBackdrop() const
{
    return hasItem() && hasMastheadPicture(*m_model->item());
}

QStringList DetailPageTitle::backdropKinds() const
{
    QStringList names;
    if (hasItem()) {
        for (const ArtworkKind kind : mastheadArtworkKinds(m_model->item()->kind))
            names.append(artworkKindName(kind));
    }
    return names;
}

bool DetailPageTitle::isShow() const
{
    return hasItem() && m_model->item()->kind == ItemKind::show;
}

bool DetailPageTitle::hasSecondPane() const
{
    // The namespace is spelled out because this member hides the free function of the same name.
    return hasItem() && zavelo::hasSecondPane(*m_model->item(), !m_model->people().isEmpty());
}

} // namespace zavelo
