#pragma once
#include <cstdint>

// Three numbers written in one cell as "x#y#z".
struct TableVector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Where one character stands in the selection view.
struct ActorPlace
{
    TableVector3 position;
    TableVector3 scale;
    TableVector3 direction;
};

// One camera scheme of the login and character scenes.
struct LandCameraRecord
{
    std::int32_t schemeId = 0;
    TableVector3 createCameraPosition;
    TableVector3 createCameraDirection;
    float createFieldOfView = 0.0f;
    float createNearClip = 0.0f;
    float createFarClip = 0.0f;
    float createOrthoWidth = 0.0f;
    float createOrthoHeight = 0.0f;
    TableVector3 createActorPosition;
    TableVector3 createActorScale;
    TableVector3 createActorDirection;
    TableVector3 selectCameraPosition;
    TableVector3 selectCameraDirection;
    ActorPlace selectPlaces[4];
    float selectFieldOfView = 0.0f;
    float selectNearClip = 0.0f;
    float selectFarClip = 0.0f;
    float selectOrthoWidth = 0.0f;
    float selectOrthoHeight = 0.0f;
};

class ICameraPosInfoCfg
{
public:
    virtual const LandCameraRecord* findScheme(std::int32_t schemeId) = 0;
    // Reads "GameConfig/csv/Land/CameraInfoWhenLand.csv".
    virtual bool load() = 0;
    virtual ~ICameraPosInfoCfg() = default;
};
