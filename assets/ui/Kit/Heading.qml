import QtQuick

// Big slanted capitals on one line, shrinking to the width given. Also for figures.
Label {
    size: Theme.sizeHeading
    font.family: Theme.headingFont
    font.weight: Font.Bold
    font.italic: true
    font.capitalization: Font.AllUppercase
    wrapMode: Text.NoWrap
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: size * 0.45
    // The face sits high on its line, and the slant overhangs on the right.
    topPadding: size * 0.16
    rightPadding: size * 0.1
}
