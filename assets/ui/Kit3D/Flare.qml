// Light added to what is behind it: flames, beams and halos.

Surface {
    lit: false
    blend: "add"
}
