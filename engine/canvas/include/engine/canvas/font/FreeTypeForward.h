#pragma once
// FreeType's handle types without FreeType's headers (they are typedefs of pointers to
// these records in FreeType itself).
struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;
struct FT_GlyphRec_;
struct FT_GlyphSlotRec_;
struct FT_StrokerRec_;
struct FT_StreamRec_;
struct FT_MemoryRec_;
struct FT_Bitmap_;
struct FT_Span_;
