// The toolkit's lighting serves only to bring the sun's shadow to the last stage.
void MAIN()
{
    BASE_COLOR = vec4(1.0);
}

void AMBIENT_LIGHT()
{
}

void SPECULAR_LIGHT()
{
}

void DIRECTIONAL_LIGHT()
{
    DIFFUSE += vec3(SHADOW_CONTRIB);
}

void POST_PROCESS()
{
    COLOR_SUM = shade(min(DIFFUSE.r, 1.0));
}
