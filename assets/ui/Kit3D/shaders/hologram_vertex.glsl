VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vWorld;
VARYING vec3 vNormal;

void MAIN()
{
    vWorld = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vNormal = normalize(NORMAL_MATRIX * NORMAL);
    vUv = UV0 * tiling.xy + tiling.zw;
    vColor = uTint * COLOR;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
