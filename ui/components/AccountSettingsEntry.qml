pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The account list's link to the settings: a gear (left out at accessibility sizes, where the title needs the
// room), the title and a chevron at the trailing edge. The whole row takes clicks.
Activated {
    id: root

    required property accountMetrics metrics
    property string title

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real gearSide: root.theme.font(FontRole.Headline,
                                                     root.ZaveloEnvironment.textSize).pixelSize
    readonly property real chevronSide: root.theme.font(FontRole.Caption,
                                                         root.ZaveloEnvironment.textSize).pixelSize
    readonly property real titleWidth: root.availableWidth - root.chevronSide - root.theme.actionGap
        - (root.metrics.accessible ? 0 : root.metrics.pictureColumn + root.theme.actionGap)

    implicitHeight: Math.max(root.theme.minTouchTarget,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    Accessible.name: root.title

    contentItem: Row {
        spacing: root.theme.actionGap

        Item {
            objectName: "accountGear"
            visible: !root.metrics.accessible
            anchors.verticalCenter: parent.verticalCenter
            width: root.metrics.pictureColumn
            height: root.gearSide

            IconImage {
                anchors.centerIn: parent
                source: ZaveloSymbols.source("gearshape")
                sourceSize: Qt.size(root.gearSide, root.gearSide)
                color: root.theme.contentSecondary
            }
        }

        ZaveloLabel {
            objectName: "accountSettingsTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: root.titleWidth
            text: root.title
            font: FontRole.Headline
            Accessible.ignored: true
        }

        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            source: ZaveloSymbols.source("chevron.right")
            sourceSize: Qt.size(root.chevronSide, root.chevronSide)
            color: root.theme.contentDisabled
        }
    }
}
