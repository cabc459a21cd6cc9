#pragma once

#include "core/async/Task.h"
#include "core/contracts/ArtworkSource.h"

#include <QByteArray>
#include <optional>

// A server whose every picture address is good and whose answers the test chooses: with a store's fetch that returns
// `answer(bytes)`, every picture a view asks for arrives as those bytes.

namespace zavelo::test
{

class AnsweringSource final : public ArtworkSource
{
public:
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat format) override;
};

/// `bytes`, as the store's fetch hands them over.
Task<std::optional<QByteArray>> answer(QByteArray bytes);

} // namespace zavelo::test
