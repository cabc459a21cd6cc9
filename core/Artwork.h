#pragma once

#include "core/JsonFwd.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace zavelo
{

/// Which of its owner's pictures an artwork reference names.
enum class ArtworkKind { primary, backdrop, thumb, logo, avatar };

template<>
struct EnumTexts<ArtworkKind> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<ArtworkKind, std::string_view>, 5> table{{
        {ArtworkKind::primary, "primary"},
        {ArtworkKind::backdrop, "backdrop"},
        {ArtworkKind::thumb, "thumb"},
        {ArtworkKind::logo, "logo"},
        {ArtworkKind::avatar, "avatar"},
    }};
};

/// The picture format a caller asks the server for.
enum class ArtworkFormat { original, jpeg };

/// One picture of an item (or, for `avatar`, of a user). Compared field by field; deliberately not hashable:
/// caches key on text made from the fields.
struct ArtworkRef {
    QString itemID;
    ArtworkKind kind = ArtworkKind::primary;
    std::optional<QString> tag;

    friend bool operator==(const ArtworkRef &, const ArtworkRef &) = default;
};

void to_json(Json &json, const ArtworkRef &ref);
void from_json(const Json &json, ArtworkRef &ref);

} // namespace zavelo
