void MAIN()
{
    vec2 outward = INPUT_UV - 0.5 - uLensShape.xy * 0.5;
    float edge = dot(outward, outward) * 2.0;
    vec2 at = INPUT_UV - outward * uLensShape.zw * (edge - step(uLens, 0.0)) * uLens * 0.3;

    vec2 fringe = outward * edge * uChroma * 0.02;
    vec2 streak = outward * edge * uStreak * 0.02;
    vec3 picture = vec3(texture(INPUT, at + fringe).r, texture(INPUT, at).g, texture(INPUT, at - fringe).b);
    picture = (picture * 2.0 + texture(INPUT, at - streak + fringe * 0.1).rgb * min(uStreak * 4.0, 1.0)) / (2.0 + min(uStreak * 4.0, 1.0));
    picture += texture(uGlow, at).rgb * uBloom * (1.0 - min(picture, 1.0));

    picture = mix(vec3(dot(picture, vec3(0.3, 0.59, 0.11))), picture, 1.0 + uGrade.x) * (1.0 + uGrade.y);
    picture = (picture - 0.5) * (1.0 + uGrade.z) + 0.5;
    picture = mix(picture, uVignetteColor, min(uVignette.x * 1.5 * smoothstep(0.6 - uVignette.y * 0.6, 1.1, edge), 1.0));
    picture += (fract(sin(dot(INPUT_UV, vec2(127.1, 311.7)) + mod(FRAME, 64.0)) * 43758.5) - 0.5) * uGrain * 0.15;
    FRAGCOLOR = vec4(picture, 1.0);
}
