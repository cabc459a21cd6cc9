pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A caption that may be wider than its box. At rest it is a label of up to `lines` lines, cut at the tail and
// as tall as all its lines. While `focused` and its one-line text overflows the box by more than the theme's
// tolerance, a single line takes its place, centred in that height: after the theme's delay it scrolls to its
// end at the theme's speed, rests, jumps back and starts again. The line fades at both edges by the theme's fade
// width (none on desktop). It never moves under Reduce Motion or while a screen reader listens, and a screen
// reader always hears the whole text.
//
//     MarqueeText {
//         width: card.width
//         text: root.subtitle
//         font: FontRole.Caption
//         color: root.theme.contentSecondary
//         focused: card.activeFocus
//     }
Item {
    id: root

    property string text
    property int font: FontRole.Caption
    property color color
    property bool focused: false
    property int lines: 1

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property font textFont: root.theme.font(root.font, root.ZaveloEnvironment.textSize)
    readonly property marqueeRun run: MarqueeRules.run(root.theme, ideal.advanceWidth, root.width, root.focused,
                                                       Motion.reduceMotion, Motion.screenReader)
    readonly property real fadeStop: MarqueeRules.fadeStop(root.theme, root.width)
    /// The moving line fades at the edges. Qt Quick's software renderer cannot draw through a mask: there the
    /// line is only cut at the edges.
    readonly property bool fades: root.run.active && root.fadeStop > 0

    implicitWidth: ideal.advanceWidth
    implicitHeight: PrimitiveStyle.labelHeight(root.textFont, root.lines, true, resting.implicitHeight)
    clip: true

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    TextMetrics {
        id: ideal
        font: root.textFont
        text: root.text
    }

    Item {
        id: content
        objectName: "marqueeContent"
        anchors.fill: parent

        Text {
            id: resting
            objectName: "marqueeResting"
            width: root.width
            opacity: root.run.active ? 0 : 1
            text: PrimitiveStyle.labelText(root.text, root.lines)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: PrimitiveStyle.labelMaximumLineCount(root.lines)
            elide: Text.ElideRight
            font: root.textFont
            color: root.color
            Accessible.ignored: true
        }

        Text {
            id: line
            objectName: "marqueeLine"
            visible: root.run.active
            y: (root.height - line.implicitHeight) / 2
            text: root.text
            textFormat: Text.PlainText
            font: root.textFont
            color: root.color
            Accessible.ignored: true
        }
    }

    // Made only while the line fades, which loads the graphical effects it draws with.
    ContentLoader {
        anchors.fill: parent
        wanted: root.fades && root.GraphicsInfo.api !== GraphicsInfo.Software
        view: Qt.resolvedUrl("MarqueeFade.qml")
        inputs: ({content: content, fadeStop: root.fadeStop})
    }

    MarqueeRunner {
        id: runner
        objectName: "marqueeRunner"
        theme: root.theme
        run: root.run
        onMoved: {
            scroll.stop()
            scroll.to = runner.offset
            scroll.duration = runner.moveMilliseconds
            scroll.start()
        }
    }

    // A move of no time is a jump: the animation then sets the line at once, and stopping it first is what
    // overrides a scroll still in flight.
    NumberAnimation {
        id: scroll
        target: line
        property: "x"
        easing.type: Easing.Linear
    }
}
