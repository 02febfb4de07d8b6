import Engine

// The upsell's headline and tip, for a player whose mix has toys to show: all of it is written here, so its part takes
// nothing from the setup.
Caption {
    titleKey: "LOADING_Upsell_Title"
    tipKey: "LOADING_Upsell_Tip"

    Behaviour {
        type: "UpsellTextPartBehaviour"
    }
}
