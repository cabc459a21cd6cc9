pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The lightening of an Activated control under the pointer. The control makes it only while it shows, and it reads
// the control from the environment, which the control sets for everything inside it.
Rectangle {
    id: root

    readonly property Activated control: root.ZaveloEnvironment.control as Activated

    radius: root.control?.cornerRadius ?? 0
    color: root.ZaveloEnvironment.theme.control
}
