VARYING vec3 vColor;
VARYING vec3 vRay;

void MAIN()
{
    vec3 ray = normalize(VERTEX);
    float height = 1.0 - max(ray.y, 0.0);
    vColor = mix(uZenith, uHorizon, height * height * height * height);
    vColor += uSun * pow(max(dot(ray, uToSun), 0.0), 8.0) * (1.0 - height * height * height * height) * glow;
    vRay = ray;
    // A direction has no place, so the dome goes wherever the camera does, just inside the far plane.
    vec4 clip = VIEWPROJECTION_MATRIX * vec4(ray, 0.0);
    POSITION = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
