import QtQuick
import Engine
import Kit
import "../store"
import "../widgets"

// The store: one strip of bundles, daily deals, coin packs, gem packs and the full stock of blueprints.
Screen {
    id: screen

    component SectionTitle: Row {
        property alias textKey: title.textKey

        spacing: Theme.gap
        height: 72

        Heading {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeHeading
            styled: true
        }
    }

    // One step of the tour: a call-out under a section's title that brings the section into view.
    component SectionStep: TooltipStep {
        id: sectionStep
        property string section
        property Item sectionStrip

        side: "below"
        bubbleWidth: 640

        Behaviour {
            type: "tooltipScroller"
            fields: ({
                    "UseCase": "Store",
                    "_storeScroller": sectionStep.sectionStrip,
                    "StorePosition": sectionStep.section
                })
        }
    }

    ScrollView {
        id: scroller
        objectName: "storeStrip"
        y: Theme.topBarHeight + Theme.gap
        width: parent.width
        height: parent.height - y - Theme.gap
        showsThumb: false

        Row {
            id: strip
            height: scroller.height
            spacing: Theme.margin
            leftPadding: Theme.margin
            rightPadding: Theme.margin

            Column {
                id: bundles
                objectName: "bundles"
                spacing: Theme.gapSmall

                SectionTitle {
                    textKey: "STORE_Bundles"
                }
                Row {
                    id: bundleGrid
                    spacing: Theme.gap
                }
                Behaviour {
                    type: "StoreBundleViewBehaviour"
                    fields: ({
                            "_grid": bundleGrid,
                            "_bundleCard": bundleCard,
                            "_IAPGate": bundleSlot
                        })
                }
            }
            Column {
                id: daily
                objectName: "dailyDeals"
                spacing: Theme.gapSmall

                SectionTitle {
                    id: dailyTitle
                    textKey: "STORE_DailyDeals"

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "schedule"
                        size: 40
                        color: Theme.gold
                    }
                    Label {
                        id: dailyTimer
                        objectName: "dailyTimer"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.gold
                    }
                }
                Row {
                    id: dailyGrid
                    spacing: Theme.gap
                }
                Behaviour {
                    type: "StoreDailyViewBehaviour"
                    fields: ({
                            "_grid": dailyGrid,
                            "_blueprintCard": blueprintCard,
                            "_confirmationPopup": blueprintSlot,
                            "storeTimer": dailyTimer
                        })
                }
            }
            Column {
                id: coins
                objectName: "coinPacks"
                spacing: Theme.gapSmall

                SectionTitle {
                    id: coinsTitle
                    textKey: "STORE_CoinPacks"
                }
                Grid {
                    id: coinsGrid
                    rows: 2
                    spacing: Theme.gap
                }
                Behaviour {
                    type: "StoreSoftCurrencyViewBehaviour"
                    fields: ({
                            "_grid": coinsGrid,
                            "_card": currencyCard,
                            "_cardName": "coins",
                            "_IAPGate": packSlot
                        })
                }
            }
            Column {
                id: gems
                objectName: "gemPacks"
                spacing: Theme.gapSmall

                SectionTitle {
                    id: gemsTitle
                    textKey: "STORE_GemPacks"
                }
                Grid {
                    id: gemsGrid
                    rows: 2
                    spacing: Theme.gap
                }
                Behaviour {
                    type: "StoreHardCurrencyViewBehaviour"
                    fields: ({
                            "_grid": gemsGrid,
                            "_card": currencyCard,
                            "_cardName": "gems",
                            "_IAPGate": packSlot
                        })
                }
            }
            Column {
                id: stock
                objectName: "fullStock"
                spacing: Theme.gapSmall

                SectionTitle {
                    id: stockTitle
                    textKey: "STORE_FullStock"
                }
                Row {
                    id: stockGrid
                    spacing: Theme.gap
                }
                Behaviour {
                    type: "StoreFullStockViewBehaviour"
                    fields: ({
                            "_storeGridLayout": stockGrid,
                            "_blueprintCard": blueprintCard,
                            "_confirmationPopup": blueprintSlot,
                            "_carSortingDropdown": sort,
                            "_storeScrollRect": scroller,
                            "_optionSprites": ["ui/art/cards/sort_blueprints", "ui/art/cards/sort_rarity", "ui/art/cards/sort_collection", "ui/art/cards/sort_series", "ui/art/cards/sort_date"]
                        })
                }
            }
            Behaviour {
                type: "StoreScroller"
                fields: ({
                        "_dailyStore": daily,
                        "_scStore": coins,
                        "_hcStore": gems,
                        "_bundleStore": bundles,
                        "_fullStockStore": stock,
                        "_scrollTime": 0.45,
                        "_edgePadding": Theme.margin,
                        "_sortDropdown": sortPanel,
                        "_storeView": screen
                    })
            }
        }
    }
    Item {
        id: sortPanel
        objectName: "sortPanel"
        Scene.active: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        width: sort.width
        height: sort.height

        Dropdown {
            id: sort
            objectName: "sort"
            width: 440
        }
    }
    Component {
        id: bundleCard

        BundleCard {
        }
    }
    Component {
        id: blueprintCard

        BlueprintCard {
        }
    }
    Component {
        id: currencyCard

        CurrencyCard {
        }
    }

    // A first visit's tour of the sections: each step brings its section into view. It only explains, so a press
    // that moves it on is also made on what lies under it.
    Tooltip {
        id: tour
        tooltipId: "ToolTip_StoreScreen_Intro"
        passesPresses: true

        SectionStep {
            sectionStrip: strip
            target: dailyTitle
            section: "DailyDeal"
            textKey: "TOOLTIP_Store_DailyDeals"
        }
        SectionStep {
            sectionStrip: strip
            target: coinsTitle
            section: "SoftCurrency"
            textKey: "TOOLTIP_Store_CoinPacks"
        }
        SectionStep {
            sectionStrip: strip
            target: gemsTitle
            section: "HardCurrency"
            textKey: "TOOLTIP_Store_GemPacks"
        }
        SectionStep {
            sectionStrip: strip
            target: stockTitle
            section: "FullStock"
            textKey: "TOOLTIP_Store_FullStock"
        }
    }

    OverlaySlot {
        id: blueprintSlot

        overlay: BlueprintOverlay {
            objectName: "blueprintOverlay"
            Scene.active: false
        }
    }
    OverlaySlot {
        id: packSlot

        overlay: PackOverlay {
            objectName: "packOverlay"
            Scene.active: false
        }
    }
    OverlaySlot {
        id: bundleSlot

        overlay: BundleOverlay {
            objectName: "bundleOverlay"
            Scene.active: false
        }
    }
    Behaviour {
        type: "StoreScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Store",
                "_storeScroller": strip,
                "_bundleStore": bundles,
                "_dailyStore": daily,
                "_softCurrencyStore": coins,
                "_hardCurrencyStore": gems,
                "_fullStockStore": stock,
                "_introTooltip": tour
            })
    }
}
