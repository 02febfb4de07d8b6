#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
};

void main() {
    float strength = max(0.0, 1.0 - 2.0 * length(qt_TexCoord0 - 0.5));
    fragColor = color * strength * strength * qt_Opacity;
}
