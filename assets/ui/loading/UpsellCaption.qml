Caption {
    titleKey: "LOADING_Upsell_Title"
    tipKey: "LOADING_Upsell_Tip"
}
