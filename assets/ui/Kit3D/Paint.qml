// Car paint under a clear coat. Glass is a dark one without metal, and chrome a pale one with `metal: 1`.

Surface {
    gloss: 1
    metal: 0.25
}
