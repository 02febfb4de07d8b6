import QtQuick
import Engine

// Body text. With a width it wraps; with a height too, it shrinks to fit. `textKey` localises it, and `localised`
// prepares it for a key that code sets.
Text {
    id: label
    property string textKey
    property bool localised: textKey !== ""
    property int size: Theme.sizeBody
    property bool centered: false
    property bool styled: false

    color: Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: size
    font.weight: Font.Medium
    textFormat: styled ? Text.StyledText : Text.PlainText
    wrapMode: Text.Wrap
    fontSizeMode: Text.Fit
    // Without a limit or a height, fitting would shrink the text to avoid wrapping.
    maximumLineCount: 1000
    minimumPixelSize: size * 0.6
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter

    Behaviour {
        type: "Text"
    }
    Behaviour {
        type: "LocUIText"
        when: label.localised
        fields: ({
                "_locKey": label.textKey
            })
    }
}
