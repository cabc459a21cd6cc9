pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The vertical stack of pages inside a region scroll: its children, leading-aligned, `spacing` apart. Paged
// around a horizontal hinge it is to keep every child off the hinge strip; that paged form is not built, so it
// is a plain column.
Column {
    id: root
}
