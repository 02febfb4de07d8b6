Caption {
    titleKey: "LOADING_Garage_Title"
    tipKey: "LOADING_Garage_Tip"
}
