void MAIN()
{
    vec3 sum = vec3(0.0);
    for (float y = -3.0; y < 4.0; y += 2.0) {
        for (float x = -3.0; x < 4.0; x += 2.0) {
            vec3 seen = texture(INPUT, INPUT_UV + vec2(x, y) / INPUT_SIZE).rgb;
            sum += seen * smoothstep(uThreshold, uThreshold + 0.2, max(seen.r, max(seen.g, seen.b)));
        }
    }
    FRAGCOLOR = vec4(sum / 16.0, 1.0);
}
