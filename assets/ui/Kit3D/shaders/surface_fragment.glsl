VARYING vec4 vColor;
VARYING vec4 vUvFog;
VARYING vec3 vNormal;
VARYING vec3 vView;
VARYING vec3 vClip;

// The sky as a polished surface sees it: a crisp horizon and a bright band overhead, which draw a body's lines.
vec3 surroundings(vec3 ray)
{
    vec3 above = mix(uHorizon, uZenith, clamp(ray.y * 1.8, 0.0, 1.0));
    float band = clamp(2.2 - abs(ray.y - 0.62) * 16.0, 0.0, 1.0);
    return mix(uGround, above, clamp(ray.y * 24.0 + 0.5, 0.0, 1.0)) + band * (uSun + uAmbient) * 0.7;
}

// In a view from behind the mirror that is drawn, the square root of how far behind it this point lies over its depth
// range, for the mirror's blur; 1 in any other view.
float behindMirror()
{
    if (dot(uMirrorPlane.xyz, CAMERA_POSITION) + uMirrorPlane.w >= 0.0)
        return 1.0;
    vec3 world = vView + CAMERA_POSITION;
    return sqrt(clamp((dot(uMirrorPlane.xyz, world) + uMirrorPlane.w) / uMirrorRange, 0.0, 1.0));
}

vec4 shade(float sunlight)
{
    // A mirrored view leaves out what lies between its eye and the mirror.
    if (dot(uMirrorPlane.xyz, CAMERA_POSITION) + uMirrorPlane.w < 0.0 && dot(uMirrorPlane.xyz, vView + CAMERA_POSITION) + uMirrorPlane.w < 0.0)
        discard;
    vec4 result = vColor;
#ifdef WITH_PICTURE
    result *= texture(uPicture, vUvFog.xy);
#endif
#ifdef WITH_SPOT
    vec2 fromCenter = vUvFog.xy * 2.0 - 1.0;
    float within = clamp((1.0 - dot(fromCenter, fromCenter)) * spot, 0.0, 1.0);
    result.a *= within * within;
#endif
    result.rgb *= 0.55 + 0.45 * sunlight;

#if defined(WITH_GLOSS) || defined(WITH_RIM)
    vec3 facing = normalize(vNormal);
    vec3 view = normalize(vView);
    float grazing = 1.0 - abs(dot(facing, view));
#endif
#ifdef WITH_RIM
    result.a *= 0.1 + grazing * grazing * 1.5;
#endif
#ifdef WITH_GLOSS
    vec3 ray = reflect(view, facing);
    vec3 seen = surroundings(ray);
    float glint = clamp((dot(ray, uToSun) - 0.94) * 16.7, 0.0, 1.0);
    glint *= glint;
    result.rgb *= mix(vec3(1.0), 0.35 + seen, metal);
    result.rgb = mix(result.rgb, seen, gloss * (0.1 + 0.5 * grazing * grazing * grazing));
    result.rgb += uSun * (glint * glint * gloss * sunlight * 1.5);
#endif
#ifdef WITH_MIRROR
    // The mirrored view is turned about the vertical, so it runs right to left.
    vec2 at = 0.5 - 0.5 * vClip.xy / vClip.z;
    vec3 mirrored = mix(texture(uMirror, at).rgb, texture(uMirrorNext, at).rgb, uMirrorMix);
    result.rgb += mirrored * mirror;
#endif

#ifdef WITH_FOG
    float haze = clamp(max(vUvFog.z, vUvFog.w), 0.0, 1.0);
#ifdef WITH_ADD
    result.a *= 1.0 - haze;
#else
    result.rgb = mix(result.rgb, uHorizon, haze);
#endif
#endif

#if defined(WITH_ADD)
    return vec4(result.rgb * result.a, 0.0);
#elif defined(WITH_BLEND)
    return vec4(result.rgb, 1.0) * min(result.a, 1.0);
#else
    return vec4(result.rgb, behindMirror());
#endif
}

