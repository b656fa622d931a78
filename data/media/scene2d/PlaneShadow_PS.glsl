#version 120
uniform vec4 ShadowColor;

void main()
{
    gl_FragColor = ShadowColor;
}
