Caption {
    titleKey: "LOADING_Generic_Title"
    tipKey: "LOADING_Generic_Tip"
}
