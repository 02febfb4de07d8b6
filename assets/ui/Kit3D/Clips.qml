// An `Animation`: a director with `clips`, each { name, duration, tracks }.

Director {
    property var clips: []

    type: "Animation"
    fields: ({
            "clips": clips,
            "wrapMode": wrapMode,
            "playOnAwake": playOnAwake
        })
}
