pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

// Under the masthead: the unreachable row while a reload failed, the action buttons and the overview.
Column {
    id: root

    required property DetailPage page

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.contentGap

    UnreachableRow {
        objectName: "detailReloadFailed"
        width: root.width
        visible: root.page.model.reloadFailed
        onRetry: root.page.retry()
    }

    DetailActions {
        width: root.width
        page: root.page
    }

    ZaveloLabel {
        objectName: "detailOverview"
        width: root.width
        visible: root.page.title.overview !== ""
        text: root.page.title.overview
        font: FontRole.Body
        color: ColorRole.ContentSecondary
        lineLimit: root.theme.detailOverviewLines === undefined ? 0 : root.theme.detailOverviewLines
    }
}
