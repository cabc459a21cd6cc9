/*
 * Declares the value a folder row is drawn from and the function that fills it from an item. QML
 * reads the plain fields directly and the optional ones through getters that return variants.
 */
#pragma once

#include "core/Item.h"
#include "ui/symbols/ZaveloSymbol.h"
#include "ui/views/rules/BadgeRules.h"

#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace zavelo
{

/// What a folder listing's row shows of an item.
struct FolderRowContent {
    Q_GADGET
    QML_VALUE_TYPE(folderRowContent)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QVariant progress READ progressValue)
    Q_PROPERTY(QVariant badge READ badgeValue)
    Q_PROPERTY(QVariant placeholderSymbol READ placeholderSymbolValue)
    Q_PROPERTY(bool resuming MEMBER resuming)
    Q_PROPERTY(bool playable MEMBER playable)
    Q_PROPERTY(bool showsPicture MEMBER showsPicture)

public:
    QString title;
    QString caption;
    std::optional<double> progress;
    std::optional<ui::BadgeContent> badge;
    // Set for folders, and for other items that have no primary, backdrop or thumb artwork.
    std::optional<ui::ZaveloSymbol> placeholderSymbol;
    // True only when a non-folder item has a saved position above zero; a missing position counts
    // as zero.
    bool resuming = false;
    /// Movies, videos and episodes play from the row.
    bool playable = false;
    /// Folders never load a picture.
    bool showsPicture = false;

    QVariant progressValue() const;
    QVariant badgeValue() const;
    QVariant placeholderSymbolValue() const;

    // Compares every field, so a field added later takes part without further code.
    friend bool operator==(const FolderRowContent &, const FolderRowContent &) = default;
};

FolderRowContent folderRowContent(const Item &item);

} // namespace zavelo
