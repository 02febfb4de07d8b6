Caption {
    titleKey: "LOADING_Race_Title"
    tipKey: "LOADING_Race_Tip"
}
