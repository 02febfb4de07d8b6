import QtQuick
import Engine

// One call-out of a `Tooltip`. One that `holds` lets presses through, and stays until the tooltip is hidden.
Callout {
    id: step
    property bool holds: false
    // A button of the top bar whose press also counts as a click.
    property string topBarButton: "Invalid"

    Scene.active: false
    hintsAtTap: !holds

    Behaviour {
        type: "tooltipData"
        fields: ({
                "Behaviour": step.holds ? "HoldUntilButtonPressed" : "Clickthough",
                "RemoveOnClickOrTopBarButton": step.topBarButton !== "Invalid",
                "TopBarButton": step.topBarButton
            })
    }
}
