pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The next-episode card's buttons side by side, or stacked at full width. On the desktop family the primary button
// is always as wide as its widest title, so a countdown that changes its title never moves it, and focus moving
// onto a button is reported; the television family's buttons keep their own widths and report nothing.
Item {
    id: root

    property string primaryTitle
    property string primaryHint
    property var widestPrimaryTitle
    property var secondaryTitle
    property bool stacked: false

    signal action
    signal secondaryAction
    signal focusMove

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool desktopLook: root.theme.platform === ZaveloPlatform.Desktop
    readonly property real primaryWidth: root.desktopLook ? Math.max(primary.implicitWidth, widest.implicitWidth)
                                                        : primary.implicitWidth
    readonly property bool hasSecondary: root.secondaryTitle !== undefined

    implicitWidth: root.primaryWidth + (root.hasSecondary ? root.theme.lineGap + secondary.implicitWidth : 0)
    implicitHeight: root.stacked ? primary.height + (root.hasSecondary ? root.theme.lineGap + secondary.height : 0)
                                 : Math.max(primary.height, root.hasSecondary ? secondary.height : 0)

    // Measures the widest title; never shown or spoken.
    ZaveloButton {
        id: widest
        visible: false
        title: root.widestPrimaryTitle === undefined ? "" : root.widestPrimaryTitle
        holdsAccent: true
    }

    ZaveloButton {
        id: primary
        objectName: "nextEpisodePrimary"
        width: root.stacked ? root.width : root.primaryWidth
        title: root.primaryTitle
        hint: root.primaryHint
        emphasis: Emphasis.Primary
        holdsAccent: true
        onActivated: root.action()
        onActiveFocusChanged: if (activeFocus && root.desktopLook) root.focusMove()
    }

    ZaveloButton {
        id: secondary
        objectName: "nextEpisodeSecondary"
        x: root.stacked ? 0 : primary.width + root.theme.lineGap
        y: root.stacked ? primary.height + root.theme.lineGap : 0
        width: root.stacked ? root.width : implicitWidth
        visible: root.hasSecondary
        title: root.hasSecondary ? root.secondaryTitle : ""
        emphasis: Emphasis.Secondary
        onActivated: root.secondaryAction()
        onActiveFocusChanged: if (activeFocus && root.desktopLook) root.focusMove()
    }
}
