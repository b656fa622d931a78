#version 120
uniform mat4 worldViewProj;
attribute vec4 vertex;
attribute vec4 uv0;
varying vec2 texCoord;

void main()
{
    gl_Position = worldViewProj * vertex;
    texCoord = uv0.xy;
}
