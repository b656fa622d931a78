#version 120
// Flattens the object onto the ground y = 0 along the light.
uniform mat4 worldMatrix;
uniform mat4 viewProj;
attribute vec4 vertex;

void main()
{
    const vec3 light = vec3(0.4, -1.0, 0.3);
    vec4 world = worldMatrix * vertex;
    world.xyz -= light * (world.y / light.y);
    world.y = 0.01;
    gl_Position = viewProj * world;
}
