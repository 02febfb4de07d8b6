FTUEConnectClassicTrackScreen {
    ftueScreen: "PortalConnectToClassicTrackHoops"
}
