pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The episodes of the shown season on the television show page. When the user picks another season its page
// slides in from the side of the later season while the old one slides out the other way (a cross-fade under
// Reduce Motion); the container keeps its height until the new page has measured itself, and the pages show over
// the screen's margins only while they move.
Item {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store
    required property bool takesFocus

    signal up
    signal down

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property TvEpisodePush push: episodePush

    implicitHeight: Math.max(episodePush.pagesHeight, 0)

    /// The row of the episode on the shown page, null while it is not made.
    function rowItem(episodeID: string): Item {
        const shown = pages.itemAt(pages.count - 1) as TvDetailEpisodePage;
        return shown ? shown.rowItem(episodePush.rowIndex(episodeID)) : null;
    }

    Behavior on implicitHeight {
        enabled: episodePush.pushing
        NumberAnimation {
            duration: (Motion.reduceMotion ? root.theme.reducedMotionFade : root.theme.seasonPushDuration) * 1000
            easing.type: Easing.InOutQuad
        }
    }

    TvEpisodePush {
        id: episodePush
        model: root.page.model
        focusState: root.focusState
        reduceMotion: Motion.reduceMotion
        rightToLeft: root.LayoutMirroring.enabled
        width: root.width
        margin: root.theme.screenHorizontal
        onSlideStarted: token => {
            finish.token = token;
            finish.restart();
        }
    }

    // The pages are where their motion logically ends once its duration is over.
    Timer {
        id: finish
        property int token: 0
        interval: (Motion.reduceMotion ? root.theme.reducedMotionFade : root.theme.seasonPushDuration) * 1000
        onTriggered: episodePush.finish(finish.token)
    }

    Item {
        objectName: "episodeClip"
        x: episodePush.clip.x
        y: episodePush.clip.y
        width: episodePush.clip.width
        height: episodePush.clip.height
        clip: true

        Item {
            x: -episodePush.clip.x
            y: -episodePush.clip.y
            width: root.width

            Repeater {
                id: pages
                model: root.push

                TvDetailEpisodePage {
                    id: episodePage

                    required property int pageId
                    required property bool live
                    required property real offset
                    required property real pageOpacity
                    required property CountedListModel rows

                    objectName: "episodePage-" + episodePage.pageId
                    width: root.width
                    x: episodePage.offset
                    opacity: episodePage.pageOpacity
                    page: root.page
                    focusState: root.focusState
                    store: root.store
                    push: root.push
                    episodes: episodePage.rows
                    isLive: episodePage.live
                    takesFocus: root.takesFocus
                    onUp: root.up()
                    onDown: root.down()
                    onMeasuredHeightChanged: Qt.callLater(root.push.measured, episodePage.pageId, episodePage.measuredHeight)
                    Component.onCompleted: Qt.callLater(root.push.measured, episodePage.pageId, episodePage.measuredHeight)

                    Behavior on x {
                        enabled: !Motion.reduceMotion
                        NumberAnimation {
                            duration: root.theme.seasonPushDuration * 1000
                            easing.type: Easing.InOutQuad
                        }
                    }

                    Behavior on opacity {
                        NumberAnimation {
                            duration: root.theme.reducedMotionFade * 1000
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
        }
    }
}
