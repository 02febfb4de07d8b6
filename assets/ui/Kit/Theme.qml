pragma Singleton
import QtQuick

// Every colour, font and measure of the game's look.
QtObject {
    readonly property color night: "#060B22"
    readonly property color ground: "#0B1538"
    readonly property color panel: "#16245A"
    readonly property color panelRaised: "#22357E"
    readonly property color well: "#091030"
    readonly property color line: "#3A51A8"
    readonly property color scrim: "#D0040818"
    readonly property color clear: "transparent"
    readonly property color teal: "#19E3D0"
    readonly property color magenta: "#FF2E97"
    readonly property color gold: "#FFC531"
    readonly property color orange: "#FF8A2A"
    readonly property color violet: "#8C5CFF"
    readonly property color blue: "#2F8CFF"
    readonly property color good: "#52E87A"
    readonly property color bad: "#FF4D5E"
    readonly property color disabled: "#434E7C"
    readonly property color text: "#FFFFFF"
    readonly property color textSoft: "#B4C2F2"
    readonly property color textFaint: "#7684BD"
    readonly property color textOnBright: "#071033"
    readonly property string headingFont: "League Spartan"
    readonly property string bodyFont: "Roboto"
    readonly property string iconFont: "Material Icons"
    readonly property int sizeHero: 150
    readonly property int sizeTitle: 76
    readonly property int sizeHeading: 54
    readonly property int sizeSubheading: 42
    readonly property int sizeBody: 32
    readonly property int sizeSmall: 27
    readonly property int sizeTiny: 22
    readonly property int margin: 72
    readonly property int gap: 32
    readonly property int gapSmall: 16
    readonly property int radius: 24
    readonly property int radiusSmall: 12
    readonly property int topBarHeight: 132
    readonly property int buttonHeight: 104
    // How far slanted shapes lean, as a share of their height.
    readonly property real slant: 0.2

    // The window's pixels for each of the item's own units: the scales of everything that holds it, the stage's fit of
    // 1920x1080 into the window among them. A binding that calls it follows each of those scales.
    function shownScale(item) {
        let scale = 1;
        for (let held = item; held; held = held.parent)
            scale *= held.scale;
        return Math.abs(scale);
    }

    // A length rounded up to a step of an eighth of the power of two that holds it, and of at least 8: at most a
    // quarter more than the length, once that is over 32.
    function stepUp(length) {
        const step = Math.max(8, Math.pow(2, Math.ceil(Math.log2(Math.max(length, 1)))) / 8);
        return Math.ceil(length / step) * step;
    }

    function alpha(color, opacity) {
        return Qt.alpha(color, opacity);
    }

    // Dark text on a bright ground, light text on a dark one.
    function textOn(color) {
        return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.56 ? textOnBright : text;
    }

    function easeOut(t) {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, t)), 3);
    }

    // Overshoots a little before it settles.
    function pop(t) {
        const u = Math.max(0, Math.min(1, t)) - 1;
        return 1 + u * u * (2.7 * u + 1.7);
    }
}
