#pragma once

#include <QObject>
#include <QString>

namespace zavelo
{

/// What one design's row on the App Icon page draws, each field a role of the page's row list. Texts that are
/// absent are empty.
struct AppIconRowContent {
    Q_GADGET
    Q_PROPERTY(QString optionName MEMBER id)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool showsActivity MEMBER showsActivity)
    Q_PROPERTY(double rowOpacity MEMBER rowOpacity)
    Q_PROPERTY(bool rowEnabled MEMBER enabled)
    Q_PROPERTY(QString failure MEMBER failure)
    Q_PROPERTY(QString rowDescription MEMBER rowDescription)
    Q_PROPERTY(bool rowHighlighted MEMBER rowHighlighted)
    Q_PROPERTY(double fillOpacity MEMBER fillOpacity)
    Q_PROPERTY(bool lightSelected MEMBER lightSelected)
    Q_PROPERTY(bool darkSelected MEMBER darkSelected)
    Q_PROPERTY(QString lightLabel MEMBER lightLabel)
    Q_PROPERTY(QString darkLabel MEMBER darkLabel)
    Q_PROPERTY(QString lightDescription MEMBER lightDescription)
    Q_PROPERTY(QString darkDescription MEMBER darkDescription)
    Q_PROPERTY(QString lightPicture MEMBER lightPicture)
    Q_PROPERTY(QString darkPicture MEMBER darkPicture)

public:
    /// The design's name, which tells the rows apart.
    QString id;
    bool selected = false;
    bool showsActivity = false;
    /// The whole row's opacity: faded while a change to another design runs.
    double rowOpacity = 1.0;
    bool enabled = true;
    QString failure;
    /// The accessibility value, then the hint, as assistive technology reads them.
    QString rowDescription;
    bool rowHighlighted = false;
    double fillOpacity = 1.0;
    bool lightSelected = false;
    bool darkSelected = false;
    QString lightLabel;
    QString darkLabel;
    QString lightDescription;
    QString darkDescription;
    /// "qrc:" addresses of the tiles' pictures.
    QString lightPicture;
    QString darkPicture;

    friend bool operator==(const AppIconRowContent &, const AppIconRowContent &) = default;
};

} // namespace zavelo
