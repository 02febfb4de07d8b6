VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vWorld;
VARYING vec3 vNormal;

const vec3 hologramTint = vec3(0.25, 0.95, 1.0);

void MAIN()
{
    // Heights in the units of the mesh above the model's origin; the world's x and z in the same units lay out the
    // scrolling light, so that it keeps its size on a car of any size.
    vec3 local = vec3(vWorld.x, vWorld.y - uFrame.x, vWorld.z) / uFrame.y;
    float noise = texture(uNoise, local.xz * uHologram.z).r;
    float line = uFadeLine.x + uFadeLine.y + (noise - 0.5) * uHologram.y;
    float above = local.y - line;

    vec3 normal = normalize(vNormal);
    vec4 solid = vColor;
#ifdef WITH_PICTURE
    solid *= texture(uPicture, vUv);
#endif
    solid.rgb *= mix(uAmbient, uAmbient + uSun, max(dot(normal, uToSun), 0.0)) * 1.4;
    if (above < 0.0) {
        FRAGCOLOR = vec4(solid.rgb, 1.0);
        return;
    }

    vec2 band = vec2(local.x * 0.35 + local.z * 0.2, local.y);
#ifdef WITH_GLITCH
    float tear = step(0.93, fract(sin(floor(local.y * 24.0) * 12.9898 + uScroll.x * 311.0) * 43758.5453));
    band.x += tear * uGlitch * 0.2;
#endif
    float light1 = texture(uEmissive1, vec2(band.x, band.y * uScroll.z * 10.0 + uScroll.x)).r;
    float light2 = texture(uEmissive2, vec2(band.x, band.y * uScroll.w * 10.0 + uScroll.y)).r;
    float rim = 1.0 - abs(normal.y) * 0.5;
    vec3 glow = hologramTint * (0.18 + 0.55 * light1 + 0.35 * light2) * rim * uHologram.x;
    float alpha = clamp(0.22 + 0.45 * light1 + 0.25 * light2, 0.0, 1.0);
#ifdef WITH_BACKING
    glow += uBacking * 0.08 * uHologram.x;
    alpha = max(alpha, 0.3);
#endif
    float thickness = max(uHologram.w, 0.0001);
    if (above < thickness) {
        float edge = texture(uBorder, vec2(band.x, above / thickness)).r;
        glow += vec3(1.0, 0.35, 0.85) * edge * 1.5;
        alpha = max(alpha, edge);
    }
    FRAGCOLOR = vec4(glow, 0.0) + vec4(glow, 1.0) * (alpha * 0.6);
}
