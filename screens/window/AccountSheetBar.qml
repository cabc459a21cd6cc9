pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The top bar of an account sheet page: the brand lockup on the panel or a way back on a pushed page, the
// page's title in the middle, and "Done", which closes the sheet.
Item {
    id: root

    property string title
    property bool showsLockup: false
    property bool showsBack: false
    property bool showsDone: true

    signal back
    signal done

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: Math.max(root.theme.minTouchTarget, bar.implicitHeight) + 2 * root.theme.cardGap

    RowLayout {
        id: bar
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal
        spacing: root.theme.cardGap

        BrandLockup {
            visible: root.showsLockup
            showsWordmark: true
        }

        ZaveloButton {
            objectName: "accountBack"
            visible: root.showsBack
            title: WindowTexts.back
            emphasis: Emphasis.Secondary
            onActivated: root.back()
        }

        // Without anything before it, the title stays centred over the page as "Done" takes room after it.
        Item {
            visible: !root.showsLockup && !root.showsBack && root.showsDone
            Layout.preferredWidth: done.implicitWidth
        }

        Text {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
            color: root.theme.contentPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }

        ZaveloButton {
            id: done
            objectName: "accountDone"
            visible: root.showsDone
            title: WindowTexts.done
            onActivated: root.done()
        }
    }
}
