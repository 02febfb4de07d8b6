#version 440

// One step down a mirror's chain of blurred pictures: a picture of half the size, blurred from the one above. Alpha
// holds how far behind the mirror a point lies (the square root of its share of `depthRange`), which the step carries
// down: a point near the mirror's plane stays sharp, as the rays that a rough mirror spreads have little way to spread.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texel;
    float cosPower;
    float rayPinch;
    float depthScale;
    float depthExponent;
    float depthRange;
};
layout(binding = 1) uniform sampler2D source;

vec4 sum;
float total;
float reach;

void add(vec2 offset) {
    offset *= reach;
    float weight = exp(-dot(offset, offset) * cosPower);
    sum += texture(source, qt_TexCoord0 + offset * texel) * weight;
    total += weight;
}

void main() {
    vec4 centre = texture(source, qt_TexCoord0);
    reach = 1.0;
    if (depthScale > 0.0) {
        float behind = centre.a * centre.a * depthRange;
        reach = mix(1.0, min(pow(behind * depthScale, depthExponent), 1.0), rayPinch);
    }
    // Each sample, between texels of the picture above, is four of them; the wider the step, the flatter its weights.
    sum = centre;
    total = 1.0;
    add(vec2(-1.0, -1.0));
    add(vec2(1.0, -1.0));
    add(vec2(-1.0, 1.0));
    add(vec2(1.0, 1.0));
#ifndef USE_LESS_STEPS
    add(vec2(0.0, -1.0));
    add(vec2(-1.0, 0.0));
    add(vec2(1.0, 0.0));
    add(vec2(0.0, 1.0));
#endif
    fragColor = sum / total;
}
