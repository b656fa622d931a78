#version 120
uniform sampler2D diffuseMap;
varying vec2 texCoord;

void main()
{
    float alpha = texture2D(diffuseMap, texCoord).a;
    if (alpha < 0.5)
        discard;
    gl_FragColor = vec4(1.0, 1.0, 1.0, alpha);
}
