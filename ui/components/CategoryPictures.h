#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Which of a category's pictures its card shows: none gives the placeholder with the fallback glyph, one to
// three give the first alone, four or more a two-by-two mosaic of the first four.

namespace zavelo::ui
{

struct CategoryPictures {
    Q_GADGET
    QML_VALUE_TYPE(categoryPictures)
    Q_PROPERTY(bool showsFirst MEMBER showsFirst)
    Q_PROPERTY(bool showsFallback MEMBER showsFallback)
    Q_PROPERTY(int mosaicCount MEMBER mosaicCount)
public:
    /// The first picture fills the card.
    bool showsFirst = false;
    /// The placeholder shows the fallback glyph.
    bool showsFallback = false;
    /// How many pictures the mosaic shows over the placeholder: 0 or 4.
    int mosaicCount = 0;

    friend bool operator==(const CategoryPictures &, const CategoryPictures &) = default;
};

/// The mosaic holds this many pictures, in reading order.
inline constexpr int categoryMosaicSize = 4;

/// The category card rules, for QML and C++.
class CategoryRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static zavelo::ui::CategoryPictures pictures(int count);
};

} // namespace zavelo::ui
