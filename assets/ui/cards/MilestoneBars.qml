import QtQuick
import Engine
import Kit

// A car's nine milestone bars, each running to the next of its thresholds: the catalogue's tiers where a milestone
// counts the same, in miles for distances. The screen hands it the car before the bars first show.
Grid {
    id: bars
    readonly property real cellWidth: (width - 2 * columnSpacing) / 3

    columns: 3
    columnSpacing: Theme.gap - 8
    rowSpacing: 8

    MilestoneBar {
        id: races
        width: bars.cellWidth
        titleKey: "METADATA_Bar_TotalRaces"
    }
    MilestoneBar {
        id: corners
        width: bars.cellWidth
        titleKey: "METADATA_Bar_PerfectCorners"
    }
    MilestoneBar {
        id: driven
        width: bars.cellWidth
        titleKey: "METADATA_Bar_MilesDriven"
    }
    MilestoneBar {
        id: challenges
        width: bars.cellWidth
        titleKey: "METADATA_Bar_Challenges"
    }
    MilestoneBar {
        id: drifted
        width: bars.cellWidth
        titleKey: "METADATA_Bar_MilesDrifted"
    }
    MilestoneBar {
        id: boosted
        width: bars.cellWidth
        titleKey: "METADATA_Bar_MilesBoosted"
    }
    MilestoneBar {
        id: stunts
        width: bars.cellWidth
        titleKey: "METADATA_Bar_Stunts"
    }
    MilestoneBar {
        id: boosts
        width: bars.cellWidth
        titleKey: "METADATA_Bar_Boosts"
    }
    MilestoneBar {
        id: jumps
        width: bars.cellWidth
        titleKey: "METADATA_Bar_FlawlessJumps"
    }
    Behaviour {
        type: "UIMilestonesScript"
        fields: ({
                "_milestones": {
                    "TotalRacesD": {
                        "bar": races,
                        "thresholds": [3, 10, 30, 80]
                    },
                    "PerfectCornersD": {
                        "bar": corners,
                        "thresholds": [5, 25, 80, 200]
                    },
                    "DistanceDrivenD": {
                        "bar": driven,
                        "thresholds": [5, 20, 60, 150]
                    },
                    "ChallengesCompletedP": {
                        "bar": challenges,
                        "thresholds": [2, 6, 15, 40]
                    },
                    "DistanceDriftedD": {
                        "bar": drifted,
                        "thresholds": [1, 3, 10, 25]
                    },
                    "DistanceBoostedD": {
                        "bar": boosted,
                        "thresholds": [1, 4, 12, 30]
                    },
                    "StuntsCompletedD": {
                        "bar": stunts,
                        "thresholds": [5, 20, 60, 150]
                    },
                    "BoostsUsedD": {
                        "bar": boosts,
                        "thresholds": [10, 50, 150, 400]
                    },
                    "FlawlessJumpsD": {
                        "bar": jumps,
                        "thresholds": [5, 20, 60, 150]
                    }
                }
            })
    }
}
