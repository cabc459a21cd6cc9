#pragma once

#include "platform/stores/PreferenceFile.h"
#include "core/contracts/LocalNetworkAskedStore.h"

#include <memory>

namespace zavelo
{

/// The Boolean "localNetworkAsked"; false until set. Main thread only.
class FileLocalNetworkAskedStore : public LocalNetworkAskedStore
{
public:
    explicit FileLocalNetworkAskedStore(std::shared_ptr<PreferenceFile> file);

    bool asked() override;
    void setAsked(bool asked) override;

private:
    std::shared_ptr<PreferenceFile> m_file;
};

} // namespace zavelo
