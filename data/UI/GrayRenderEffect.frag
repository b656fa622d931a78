#version 120
// The sampled colour times the vertex colour, in grey of the same brightness; alpha kept.
uniform sampler2D texture0;

void main()
{
    vec4 colour = texture2D(texture0, gl_TexCoord[0].xy) * gl_Color;
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, colour.a);
}
