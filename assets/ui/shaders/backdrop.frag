#version 440

// Made once for each motif, MOTIF_FLOOR, MOTIF_RAYS, MOTIF_FLAG or MOTIF_BLUEPRINT, so that each draws only its own.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 skyColor;
    vec4 groundColor;
    vec4 leftColor;
    vec4 rightColor;
    float aspect;
    float lean;
    float time;
    // The rays' turn: the cosine and sine of the angle they have turned through.
    vec2 turn;
};

float glow(vec2 offset, vec2 radius) {
    float strength = max(0.0, 1.0 - length(offset / radius));
    return strength * strength;
}

// 1 on a line through every whole number, fading out over `width`.
float lines(float at, float width) {
    return 1.0 - smoothstep(0.0, width, abs(fract(at + 0.5) - 0.5));
}

float band(float at, float from, float to) {
    return smoothstep(from, from + 0.0016, at) - smoothstep(to, to + 0.0016, at);
}

float rushingFloor(vec2 p) {
    float below = p.y - 0.13;
    float depth = 1.0 / max(below, 0.004);
    float grid = max(lines(p.x * depth * 1.3, 0.0034 * depth * (1.0 + 0.4 * abs(p.x) * depth)), lines(depth * 0.85 + time * 0.5, 0.0022 * depth * depth));
    return grid * smoothstep(0.02, 0.3, below) * 0.42 + glow(vec2(p.x, below), vec2(1.5, 0.2)) * 0.26
        + glow(vec2(p.x, below), vec2(1.3, 0.006)) * 0.35;
}

vec2 times(vec2 a, vec2 b) {
    return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x);
}

float rays(vec2 p) {
    // The sine of 14 times the angle to p plus the turn, from the powers of p's direction, which cost a pixel far
    // less than the angle would.
    vec2 along = p / max(length(p), 1e-6);
    vec2 twice = times(along, along);
    vec2 four = times(twice, twice);
    vec2 fourteen = times(times(times(four, four), four), twice);
    float spokes = smoothstep(-0.06, 0.06, fourteen.y * turn.x + fourteen.x * turn.y);
    return (spokes * 0.3 * smoothstep(0.0, 0.3, length(p)) + 0.22) * glow(p, vec2(1.7, 1.4)) + glow(p, vec2(0.6)) * 0.3;
}

float chequeredFlag(vec2 p) {
    float wave = p.x * 4.0 - time * 0.7;
    vec2 cell = vec2(p.x + p.y * lean, p.y + p.x * 0.2 + 0.022 * sin(wave)) * 11.0;
    float square = smoothstep(-0.02, 0.02, sin(cell.x * 3.14159) * sin(cell.y * 3.14159));
    return square * smoothstep(0.0, 0.75, p.y + p.x * 0.3) * (0.2 + 0.06 * cos(wave));
}

float blueprint(vec2 p) {
    float fine = max(lines(p.x * 24.0, 0.035), lines(p.y * 24.0, 0.035));
    float bold = max(lines(p.x * 6.0, 0.013), lines(p.y * 6.0, 0.013));
    return (fine * 0.1 + bold * 0.16) * (0.3 + glow(p, vec2(1.6, 1.2))) + glow(p, vec2(1.0, 0.7)) * 0.12;
}

// Light trails that cross the screen, each lane at its own pace.
float streaks(vec2 p) {
    float lane = (p.y + p.x * 0.1) * 26.0;
    float seed = fract(sin(floor(lane + 0.5) * 91.7) * 437.5);
    float along = fract(p.x * 0.22 - time * (0.02 + 0.05 * seed) + seed * 17.0);
    return lines(lane, 0.06) * step(0.55, seed) * smoothstep(0.8, 1.0, along) * (1.0 - smoothstep(0.996, 1.0, along));
}

void main() {
    vec2 uv = qt_TexCoord0;
    // In screen heights from the middle, y down.
    vec2 p = (uv - 0.5) * vec2(aspect, 1.0);
    vec3 accent = mix(leftColor.rgb, rightColor.rgb, smoothstep(0.1, 0.9, uv.x));
    float fromLeft = glow(uv - vec2(0.0, 0.95), vec2(0.62, 1.0));
    float fromRight = glow(uv - vec2(1.0, 0.1), vec2(0.62, 1.0));

    vec3 color = mix(skyColor.rgb, groundColor.rgb, uv.y);
    color += leftColor.rgb * fromLeft * 0.3 + rightColor.rgb * fromRight * 0.34;

#if defined(MOTIF_FLOOR)
    float motif = rushingFloor(p) + streaks(p) * 0.45 * (1.0 - smoothstep(0.0, 0.13, p.y));
#elif defined(MOTIF_RAYS)
    float motif = rays(p);
#elif defined(MOTIF_FLAG)
    float motif = chequeredFlag(p) + streaks(p) * 0.35;
#else
    float motif = blueprint(p);
#endif
    color += accent * motif;

    float corner = max(fromLeft, fromRight);
    float dots = 1.0 - smoothstep(-0.04, 0.04, length(fract(vec2(p.x + p.y, p.x - p.y) * 32.0) - 0.5) - sqrt(corner) * 0.4 + 0.1);
    color += accent * dots * corner * 0.16;

    float fromEdge = aspect * 0.5 - p.x - p.y * lean;
    float stripes = band(fromEdge, 0.02, 0.075) * 0.2 + band(fromEdge, 0.09, 0.105) * 0.3 + band(fromEdge, 0.118, 0.122) * 0.45;
    color += accent * stripes * smoothstep(-0.3, 0.6, p.y);

    float dither = fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.0671, 0.00584)))) - 0.5;
    fragColor = vec4(color + dither / 255.0, 1.0) * qt_Opacity;
}
