void MAIN()
{
    vec2 stride = vec2(INPUT_SIZE.y / INPUT_SIZE.x, 1.0) * uDiffusion * 0.0016;
    vec4 sum = vec4(0.0);
    for (float y = -4.0; y < 5.0; y += 1.0) {
        for (float x = -4.0; x < 5.0; x += 1.0)
            sum += vec4(texture(INPUT, INPUT_UV + vec2(x, y) * stride).rgb, 1.0) * exp(-(x * x + y * y) / 6.0);
    }
    FRAGCOLOR = sum / sum.a;
}
