/*
 * Copies an mpv node tree recursively into Qt values, so the result stays valid after mpv frees or
 * reuses the node.
 */
#include "playback/MpvNode.h"

#include <QVariantList>
#include <QVariantMap>
#include <mpv/client.h>

namespace zavelo
{

QVariant variantFromNode(const mpv_node &node)
{
    switch (node.format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
        return node.u.flag != 0;
    case MPV_FORMAT_INT64:
        return qint64(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node.u.list->num; ++i)
            list.append(variantFromNode(node.u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        // Keys and values are parallel arrays. The map sorts by key, so mpv's order is lost.
        for (int i = 0; i < node.u.list->num; ++i)
            map.insert(QString::fromUtf8(node.u.list->keys[i]), variantFromNode(node.u.list->values[i]));
        return map;
    }
    // Formats not handled above, byte arrays among them, also come out invalid.
    default:
        return {};
    }
}

} // namespace zavelo
