import QtQuick
import Kit

// One figure of a launch game's debug overlay: its title, and its value just below, on a dark plate that keeps
// them readable over the play and its panels.
PixelOverlay {
    Panel {
        id: plate
        color: Theme.alpha(Theme.night, 0.75)
        radius: Theme.radiusSmall
        border.width: 0
    }
    Label {
        id: title
        size: Theme.sizeTiny
        minimumPixelSize: 10
        centered: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.Fit
        color: Theme.gold
    }
    Label {
        id: value
        size: Theme.sizeTiny
        minimumPixelSize: 10
        centered: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.Fit
    }
}
