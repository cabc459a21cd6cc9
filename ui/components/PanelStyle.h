#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// The metadata line under titles and the brand mark of panels and empty states.

namespace zavelo::ui
{

/// Where the panel mark is drawn and how much room it takes. The drawn mark leaves 0.17 of its square empty on
/// its leading side; the mark is pulled that far past the leading edge of its place, so that its ink, not its
/// square, lines up with the texts beside it, and the place it takes is that much narrower than the square.
struct PanelMarkGeometry {
    Q_GADGET
    QML_VALUE_TYPE(panelMarkGeometry)
    Q_PROPERTY(double side MEMBER side)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double width MEMBER width)
public:
    /// Side of the mark's square: the theme's `panelMarkSize`.
    double side = 0;
    /// The square's left edge relative to the place's left edge.
    double x = 0;
    /// Width of the place the mark takes in a layout.
    double width = 0;

    friend bool operator==(const PanelMarkGeometry &, const PanelMarkGeometry &) = default;
};

/// The rules of the metadata line and the panel mark, for QML and C++.
class PanelStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Colour of a metadata line: `contentOnMediaSecondary` over a picture or video, else `contentSecondary`.
    Q_INVOKABLE static QColor metadataLineColor(const zavelo::ui::ZaveloTheme &theme, bool overMedia);
    /// `mirrored` for a right-to-left layout, where the leading edge is the right one.
    Q_INVOKABLE static zavelo::ui::PanelMarkGeometry panelMarkGeometry(const zavelo::ui::ZaveloTheme &theme,
                                                                       bool mirrored);
};

} // namespace zavelo::ui
