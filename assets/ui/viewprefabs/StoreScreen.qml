import QtQuick
import Engine
import Kit
import "../store"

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
                            "_IAPGate": bundleOverlay
                        })
                }
            }
            Column {
                id: daily
                objectName: "dailyDeals"
                spacing: Theme.gapSmall

                SectionTitle {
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
                    spacing: Theme.gap

                    BlueprintCard {
                        id: daily0
                        objectName: "daily0"
                        popup: blueprintOverlay
                    }
                    BlueprintCard {
                        id: daily1
                        objectName: "daily1"
                        popup: blueprintOverlay
                    }
                    BlueprintCard {
                        id: daily2
                        objectName: "daily2"
                        popup: blueprintOverlay
                    }
                    BlueprintCard {
                        id: daily3
                        objectName: "daily3"
                        popup: blueprintOverlay
                    }
                    BlueprintCard {
                        id: daily4
                        objectName: "daily4"
                        popup: blueprintOverlay
                    }
                    BlueprintCard {
                        id: daily5
                        objectName: "daily5"
                        popup: blueprintOverlay
                    }
                }
                Behaviour {
                    type: "StoreDailyViewBehaviour"
                    fields: ({
                            "_blueprintStoreCards": [daily0, daily1, daily2, daily3, daily4, daily5],
                            "_confirmationPopup": blueprintOverlay,
                            "storeTimer": dailyTimer
                        })
                }
            }
            Column {
                id: coins
                objectName: "coinPacks"
                spacing: Theme.gapSmall

                SectionTitle {
                    textKey: "STORE_CoinPacks"
                }
                Grid {
                    rows: 2
                    spacing: Theme.gap

                    CurrencyCard {
                        id: coins0
                        objectName: "coins0"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: coins1
                        objectName: "coins1"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: coins2
                        objectName: "coins2"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: coins3
                        objectName: "coins3"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: coins4
                        objectName: "coins4"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: coins5
                        objectName: "coins5"
                        overlay: packOverlay
                    }
                }
                Behaviour {
                    type: "StoreSoftCurrencyViewBehaviour"
                    fields: ({
                            "_cards": [coins0, coins1, coins2, coins3, coins4, coins5],
                            "_IAPGate": packOverlay
                        })
                }
            }
            Column {
                id: gems
                objectName: "gemPacks"
                spacing: Theme.gapSmall

                SectionTitle {
                    textKey: "STORE_GemPacks"
                }
                Grid {
                    rows: 2
                    spacing: Theme.gap

                    CurrencyCard {
                        id: gems0
                        objectName: "gems0"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: gems1
                        objectName: "gems1"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: gems2
                        objectName: "gems2"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: gems3
                        objectName: "gems3"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: gems4
                        objectName: "gems4"
                        overlay: packOverlay
                    }
                    CurrencyCard {
                        id: gems5
                        objectName: "gems5"
                        overlay: packOverlay
                    }
                }
                Behaviour {
                    type: "StoreHardCurrencyViewBehaviour"
                    fields: ({
                            "_cards": [gems0, gems1, gems2, gems3, gems4, gems5],
                            "_IAPGate": packOverlay
                        })
                }
            }
            Column {
                id: stock
                objectName: "fullStock"
                spacing: Theme.gapSmall

                SectionTitle {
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
                            "_blueprintCard": stockCard,
                            "_confirmationPopup": blueprintOverlay,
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
            overlay: bundleOverlay
        }
    }
    Component {
        id: stockCard

        BlueprintCard {
            popup: blueprintOverlay
        }
    }

    BlueprintOverlay {
        id: blueprintOverlay
        objectName: "blueprintOverlay"
        Scene.active: false
    }
    PackOverlay {
        id: packOverlay
        objectName: "packOverlay"
        Scene.active: false
    }
    BundleOverlay {
        id: bundleOverlay
        objectName: "bundleOverlay"
        Scene.active: false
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
                "_fullStockStore": stock
            })
    }
}
