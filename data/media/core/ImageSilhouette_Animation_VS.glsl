#version 120
// Skinned on the card: rows of the bones' 3x4 world matrices, up to four weights.
uniform vec4 worldMatrix3x4Array[240];
uniform mat4 viewProjectionMatrix;
uniform float numWeights;
attribute vec4 vertex;
attribute vec4 uv0;
attribute vec4 blendIndices;
attribute vec4 blendWeights;
varying vec2 texCoord;

void main()
{
    vec3 world = vec3(0.0);
    for (int i = 0; i < 4; ++i)
    {
        if (float(i) >= numWeights)
            break;
        int row = int(blendIndices[i]) * 3;
        world += vec3(dot(worldMatrix3x4Array[row], vertex), dot(worldMatrix3x4Array[row + 1], vertex),
                      dot(worldMatrix3x4Array[row + 2], vertex)) * blendWeights[i];
    }
    gl_Position = viewProjectionMatrix * vec4(world, 1.0);
    texCoord = uv0.xy;
}
