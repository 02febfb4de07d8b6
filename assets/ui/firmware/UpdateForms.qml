import QtQuick
import Engine
import Kit

// The two forms of an update screen, for the portal and for the booster and track, of which the view shows one.
Item {
    id: forms
    property alias portal: portalForm.data
    property alias boosterTrack: boosterTrackForm.data
    readonly property alias portalContainer: portalForm
    readonly property alias boosterTrackContainer: boosterTrackForm

    anchors.fill: parent

    Item {
        id: portalForm

        anchors.fill: parent
    }
    Item {
        id: boosterTrackForm

        anchors.fill: parent
        Scene.active: false
    }
}
