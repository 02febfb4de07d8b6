import QtQuick
import Kit

// The word "Loading" with a spinner beside it, for the foot of a loading screen.
Row {
    spacing: Theme.gap

    Heading {
        height: 72
        textKey: "LOADING_Loading"
        size: Theme.sizeSubheading
    }
    Spinner {
        width: 72
    }
}
