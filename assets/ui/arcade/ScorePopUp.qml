import QtQuick
import Engine
import Kit

// A "+N" of what a hit adds: it rises and fades over its first seconds on screen. Hidden and shown again for a later
// hit, it starts over from the moment it shows.
Heading {
    id: pop
    // Game seconds at which it last came on screen.
    property real shownAt: -1
    // Each time it comes on screen, before it has risen.
    signal started

    size: Theme.sizeTitle
    color: Theme.gold
    opacity: Math.max(0, 1 - (Game.time - shownAt) / 1.6)
    y: -90 * Math.min(1, (Game.time - shownAt) / 1.2)

    function start() {
        // Shown once, however many times its visibility settles in the frame it comes on screen.
        if (shownAt === Game.time)
            return;
        shownAt = Game.time;
        started();
    }
    onVisibleChanged: {
        if (visible)
            start();
    }
    Component.onCompleted: {
        if (visible)
            start();
    }

    Behaviour {
        type: "AdditionTextMarker"
        fields: ({
                "_text": pop,
                "_format": "+{value}"
            })
    }
}
