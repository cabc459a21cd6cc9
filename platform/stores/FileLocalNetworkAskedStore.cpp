/*
 * Keeps one Boolean flag under the key that DefaultsLocalNetworkAskedStore also uses, so both see
 * the same flag when built over the same file.
 */
#include "platform/stores/FileLocalNetworkAskedStore.h"

namespace zavelo
{

namespace
{

const QString askedKey = QStringLiteral("localNetworkAsked");

} // namespace

FileLocalNetworkAskedStore::FileLocalNetworkAskedStore(std::shared_ptr<PreferenceFile> file)
    : m_file(std::move(file))
{
}

bool FileLocalNetworkAskedStore::asked()
{
    return m_file->boolean(askedKey).value_or(false);
}

void FileLocalNetworkAskedStore::setAsked(bool asked)
{
    m_file->set(askedKey, asked);
}

} // namespace zavelo
