VARYING vec4 vColor;
VARYING vec4 vUvFog;
VARYING vec3 vNormal;
VARYING vec3 vView;
VARYING vec3 vClip;

void MAIN()
{
    vec3 world = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec4 clip = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    vNormal = normalize(NORMAL_MATRIX * NORMAL);
    vView = world - CAMERA_POSITION;
    vClip = clip.xyw;
    vUvFog = vec4(UV0 * tiling.xy + tiling.zw, (clip.w - uFog.x) * uFog.y, (uFog.z - world.y) * uFog.w);
    vColor = uTint * COLOR;
#ifdef WITH_LIGHT
    vColor.rgb *= mix(mix(uGround, uAmbient, 0.4), uAmbient, vNormal.y * 0.5 + 0.5) + uSun * max(dot(vNormal, uToSun), 0.0);
#endif
    POSITION = clip;
}
