import QtQuick
import Engine
import Kit

// A car's background, two facts to a line: its season and colour, when the toy and the real car came out, and who
// designed each. A car card fills the values through `fields`.
Grid {
    id: facts

    readonly property var fields: ({
            "_seasonText": seasonFact.value,
            "_colorText": colourFact.value,
            "_carReleaseDateText": toyReleaseFact.value,
            "_originalReleaseDateText": carReleaseFact.value,
            "_torvaneDesignerText": toyDesignersFact.value,
            "_OEMDesignersText": carDesignersFact.value
        })
    readonly property real cellWidth: (width - columnSpacing) / 2

    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    component Fact: Column {
        property alias labelKey: label.textKey
        property alias value: value

        width: facts.cellWidth
        spacing: 4

        Label {
            id: label
            width: parent.width
            color: Theme.textSoft
            size: Theme.sizeSmall
        }
        Heading {
            id: value
            width: parent.width
            size: Theme.sizeSubheading
            localised: false
        }
    }

    Fact {
        id: seasonFact
        labelKey: "CARD_Fact_Season"
    }
    Fact {
        id: colourFact
        labelKey: "CARD_Fact_Colour"
    }
    Fact {
        id: toyReleaseFact
        labelKey: "CARD_Fact_ToyRelease"
    }
    Fact {
        id: carReleaseFact
        labelKey: "CARD_Fact_CarRelease"
    }
    Fact {
        id: toyDesignersFact
        labelKey: "CARD_Fact_ToyDesigners"
    }
    Fact {
        id: carDesignersFact
        labelKey: "CARD_Fact_CarDesigners"
    }
}
