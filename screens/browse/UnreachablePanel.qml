pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse

// The notice panel for a server that cannot be reached: the offline mark, the shared unreachable texts and
// "Try Again", which reports `retry`. Its button's focus identifier is "notice", as in every notice panel.
NoticePanel {
    id: root

    signal retry

    mark: ZavePose.Offline
    title: StatePanelTexts.unreachableTitle
    detail: StatePanelTexts.unreachableDetail
    actionTitle: StatePanelTexts.tryAgain
    onAction: root.retry()
}
