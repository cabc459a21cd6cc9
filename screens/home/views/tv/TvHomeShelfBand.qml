pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The column of bands under the Home hero: one page per shelf and one for What's on, laid out with the Home card
// sizes. The current band sits at the top and slides there when it changes; the column fades out at its top edge.
// While the sidebar holds focus only the current band takes it, so focus coming back lands where the user looks.
Item {
    id: root

    required property BrowseModel browse
    required property TvHomeScreenState screen
    required property real leadingInset

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    // The fade reaches past the column by the bleed on the sides and at the bottom, so that a focused card grown
    // past its band is not cut. Qt Quick's software renderer cannot draw through a mask: there the bands above
    // the current one only fade away (TvHomeBandPage).
    HomeShelfLayout {
        x: -root.theme.homeBandBleed
        width: root.width + 2 * root.theme.homeBandBleed
        height: root.height + root.theme.homeBandBleed
        layer.enabled: root.GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: fade
        }

        ListView {
            id: column
            objectName: "homeBands"
            x: root.theme.homeBandBleed
            width: root.width
            height: root.height
            interactive: false
            model: root.screen.pages
            currentIndex: root.screen.bandIndex
            // The current band is held at the top; the range lets the last band scroll up there too.
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: 0
            highlightMoveVelocity: -1
            highlightMoveDuration: Motion.reduceMotion ? 0 : root.theme.sidebarDuration * 1000
            cacheBuffer: Math.max(0, column.height)
            delegate: TvHomeBandPage {
                width: column.width
                browse: root.browse
                screen: root.screen
                leadingInset: root.leadingInset
            }
        }
    }

    Item {
        id: fade
        width: root.width + 2 * root.theme.homeBandBleed
        height: root.height + root.theme.homeBandBleed
        visible: false

        Rectangle {
            width: parent.width
            height: root.theme.homeBandFade
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "black" }
            }
        }

        Rectangle {
            y: root.theme.homeBandFade
            width: parent.width
            height: Math.max(0, parent.height - root.theme.homeBandFade)
            color: "black"
        }
    }
}
