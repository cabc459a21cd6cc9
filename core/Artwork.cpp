/*
 * Converts an artwork reference to and from a JSON object under the same three keys; only the tag
 * is treated as optional in both directions.
 */
#include "core/Artwork.h"

#include "core/Json.h"

namespace zavelo
{

void to_json(Json &json, const ArtworkRef &ref)
{
    json = Json::object();
    json["itemID"] = json::write(ref.itemID);
    json["kind"] = json::write(ref.kind);
    json::putOptional(json, "tag", ref.tag);
}

void from_json(const Json &json, ArtworkRef &ref)
{
    ref.itemID = json::require<QString>(json, "itemID");
    ref.kind = json::require<ArtworkKind>(json, "kind");
    ref.tag = json::optional<QString>(json, "tag");
}

} // namespace zavelo
