/*
 * Keeps one yes-or-no flag in the shared preferences: anything but a stored Boolean reads as
 * false, and setting it makes PreferenceFile try to save at once.
 */
#include "platform/stores/DefaultsLocalNetworkAskedStore.h"

namespace zavelo
{

namespace
{

const QString askedKey = QStringLiteral("localNetworkAsked");

} // namespace

DefaultsLocalNetworkAskedStore::DefaultsLocalNetworkAskedStore(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

bool DefaultsLocalNetworkAskedStore::asked()
{
    return m_defaults->boolean(askedKey).value_or(false);
}

void DefaultsLocalNetworkAskedStore::setAsked(bool asked)
{
    m_defaults->set(askedKey, asked);
}

} // namespace zavelo
