VARYING vec3 vColor;
VARYING vec3 vRay;

void MAIN()
{
    vec3 sky = vColor;
#ifdef WITH_GLARE
    float away = length(normalize(vRay) - uToSun);
    sky += (uSun + 0.3) * glow * min(0.002 / (away * away), 3.0);
#endif
    FRAGCOLOR = vec4(sky, 1.0);
}
