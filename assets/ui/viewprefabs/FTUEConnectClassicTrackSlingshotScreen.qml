FTUEConnectClassicTrackScreen {
    ftueScreen: "PortalConnectToClassicTrackSlingshot"
}
