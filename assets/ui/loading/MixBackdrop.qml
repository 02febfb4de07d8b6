import Engine

// The backdrop, replaced by the current mix's splash artwork.
Backdrop {
    id: backdrop

    Behaviour {
        type: "FeatureBackGroundPartBehaviour"
        fields: ({
                "FeatureImage": backdrop
            })
    }
}
