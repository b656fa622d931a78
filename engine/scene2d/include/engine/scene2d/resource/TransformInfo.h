#pragma once
#include "engine/core/stream/DataStream.h"

#include <OgreMatrix3.h>

#include <string>

namespace Ogre
{
// A transform info file: one 3 x 3 matrix in an XML document ("TransformInfo" with a
// "Matrix" child whose "matrix" attribute holds the nine entries row by row).

// False when the file cannot be written.
bool writeTransformInfo(const Matrix3& matrix, const std::string& fileName);
// Replaces the matrix when a resource location holds the file and it has both elements;
// otherwise leaves it unchanged. A "matrix" text without nine numbers gives identity.
void readTransformInfo(const std::string& fileName, Matrix3& matrix);
// The same on an open stream; a document that does not parse is refused with a log line.
void readTransformInfo(const Ext::DataStreamPtr& stream, Matrix3& matrix);
void resetTransformMatrix(Matrix3& matrix);
} // namespace Ogre
