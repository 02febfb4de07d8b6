Caption {
    titleKey: "LOADING_Loopway_Title"
    tipKey: "LOADING_Loopway_Tip"
}
