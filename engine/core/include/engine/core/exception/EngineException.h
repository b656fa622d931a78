#pragma once
#include <OgreException.h>

#include <string>

namespace Ogre
{
// Error numbers of the engine's exceptions. They keep the original engine's numbering,
// which OGRE 1.12's ExceptionCodes no longer follow, so the engine passes them itself.
enum EngineErrorNumber : int
{
    ENGINE_ERR_INVALID_STATE = 1,
    ENGINE_ERR_INVALIDPARAMS = 2,
    ENGINE_ERR_DUPLICATE_ITEM = 4,
    ENGINE_ERR_ITEM_NOT_FOUND = 5,
    ENGINE_ERR_FILE_NOT_FOUND = 6,
    ENGINE_ERR_INTERNAL_ERROR = 7,
    ENGINE_ERR_NOT_IMPLEMENTED = 9,
    ENGINE_ERR_CRASH_LOADING = 11,
    ENGINE_ERR_CRASH = 12,
};

// "OGRE EXCEPTION(n:type): description in source", then " at file (line n)" when the
// line is above 0.
std::string engineExceptionText(int number, const char* typeName, const std::string& description,
                                const std::string& source, const char* file, long line);

// Logs an engine exception's text and, when the engine log manager asks for it,
// writes the exception stack dump. Runs once per raise, never for a copy.
void reportEngineException(const std::string& fullDescription);

// An OGRE exception class raised by the engine: it keeps the error number (OGRE 1.12's
// exceptions drop it), reports itself when built and describes itself in the engine's
// form. Caught as the OGRE class or as Ogre::Exception.
template <class Base> class EngineException : public Base
{
public:
    EngineException(int number, const std::string& description, const std::string& source, const char* file,
                    long line)
        : Base(number, description, source, file, line), mNumber(number),
          mFullDescription(engineExceptionText(number, this->typeName, description, source, file, line))
    {
        reportEngineException(mFullDescription);
    }

    int getNumber() const { return mNumber; }
    const std::string& getFullDescription() const override { return mFullDescription; }

private:
    int mNumber;
    std::string mFullDescription;
};
} // namespace Ogre

// Raises one of OGRE's exception classes (InternalErrorException, ...) the engine's way.
#define ENGINE_EXCEPT(type, number, description, source)                                                     \
    throw ::Ogre::EngineException<::Ogre::type>((number), (description), (source), __FILE__, __LINE__)
