FTUEConnectClassicTrackScreen {
    ftueScreen: "PortalConnectToClassicTrackReactor"
}
