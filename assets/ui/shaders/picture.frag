#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
    vec2 crop;
    float fill;
    float method;
    float grey;
};
layout(binding = 1) uniform sampler2D source;

// Made in three forms: drawing all of the picture, a share of it from a side (FILL_LINEAR), or a share clockwise from
// the top (FILL_RADIAL), so that each works out only what it needs.
void main() {
    vec2 centred = qt_TexCoord0 - 0.5;
    vec4 texel = texture(source, centred * crop + 0.5);
    texel.rgb = mix(texel.rgb, vec3(0.6 * dot(texel.rgb, vec3(0.3, 0.59, 0.11))), grey);
    fragColor = texel * tint * qt_Opacity;
#if defined(FILL_LINEAR)
    fragColor *= step(method < 0.5 ? qt_TexCoord0.x : 1.0 - qt_TexCoord0.y, fill);
#elif defined(FILL_RADIAL)
    fragColor *= step(atan(-centred.x, centred.y) / 6.2831853 + 0.5, fill);
#endif
}
